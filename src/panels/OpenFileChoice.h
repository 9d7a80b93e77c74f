#pragma once

#include <QString>
#include <optional>

class CommonDialog;

// The picture dialog of the inline picture and of a style's background image.
inline const QString kPictureDialogTitle = QStringLiteral("ﾋﾟｸﾁｬ-の指定");
inline const QString kPictureDialogFilter =
    QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|BMPファイル(*.bmp)|*.bmp|"
                   "すべてのファイル(*.*)|*.*|");

// Shows the shared open-file dialog with cancel reported as an error and
// returns the chosen file as the panels write it (the full path the dialog
// gives, unless the dialog's PanelFileName says otherwise), or nothing when
// the user cancelled. The title and the initial folder are set only when
// given: a dialog without a title of its own shows the one it was last given.
// The file name and every setting not set here stay as the previous use of
// the dialog left them.
std::optional<QString> chooseFileToOpen(CommonDialog &dialog, const std::optional<QString> &title,
                                        const QString &filter,
                                        const std::optional<QString> &initDir = std::nullopt);
