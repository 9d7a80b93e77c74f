/*
 * Wires the Tools menu's writing-help items to the editor. The constructor builds a TagAssist over
 * the text box and binds four stored toggles to it and to the shared dialog. It also connects the
 * three click handlers and the menu's aboutToShow signal. Both reference commands go through
 * convertReferences, which either rewrites the selection in place or hands the whole text to
 * TextBox::convertWholeText as UTF-8 pieces. The destructor clears the dialog's PanelFileName,
 * because the callback stored there captures the window by reference.
 */
#include "app/WritingHelp.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"
#include "app/ViewToggle.h"
#include "assist/CharacterReferences.h"
#include "assist/RelativeLinks.h"
#include "assist/TagAssist.h"
#include "editor/BusyCursor.h"
#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "editor/Utf8Text.h"
#include "palette/ColourAtCaret.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Module1.h"
#include "platform/CommonDialog.h"

#include <QAction>
#include <QMenu>

namespace
{

const QString kSection = QStringLiteral("Tools");

} // namespace

WritingHelp::WritingHelp(AppWindow &form)
    : QObject(&form.widget()), form_(form), Text1(form.textBox()),
      dialog_(form.services().commonDialog)
{
    Palette &palette = *form.tagPanels().palette;
    // The palette is captured by reference, so the assist reads the palette's recent colours at
    // each call rather than taking them once here.
    assist_ = new TagAssist(Text1, [&palette] { return palette.recentColors(); });

    // Each toggle lambda applies the item's state to assist_ and hands the same state back
    // unchanged.
    keepToggleStored(form, *form.action(QStringLiteral("mniComplete")), kSection,
                     QStringLiteral("Completion"), true, [this](bool on) {
                         assist_->setCompletionEnabled(on);
                         return on;
                     });
    keepToggleStored(form, *form.action(QStringLiteral("mniAutoClose")), kSection,
                     QStringLiteral("ClosingTags"), true, [this](bool on) {
                         assist_->setClosingEnabled(on);
                         return on;
                     });
    keepToggleStored(form, *form.action(QStringLiteral("mniLinkedRename")), kSection,
                     QStringLiteral("LinkedRename"), true, [this](bool on) {
                         assist_->setLinkedRenameEnabled(on);
                         return on;
                     });
    // The panels' file names, relative to the saved document's folder, so
    // that links and pictures still work once the page is published.
    CommonDialog &dialog = *dialog_;
    keepToggleStored(form, *form.action(QStringLiteral("mniRelativeLinks")), kSection,
                     QStringLiteral("RelativeLinks"), true, [&form, &dialog](bool on) {
                         // Resetting first means turning the item off leaves no mapping. When it
                         // is on, the document's file name is read from module1 at each call, so a
                         // later Save As is taken into account.
                         dialog.PanelFileName = nullptr;
                         if (on)
                             dialog.PanelFileName = [&form](const QString &path) {
                                 return linkFromDocument(path, form.module1().sFileName);
                             };
                         return on;
                     });

    // The three commands are plain menu items; the four toggles above are wired through
    // keepToggleStored instead.
    form.connectItem("mniToEntity", this, &WritingHelp::mniToEntity_Click);
    form.connectItem("mniFromEntity", this, &WritingHelp::mniFromEntity_Click);
    form.connectItem("mniEditColour", this, &WritingHelp::mniEditColour_Click);
    // The item's state is worked out just before mnuTool opens, so it matches the caret at that
    // moment without being tracked on every caret move.
    connect(form.widget().findChild<QMenu *>(QStringLiteral("mnuTool")), &QMenu::aboutToShow, this,
            &WritingHelp::updateColourItem);
}

WritingHelp::~WritingHelp()
{
    // The lambda in PanelFileName captures this window by reference, so it must not survive in the
    // shared dialog.
    dialog_->PanelFileName = nullptr;
}

// A selection becomes references whole; a page without a selection only
// in its content text, so that it stays the same markup.
void WritingHelp::mniToEntity_Click()
{
    const DocumentFormat &format = form_.documentCommands().format();
    // One PageReferences serves every piece of a whole-text conversion. Its ContentText state
    // therefore carries over from piece to piece, so a tag or comment that runs across two pieces
    // still counts as markup.
    CharacterReferences::PageReferences page(format);
    convertReferences(&CharacterReferences::toReferences,
                      [&page](QStringView piece) { return page.convert(piece); });
}

void WritingHelp::mniFromEntity_Click()
{
    const DocumentFormat &format = form_.documentCommands().format();
    // fromReferences keeps no state, so each piece is converted on its own.
    convertReferences(&CharacterReferences::fromReferences, [&format](QStringView piece) {
        return CharacterReferences::fromReferences(piece, format);
    });
}

// The selection by `convertSelection`, or the whole text when there is none
// by `convertPiece`, as one undo step. A converted selection stays
// selected; after a whole text the caret and the view keep their line.
void WritingHelp::convertReferences(QString (*convertSelection)(QStringView,
                                                                const DocumentFormat &),
                                    const std::function<QString(QStringView)> &convertPiece)
{
    // The busy cursor lasts until the function returns, on either path.
    const BusyCursor busy;
    if (Text1.selLength() > 0) {
        const int start = Text1.selStart();
        const QString converted =
            convertSelection(Text1.selText(), form_.documentCommands().format());
        InsertTag(Text1, converted, converted, 0);
        Text1.setSelection(start, int(converted.size()));
        return;
    }
    const long line =
        Text1.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                            Text1.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const long firstVisible = Text1.SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    Text1.convertWholeText([&convertPiece](QByteArrayView piece) {
        // Each UTF-8 piece is decoded to a QString, converted, and encoded back to UTF-8.
        return convertPiece(textFromUtf8(piece)).toUtf8();
    });
    Text1.SendScintilla(QsciScintillaBase::SCI_GOTOLINE, line);
    Text1.SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, firstVisible);
    // The menu took the focus; it is handed back to the editor.
    Text1.takeFocus();
}

void WritingHelp::mniEditColour_Click()
{
    // Without a colour value at the caret the command does nothing. Otherwise the palette's form
    // shows that colour and the palette is asked for the caret colour.
    const std::optional<ColourValue> value = colourAtCaret(Text1);
    if (!value)
        return;
    Palette &palette = *form_.tagPanels().palette;
    palette.form2().showColor(value->colour);
    palette.request(ColorRequests::CaretColor);
}

void WritingHelp::updateColourItem()
{
    // The item is re-enabled or disabled on each check, so it never keeps a stale state.
    form_.action(QStringLiteral("mniEditColour"))->setEnabled(colourAtCaret(Text1).has_value());
}
