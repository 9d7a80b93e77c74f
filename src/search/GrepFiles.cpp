/*
 * Walks a folder tree depth first, passing each file whose name fits the scope's patterns to one
 * callback and reporting each dot-named entry through another. NamePatterns turns the
 * ';'-separated wildcard list into case-insensitive regular expressions, and walkScope checks
 * every file name against them.
 */
#include "search/GrepFiles.h"

#include <QDirIterator>
#include <QFileInfo>

NamePatterns::NamePatterns(const QString &patterns)
{
    // Parts that are empty or only spaces are dropped, so "*.html; ;*.htm" gives two patterns.
    for (const QString &pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed.isEmpty())
            continue;
        patterns_ << QRegularExpression(QRegularExpression::wildcardToRegularExpression(trimmed),
                                        QRegularExpression::CaseInsensitiveOption);
    }
}

// With no patterns at all no name fits, so such a walk finds no files.
bool NamePatterns::fits(const QString &name) const
{
    for (const QRegularExpression &pattern : patterns_) {
        if (pattern.match(name).hasMatch())
            return true;
    }
    return false;
}

void walkScope(const GrepScope &scope, const std::atomic<bool> &stop,
               const std::function<void(const QString &path)> &file,
               const std::function<void()> &hidden)
{
    const NamePatterns names(scope.namePatterns);
    QStringList folders{scope.folder};
    while (!folders.isEmpty() && !stop.load(std::memory_order_relaxed)) {
        const QString folder = folders.takeFirst();
        QStringList below;
        QDirIterator entries(folder,
                             QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (entries.hasNext() && !stop.load(std::memory_order_relaxed)) {
            entries.next();
            const QFileInfo info = entries.fileInfo();
            // Only a leading dot marks an entry as hidden here; a dot-named folder is reported and
            // never entered.
            if (info.fileName().startsWith(QLatin1Char('.'))) {
                hidden();
            } else if (info.isDir()) {
                if (scope.subfolders && !info.isSymLink())
                    below << info.filePath();
            } else if (names.fits(info.fileName())) {
                file(info.filePath());
            }
        }
        // The subfolders are sorted and put in front of the folders still waiting, so each subtree
        // is finished before its next sibling is started.
        below.sort();
        folders = below + folders;
    }
}
