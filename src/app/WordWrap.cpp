/*
 * Keeps the text box's wrapping in line with the View toggle and the document size. apply handles
 * a click, and followDocument re-checks each new document; both go through tooBigToWrap and
 * setWrapping.
 */
#include "app/WordWrap.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"
#include "editor/HtmlColouring.h"
#include "editor/TextBox.h"
#include "editor/TextPieces.h"
#include "platform/MessageBox.h"

#include <QMainWindow>
#include <QStatusBar>

namespace
{

const QString kRefused =
    QStringLiteral("この文書は大きすぎるため、右端で折り返して表示することができません。");
const QString kShownUnwrapped =
    QStringLiteral("大きな文書のため、右端で折り返さずに表示しています。");
// The same, for a document in the large-file mode, which is shown plain too.
const QString kShownPlainUnwrapped =
    QStringLiteral("大きな文書のため、色分けせず、右端で折り返さずに表示しています。");

} // namespace

WordWrap::WordWrap(AppWindow &form) : QObject(&form.widget()), form_(form)
{
    connect(&form.documentCommands(), &DocumentCommands::formatChanged, this,
            &WordWrap::followDocument);
}

bool WordWrap::apply(bool wanted)
{
    if (wanted && tooBigToWrap()) {
        form_.services().messageBox->show(kRefused, MsgIcon::Exclamation);
        wanted = false;
    }
    // A refusal stores false, so a smaller document loaded later stays unwrapped until the toggle
    // is clicked again.
    wanted_ = wanted;
    setWrapping(wanted);
    return wanted;
}

bool WordWrap::isWrapping() const
{
    return form_.textBox().wrapMode() != QsciScintilla::WrapNone;
}

void WordWrap::followDocument()
{
    if (!wanted_)
        return;
    const bool tooBig = tooBigToWrap();
    // The status message shows for ten seconds, and only when a wrapped view turns unwrapped.
    if (tooBig && isWrapping())
        form_.mainWindow().statusBar()->showMessage(
            form_.textBox().isLargeFileMode() ? kShownPlainUnwrapped : kShownUnwrapped, 10000);
    setWrapping(!tooBig);
}

void WordWrap::setWrapping(bool wrapping)
{
    // WrapCharacter may break a line between any two characters.
    form_.textBox().setWrapMode(wrapping ? QsciScintilla::WrapCharacter : QsciScintilla::WrapNone);
}

bool WordWrap::tooBigToWrap() const
{
    const TextBox &box = form_.textBox();
    const long length = box.SendScintilla(TextBox::SCI_GETLENGTH);
    // The length is in bytes: a 4 MiB document of 4,194,304 bytes is already refused without
    // scanning its lines.
    if (length >= kLargestWrapped)
        return true;
    // A line too long to colour is too long to lay out in pieces, too.
    LongLineScan scan(HtmlColouring::kLongestColouredLine);
    readTextPieces(box, 0, length, [&scan](std::string_view piece) { scan.feed(piece); });
    return scan.found();
}
