/*
 * Drives the list panel Frame1(2), the link panel Frame1(3) and the link prompt (form6) of a Form1
 * built on scripted platform services, and checks the markup each button writes into Text1, where
 * the caret ends and what each file dialog was asked. Before every test, init rebuilds the
 * services and the form, puts xabcx into the document and zeroes the prompt counter, so no state
 * carries over between tests. Prompts are answered by steps that clickLink queues on a timer
 * before the click. File dialogs take the paths and cancels queued on the shared
 * RequestRecordingDialog, in the order they will be asked. That dialog also records
 * Module1::nRequest at each file dialog, which shows the request codes the link buttons set along
 * the way.
 */
#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "panels/Form6.h"
#include "panels/Form6Host.h"
#include "platform/scripted/ScriptedServices.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <memory>

namespace
{

using Steps = std::function<void(QDialog &)>;

// Records the request code that stood while each file dialog was open.
class RequestRecordingDialog : public ScriptedCommonDialog
{
public:
    // Set in init once the form exists; while it is null, each file dialog records -1 instead of a
    // request code.
    const Module1 *module = nullptr;
    // One entry per file dialog, in the order they ran; two rounds of the picture link give 11,
    // 10, 11, 10.
    std::vector<int> requests;

protected:
    QString runFileDialog(FileDialogKind kind) override
    {
        // Read before calling the base, so the entry is the code that stood while the dialog was
        // open, not one set after it returns.
        requests.push_back(module ? module->nRequest : -1);
        return ScriptedCommonDialog::runFileDialog(kind);
    }
};

// What the link prompt showed when it opened.
struct PromptLook {
    // Filled by promptLook from the window title, Label1 and Text1; text is what the entry held
    // when the prompt opened.
    QString caption;
    QString label;
    QString text;
    // Member-wise equality lets QCOMPARE compare whole looks at once.
    bool operator==(const PromptLook &) const = default;
};

// QTest picks up this overload to print both sides of a failed PromptLook comparison, e.g. "ポップアップ
// / TITLE / "; QTest takes ownership of the returned buffer.
char *toString(const PromptLook &look)
{
    return QTest::toString(look.caption + " / " + look.label + " / " + look.text);
}

PromptLook promptLook(QDialog &d)
{
    // Finds the controls by object name, so it only works on a dialog that has Label1 and Text1.
    return {d.windowTitle(), control<QLabel>(d, "Label1")->text(),
            control<QLineEdit>(d, "Text1")->text()};
}

// Types into the prompt and presses Enter, which is OK.
Steps typeAndEnter(const QString &typed, PromptLook *look = nullptr)
{
    // look is captured as a pointer, so the caller's PromptLook must outlive the click that runs
    // these steps; with null, nothing is recorded.
    return [typed, look](QDialog &d) {
        // Taken before typing, so text shows what the prompt started with.
        if (look)
            *look = promptLook(d);
        control<QLineEdit>(d, "Text1")->setText(typed);
        QTest::keyClick(control<QLineEdit>(d, "Text1"), Qt::Key_Return);
    };
}

// The space and non-ASCII characters show that paths go into href and src exactly as they were
// picked.
const QString kPage = QStringLiteral("/home/u/web site/page.html");
const QString kPicture = QStringLiteral("/home/u/web site/ｲﾒｰｼﾞ.gif");
// Command16's dialog shows this filter, and Command22's first dialog shows the next one; the two
// differ only in the width of the kana in the all-files entry.
const QString kHtmlFilter = QStringLiteral("HTML (*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*|");
const QString kHtmlFilterHalfWidth =
    QStringLiteral("HTML (*.html)|*.html;*.htm|すべてのﾌｧｲﾙ(*.*)|*.*|");
// Filter of the picture dialog that Command22 opens after the linked file.
const QString kPictureFilter =
    QStringLiteral("GIFﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|すべてのファイル(*.*)|*.*|");

} // namespace

// Lets Steps serve as a column type in the data-driven tests.
Q_DECLARE_METATYPE(Steps)

// The list panel Frame1(2), the link panel Frame1(3) and the link prompt,
// driven by their controls' names.
class TestListLinkPanels : public QObject
{
    Q_OBJECT
private:
    // Replaced as a whole in init; its commonDialog is pointed at dialogs before the form is
    // built.
    ScriptedServices services;
    // Shared with services, so the form's file dialogs and these checks work on the same answers
    // and records.
    std::shared_ptr<RequestRecordingDialog> dialogs;
    std::unique_ptr<Form1> form;
    // Not owned; it points into form and is valid only between init and cleanup.
    TextBox *text = nullptr;
    int promptsOpened = 0;

    // 2 is the list panel and 3 the link panel, as the titles checked in listControlsStartValues
    // show.
    QGroupBox &frame(int index) { return *form->Frame1[std::size_t(index)]; }
    Module1 &m() { return form->module1(); }

    // Clicks a link button; a prompt that opens is counted and cancelled
    // unless steps are given for it.
    void clickLink(const QString &button, Steps inPrompt = {})
    {
        // Queued before the click, because click does not return while the prompt's modal loop
        // runs; the zero-delay timer fires inside that loop and finds the prompt as the active
        // modal widget.
        QTimer::singleShot(0, this, [this, inPrompt] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // With no modal widget up, for example after a cancelled file dialog or from a button
            // that opens no prompt, the timer returns without counting.
            if (!dialog)
                return;
            ++promptsOpened;
            if (inPrompt)
                inPrompt(*dialog);
            else
                dialog->reject();
        });
        click(frame(3), button);
    }

private slots:
    // Test mode sends standard locations to test directories, so anything the form stores stays
    // out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        services = ScriptedServices();
        // The dialog must sit in services before Form1 is constructed, while module can only be
        // set after, since it points into the form.
        dialogs = std::make_shared<RequestRecordingDialog>();
        services.commonDialog = dialogs;
        form = std::make_unique<Form1>(services.services());
        dialogs->module = &form->module1();
        form->show();
        form->activateWindow();
        // Waits for activation, so checks of hasFocus and focusWidget see an active window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        text = form->Text1;
        // Every test starts from xabcx, where setSelection(1, 3) selects abc.
        text->setWholeText(QStringLiteral("xabcx"));
        promptsOpened = 0;
    }

    void cleanup()
    {
        // The form goes before the dialog it uses; both are rebuilt in init.
        form.reset();
        dialogs.reset();
    }

    void listControlsStartValues()
    {
        QCOMPARE(frame(2).title(), QStringLiteral("リストに関するタグ"));
        QCOMPARE(frame(3).title(), QStringLiteral("リンクに関するタグ"));
        auto *combo2 = control<QComboBox>(frame(2), "Combo2");
        QVERIFY(!combo2->isEditable());
        QStringList items;
        for (int i = 0; i < combo2->count(); ++i)
            items << combo2->itemText(i);
        // These are the list types the ordered list writes as type=...; index 4 gives type=1 and
        // index 3 gives type=i further on.
        QCOMPARE(items, (QStringList{"A", "a", "I", "i", "1"}));
        QCOMPARE(combo2->currentIndex(), 0);
        for (const char *name : {"VScroll3", "VScroll4"}) {
            auto *bar = control<QScrollBar>(frame(2), name);
            // Both counts run from 1 to 99 and start at 1.
            QCOMPARE((std::array{bar->minimum(), bar->maximum(), bar->value()}),
                     (std::array{1, 99, 1}));
            QCOMPARE(bar->orientation(), Qt::Vertical);
        }
    }

    void listButtonsWithStartValues()
    {
        text->setSelection(1, 3);
        // Command24 wraps the selection: x plus <ul> (4) plus abc puts the caret at 1 + 4 + 3 = 8,
        // just before </ul>.
        click(frame(2), "Command24");
        QCOMPARE(text->wholeText(), QStringLiteral("x<ul>abc</ul>x"));
        QCOMPARE(text->caret(), 8);
        QVERIFY(text->hasFocus());

        text->setWholeText(QStringLiteral("xabcx"));
        text->setCaret(1);
        // With no selection the tag pair goes in at the caret, which lands between the tags: 1 + 4
        // = 5.
        click(frame(2), "Command24");
        QCOMPARE(text->wholeText(), QStringLiteral("x<ul></ul>abcx"));
        QCOMPARE(text->caret(), 5);

        // The lists with items replace the selection; the caret ends after them.
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame(2), "Command26");
        const QString bulleted = QStringLiteral("<ul>\r\n  <li></li>\r\n</ul>");
        QCOMPARE(text->wholeText(), "x" + bulleted + "x");
        QCOMPARE(text->caret(), 1 + bulleted.size());

        text->setWholeText(QStringLiteral("xabcx"));
        text->setCaret(5);
        // Caret 5 is the end of xabcx, so the list is appended there, with type=A from Combo2's
        // first item.
        click(frame(2), "Command25");
        QCOMPARE(text->wholeText(), QStringLiteral("xabcx<ol type=A>\r\n  <li></li>\r\n</ol>"));
        QCOMPARE(text->caret(), text->wholeText().size());
        QVERIFY(m().bModified);
    }

    // Counts set through the bars reach their labels and the buttons.
    void countsAndNumberingFeedTheLists()
    {
        auto *vscroll3 = control<QScrollBar>(frame(2), "VScroll3");
        auto *vscroll4 = control<QScrollBar>(frame(2), "VScroll4");
        auto *label39 = control<QLabel>(frame(2), "Label39");
        auto *label40 = control<QLabel>(frame(2), "Label40");

        // The top arrow raises the count, twice.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(vscroll3, Qt::LeftButton, {}, QPoint(vscroll3->width() / 2, 2));
        // The top arrow raises the value, which a plain vertical QScrollBar would lower: two
        // clicks take 1 to 3.
        QCOMPARE(vscroll3->value(), 3);
        QCOMPARE(label39->text(), QStringLiteral("3"));
        text->setWholeText(QString());
        click(frame(2), "Command26");
        QCOMPARE(text->wholeText(),
                 QStringLiteral("<ul>\r\n  <li></li>\r\n  <li></li>\r\n  <li></li>\r\n</ul>"));

        // Jumps to the upper bound, so the next list gets 99 items.
        vscroll4->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(label40->text(), QStringLiteral("99"));
        control<QComboBox>(frame(2), "Combo2")->setCurrentIndex(4);
        text->setWholeText(QString());
        click(frame(2), "Command25");
        QCOMPARE(text->wholeText(), QStringLiteral("<ol type=1>") +
                                        QStringLiteral("\r\n  <li></li>").repeated(99) +
                                        QStringLiteral("\r\n</ol>"));
        vscroll4->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(label40->text(), QStringLiteral("1"));
        vscroll4->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(label40->text(), QStringLiteral("2"));

        // The ordered list counts what its label shows.
        control<QComboBox>(frame(2), "Combo2")->setCurrentIndex(3);
        text->setWholeText(QString());
        click(frame(2), "Command25");
        QCOMPARE(text->wholeText(),
                 QStringLiteral("<ol type=i>\r\n  <li></li>\r\n  <li></li>\r\n</ol>"));
    }

    // Each prompt button: its caption and label, and OK by Enter with abc
    // selected in xabcx.
    void promptButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<PromptLook>("look");
        QTest::addColumn<QString>("result");

        // Each row gives the button, what is typed, how the prompt looks when it opens, and the
        // whole document after OK.
        QTest::newRow("Command32") << "Command32"
                                   << "me@example.jp" << PromptLook{"メ―ル", "ﾒ-ﾙ =", ""}
                                   << "x<a href=\"mailto:me@example.jp\">abc</a>x";
        QTest::newRow("Command63") << "Command63"
                                   << "http://example.jp/" << PromptLook{"外部リンク", "URL =", ""}
                                   << "x<a href=\"http://example.jp/\">abc</a>x";
        QTest::newRow("Command64")
            << "Command64"
            << "目次" << PromptLook{"ﾘﾝｸﾎﾟｲﾝﾄ", "NAME", ""} << "x<a name=\"目次\">abc</a>x";
        QTest::newRow("Command65") << "Command65"
                                   << "目次" << PromptLook{"タ－ゲットリンク", "NAME", ""}
                                   << "x<a href=\"#目次\">abc</a>x";
    }

    void promptButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(PromptLook, look);
        QFETCH(QString, result);

        text->setSelection(1, 3);
        PromptLook shown;
        clickLink(button, typeAndEnter(typed, &shown));
        QCOMPARE(promptsOpened, 1);
        QCOMPARE(shown, look);
        QCOMPARE(text->wholeText(), result);
        // The caret ends before the closing </a> and the trailing x, 5 characters from the end.
        QCOMPARE(text->caret(), result.size() - 5);
        QCOMPARE(form->focusWidget(), text);
        // The prompt is unloaded after OK.
        QVERIFY(!form->form6->isLoaded());
    }

    // Cancel, Esc and the close box insert nothing and end the prompt; the
    // next use starts empty.
    void promptClosesWithoutInserting_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Steps>("close");
        QTest::addColumn<bool>("focusesText"); // the name buttons focus the document

        // Each way of closing first types into the entry, so the reopen below shows the typed text
        // was not kept.
        const Steps cancel = [](QDialog &d) {
            control<QLineEdit>(d, "Text1")->setText("typed");
            // Command1(1) cancels; Command1(0) is the button that accepts in
            // pictureLinkWithoutTitleReplacesTheSelection.
            QTest::mouseClick(control<QPushButton>(d, "Command1(1)"), Qt::LeftButton);
        };
        const Steps escape = [](QDialog &d) {
            control<QLineEdit>(d, "Text1")->setText("typed");
            QTest::keyClick(&d, Qt::Key_Escape);
        };
        const Steps closeBox = [](QDialog &d) {
            control<QLineEdit>(d, "Text1")->setText("typed");
            d.close();
        };
        QTest::newRow("Command32 cancel") << "Command32" << cancel << false;
        QTest::newRow("Command63 escape") << "Command63" << escape << false;
        // Command64 and Command65 hand focus back to the document when their prompt closes;
        // Command32 and Command63 do not.
        QTest::newRow("Command64 close box") << "Command64" << closeBox << true;
        QTest::newRow("Command65 cancel") << "Command65" << cancel << true;
    }

    void promptClosesWithoutInserting()
    {
        QFETCH(QString, button);
        QFETCH(Steps, close);
        QFETCH(bool, focusesText);

        text->setSelection(1, 3);
        // Cleared first, so bModified afterwards shows the close did not mark the document.
        m().bModified = false;
        clickLink(button, close);
        QCOMPARE(promptsOpened, 1);
        QCOMPARE(text->wholeText(), QStringLiteral("xabcx"));
        QVERIFY(!form->form6->isLoaded());
        QVERIFY(!m().bModified);
        QCOMPARE(form->focusWidget() == text, focusesText);

        PromptLook again;
        // The second prompt is accepted with nothing typed; the check is only that it opened
        // empty.
        clickLink(button, typeAndEnter(QString(), &again));
        QCOMPARE(again.text, QString());
    }

    void emptyPromptGivesAnEmptyAddress()
    {
        text->setCaret(1);
        clickLink("Command32", typeAndEnter(QString()));
        // Even an empty address gives a link, and the caret lands between the tags: 1 + the 18
        // characters of <a href="mailto:"> = 19.
        QCOMPARE(text->wholeText(), QStringLiteral("x<a href=\"mailto:\"></a>abcx"));
        QCOMPARE(text->caret(), 19);
    }

    // A request code the prompt does not serve closes it without inserting.
    void unknownRequestInsertsNothing()
    {
        // None of these codes makes the prompt insert anything, whatever is typed; 10 and 11 are
        // the codes that stand during the picture link's file dialogs.
        for (int request : {0, 7, 10, 11}) {
            m().nRequest = request;
            onNextModal(typeAndEnter(QStringLiteral("x")));
            // Opens the prompt without going through a link button, so only the nRequest set above
            // decides what it does.
            form->form6->form6();
            form->form6->showModal();
            QCOMPARE(text->wholeText(), QStringLiteral("xabcx"));
            QVERIFY(!form->form6->isLoaded());
        }
    }

    void fileLink()
    {
        // Command16 leaves an InitDir set beforehand unchanged, as the check of show.InitDir below
        // shows.
        dialogs->InitDir = QStringLiteral("/kept");
        text->setSelection(1, 3);
        // Answer for the one file dialog that Command16 opens before its prompt.
        dialogs->answerPath(kPage);
        PromptLook shown;
        clickLink("Command16", typeAndEnter(QStringLiteral("トップ"), &shown));
        QCOMPARE(shown, (PromptLook{"ポップアップ", "TITLE", ""}));
        QCOMPARE(text->wholeText(), "x<a href=\"" + kPage + "\" title=\"トップ\">abc</a>x");
        QCOMPARE(text->caret(), text->wholeText().size() - 5);
        QCOMPARE(m().sPickedFile, kPage);
        // Command16 leaves nRequest at 6 and sPickedFile at the chosen path.
        QCOMPARE(m().nRequest, 6);

        QCOMPARE(dialogs->shows.size(), std::size_t(1));
        const auto &show = dialogs->shows.front();
        QCOMPARE(show.kind, ScriptedCommonDialog::Kind::Open);
        QCOMPARE(show.DialogTitle, QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定"));
        QCOMPARE(show.Filter, kHtmlFilter);
        QVERIFY(show.CancelError);
        QCOMPARE(show.InitDir, QStringLiteral("/kept"));

        // No title typed, nothing selected.
        text->setWholeText(QStringLiteral("xabcx"));
        text->setCaret(1);
        dialogs->answerPath(kPage);
        clickLink("Command16", typeAndEnter(QString()));
        QCOMPARE(text->wholeText(), "x<a href=\"" + kPage + "\"></a>abcx");
        // With only a caret the tags go in before abcx, so the caret sits 8 characters from the
        // end, before </a>abcx.
        QCOMPARE(text->caret(), text->wholeText().size() - 8);

        // Cancel in the file dialog ends the button before the prompt.
        text->setWholeText(QStringLiteral("xabcx"));
        dialogs->answerCancel();
        clickLink("Command16");
        // Still the two prompts from earlier, because the cancelled file dialog ends the button
        // before any prompt opens.
        QCOMPARE(promptsOpened, 2);
        QCOMPARE(text->wholeText(), QStringLiteral("xabcx"));
        // A cancel leaves sPickedFile at the previous pick.
        QCOMPARE(m().sPickedFile, kPage);
    }

    // A label set by one button does not carry over to the title prompts.
    void titlePromptStartsWithItsOwnLabel()
    {
        // A cancelled mail prompt runs first, so its label would be on the prompt if the title
        // prompt did not set its own.
        clickLink("Command32");
        dialogs->answerPath(kPage);
        PromptLook shown;
        clickLink("Command16", [&shown](QDialog &d) {
            shown = promptLook(d);
            d.reject();
        });
        QCOMPARE(shown, (PromptLook{"ポップアップ", "TITLE", ""}));
    }

    // Cancel in the picture dialog asks for the linked file again; cancel in
    // the first dialog ends the button.
    void pictureLinkRestartsOnPictureCancel()
    {
        dialogs->InitDir = QStringLiteral("/kept");
        text->setSelection(1, 3);
        const QString firstPage = QStringLiteral("/first.html");
        // Answers in the order asked: the first page, a cancel of the picture dialog, then the
        // page and the picture on the second round.
        dialogs->answerPath(firstPage);
        dialogs->answerCancel();
        dialogs->answerPath(kPage);
        dialogs->answerPath(kPicture);
        PromptLook shown;
        clickLink("Command22", typeAndEnter(QStringLiteral("top"), &shown));

        // Only one prompt opens, after the second round, because the picture cancel goes back to
        // the file dialog instead of prompting.
        QCOMPARE(promptsOpened, 1);
        QCOMPARE(shown, (PromptLook{"ポップアップ", "TITLE", ""}));
        const QString link =
            "<a href=\"" + kPage + "\" title=\"top\">\r\n<img src=\"" + kPicture + "\">\r\n</a>";
        QCOMPARE(text->wholeText(), "x" + link + "x");
        // The whole link replaces abc and the caret ends after it, unlike Command16, which leaves
        // the caret before </a>.
        QCOMPARE(text->caret(), 1 + link.size());
        QCOMPARE(form->focusWidget(), text);
        QCOMPARE(m().sPickedFile, kPage);
        QCOMPARE(m().sLinkPicture, kPicture);
        QCOMPARE(m().nRequest, 5);

        // 11 stands during each linked-file dialog and 10 during each picture dialog.
        QCOMPARE(dialogs->requests, (std::vector{11, 10, 11, 10}));
        QCOMPARE(dialogs->shows.size(), std::size_t(4));
        for (std::size_t i : {0, 2}) {
            QCOMPARE(dialogs->shows[i].DialogTitle, QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定"));
            QCOMPARE(dialogs->shows[i].Filter, kHtmlFilterHalfWidth);
            QVERIFY(dialogs->shows[i].CancelError);
        }
        // The first dialog keeps InitDir /kept, while the picture dialogs start with none.
        QCOMPARE(dialogs->shows[0].InitDir, QStringLiteral("/kept"));
        for (std::size_t i : {1, 3}) {
            QCOMPARE(dialogs->shows[i].DialogTitle, QStringLiteral("ﾘﾝｸﾋﾟｸﾁｬ-の指定"));
            QCOMPARE(dialogs->shows[i].Filter, kPictureFilter);
            QCOMPARE(dialogs->shows[i].InitDir, QString());
            QVERIFY(dialogs->shows[i].CancelError);
        }
        // The dialog offers the file name it last returned.
        QCOMPARE(dialogs->shows[1].FileName, firstPage);

        // A cancel of the first dialog, also after a restart, ends it all.
        text->setWholeText(QStringLiteral("xabcx"));
        dialogs->shows.clear();
        // The first page, a picture cancel that starts over, then a cancel of the file dialog that
        // ends the run: three dialogs and no prompt.
        dialogs->answerPath(firstPage);
        dialogs->answerCancel();
        dialogs->answerCancel();
        clickLink("Command22");
        QCOMPARE(dialogs->shows.size(), std::size_t(3));
        // Still the single prompt from the first run.
        QCOMPARE(promptsOpened, 1);
        QCOMPARE(text->wholeText(), QStringLiteral("xabcx"));
        // The cancelled run leaves nRequest at 11, the code of the dialog it ended in, sPickedFile
        // at the page it picked, and sLinkPicture at the earlier run's picture.
        QCOMPARE(m().nRequest, 11);
        QCOMPARE(m().sPickedFile, firstPage);
        QCOMPARE(m().sLinkPicture, kPicture);
    }

    void pictureLinkWithoutTitleReplacesTheSelection()
    {
        text->setSelection(1, 3);
        dialogs->answerPath(kPage);
        dialogs->answerPath(kPicture);
        clickLink("Command22", [](QDialog &d) {
            // Accepting with nothing typed writes no title attribute, and abc is replaced by the
            // link.
            QTest::mouseClick(control<QPushButton>(d, "Command1(0)"), Qt::LeftButton);
        });
        QCOMPARE(text->wholeText(),
                 "x<a href=\"" + kPage + "\">\r\n<img src=\"" + kPicture + "\">\r\n</a>x");
    }

    void downloadLink()
    {
        // A drive path with a space and non-ASCII folder names goes into href as it is.
        const QString file = QStringLiteral("C:\\配布\\setup 1.exe");
        text->setSelection(1, 3);
        dialogs->answerPath(file);
        clickLink("Command33");
        // Command33 opens no prompt; the link is written straight from the picked file.
        QCOMPARE(promptsOpened, 0);
        QCOMPARE(text->wholeText(), "x<a href=\"" + file + "\">abc</a>x");
        QCOMPARE(text->caret(), text->wholeText().size() - 5);
        QCOMPARE(m().sPickedFile, file);
        const auto &show = dialogs->shows.back();
        QCOMPARE(show.DialogTitle, QStringLiteral("ダウンロ－ドするファイル"));
        QCOMPARE(show.Filter,
                 QStringLiteral("exeファイル(*.exe)|*.exe|すべてのファイル(*.*)|*.*|"));
        QVERIFY(show.CancelError);

        text->setWholeText(QStringLiteral("xabcx"));
        text->setCaret(1);
        dialogs->answerPath(file);
        clickLink("Command33");
        QCOMPARE(text->wholeText(), "x<a href=\"" + file + "\"></a>abcx");
        // With only a caret the caret ends before </a>abcx, 8 characters from the end.
        QCOMPARE(text->caret(), text->wholeText().size() - 8);

        text->setWholeText(QStringLiteral("xabcx"));
        dialogs->answerCancel();
        clickLink("Command33");
        // A cancelled download dialog leaves the document untouched.
        QCOMPARE(text->wholeText(), QStringLiteral("xabcx"));
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each.
QTEST_MAIN(TestListLinkPanels)
#include "tst_listlinkpanels.moc"
