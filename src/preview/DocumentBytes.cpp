#include "preview/DocumentBytes.h"

#include "app/Form1.h"
#include "document/DocumentCodec.h"
#include "document/DocumentCommands.h"
#include "editor/TextBox.h"

// The document's own encoding and line ends, as Save writes them; a
// character the encoding cannot hold goes in as a character reference, so
// that the page shows it.
QByteArray documentBytes(Form1 &form)
{
    return encodeForBrowser(form.Text1->wholeUtf8(), form.documents->format());
}
