#include "platform/QtCommonDialog.h"

#include "platform/HelpViewer.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <algorithm>

QtCommonDialog::QtCommonDialog(std::shared_ptr<HelpViewer> help) : help_(std::move(help)) {}

std::unique_ptr<QFileDialog> QtCommonDialog::buildFileDialog(FileDialogKind kind) const
{
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow(), DialogTitle);
    const bool open = kind == FileDialogKind::Open;
    dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog->setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        dialog->selectNameFilter(
            filters.value(std::clamp(FilterIndex, 1, int(filters.size())) - 1));
    }
    if (!InitDir.isEmpty())
        dialog->setDirectory(InitDir);
    if (!FileName.isEmpty())
        dialog->selectFile(FileName);
    return dialog;
}

QString QtCommonDialog::runFileDialog(FileDialogKind kind)
{
    const auto dialog = buildFileDialog(kind);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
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
