/*
 * Sets up the shared open-file dialog, shows it, and turns a refused ShowOpen into nothing and an
 * accepted one into the chosen file name.
 */
#include "panels/OpenFileChoice.h"

#include "platform/CommonDialog.h"

std::optional<QString> chooseFileToOpen(CommonDialog &dialog, const std::optional<QString> &title,
                                        const QString &filter,
                                        const std::optional<QString> &initDir)
{
    if (title)
        dialog.DialogTitle = *title;
    dialog.CancelError = true;
    if (initDir)
        dialog.InitDir = *initDir;
    dialog.Filter = filter;
    if (!dialog.ShowOpen())
        return std::nullopt;
    // When PanelFileName is set, it rewrites the dialog's FileName. Otherwise the name is returned
    // as the dialog gives it.
    return dialog.PanelFileName ? dialog.PanelFileName(dialog.FileName) : dialog.FileName;
}
