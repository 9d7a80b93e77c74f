/*
 * Walks a site folder once at construction and records every file and folder by its path relative
 * to the root. Files are sorted into pages, style sheets and pictures by extension. The exact map
 * answers whether a path exists, and the lower-cased map lets otherCase() find a path that differs
 * only in letter case.
 */
#include "site/SiteFiles.h"

#include <QDirIterator>

namespace
{

// A case-insensitive match that also needs a dot just before the extension, so page.HTML matches
// html but a.xhtml does not.
bool hasExtension(const QString &path, std::initializer_list<QStringView> extensions)
{
    for (const QStringView extension : extensions)
        if (path.endsWith(extension, Qt::CaseInsensitive) && path.size() > extension.size() &&
            path[path.size() - extension.size() - 1] == u'.')
            return true;
    return false;
}

} // namespace

bool SiteFiles::isPage(const QString &path)
{
    return hasExtension(path, {u"html", u"htm", u"shtml"});
}

bool SiteFiles::isStyleSheet(const QString &path)
{
    return hasExtension(path, {u"css"});
}

bool SiteFiles::isPicture(const QString &path)
{
    return hasExtension(path, {u"gif", u"jpg", u"jpeg", u"png", u"bmp", u"webp", u"svg", u"ico",
                               u"avif", u"tif", u"tiff"});
}

SiteFiles::SiteFiles(const QString &root) : root_(QDir::cleanPath(root))
{
    // The length to cut from each full path: the root plus its separator, unless the cleaned root
    // already ends in '/'.
    const qsizetype prefix = root_.endsWith(u'/') ? root_.size() : root_.size() + 1;
    QDirIterator entries(root_, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString full = entries.next();
        const QString path = full.mid(prefix);
        const bool folder = entries.fileInfo().isDir();
        exact_.insert(path, folder);
        // Paths that differ only in case share one key here, and the one walked later wins.
        folded_.insert(path.toLower(), path);
        if (folder)
            continue;
        if (isPage(path))
            pages_ << path;
        else if (isStyleSheet(path))
            styleSheets_ << path;
        else if (isPicture(path))
            pictures_ << path;
    }
    pages_.sort();
    styleSheets_.sort();
    pictures_.sort();
}

QString SiteFiles::otherCase(const QString &path) const
{
    return folded_.value(path.toLower());
}
