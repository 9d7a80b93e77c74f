/*
 * Tests the Tools menu's writing help through a shown main window. Keys and input-method events go
 * to the window's text box, and the text that results is checked as a string with '|' at the
 * caret. The helpers setMarked and marked convert between such a string and the editor's text and
 * caret. listActive and listShown read the completion list through Scintilla and the list widgets
 * under the text box, and compose sends preedit and commit strings. Dialogs are answered by a
 * callback given to onNextModal before the item that opens them, and file dialogs by answers
 * queued on the scripted services.
 */
#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "app/TextBoxMenu.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "platform/scripted/ScriptedServices.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>
#include <memory>

// The Tools menu's writing help through the window: keys typed into the
// text box, the completion list, the menu items and their undo.
class TestWritingHelp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before every test function, so each test starts with a new window and new
    // scripted services.
    void init();
    // QtTest runs this after every test function.
    void cleanup();
    void typingEndsTags_data();
    void typingEndsTags();
    void typingByHandGivesWhatWasTyped_data();
    void typingByHandGivesWhatWasTyped();
    void typingOverEndsWhenTheCaretLeaves();
    void typingOverIsOneUndoStepPerKey();
    void listsNarrowAsTheUserTypes();
    void choicesWriteWholeAttributesAndValues();
    void renamingAStartTagRenamesItsEndTag_data();
    void renamingAStartTagRenamesItsEndTag();
    void renameIsOneUndoStepPerKeyAndCanBeTurnedOff();
    void contextMenuInJapanese();
    void helpStandsAsideForTheInputMethod();
    void noListWhereNoScreenIs();
    void noListOrEndTagInCommentScriptOrStyle();
    void itemsTurnHelpOffAndAreRemembered();
    void compositionIsNeverDisturbed();
    void compositionInsideNewTags();
    void charactersAnInputMethodCommitsAreLeftAlone();
    void referencesOfTheSelection();
    void referencesOfTheWholeDocument();
    void colourAtTheCaret_data();
    void colourAtTheCaret();
    void colourItemNeedsAColourAtTheCaret();
    void colourListOffersThePalettesColours();
    void panelsWriteRelativeLinks_data();
    void panelsWriteRelativeLinks();
    void codeCaptionedButtonsHaveTooltips();

private:
    // Destroys any current window, builds a new one over the scripted services, and leaves it
    // shown with an empty, focused text box.
    void makeForm();
    // Sends each character as a key press carrying that text, so a '\n' here would not be Enter.
    void type(const QString &keys);
    // Types the keys, with Enter for each "\n".
    void typeLines(const QString &keys);
    // Replaces all of the text, then puts the caret at the character index `caret` in the new
    // text.
    void setText(const QString &text, int caret);
    QString marked() const; // the text with '|' at the caret
    // Takes a string holding one '|', drops the '|' and puts the caret where it stood.
    void setMarked(QString marked);
    // True while the editor's completion list is open.
    bool listActive() const;
    // A click in the text box before the character at `position`.
    void clickAt(int position);
    // The rows of every list widget under the text box, in order. The result is empty while no
    // list is active.
    QStringList listShown() const;
    // Sends one input-method event. A non-empty preedit with an empty commit means composing is
    // still going on; an empty preedit with a commit ends the composition with that text.
    void compose(const QString &preedit, const QString &commit = {});
    // Looks up a menu item of the window by its object name.
    QAction *item(const char *name) { return form_->action(QString::fromLatin1(name)); }

    // Built again in init, so scripted answers never carry over from one test to the next.
    ScriptedServices scripted_;
    // Owns the window under test; makeForm and cleanup reset it.
    std::unique_ptr<Form1> form_;
    // Points into the window that form_ owns, and is replaced each time makeForm builds a window.
    TextBox *text_ = nullptr;
};

void TestWritingHelp::init()
{
    // Test mode sends standard locations to test folders, so remembered settings stay out of the
    // user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Answers queued by an earlier test are dropped with the old object.
    scripted_ = ScriptedServices();
    makeForm();
}

void TestWritingHelp::cleanup()
{
    // Destroys the window so that it never outlives the test that made it.
    form_.reset();
}

void TestWritingHelp::makeForm()
{
    // The old window goes first, so two windows never exist at once.
    form_.reset();
    form_ = std::make_unique<Form1>(scripted_.services());
    // Shown because the tests click at editor coordinates and expect the list to be placed on a
    // screen.
    form_->show();
    text_ = form_->Text1;
    text_->setWholeText(QString());
    // Focus as a user's typing would have it, though the keys are sent straight to the text box.
    text_->setFocus();
}

void TestWritingHelp::type(const QString &keys)
{
    // Key_unknown with text makes the editor take each key as a typed character. Named keys such
    // as Return go through QTest::keyClick instead.
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, text_, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TestWritingHelp::typeLines(const QString &keys)
{
    // Splitting on '\n' gives one part per line. "<ul>\n" gives ["<ul>", ""], so a trailing
    // newline becomes one Return and nothing after it.
    const QStringList lines = keys.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes only between parts, never before the first.
        if (i > 0)
            QTest::keyClick(text_, Qt::Key_Return);
        type(lines[i]);
    }
}

void TestWritingHelp::setText(const QString &text, int caret)
{
    // The text is set first, so the caret is placed within the new text.
    text_->setWholeText(text);
    text_->setCaret(caret);
}

void TestWritingHelp::setMarked(QString marked)
{
    // The index of '|' becomes the caret. For example, "<p|>abc</p>" gives caret 2 and text
    // "<p>abc</p>".
    const int caret = int(marked.indexOf(u'|'));
    setText(marked.remove(caret, 1), caret);
}

QString TestWritingHelp::marked() const
{
    // The inverse of setMarked. For example, text "<p></p>" with caret 3 gives "<p>|</p>".
    return text_->wholeText().insert(text_->caret(), u'|');
}

bool TestWritingHelp::listActive() const
{
    // Scintilla answers nonzero while its autocompletion list is shown.
    return text_->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

void TestWritingHelp::clickAt(int position)
{
    // Scintilla positions count bytes, and they differ from character positions once non-ASCII
    // text comes earlier, so the position is converted first.
    const long at = text_->bytePosition(position);
    // Scintilla gives the top edge of the character's line. Two pixels down lands inside the line,
    // so the click selects it.
    const QPoint point(
        int(text_->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, at)),
        int(text_->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, at)) + 2);
    QTest::mouseClick(text_->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    // Fails here if the click put the caret anywhere but before the intended character.
    QCOMPARE(text_->caret(), position);
}

QStringList TestWritingHelp::listShown() const
{
    QStringList shown;
    // Nothing is read while the list is closed, so rows left in a hidden widget never count.
    if (!listActive())
        return shown;
    // Every list widget under the text box is read, and their rows are joined in order.
    const auto lists = text_->findChildren<QListWidget *>();
    for (const QListWidget *list : lists)
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
    return shown;
}

void TestWritingHelp::compose(const QString &preedit, const QString &commit)
{
    using Attribute = QInputMethodEvent::Attribute;
    // The Cursor attribute puts the input method's cursor after the whole preedit.
    QInputMethodEvent event(preedit,
                            {Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1)});
    // An empty commit string leaves the composition open, since only the preedit changes.
    event.setCommitString(commit);
    QApplication::sendEvent(text_, &event);
}

void TestWritingHelp::typingEndsTags_data()
{
    QTest::addColumn<QString>("start"); // '|' marks the caret
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("start tag") << "|"
                               << "<p>"
                               << "<p>|</p>";
    QTest::newRow("with attributes") << "|"
                                     << "<td align=\"left\">"
                                     << "<td align=\"left\">|</td>";
    // A void element gets no end tag, and the caret stays after the typed '>'.
    QTest::newRow("void element") << "|"
                                  << "<br>"
                                  << "<br>|";
    QTest::newRow("img") << "|"
                         << "<img src=\"a.gif\">"
                         << "<img src=\"a.gif\">|";
    // Each start tag typed inside an open one adds its own end tag inside the outer one's, so the
    // end tags come out nested.
    QTest::newRow("typed on inside") << "|"
                                     << "<ul><li>a"
                                     << "<ul><li>a|</li></ul>";
    // "</" ends the innermost element still open. Here <p> is already closed, so the result is
    // </div>.
    QTest::newRow("end of an end tag") << "<div><p>abc</p>x|"
                                       << "</"
                                       << "<div><p>abc</p>x</div>|";
    // The end tag is written in the same case as its start tag.
    QTest::newRow("end of an end tag, case") << "<B>x|"
                                             << "</"
                                             << "<B>x</B>|";
    // The start tag already has an end tag further on, so no second one is added.
    QTest::newRow("start tag before its end tag") << "|\r\nabc</p>"
                                                  << "<p>"
                                                  << "<p>|\r\nabc</p>";
    // An end tag the user wrote is never typed over.
    QTest::newRow("end tag not added") << "<i>a|</i>"
                                       << "</"
                                       << "<i>a</|</i>";
}

void TestWritingHelp::typingEndsTags()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    // The caret is placed from the '|' in the start text, then the keys are typed.
    setMarked(start);
    type(keys);
    QTEST(marked(), "result");
}

// Typed by hand, with the help on, a page comes out as it was typed: what
// the help added is typed over, the lists narrow and close as the keys go
// on. The same keys with the help off give the same text.
void TestWritingHelp::typingByHandGivesWhatWasTyped_data()
{
    QTest::addColumn<QString>("keys"); // "\n" stands for Enter

    QTest::newRow("element") << "<p>abc</p>";
    QTest::newRow("upper case") << "<P>abc</P>";
    QTest::newRow("end tag in the other case") << "<P>abc</p>";
    QTest::newRow("mixed case") << "<Div>x</dIV>";
    QTest::newRow("nested") << "<div><p><b>bold</b> text</p></div>";
    QTest::newRow("nested, upper case") << "<DIV><B>x</B></DIV>";
    QTest::newRow("same name nested") << "<div><div>x</div></div>";
    QTest::newRow("list") << "<ul><li>a</li><li>b</li></ul>";
    QTest::newRow("lines") << "<ul>\n<li>one</li>\n<li>two</li>\n</ul>\n";
    QTest::newRow("table") << "<table border=\"1\"><tr><td>x</td><td>y</td></tr></table>";
    QTest::newRow("void inside") << "<p>a<br>b<img src=\"c.gif\">d</p>";
    QTest::newRow("attributes, lists passed by")
        << "<td align=\"left\" nowrap bgcolor=\"#FFFFFF\">x</td>";
    QTest::newRow("single quotes") << "<a href='x.html' target='_blank'>link</a>";
    QTest::newRow("empty element") << "<p></p><b></b>";
    QTest::newRow("end tags after text") << "<h1>見出し</h1>";
}

void TestWritingHelp::typingByHandGivesWhatWasTyped()
{
    QFETCH(QString, keys);
    QString typed = keys;
    // Enter writes "\r\n", so the expected text has each '\n' turned into "\r\n". For example,
    // "<ul>\n" is expected as "<ul>\r\n".
    typed.replace(u'\n', QStringLiteral("\r\n"));
    // The same keys are typed twice: first with the help on, then with it off.
    for (const bool help : {true, false}) {
        if (!help) {
            // The items start checked, so one trigger in the second pass turns each off.
            item("mniComplete")->trigger();
            item("mniAutoClose")->trigger();
        }
        setText(QString(), 0);
        typeLines(keys);
        // The caret ends after everything typed.
        QCOMPARE(marked(), typed + u'|');
    }
}

void TestWritingHelp::typingOverEndsWhenTheCaretLeaves()
{
    // Away and back with the arrow keys: the end tag is the user's now.
    type(QStringLiteral("<p>"));
    // Left then Right brings the caret back to the same place, yet the added </p> is no longer
    // typed over.
    QTest::keyClick(text_, Qt::Key_Left);
    QTest::keyClick(text_, Qt::Key_Right);
    type(QStringLiteral("</p>"));
    // The typed </p> is inserted before the added one, so both stay.
    QCOMPARE(marked(), QStringLiteral("<p></p>|</p>"));

    // A click, or a command that moves the caret.
    setText(QString(), 0);
    type(QStringLiteral("<b>"));
    // The caret goes to the start, then back to 3, just after "<b>".
    clickAt(0);
    clickAt(3);
    type(QStringLiteral("</b>"));
    QCOMPARE(marked(), QStringLiteral("<b></b>|</b>"));

    // Something else typed once typing over began.
    setText(QString(), 0);
    // The added end tag is </i>. The typed '<' and '/' take the added ones' places, but 'u'
    // differs, so from there on each key is inserted.
    type(QStringLiteral("<i>x</u>"));
    // Trace: "<i>x</" took over the added "</"; 'u' went in before "i>"; '>' then went in plainly,
    // so "i>" is left over after the caret.
    QCOMPARE(marked(), QStringLiteral("<i>x</u>|i>"));
}

void TestWritingHelp::typingOverIsOneUndoStepPerKey()
{
    setText(QStringLiteral("abc "), 4);
    type(QStringLiteral("<b>"));
    QCOMPARE(marked(), QStringLiteral("abc <b>|</b>"));
    // One undo takes back the typed "<b>" and the end tag added with it together.
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("abc "));
    item("mniRedo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("abc <b></b>"));

    setText(QStringLiteral("<p>x"), 4);
    type(QStringLiteral("</"));
    QCOMPARE(marked(), QStringLiteral("<p>x</p>|"));
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("<p>x"));

    // A letter typed in the other case takes the added one's place, as
    // one step of its own.
    setText(QString(), 0);
    // The typed lower-case 'b' replaces the added upper-case 'B'.
    type(QStringLiteral("<B>x</b"));
    QCOMPARE(marked(), QStringLiteral("<B>x</b|>"));
    item("mniUndo")->trigger();
    // Undo brings back the added upper-case 'B'. Only the replacement is taken back, and the '<'
    // and '/' stay.
    QCOMPARE(text_->wholeText(), QStringLiteral("<B>x</B>"));

    // The end tag's '<' was typed as the start of an element, and takes the
    // end tag's place when its '/' follows.
    setText(QString(), 0);
    // '<' typed after <ul> goes in as a new element's start. The '/' that follows then turns it
    // into the added end tag's opening.
    type(QStringLiteral("<ul></"));
    QCOMPARE(marked(), QStringLiteral("<ul></|ul>"));
    item("mniUndo")->trigger();
    // After undo, the typed '<' stands alone in front of the added end tag.
    QCOMPARE(text_->wholeText(), QStringLiteral("<ul><</ul>"));

    // A choice from a list.
    setText(QStringLiteral("<p "), 3);
    type(QStringLiteral("al"));
    // Return accepts the attribute; its fixed values lead to `="` and a closing quote around the
    // caret.
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<p align=\"|\""));
    item("mniUndo")->trigger();
    // One undo takes the text back to the letters typed before the choice.
    QCOMPARE(text_->wholeText(), QStringLiteral("<p al"));
}

void TestWritingHelp::listsNarrowAsTheUserTypes()
{
    // '<' alone opens no list; the first letter of a name does.
    type(QStringLiteral("<"));
    QVERIFY(!listActive());
    type(QStringLiteral("h"));
    QCOMPARE(listShown(), (QStringList{"h1", "h2", "h3", "h4", "h5", "h6", "head", "header",
                                       "hgroup", "hr", "html"}));
    // Matching ignores case, so "hE" narrows the list to the two names starting "he".
    type(QStringLiteral("E"));
    QCOMPARE(listShown(), (QStringList{"head", "header"}));
    // Backspace widens the list back to all 11 names starting with 'h'.
    QTest::keyClick(text_, Qt::Key_Backspace);
    QCOMPARE(listShown().size(), 11);
    // Once no name matches "htx", the list closes and the typed text stays as it is.
    type(QStringLiteral("tx"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<htx|"));

    setText(QStringLiteral("<table "), 7);
    type(QStringLiteral("c"));
    QCOMPARE(listShown(), (QStringList{"cellpadding", "cellspacing", "class", "contenteditable"}));
    type(QStringLiteral("ell"));
    QCOMPARE(listShown(), (QStringList{"cellpadding", "cellspacing"}));
    // Escape closes the list and keeps what was typed.
    QTest::keyClick(text_, Qt::Key_Escape);
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<table cell|"));
}

void TestWritingHelp::choicesWriteWholeAttributesAndValues()
{
    // The list opens with "<t" and narrows with "ab" down to one row.
    type(QStringLiteral("<t"));
    type(QStringLiteral("ab"));
    QCOMPARE(listShown(), QStringList{"table"});
    // Accepting a tag name writes only the name: no '>' and no end tag yet.
    QTest::keyClick(text_, Qt::Key_Return);
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<table|"));

    // An attribute with fixed values: its value list opens at once.
    type(QStringLiteral(" al"));
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<table align=\"|\""));
    // The values come in the order shown, not sorted.
    QCOMPARE(listShown(), (QStringList{"left", "center", "right", "justify"}));
    type(QStringLiteral("c"));
    QCOMPARE(listShown(), QStringList{"center"});
    // Tab accepts a choice as Return does, and leaves the caret past the closing quote.
    QTest::keyClick(text_, Qt::Key_Tab);
    QCOMPARE(marked(), QStringLiteral("<table align=\"center\"|"));

    // Typed by habit, the quote and `="` are taken again, not doubled.
    type(QStringLiteral("\" bgc"));
    QTest::keyClick(text_, Qt::Key_Tab);
    QCOMPARE(marked(), QStringLiteral("<table align=\"center\" bgcolor=\"|\""));
    QVERIFY(listActive());
    // The typed "=\"" matches what the choice already wrote, so nothing changes and the value list
    // stays open.
    type(QStringLiteral("=\""));
    QVERIFY(listActive());
    QCOMPARE(marked(), QStringLiteral("<table align=\"center\" bgcolor=\"|\""));
    // '"' types over the closing quote, and '>' ends the start tag and adds its end tag.
    type(QStringLiteral("#FFFFFF\">"));
    QCOMPARE(marked(), QStringLiteral("<table align=\"center\" bgcolor=\"#FFFFFF\">|</table>"));

    // A free value: no list; the closing quote is typed over.
    setText(QStringLiteral("<a "), 3);
    type(QStringLiteral("hre"));
    QTest::keyClick(text_, Qt::Key_Return);
    // href takes free text, so no value list opens.
    QVERIFY(!listActive());
    type(QStringLiteral("x.html\">"));
    QCOMPARE(marked(), QStringLiteral("<a href=\"x.html\">|</a>"));

    // Written alone; upper case after upper case.
    setText(QStringLiteral("<TD "), 4);
    // An attribute with no value is written bare, in upper case because the tag before it is in
    // upper case.
    type(QStringLiteral("NOW"));
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<TD NOWRAP|"));
    setText(QStringLiteral("<input type=checkbox "), 21);
    type(QStringLiteral("ch"));
    QTest::keyClick(text_, Qt::Key_Return);
    // In lower-case text the attribute is written in lower case.
    QCOMPARE(marked(), QStringLiteral("<input type=checkbox checked|"));

    // A value list opened by a typed quote: the value gets its quote.
    setText(QStringLiteral("<p align="), 9);
    // The typed single quote opens the value list, and that quote is kept for the value.
    type(QStringLiteral("'"));
    QVERIFY(listActive());
    // Down moves from the first value to the second, "center".
    QTest::keyClick(text_, Qt::Key_Down);
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<p align='center'|"));
    type(QStringLiteral("'>"));
    // The typed quote and '>' go in as usual and end the tag with </p>.
    QCOMPARE(marked(), QStringLiteral("<p align='center'>|</p>"));
}

void TestWritingHelp::renamingAStartTagRenamesItsEndTag_data()
{
    QTest::addColumn<QString>("start"); // '|' marks the caret
    QTest::addColumn<QString>("keys");  // "\b" for Backspace, "\x7f" for Delete
    QTest::addColumn<QString>("result");

    QTest::newRow("letters added") << "<p|>abc</p>"
                                   << "re"
                                   << "<pre|>abc</pre>";
    // Three Backspaces empty the name; the end tag follows each key and is renamed with "span".
    QTest::newRow("emptied and typed again") << "<div| class=\"x\">a</div>"
                                             << "\b\b\bspan"
                                             << "<span| class=\"x\">a</span>";
    // Delete after '<' removes letters of the name, and the end tag keeps step.
    QTest::newRow("Delete") << "<|sub>x</sub>"
                            << "\x7f\x7f\x7f"
                               "b"
                            << "<b|>x</b>";
    // Only the letters typed go into the end tag in their own case; its 'p' stays lower case.
    QTest::newRow("end tag keeps its case") << "<P|>x</p>"
                                            << "RE"
                                            << "<PRE|>x</pRE>";
    QTest::newRow("nested pairs of one name") << "<div|><div>x</div></div>"
                                              << "\b\b\bsection"
                                              << "<section|><div>x</div></section>";
    QTest::newRow("inner one") << "<b><b|>x</b></b>"
                               << "\bi"
                               << "<b><i|>x</i></b>";
    // With no end tag, only the start tag changes.
    QTest::newRow("no end tag") << "<p|>abc"
                                << "re"
                                << "<pre|>abc";
    // A void element has no pair, so the stray </br> stays.
    QTest::newRow("void element") << "<br|>x</br>"
                                  << "\b\bhr"
                                  << "<hr|>x</br>";
    // Editing an end tag's name changes nothing else.
    QTest::newRow("end tag name edited") << "<p>x</p|>"
                                         << "re"
                                         << "<p>x</pre|>";
    // A blank ends the name, so the typed 'a' starts an attribute and the end tag stays.
    QTest::newRow("blank typed ends the name") << "<p|>x</p>"
                                               << " a"
                                               << "<p a|>x</p>";
}

void TestWritingHelp::renamingAStartTagRenamesItsEndTag()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    setMarked(start);
    // "\b" becomes Backspace, "\x7f" Delete, and each other character is typed.
    for (const QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(text_, Qt::Key_Backspace);
        else if (key == u'\x7f')
            QTest::keyClick(text_, Qt::Key_Delete);
        else
            type(key);
    }
    QTEST(marked(), "result");
}

void TestWritingHelp::renameIsOneUndoStepPerKeyAndCanBeTurnedOff()
{
    // The item can be checked and starts checked.
    QVERIFY(item("mniLinkedRename")->isCheckable());
    QVERIFY(item("mniLinkedRename")->isChecked());
    QCOMPARE(item("mniLinkedRename")->text(), QStringLiteral("対応するタグも書き換える(&R)"));
    setText(QStringLiteral("<b>x</b>"), 2);
    // Two keys make two undo steps; each step takes a letter back from both tags.
    type(QStringLiteral("ig"));
    QCOMPARE(text_->wholeText(), QStringLiteral("<big>x</big>"));
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("<bi>x</bi>"));
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("<b>x</b>"));

    // Triggering the checked item turns the renaming off.
    item("mniLinkedRename")->trigger();
    setText(QStringLiteral("<b>x</b>"), 2);
    type(QStringLiteral("ig"));
    QCOMPARE(text_->wholeText(), QStringLiteral("<big>x</b>"));
    // A new window still shows the item off, so the setting is remembered.
    makeForm();
    QVERIFY(!item("mniLinkedRename")->isChecked());
}

void TestWritingHelp::contextMenuInJapanese()
{
    QStringList entries;
    QList<bool> enabled;
    // Opens the text box's context menu and records each entry's caption and whether it is
    // enabled.
    const auto showMenu = [&] {
        entries.clear();
        enabled.clear();
        // The timer is queued before the event is sent. Its callback reads the popup that is then
        // active and closes it.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (const QAction *action : menu->actions()) {
                // Separators are recorded as "-".
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
                enabled << action->isEnabled();
            }
            menu->close();
        });
        // A mouse context-menu event at (5, 5) in the viewport, with the matching global point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                text_->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(text_->viewport(), &event);
    };
    setText(QString(), 0);
    showMenu();
    QCOMPARE(entries, (QStringList{"元に戻す(&U)", "やり直し(&R)", "-", "切り取り(&T)",
                                   "コピー(&C)", "貼り付け(&P)", "削除(&D)", "-", "すべて選択(&A)",
                                   "-", "タグを編集(&E)"}));
    // Select All waits for a text, as in the Edit menu.
    QCOMPARE(enabled.at(8), false);
    setText(QStringLiteral("<p>x</p>"), 0);
    showMenu();
    // With text present, all eleven entries are enabled, separators included.
    QCOMPARE(enabled, QList<bool>(11, true));

    // Each does what the Edit menu's item does.
    QMenu *menu = form_->findChild<TextBoxMenu *>()->build(form_.get());
    // Index 8 selects all.
    menu->actions().at(8)->trigger();
    QCOMPARE(text_->selText(), QStringLiteral("<p>x</p>"));
    // Index 3 cuts the selection, which leaves the text empty.
    menu->actions().at(3)->trigger();
    QCOMPARE(text_->wholeText(), QString());
    // Index 0 undoes the cut.
    menu->actions().at(0)->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("<p>x</p>"));
    delete menu;
}

// Nothing acts while an input method composes, and committed text is the
// user's own: never typed over, never taken into a list or an end tag.
void TestWritingHelp::helpStandsAsideForTheInputMethod()
{
    type(QStringLiteral("<p>"));
    compose(QStringLiteral("<"));
    compose(QStringLiteral("</p"));
    // The preedit sits at the caret in front of the added end tag and types nothing over.
    QCOMPARE(marked(), QStringLiteral("<p></p|</p>"));
    compose(QString(), QStringLiteral("</p>"));
    // The committed "</p>" is inserted, so the added </p> stays after it.
    QCOMPARE(marked(), QStringLiteral("<p></p>|</p>"));

    // Committed Japanese inside the element: the end tag is typed over after it.
    setText(QString(), 0);
    type(QStringLiteral("<p>"));
    compose(QStringLiteral("にほん"));
    compose(QString(), QStringLiteral("日本"));
    // Keys typed after a commit type over the added end tag again.
    type(QStringLiteral("</p>"));
    QCOMPARE(marked(), QStringLiteral("<p>日本</p>|"));

    // Composing in a start tag's name renames nothing.
    setText(QStringLiteral("<p>x</p>"), 2);
    compose(QStringLiteral("あ"));
    compose(QString(), QStringLiteral("亜"));
    // The end tag keeps its name while the start tag's name gets the committed text.
    QCOMPARE(marked(), QStringLiteral("<p亜|>x</p>"));

    // A committed word never narrows a list.
    setText(QStringLiteral("<table "), 7);
    type(QStringLiteral("c"));
    QVERIFY(listActive());
    // Committing closes the open list and leaves the committed letters as they are.
    compose(QString(), QStringLiteral("ell"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<table cell|"));
}

// The editor places a list by the screen under the caret: a window moved
// off the screens shows none, and goes on.
void TestWritingHelp::noListWhereNoScreenIs()
{
    // Puts the window far from any screen.
    form_->move(-20000, -20000);
    type(QStringLiteral("<t"));
    QVERIFY(!listActive());
    // Without a list the end tag is still added.
    type(QStringLiteral("d>"));
    QCOMPARE(marked(), QStringLiteral("<td>|</td>"));
}

void TestWritingHelp::noListOrEndTagInCommentScriptOrStyle()
{
    // An open comment, script and style element; inside each, the tag typed should get no help.
    const QString contexts[] = {QStringLiteral("<!-- "), QStringLiteral("<script>a = "),
                                QStringLiteral("<style type=\"text/css\">")};
    for (const QString &start : contexts) {
        setText(start, int(start.size()));
        type(QStringLiteral("<b"));
        QVERIFY2(!listActive(), qPrintable(start));
        type(QStringLiteral(" c>x</"));
        QVERIFY2(!listActive(), qPrintable(start));
        // No end tag is added, and "</" stays as typed.
        QCOMPARE(marked(), start + QStringLiteral("<b c>x</|"));
    }
}

void TestWritingHelp::itemsTurnHelpOffAndAreRemembered()
{
    // All three items can be checked and start checked.
    for (const char *name : {"mniComplete", "mniAutoClose", "mniRelativeLinks"}) {
        QVERIFY(item(name)->isCheckable());
        QVERIFY(item(name)->isChecked());
    }

    // With completion off, no list opens, but the end tag is still added.
    item("mniComplete")->trigger();
    type(QStringLiteral("<b"));
    QVERIFY(!listActive());
    type(QStringLiteral(">"));
    QCOMPARE(marked(), QStringLiteral("<b>|</b>"));
    // With closing off, "</" is no longer completed.
    item("mniAutoClose")->trigger();
    setText(QString(), 0);
    type(QStringLiteral("<p>x</"));
    QCOMPARE(marked(), QStringLiteral("<p>x</|"));
    item("mniRelativeLinks")->trigger();

    // A new window keeps all three items off.
    makeForm();
    QVERIFY(!item("mniComplete")->isChecked());
    QVERIFY(!item("mniAutoClose")->isChecked());
    QVERIFY(!item("mniRelativeLinks")->isChecked());
    // Neither a list nor an end tag follows "<p>".
    type(QStringLiteral("<p>"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<p>|"));
}

// A list open when composing begins goes away and leaves the composed text
// alone; composing never opens one.
void TestWritingHelp::compositionIsNeverDisturbed()
{
    type(QStringLiteral("<p"));
    QVERIFY(listActive());
    // The list that "<p" opened closes as soon as composing begins, and the preedit stays in
    // place.
    compose(QStringLiteral("ぴ"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<pぴ|"));
    compose(QStringLiteral("ぴー"));
    QVERIFY(!listActive());
    compose(QString(), QStringLiteral("ピー"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<pピー|"));

    // Composing after "<table " opens no attribute list.
    setText(QStringLiteral("<table "), 7);
    compose(QStringLiteral("あ"));
    compose(QStringLiteral("あい"));
    QVERIFY(!listActive());
    compose(QString(), QStringLiteral("愛"));
    QCOMPARE(marked(), QStringLiteral("<table 愛|"));
    QVERIFY(!listActive());
}

void TestWritingHelp::compositionInsideNewTags()
{
    type(QStringLiteral("<p>"));
    // The end tag is added before composing starts.
    QCOMPARE(marked(), QStringLiteral("<p>|</p>"));
    compose(QStringLiteral("に"));
    compose(QStringLiteral("にほん"));
    QCOMPARE(marked(), QStringLiteral("<p>にほん|</p>"));
    compose(QString(), QStringLiteral("日本"));
    QCOMPARE(marked(), QStringLiteral("<p>日本|</p>"));
    type(QStringLiteral("<b>"));
    compose(QStringLiteral("ご"));
    compose(QString(), QStringLiteral("語"));
    // The end tags nest: </b> comes before </p>.
    QCOMPARE(marked(), QStringLiteral("<p>日本<b>語|</b></p>"));
    QVERIFY(!listActive());
    // One undo takes the committed text back out.
    item("mniUndo")->trigger();
    QVERIFY(!text_->wholeText().contains(QStringLiteral("語")));
}

// Characters an input method commits are the user's text as it is.
void TestWritingHelp::charactersAnInputMethodCommitsAreLeftAlone()
{
    type(QStringLiteral("<b"));
    // A committed '>' ends no tag and adds no end tag.
    compose(QString(), QStringLiteral(">"));
    QCOMPARE(marked(), QStringLiteral("<b>|"));
    // A committed "<i " opens no list.
    compose(QString(), QStringLiteral("<i "));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<b><i |"));
    // Typing goes on as usual afterwards.
    type(QStringLiteral(">"));
    // The '>' typed afterwards ends the tag "<i >" and adds </i>.
    QCOMPARE(marked(), QStringLiteral("<b><i >|</i>"));
}

void TestWritingHelp::referencesOfTheSelection()
{
    // Holds quotes, an ampersand and two non-ASCII characters, the second outside the Basic
    // Multilingual Plane.
    const QString text = QString::fromUtf8("<p>\"A&B\" é😀</p>");
    setText(text, 0);
    // The selection covers the quoted text and both non-ASCII characters, as the converted result
    // shows.
    text_->setSelection(3, 9);
    item("mniToEntity")->trigger();
    // The character outside the Basic Multilingual Plane becomes a single reference for its code
    // point, not one per UTF-16 unit.
    const QString converted = QStringLiteral("<p>&quot;A&amp;B&quot; &#xE9;&#x1F600;</p>");
    QCOMPARE(text_->wholeText(), converted);
    // After converting, the selection covers the converted text.
    QCOMPARE(text_->selText(), QStringLiteral("&quot;A&amp;B&quot; &#xE9;&#x1F600;"));
    item("mniFromEntity")->trigger();
    // é and 😀 stay references: the document is written in CP932.
    QCOMPARE(text_->wholeText(), QStringLiteral("<p>\"A&B\" &#xE9;&#x1F600;</p>"));
    // Each conversion is a separate undo step: two undos get back to the start.
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), converted);
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), text);
}

void TestWritingHelp::referencesOfTheWholeDocument()
{
    QString text;
    // 200 numbered lines, each holding references and a non-ASCII character.
    for (int line = 0; line < 200; ++line)
        text += QStringLiteral("<p>行%1 &lt;b&gt; &amp; &eacute; ①</p>\r\n").arg(line);
    setText(text, 0);
    text_->setCaret(text.indexOf(QStringLiteral("行150")));
    item("mniFromEntity")->trigger();
    QString expected = text;
    // &eacute; is left out of the replacements, so the expected text keeps it as a reference.
    expected.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QCOMPARE(text_->wholeText(), expected);
    // The caret keeps its line.
    QCOMPARE(text_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                  text_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)),
             150L);
    // One undo restores the whole document.
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), text);

    // A whole page stays HTML: only its text changes, as one undo step.
    const QString page =
        QStringLiteral("<!DOCTYPE html>\r\n<P Class='a\r\nb'>1 < 2 & \"x\" &amp; &#233;</P>\r\n"
                       "<!-- <i> & -->\r\n<script>\r\nif (a < b && c > d) {}\r\n</script>\r\n");
    setText(page, 0);
    item("mniToEntity")->trigger();
    // Only the text gets converted: "1 < 2", '&' and the quotes. The existing references, the
    // attribute across a line break, the comment and the script stay the same.
    QCOMPARE(
        text_->wholeText(),
        QStringLiteral("<!DOCTYPE html>\r\n<P Class='a\r\nb'>1 &lt; 2 &amp; &quot;x&quot; &amp; "
                       "&#233;</P>\r\n<!-- <i> & -->\r\n<script>\r\nif (a < b && c > d) "
                       "{}\r\n</script>\r\n"));
    // The conversion was one undo step.
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), page);
}

void TestWritingHelp::colourAtTheCaret_data()
{
    QTest::addColumn<QString>("text"); // '|' marks the caret
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QString>("afterOk"); // with green at 128

    // Green at 128 is hexadecimal 80, so #ff0000 becomes #FF8000, written in upper case.
    QTest::newRow("#RRGGBB") << "<body bgcolor=\"#ff|0000\">" << QColor(255, 0, 0)
                             << "<body bgcolor=\"#FF8000\">";
    // With the caret just before '#', the colour after it is the one taken.
    QTest::newRow("caret before #")
        << "<font color=|#0000FF>" << QColor(0, 0, 255) << "<font color=#0080FF>";
    // Each of the three digits is doubled, so #0f0 reads as (0, 255, 0), and the colour is written
    // back with six digits.
    QTest::newRow("#RGB") << "<td bgcolor='#0f0|'>" << QColor(0, 255, 0)
                          << "<td bgcolor='#008000'>";
    // The name Navy reads as (0, 0, 128), and the new colour replaces it as #RRGGBB.
    QTest::newRow("name") << "p { color: Na|vy; }" << QColor(0, 0, 128) << "p { color: #008080; }";
}

void TestWritingHelp::colourAtTheCaret()
{
    QFETCH(QString, text);
    QFETCH(QColor, shown);
    // The '|' is taken out and gives the caret.
    const int caret = int(text.indexOf(u'|'));
    text.remove(caret, 1);
    setText(text, caret);
    QColor seen;
    // Registered before the item is triggered, so the callback runs once the modal dialog opens.
    onNextModal([&seen](QDialog &dialog) {
        auto &palette = static_cast<Form2 &>(dialog);
        seen = palette.currentColor();
        palette.sldGreen->setValue(128);
        // Command1 accepts: the changed colour is written over the old one.
        QTest::mouseClick(palette.Command1, Qt::LeftButton);
    });
    item("mniEditColour")->trigger();
    QCOMPARE(seen, shown);
    QTEST(text_->wholeText(), "afterOk");
    item("mniUndo")->trigger();
    // One undo restores the original colour.
    QCOMPARE(text_->wholeText(), text);

    onNextModal([](QDialog &dialog) {
        auto &palette = static_cast<Form2 &>(dialog);
        palette.sldBlue->setValue(7);
        // Command2 closes the dialog without writing, even with the blue slider changed.
        QTest::mouseClick(palette.Command2, Qt::LeftButton);
    });
    item("mniEditColour")->trigger();
    QCOMPARE(text_->wholeText(), text);
}

void TestWritingHelp::colourItemNeedsAColourAtTheCaret()
{
    // The Tools menu's aboutToShow refreshes whether the colour item is enabled.
    auto *menu = form_->findChild<QMenu *>(QStringLiteral("mnuTool"));
    // Caret 12 is inside "center", which is no colour.
    setText(QStringLiteral("<p align=\"center\" title=\"#12345\">"), 12);
    Q_EMIT menu->aboutToShow();
    QVERIFY(!item("mniEditColour")->isEnabled());
    // Caret 28 is inside "#12345", which has five digits: neither three nor six.
    text_->setCaret(28);
    Q_EMIT menu->aboutToShow();
    QVERIFY(!item("mniEditColour")->isEnabled());
    // Caret 13 is inside "silver", a colour name, so the item is enabled.
    setText(QStringLiteral("<hr color=\"silver\">"), 13);
    Q_EMIT menu->aboutToShow();
    QVERIFY(item("mniEditColour")->isEnabled());
}

void TestWritingHelp::colourListOffersThePalettesColours()
{
    // Picks a colour in the palette dialog and accepts it, through a caret colour request.
    const auto take = [this](int red, int green, int blue) {
        onNextModal([=](QDialog &dialog) {
            auto &palette = static_cast<Form2 &>(dialog);
            palette.showColor(QColor(red, green, blue));
            QTest::mouseClick(palette.Command1, Qt::LeftButton);
        });
        form_->palette->request(ColorRequests::CaretColor);
    };
    // Two colours are picked, the second last.
    take(0x12, 0x34, 0x56);
    take(0xAB, 0xCD, 0xEF);
    // The requests write nothing into the empty text.
    QCOMPARE(text_->wholeText(), QString());
    type(QStringLiteral("<font color=\""));
    QVERIFY(listActive());
    // Return accepts the first row, the colour picked last.
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<font color=\"#ABCDEF\"|"));
    // A size value offers no colour list.
    type(QStringLiteral("\" size=\""));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<font color=\"#ABCDEF\" size=\"|"));
}

void TestWritingHelp::panelsWriteRelativeLinks_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("document"); // under the temporary folder; "" for unsaved
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("written"); // "{dir}" stands for the folder

    QTest::newRow("off: full path") << false << "site/index.html"
                                    << "site/img/a.gif"
                                    << "{dir}/site/img/a.gif";
    QTest::newRow("below the document") << true << "site/index.html"
                                        << "site/img/a.gif"
                                        << "img/a.gif";
    QTest::newRow("beside it") << true << "site/index.html"
                               << "site/b.gif"
                               << "b.gif";
    QTest::newRow("above it") << true << "site/pages/p.html"
                              << "site/img/c d.gif"
                              << "../img/c d.gif";
    QTest::newRow("unsaved: full path") << true << ""
                                        << "site/img/a.gif"
                                        << "{dir}/site/img/a.gif";
    QTest::newRow("another file system: full path") << true << "site/index.html"
                                                    << "/proc/self/status"
                                                    << "/proc/self/status";
}

void TestWritingHelp::panelsWriteRelativeLinks()
{
    QFETCH(bool, relative);
    QFETCH(QString, document);
    QFETCH(QString, picked);
    QFETCH(QString, written);
    // The folder is removed when the test ends.
    QTemporaryDir dir;
    // Triggering turns the checked item off, so full paths are written.
    if (!relative)
        item("mniRelativeLinks")->trigger();
    // An empty file name stands for an unsaved document.
    form_->module1().sFileName = document.isEmpty() ? QString() : dir.filePath(document);
    written.replace(QStringLiteral("{dir}"), dir.path());
    // Paths starting with '/' are used as they are; the others go under the temporary folder.
    if (!picked.startsWith(u'/'))
        picked = dir.filePath(picked);
    // Makes the parent folders of the document and of the picked file.
    for (const QString &file : {form_->module1().sFileName, picked})
        QDir().mkpath(QFileInfo(file).path());

    // The background picture of the colour and image panel, and the
    // download link of the link panel.
    scripted_.commonDialog->answerPath(picked);
    auto *colourFrame = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(0)"));
    // The colour and image panel's button writes a background attribute into the empty text.
    click(*colourFrame, QStringLiteral("Command13"));
    QCOMPARE(text_->wholeText(), QStringLiteral("background=\"%1\"").arg(written));

    setText(QString(), 0);
    scripted_.commonDialog->answerPath(picked);
    auto *linkFrame = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(3)"));
    click(*linkFrame, QStringLiteral("Command33"));
    // Only the start of the link is checked.
    QVERIFY2(text_->wholeText().startsWith(QStringLiteral("<a href=\"%1\"").arg(written)),
             qPrintable(text_->wholeText()));
    // The dialog itself still offers the full path next time.
    QCOMPARE(scripted_.commonDialog->FileName, picked);
}

void TestWritingHelp::codeCaptionedButtonsHaveTooltips()
{
    // The captions of buttons that need tooltips, the empty caption among them.
    const QStringList codes{"B", "T>", "H", "F>", "S>", "B>", "T", ""};
    int tipped = 0;
    // Frames 0 to 10 must each exist.
    for (int frame = 0; frame <= 10; ++frame) {
        auto *box = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(%1)").arg(frame));
        QVERIFY(box);
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (!codes.contains(button->text()))
                continue;
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            ++tipped;
        }
    }
    // At least 40 such buttons across the frames.
    QVERIFY(tipped >= 40);
    auto *font = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(1)"));
    // The font panel's bold button.
    auto *bold = font->findChild<QPushButton *>(QStringLiteral("Command7"));
    QCOMPARE(bold->text(), QStringLiteral("B"));
    // As the tooltip shows it.
    QCOMPARE(QTextDocumentFragment::fromHtml(bold->toolTip()).toPlainText(),
             QStringLiteral("<b>…</b> を挿入（選択範囲を囲む）"));
}

// Builds main to create the application and run every private slot as a test.
QTEST_MAIN(TestWritingHelp)
#include "tst_writinghelp.moc"
