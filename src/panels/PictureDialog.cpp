/*
 * Shows the shared open-file dialog to pick a picture and stores the chosen path in Module1's
 * sPickedFile. The two-argument form supplies the fixed picture title and filter.
 */
#include "panels/PictureDialog.h"

#include "panels/Module1.h"
#include "platform/CommonDialog.h"

bool pickPicture(CommonDialog &CommonDialog1, Module1 &m, const QString &title,
                 const QString &filter)
{
    CommonDialog1.DialogTitle = title;
    CommonDialog1.CancelError = true;
    CommonDialog1.InitDir = m.sInitDir;
    CommonDialog1.Filter = filter;
    // On cancel, sPickedFile keeps its earlier value.
    if (!CommonDialog1.ShowOpen())
        return false;
    m.sPickedFile = CommonDialog1.FileName;
    return true;
}

bool pickPicture(CommonDialog &CommonDialog1, Module1 &m)
{
    return pickPicture(
        CommonDialog1, m, QStringLiteral("ﾋﾟｸﾁｬ-の指定"),
        QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|BMPファイル(*.bmp)|*.bmp|"
                       "すべてのファイル(*.*)|*.*|"));
}
