#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Which files the search across files reads: those under a folder whose
// names fit one of the patterns, hidden files and folders left out.
struct GrepScope {
    QString folder;
    QString namePatterns; // "*.html;*.htm", ';'-separated
    bool subfolders = true;
};

inline const QString kDefaultNamePatterns = QStringLiteral("*.html;*.htm;*.shtml;*.css;*.js;*.txt");

// Names fit in any letter case, as pages made on other systems are named.
class NamePatterns
{
public:
    explicit NamePatterns(const QString &patterns);
    bool fits(const QString &name) const;
    bool isEmpty() const { return patterns_.isEmpty(); }

private:
    QList<QRegularExpression> patterns_;
};

// Calls file for every fitting file (its path) and hidden for every hidden
// file or folder met, in the order of the folders' listings, until stop is
// set. Folders reached through symbolic links are not entered, so that a
// link back up cannot loop.
void walkScope(const GrepScope &scope, const std::atomic<bool> &stop,
               const std::function<void(const QString &path)> &file,
               const std::function<void()> &hidden);
