/*
 * Sets the shared dialog's title when one is given, along with the cancel flag and the filter. It
 * then shows the open box and returns its FileName, or nothing when ShowOpen fails.
 */
#include "panels/FileChoice.h"

#include "platform/CommonDialog.h"

std::optional<QString> chooseFileToOpen(CommonDialog &CommonDialog1, const QString &filter,
                                        const std::optional<QString> &title)
{
    if (title)
        CommonDialog1.DialogTitle = *title;
    CommonDialog1.CancelError = true;
    CommonDialog1.Filter = filter;
    if (!CommonDialog1.ShowOpen())
        return std::nullopt;
    return CommonDialog1.FileName;
}
