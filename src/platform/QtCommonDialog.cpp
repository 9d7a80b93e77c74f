#include "platform/QtCommonDialog.h"

#include "platform/HelpViewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <algorithm>

QtCommonDialog::QtCommonDialog(std::shared_ptr<HelpViewer> help) : help_(std::move(help)) {}

std::unique_ptr<QFileDialog> QtCommonDialog::buildFileDialog(FileDialogKind kind) const
{
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), DialogTitle);
    const bool open = kind != FileDialogKind::Save;
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (kind == FileDialogKind::Folder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        if (!InitDir.isEmpty())
            dialog->setDirectory(InitDir);
        return dialog;
    }
    // Each filter shows as its caption alone, not followed by its patterns
    // a second time.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    const QStringList filters = qtNameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        dialog->selectNameFilter(
            filters.value(std::clamp(FilterIndex, 1, int(filters.size())) - 1));
    }
    // The dialog itself appends the extension, so that it asks before
    // replacing the file of the completed name.
    if (!open && !DefaultExt.isEmpty()) {
        QFileDialog *shown = dialog.get();
        const auto followFilter = [this, shown](int index) {
            shown->setDefaultSuffix(filterListsExtension(Filter, index, DefaultExt) ? DefaultExt
                                                                                    : QString());
        };
        followFilter(FilterIndex);
        QObject::connect(shown, &QFileDialog::filterSelected, shown,
                         [followFilter, filters](const QString &chosen) {
                             followFilter(int(filters.indexOf(chosen)) + 1);
                         });
    }
    if (!InitDir.isEmpty())
        dialog->setDirectory(InitDir);
    // Set to a start folder, the dialog offers the last name there.
    if (!FileName.isEmpty())
        dialog->selectFile(InitDir.isEmpty() ? FileName : QFileInfo(FileName).fileName());
    return dialog;
}

QString QtCommonDialog::runFileDialog(FileDialogKind kind)
{
    const auto dialog = buildFileDialog(kind);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    // With the patterns hidden the dialog may name the filter by its caption.
    const QString selected = dialog->selectedNameFilter();
    const QStringList filters = dialog->nameFilters();
    for (qsizetype i = 0; i < filters.size() && !selected.isEmpty(); ++i)
        if (filters[i].startsWith(selected)) {
            FilterIndex = int(i) + 1;
            break;
        }
    return dialog->selectedFiles().constFirst();
}

bool QtCommonDialog::runPrintDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtCommonDialog::runHelp()
{
    if (help_)
        help_->showContents(HelpFile);
}
