#pragma once

#include <QString>

class CommonDialog;
struct Module1;

// Shows the shared open-file dialog to pick a picture, starting in
// sInitDir; on OK sPickedFile becomes the chosen path. Returns false when
// the user cancelled: the asking button then ends. The file name and filter
// entry stay as the previous use of the dialog left them.
bool pickPicture(CommonDialog &CommonDialog1, Module1 &m, const QString &title,
                 const QString &filter);

// The same with the title "ﾋﾟｸﾁｬ-の指定" and its filter, shared by the
// picture buttons of several panels.
bool pickPicture(CommonDialog &CommonDialog1, Module1 &m);
