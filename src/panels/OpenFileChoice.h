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
// returns the chosen path as the dialog gives it (a full path), or nothing
// when the user cancelled. The initial folder is set only when given; the
// file name and every setting not set here stay as the previous use of the
// dialog left them.
std::optional<QString> chooseFileToOpen(CommonDialog &dialog, const QString &title,
                                        const QString &filter,
                                        const std::optional<QString> &initDir = std::nullopt);
