#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The files and folders of a site, as relative paths with '/' separators.
// Hidden files and folders (a name starting with '.') are left out, and
// links to folders outside the site are not followed.
class SiteFiles
{
public:
    explicit SiteFiles(const QString &root);

    const QString &root() const { return root_; }
    // Pages (.html, .htm, .shtml), style sheets (.css) and pictures, each
    // sorted.
    const QStringList &pages() const { return pages_; }
    const QStringList &styleSheets() const { return styleSheets_; }
    const QStringList &pictures() const { return pictures_; }

    bool contains(const QString &path) const { return exact_.contains(path); }
    // The path as the site spells it when it is there only in other letter
    // case; empty otherwise.
    QString otherCase(const QString &path) const;

    static bool isPage(const QString &path);
    static bool isStyleSheet(const QString &path);
    static bool isPicture(const QString &path);

private:
    QString root_;
    QStringList pages_;
    QStringList styleSheets_;
    QStringList pictures_;
    QHash<QString, bool> exact_;     // path -> is a folder
    QHash<QString, QString> folded_; // path in lower case -> path
};
