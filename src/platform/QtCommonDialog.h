#pragma once

#include "platform/CommonDialog.h"

#include <memory>

class HelpViewer;
class QFileDialog;

// The common dialog on Qt's file and print dialogs, parented to the active
// window.
class QtCommonDialog : public CommonDialog
{
public:
    explicit QtCommonDialog(std::shared_ptr<HelpViewer> help);

    // The file dialog as the current settings describe it, not yet shown.
    std::unique_ptr<QFileDialog> buildFileDialog(FileDialogKind kind) const;
    using CommonDialog::FileDialogKind;

protected:
    QString runFileDialog(FileDialogKind kind) override;
    bool runPrintDialog(QPrinter &printer) override;
    void runHelp() override;

private:
    std::shared_ptr<HelpViewer> help_;
};
