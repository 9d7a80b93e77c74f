#include "platform/CommonDialog.h"

bool CommonDialog::ShowOpen()
{
    return finishFileDialog(runFileDialog(FileDialogKind::Open));
}

bool CommonDialog::ShowSave()
{
    return finishFileDialog(runFileDialog(FileDialogKind::Save));
}

bool CommonDialog::finishFileDialog(const QString &chosen)
{
    if (chosen.isEmpty())
        return !CancelError;
    FileName = chosen;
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
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        const QString description = parts[i].trimmed();
        const QString list = qtPatternList(patterns);
        filters << (description.isEmpty() ? list
                                          : description + QStringLiteral(" (") + list + u')');
    }
    return filters;
}
