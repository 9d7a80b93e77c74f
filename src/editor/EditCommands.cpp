#include "editor/EditCommands.h"

#include "editor/BusyCursor.h"
#include "editor/DateTimeText.h"
#include "editor/EditorWindow.h"
#include "editor/InsertTag.h"
#include "editor/LetterConversion.h"
#include "editor/TextBox.h"
#include "platform/Clock.h"

EditCommands::EditCommands(EditorWindow &window) : QObject(&window.widget()), window_(window)
{
    window.connectItem("mniUndo", this, &EditCommands::mniUndo_Click);
    window.connectItem("mniRedo", this, &EditCommands::mniRedo_Click);
    window.connectItem("mniCut", this, &EditCommands::mniCut_Click);
    window.connectItem("mniCopy", this, &EditCommands::mniCopy_Click);
    window.connectItem("mniPest", this, &EditCommands::mniPest_Click);
    window.connectItem("mniElase", this, &EditCommands::mniElase_Click);
    window.connectItem("mniAll", this, &EditCommands::mniAll_Click);
    window.connectItem("mniNow", this, &EditCommands::mniNow_Click);
    window.connectItem("mnuHenkanKomozi", this, &EditCommands::mnuHenkanKomozi_Click);
    window.connectItem("mnuHenkanOomozi", this, &EditCommands::mnuHenkanOomozi_Click);
    window.connectItem("mnuHenkanHira", this, &EditCommands::mnuHenkanHira_Click);
    window.connectItem("mnuHenkanKana", this, &EditCommands::mnuHenkanKana_Click);
    window.connectItem("mnuHenkanHan", this, &EditCommands::mnuHenkanHan_Click);
    window.connectItem("mnuHenkanZen", this, &EditCommands::mnuHenkanZen_Click);
}

TextBox &EditCommands::Text1() const
{
    return window_.textBox();
}

void EditCommands::mniUndo_Click()
{
    Text1().undo();
    Text1().setFocus(Qt::OtherFocusReason);
}

// Takes back the last undo, as the text box keeps it.
void EditCommands::mniRedo_Click()
{
    Text1().redo();
    Text1().setFocus(Qt::OtherFocusReason);
}

// Cut, copy and delete act on the selection only: with nothing selected the
// document and the clipboard stay as they are.
void EditCommands::mniCut_Click()
{
    if (Text1().hasSelectedText())
        Text1().cut();
    Text1().setFocus(Qt::OtherFocusReason);
}

void EditCommands::mniCopy_Click()
{
    if (Text1().hasSelectedText())
        Text1().copy();
    Text1().setFocus(Qt::OtherFocusReason);
}

void EditCommands::mniPest_Click()
{
    Text1().paste();
    Text1().setFocus(Qt::OtherFocusReason);
}

void EditCommands::mniElase_Click()
{
    if (Text1().hasSelectedText())
        Text1().removeSelectedText();
    Text1().setFocus(Qt::OtherFocusReason);
}

void EditCommands::mniAll_Click()
{
    Text1().selectAll();
}

void EditCommands::mniNow_Click()
{
    const QString now = generalDateTime(window_.services().clock->now());
    InsertTag(Text1(), now, now, 0);
}

void EditCommands::mnuHenkanKomozi_Click()
{
    convertWholeText(LetterConversion::LowerCase);
}

void EditCommands::mnuHenkanOomozi_Click()
{
    convertWholeText(LetterConversion::UpperCase);
}

void EditCommands::mnuHenkanHira_Click()
{
    convertWholeText(LetterConversion::Hiragana);
}

void EditCommands::mnuHenkanKana_Click()
{
    convertWholeText(LetterConversion::Katakana);
}

void EditCommands::mnuHenkanHan_Click()
{
    convertWholeText(LetterConversion::HalfWidth);
}

void EditCommands::mnuHenkanZen_Click()
{
    convertWholeText(LetterConversion::FullWidth);
}

// The whole text is put back as one undo step, which marks the document only
// when something changed; the caret goes to the start either way. The
// conversions join characters only within a line (a voiced letter with its
// mark), so the text box may hand the text over line-aligned pieces.
void EditCommands::convertWholeText(LetterConversion conversion)
{
    const BusyCursor busy;
    Text1().convertWholeText(
        [conversion](QByteArrayView piece) { return convertLettersUtf8(piece, conversion); });
    Text1().setCaret(0);
}
