#include "preview/DocumentBytes.h"

#include "app/Form1.h"
#include "editor/TextBox.h"

#include <QStringEncoder>

// Documents are written in CP932 with their line ends as they stand, until
// the document keeps a format of its own: then this asks the document code.
QByteArray documentBytes(Form1 &form)
{
    QStringEncoder cp932("windows-31j");
    return cp932.encode(form.Text1->wholeText());
}
