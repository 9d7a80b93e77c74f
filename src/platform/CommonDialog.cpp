/*
 * Runs the open, save, folder, print and help dialogs and turns their results into FileName and a
 * success flag. Every chosen file name passes through finishFileDialog, and a save also gets the
 * default extension when the chosen filter lists it. Filters are '|'-separated description and
 * pattern fields; qtNameFilters converts them for Qt and filterListsExtension searches one by its
 * one-based index.
 */
#include "platform/CommonDialog.h"

#include <QFileInfo>

bool CommonDialog::ShowOpen()
{
    return finishFileDialog(runFileDialog(FileDialogKind::Open), FileDialogKind::Open);
}

bool CommonDialog::ShowSave()
{
    return finishFileDialog(runFileDialog(FileDialogKind::Save), FileDialogKind::Save);
}

bool CommonDialog::ShowFolder()
{
    return finishFileDialog(runFileDialog(FileDialogKind::Folder), FileDialogKind::Folder);
}

bool CommonDialog::finishFileDialog(const QString &chosen, FileDialogKind kind)
{
    // An empty result counts as a cancel: FileName keeps its old value and false comes back only
    // when CancelError is set.
    if (chosen.isEmpty())
        return !CancelError;
    FileName = kind == FileDialogKind::Save
                   ? withDefaultExtension(chosen, DefaultExt, Filter, FilterIndex)
                   : chosen;
    return true;
}

bool CommonDialog::ShowPrinter(QPrinter &printer)
{
    return runPrintDialog(printer) || !CancelError;
}

void CommonDialog::ShowHelp()
{
    runHelp();
}

static QString qtPatternList(const QString &patterns)
{
    QStringList list;
    // "*.htm; *.html;*.*" gives "*.htm *.html *"; a field with no patterns falls back to "*".
    for (const QString &pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            list << (trimmed == u"*.*" ? QStringLiteral("*") : trimmed);
    }
    return list.isEmpty() ? QStringLiteral("*") : list.join(u' ');
}

QStringList CommonDialog::qtNameFilters(const QString &filter)
{
    QStringList parts = filter.split(u'|');
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast(); // the closing "|" is optional
    QStringList filters;
    // Descriptions sit at even indexes with their patterns right after them. "HTML|*.htm|All|*.*"
    // gives "HTML (*.htm)" and "All (*)", and a last description with no pattern field gets "*".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        const QString description = parts[i].trimmed();
        const QString list = qtPatternList(patterns);
        filters << (description.isEmpty() ? list
                                          : description + QStringLiteral(" (") + list + u')');
    }
    return filters;
}

bool CommonDialog::filterListsExtension(const QString &filter, int filterIndex,
                                        const QString &extension)
{
    const QStringList parts = filter.split(u'|');
    // FilterIndex 1 points at parts[1], the first pattern field; index 0, a negative index or one
    // past the last pair finds nothing.
    const qsizetype patterns = qsizetype(filterIndex) * 2 - 1;
    if (extension.isEmpty() || filterIndex < 1 || patterns >= parts.size())
        return false;
    const QString wanted = QStringLiteral("*.") + extension;
    for (const QString &pattern : parts[patterns].split(u';'))
        if (pattern.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString CommonDialog::withDefaultExtension(const QString &path, const QString &extension,
                                           const QString &filter, int filterIndex)
{
    // "page" with extension "htm" under a filter listing "*.htm" becomes "page.htm"; a name that
    // already has a suffix keeps it as it is.
    if (!QFileInfo(path).suffix().isEmpty() ||
        !filterListsExtension(filter, filterIndex, extension))
        return path;
    return path + u'.' + extension;
}
