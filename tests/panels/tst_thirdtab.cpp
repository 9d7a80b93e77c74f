/*
 * Drives the style sheet panel in group box 9 of the third tab through its named controls. It
 * checks captions, enabled and visible states, the stored settings, and the markup that Command29,
 * Command46 and the row buttons put into the document. Each test gets a form from start(2) in
 * init, which must succeed, and the form is reset in cleanup, so every test begins from a newly
 * started form. The helpers find controls by name inside frame(), pick the style kind in Combo6,
 * and build markup into an emptied document. To answer the palette dialog, a handler that sets its
 * sliders and presses OK or Cancel is armed before the modal opens.
 */
#include "../UserChoice.h"
#include "TagTabDriver.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Controls.h"
#include "panels/StyleSheetPanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <utility>

// The style sheet panel Frame1(9) on the third tab, driven by its controls'
// names.
class TestThirdTab : public QObject, public TagTabDriver
{
    Q_OBJECT
private:
    // Every lookup in this class goes through group box 9, so all control names below are resolved
    // inside that one frame.
    QGroupBox &frame() { return TagTabDriver::frame(9); }
    // Control names are plain ASCII, so Latin-1 conversion is enough; the driver's control<> does
    // the typed lookup inside the frame.
    template <class Control> Control *get(const char *name)
    {
        return control<Control>(frame(), QString::fromLatin1(name));
    }

    // Goes through the driver's chooseItem rather than setting the index directly; the tests read
    // Combo6 indices 0 to 4 as the five style kinds listed in styleKindLayouts_data.
    void chooseKind(int kind) { chooseItem(*get<QComboBox>("Combo6"), kind); }

    // Command29 with nothing selected in an empty document: the inserted text.
    QString build()
    {
        // Emptying the document first makes the returned text exactly what one Command29 click
        // inserted, with no selection and the caret at 0.
        text->setWholeText(QString());
        click(frame(), "Command29");
        return text->wholeText();
    }

    // Asks for a colour by its button; the palette mixes it and closes by OK
    // or Cancel. Returns the palette's caption.
    QString askColor(const char *button, QColor color, bool ok)
    {
        QString caption;
        // The handler must be armed before the click on the next line, because the button opens a
        // modal dialog that would otherwise block the test.
        onNextModal([&](QDialog &dialog) {
            // The caption is read inside the handler while the dialog is still open, then returned
            // to the caller.
            caption = dialog.windowTitle();
            Form2 &palette = form->palette->form2();
            palette.sldRed->setValue(color.red());
            palette.sldGreen->setValue(color.green());
            palette.sldBlue->setValue(color.blue());
            // Command1 is pressed for OK and Command2 for Cancel, after all three sliders hold the
            // wanted colour.
            QTest::mouseClick(ok ? palette.Command1 : palette.Command2, Qt::LeftButton);
        });
        click(frame(), button);
        return caption;
    }

private slots:
    // Qt's test mode moves the standard locations to test folders, so settings the form reads or
    // writes stay out of the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(start(2)); }
    // Dropping the form here lets the next init start a new one, so settings changed in one test
    // do not carry into the next.
    void cleanup() { form.reset(); }

    void controlsCarryTheirCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");

        // Each row pairs a control name with its expected caption; an empty caption means the
        // control shows no text.
        const char *controls[][2] = {
            {"Command29", "T>"},
            {"Label1(68)", ""},
            {"Option3", "新規"},
            {"Option4", "追加"},
            {"Check5", ""},
            {"Label1(69)", "適用可能なﾀｸﾞ"},
            {"Label69", "NOTHING"},
            {"Command34", "ﾊﾟﾚｯﾄ"},
            {"Command35", "ｸﾘｱ-"},
            {"Label70", "NOTHING"},
            {"Command36", "ﾊﾟﾚｯﾄ"},
            {"Command37", "ｸﾘｱ-"},
            {"Label68", "0"},
            {"Command40", "参照"},
            {"Label1(67)", "ｸﾗｽ指定に使う文字列："},
            {"Command46", "T"},
            {"Label1(70)", "ﾋﾝﾄ"},
            {"Command48", "T>"},
            {"Label1(71)", "ｸﾗｽ適用"},
            {"Command43", "S>"},
            {"Label1(72)", "ｽﾀｲﾙｼ-ト内のｺﾒﾝﾄ"},
        };
        for (const auto &row : controls)
            QTest::addRow("%s", row[0]) << row[0] << QString::fromUtf8(row[1]);
    }

    void controlsCarryTheirCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // The frame's title and visibility are checked in every data row, not just once.
        QCOMPARE(frame().title(), QStringLiteral("スタイルシ－トに関するタグ"));
        QVERIFY(frame().isVisible());
        QWidget *widget = control<QWidget>(frame(), name);
        // Buttons are compared by their text; any other widget named in the table is taken to be a
        // QLabel.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
        else
            QCOMPARE(qobject_cast<QLabel *>(widget)->text(), caption);
    }

    void startState()
    {
        auto *combo6 = get<QComboBox>("Combo6");
        QCOMPARE(combo6->count(), 5);
        QCOMPARE(combo6->currentText(), QStringLiteral("直接付加"));
        auto *combo7 = get<QComboBox>("Combo7");
        QCOMPARE(combo7->count(), 18);
        QCOMPARE(combo7->currentIndex(), 0);
        // Combo7's first item maps to the tag h1, and Combo7 starts at index 0.
        QCOMPARE(m().sTags, QStringLiteral("h1"));
        QVERIFY(combo7->isEnabled());
        QVERIFY(get<QCheckBox>("Check5")->isChecked());
        QVERIFY(get<QCheckBox>("Check5")->isEnabled());
        QVERIFY(get<QRadioButton>("Option3")->isChecked());
        QVERIFY(!get<QRadioButton>("Option4")->isChecked());
        auto *bar = get<QScrollBar>("HScroll5");
        // Minimum, maximum, value, single step and page step of HScroll5 are compared in one go as
        // two five-element arrays.
        QCOMPARE((std::array{bar->minimum(), bar->maximum(), bar->value(), bar->singleStep(),
                             bar->pageStep()}),
                 (std::array{0, 100, 0, 1, 10}));
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        for (const char *swatch : {"Label69", "Label70"})
            QCOMPARE(backColor(*get<QLabel>(swatch)), QColor(Qt::white));
        QCOMPARE(m().sStyleTextColor, QString());
        // In the starting kind 0 the settings area Picture10 is shown, and both the alternative
        // area Picture12 and the class name field Text4 are hidden.
        QVERIFY(get<QWidget>("Picture10")->isVisible());
        QVERIFY(!get<QWidget>("Picture12")->isVisible());
        QVERIFY(!get<QLineEdit>("Text4")->isVisible());
        QCOMPARE(get<QComboBox>("Label76")->currentText(), QString());
        // With every setting at its empty marker the style is empty.
        QCOMPARE(build(), QStringLiteral("<h1 style=\"\">\r\n\r\n</h1>"));
    }

    // The style kind decides the button's caption and which settings are
    // offered, whatever Check5 and the options hold.
    void styleKindLayouts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("targetTag");
        QTest::addColumn<bool>("wholeTag");
        QTest::addColumn<bool>("settingsArea");
        QTest::addColumn<bool>("className");

        // Columns: kind, Command29 caption, then whether Combo7 is enabled, Check5 is enabled,
        // Picture10 is shown, and Text4 with its label is shown.
        QTest::newRow("0 直接付加") << 0 << "T>" << true << true << true << false;
        QTest::newRow("1 ｽﾀｲﾙ指定") << 1 << "T" << false << false << true << false;
        QTest::newRow("2 ｽﾀｲﾙｼ-ﾄの参照") << 2 << "H" << false << false << false << false;
        QTest::newRow("3 ｸﾗｽ指定") << 3 << "H" << false << false << true << true;
        QTest::newRow("4 ﾀｸﾞにｸﾗｽ指定") << 4 << "H" << true << false << true << true;
    }

    void styleKindLayouts()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(bool, targetTag);
        QFETCH(bool, wholeTag);
        QFETCH(bool, settingsArea);
        QFETCH(bool, className);

        // Each kind is checked twice, once with Option3 and Check5 unchecked and once with Option4
        // and Check5 checked, to show that the layout depends on the kind alone.
        for (bool addOnly : {false, true}) {
            // Choosing some other kind first makes the next line a real change of kind, even for
            // kind 0, which is already chosen at start.
            chooseKind(kind == 0 ? 1 : 0);
            QTest::mouseClick(get<QRadioButton>(addOnly ? "Option4" : "Option3"), Qt::LeftButton);
            get<QCheckBox>("Check5")->setChecked(addOnly);
            chooseKind(kind);
            QCOMPARE(get<QPushButton>("Command29")->text(), caption);
            QCOMPARE(get<QComboBox>("Combo7")->isEnabled(), targetTag);
            QCOMPARE(get<QCheckBox>("Check5")->isEnabled(), wholeTag);
            QCOMPARE(get<QWidget>("Picture10")->isVisible(), settingsArea);
            // Picture12 is always shown exactly when Picture10 is hidden.
            QCOMPARE(get<QWidget>("Picture12")->isVisible(), !settingsArea);
            QCOMPARE(get<QLineEdit>("Text4")->isVisible(), className);
            QCOMPARE(get<QLabel>("Label1(67)")->isVisible(), className);
        }
    }

    // Check5 and the options act on the other controls only in style kind 0.
    void directKindHandlers()
    {
        auto *check5 = get<QCheckBox>("Check5");
        auto *combo7 = get<QComboBox>("Combo7");
        auto *command29 = get<QPushButton>("Command29");
        // Check5 starts checked: the first click unchecks it and disables Combo7, and the second
        // click re-checks it, turning the caption to B.
        QTest::mouseClick(check5, Qt::LeftButton);
        QCOMPARE(command29->text(), QStringLiteral("T>"));
        QVERIFY(!combo7->isEnabled());
        QTest::mouseClick(check5, Qt::LeftButton);
        QCOMPARE(command29->text(), QStringLiteral("B"));
        QVERIFY(combo7->isEnabled());

        // Option4 disables both Check5 and Combo7, and Option3 enables them again, while the kind
        // is still 0.
        QTest::mouseClick(get<QRadioButton>("Option4"), Qt::LeftButton);
        QVERIFY(!check5->isEnabled());
        QVERIFY(!combo7->isEnabled());
        QTest::mouseClick(get<QRadioButton>("Option3"), Qt::LeftButton);
        QVERIFY(check5->isEnabled());
        QVERIFY(combo7->isEnabled());

        // Outside kind 0 the options leave the controls as the kind's layout set them. In kind 4
        // Combo7 stays enabled after Option4, and in kind 1 Option3 does not enable Check5 or
        // Combo7.
        chooseKind(4);
        QTest::mouseClick(get<QRadioButton>("Option4"), Qt::LeftButton);
        QVERIFY(combo7->isEnabled());
        chooseKind(1);
        QTest::mouseClick(get<QRadioButton>("Option3"), Qt::LeftButton);
        QVERIFY(!check5->isEnabled());
        QVERIFY(!combo7->isEnabled());
        // Unchecking Check5 in kind 1 keeps the kind's caption T.
        check5->setChecked(false);
        QCOMPARE(command29->text(), QStringLiteral("T"));
    }

    // Choosing the item already chosen from the open list, or clicking the
    // chosen option again, runs its Click: "直接付加" lays the panel out
    // again after Check5 changed the button's caption.
    void choosingTheChosenRunsClick()
    {
        auto *combo6 = get<QComboBox>("Combo6");
        auto *command29 = get<QPushButton>("Command29");
        auto *check5 = get<QCheckBox>("Check5");
        // Two clicks leave Check5 checked, as at start, but with caption B instead of the layout's
        // T>.
        QTest::mouseClick(check5, Qt::LeftButton);
        QTest::mouseClick(check5, Qt::LeftButton);
        QCOMPARE(command29->text(), QStringLiteral("B"));
        QCOMPARE(combo6->currentIndex(), 0);
        // The item is picked from the open popup by a mouse click; QTRY waits for the popup to
        // show and to close, since both can be delayed.
        combo6->showPopup();
        QAbstractItemView *list = combo6->view();
        QTRY_VERIFY(list->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(combo6->model()->index(0, 0)).center());
        QTRY_VERIFY(!list->isVisible());
        // The caption is T> again, so choosing the current item re-ran the kind 0 layout.
        QCOMPARE(command29->text(), QStringLiteral("T>"));

        QTest::mouseClick(check5, Qt::LeftButton); // Combo7 off
        auto *combo7 = get<QComboBox>("Combo7");
        QVERIFY(!combo7->isEnabled());
        QVERIFY(get<QRadioButton>("Option3")->isChecked());
        // Clicking Option3 while it is already checked still runs its handler and enables Combo7
        // again.
        QTest::mouseClick(get<QRadioButton>("Option3"), Qt::LeftButton);
        QVERIFY(combo7->isEnabled());
    }

    // Only the palette's OK paints a swatch and stores its colour: a Cancel
    // adds no declaration that was not there before.
    void colorRequests()
    {
        chooseKind(1);
        // Even a cancelled request records which colour was asked for: nRequest becomes 80 and
        // bFontColor is set for the text colour.
        QCOMPARE(askColor("Command34", QColor(1, 2, 3), false), QStringLiteral("テキストカラ－"));
        QCOMPARE(m().nRequest, 80);
        QVERIFY(m().bFontColor);
        QCOMPARE(get<QLabel>("Label69")->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*get<QLabel>("Label69")), QColor(Qt::white));
        // No colour was confirmed, so the style is empty. The caret, 15, sits just after the 15
        // characters of <span style="">, between the two tags.
        QCOMPARE(build(), QStringLiteral("<span style=\"\"></span>"));
        QCOMPARE(text->caret(), 15);

        askColor("Command34", QColor(255, 0, 0), true);
        // OK removes the NOTHING text from the swatch and paints it with the mixed colour.
        QCOMPARE(get<QLabel>("Label69")->text(), QString());
        QCOMPARE(backColor(*get<QLabel>("Label69")), QColor(255, 0, 0));
        // The colour is stored as # and two uppercase hex digits per channel.
        QCOMPARE(m().sStyleTextColor, QStringLiteral("#FF0000"));
        // The back colour request sets nRequest to 90 and clears bFontColor. Green 0x0A keeps its
        // leading zero, giving #000AFF.
        QCOMPARE(askColor("Command36", QColor(0, 0x0A, 255), true), QStringLiteral("バックカラ－"));
        QCOMPARE(m().nRequest, 90);
        QVERIFY(!m().bFontColor);
        // Declarations are joined by a semicolon, with the text colour before the background.
        QCOMPARE(build(),
                 QStringLiteral("<span style=\"color:#FF0000;background:#000AFF\"></span>"));

        // A Cancel after a confirmed colour keeps it.
        askColor("Command36", QColor(9, 9, 9), false);
        QCOMPARE(m().sStyleBackColor, QStringLiteral("#000AFF"));
        QCOMPARE(backColor(*get<QLabel>("Label70")), QColor(0, 0x0A, 255));

        // Clearing drops the declaration but keeps the stored string.
        click(frame(), "Command35");
        // The clear button resets the swatch to NOTHING on white; only the declaration goes, not
        // sTextColor.
        QCOMPARE(get<QLabel>("Label69")->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*get<QLabel>("Label69")), QColor(Qt::white));
        QCOMPARE(m().sStyleTextColor, QStringLiteral("#FF0000"));
        QCOMPARE(build(), QStringLiteral("<span style=\"background:#000AFF\"></span>"));
    }

    void newResetsTheColors()
    {
        askColor("Command34", QColor(255, 0, 0), true);
        askColor("Command36", QColor(0, 255, 0), true);
        // bModified is cleared before New is triggered; the test then expects the document to be
        // replaced by strHead.
        m().bModified = false;
        form->action(QStringLiteral("mniNew"))->trigger();
        QCOMPARE(text->wholeText(), form->strHead);
        for (const char *swatch : {"Label69", "Label70"}) {
            QCOMPARE(get<QLabel>(swatch)->text(), QStringLiteral("NOTHING"));
            QCOMPARE(backColor(*get<QLabel>(swatch)), QColor(Qt::white));
        }
        // New resets both swatches but leaves the stored colour strings as they were.
        QCOMPARE(m().sStyleTextColor, QStringLiteral("#FF0000"));

        // New also runs where the panel is not built yet.
        StyleSheetPanel *panel = std::exchange(form->styleSheetPanel, nullptr);
        text->setWholeText(QStringLiteral("x"));
        m().bModified = false;
        form->action(QStringLiteral("mniNew"))->trigger();
        QCOMPARE(text->wholeText(), form->strHead);
        form->styleSheetPanel = panel;
        chooseKind(3);
        // Kind 3 with an empty class name gives a bare dot rule inside a style block whose lines
        // end in CR LF.
        QCOMPARE(build(),
                 QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n  .{}\r\n-->\r\n</style>"));
    }

    // Start-up sorts the screen fonts into Label76 and chooses the
    // twentieth, so a font family is part of every style.
    void fontNamesFromTheScreenFonts()
    {
        QStringList fonts;
        // Builds 25 names from y Sans down to a Sans, in reverse order, so that sorting shows in
        // the combo.
        for (char c = 'y'; c >= 'a'; --c)
            fonts << QString(QChar(c)) + QStringLiteral(" Sans");
        QVERIFY(start(2, fonts));
        auto *label76 = get<QComboBox>("Label76");
        QCOMPARE(label76->count(), 25);
        QCOMPARE(label76->itemText(0), QStringLiteral("a Sans"));
        // Index 19 is the twentieth entry, which after sorting a to y is t Sans.
        QCOMPARE(label76->currentIndex(), 19);
        chooseKind(1);
        QCOMPARE(build(), QStringLiteral("<span style=\"font-family:t Sans\"></span>"));

        // Edited text is used as the font family as it stands, and the scroll bar value 12 shows
        // in Label68 and becomes 12pt.
        label76->setEditText(QStringLiteral("ＭＳ Ｐゴシック"));
        get<QScrollBar>("HScroll5")->setValue(12);
        QCOMPARE(get<QLabel>("Label68")->text(), QStringLiteral("12"));
        QCOMPARE(
            build(),
            QStringLiteral("<span style=\"font-family:ＭＳ Ｐゴシック;font-size:12pt\"></span>"));

        // With only 19 fonts there is no twentieth, so nothing is chosen and the font family is
        // empty.
        fonts.resize(19);
        QVERIFY(start(2, fonts));
        QCOMPARE(get<QComboBox>("Label76")->currentIndex(), -1);
        QCOMPARE(get<QComboBox>("Label76")->currentText(), QString());
    }

    void directStyleAroundASelection()
    {
        // Combo7 index 8 maps to blockquote.
        chooseItem(*get<QComboBox>("Combo7"), 8);
        QCOMPARE(m().sTags, QStringLiteral("blockquote"));
        // One page step moves HScroll5 from 0 to 10, its page step, which gives font-size:10pt.
        get<QScrollBar>("HScroll5")->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // Selecting from 1 for 3 marks abc in the xabcx that the started form is expected to hold.
        text->setSelection(1, 3);
        click(frame(), "Command29");
        QCOMPARE(text->wholeText(),
                 QStringLiteral("x<blockquote style=\"font-size:10pt\">\r\nabc\r\n</blockquote>x"));
        // The caret ends just before the final x, and the text editor gets the focus back after
        // the click.
        QCOMPARE(text->caret(), text->textLength() - 1);
        QVERIFY(text->hasFocus());

        // The body tag stays open.
        chooseItem(*get<QComboBox>("Combo7"), 17);
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame(), "Command29");
        QCOMPARE(text->wholeText(), QStringLiteral("x<body style=\"font-size:10pt\">abcx"));

        // Adding replaces the selection with the declarations.
        QTest::mouseClick(get<QRadioButton>("Option4"), Qt::LeftButton);
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame(), "Command29");
        QCOMPARE(text->wholeText(), QStringLiteral("xfont-size:10ptx"));
    }

    void styleSheetLink()
    {
        chooseKind(2);
        // A preset path shows that a cancelled file dialog leaves sPickedFile unchanged.
        m().sPickedFile = QStringLiteral("/before.gif");
        // The stubbed common dialog answers Cancel, and kind 2 then inserts nothing at all.
        services.commonDialog->answerCancel();
        QCOMPARE(build(), QString());
        QCOMPARE(m().sPickedFile, QStringLiteral("/before.gif"));
        const auto &shown = services.commonDialog->shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ｽﾀｲﾙｼ-トﾌｧｲﾙの指定"));
        QCOMPARE(shown.Filter, QStringLiteral("CSSﾌｧｲﾙ(*.css)|*.css|すべてのﾌｧｲﾙ(*.*)|*.*|"));
        QVERIFY(shown.CancelError);

        const QString file = QStringLiteral("/home/u/web site/main.css");
        services.commonDialog->answerPath(file);
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame(), "Command29");
        // The chosen path replaces the selection inside a link tag and is kept in sPickedFile.
        QCOMPARE(text->wholeText(),
                 "x<link rel=stylesheet type=\"text/css\" href=\"" + file + "\">x");
        QCOMPARE(m().sPickedFile, file);
    }

    void classRules()
    {
        chooseKind(3);
        get<QLineEdit>("Text4")->setText(QStringLiteral("note"));
        // With Option4 kind 3 writes just the rule .note{} without the style block.
        QTest::mouseClick(get<QRadioButton>("Option4"), Qt::LeftButton);
        QCOMPARE(build(), QStringLiteral(".note{}"));
        chooseKind(4);
        chooseItem(*get<QComboBox>("Combo7"), 6);
        // Kind 4 puts Combo7's tag in front of the class; index 6 maps to p.
        QCOMPARE(build(), QStringLiteral("p.note{}"));
        get<QLineEdit>("Text4")->clear();
        // An empty class name drops the dot as well, leaving the tag alone.
        QCOMPARE(build(), QStringLiteral("p{}"));
    }

    void backgroundImage()
    {
        chooseKind(1);
        const QString file = QStringLiteral("C:\\My Pictures\\back.gif");
        services.commonDialog->answerPath(file);
        // Command40 asks for a picture through the common dialog and writes the answer into
        // Label71.
        click(frame(), "Command40");
        QCOMPARE(get<QLineEdit>("Label71")->text(), file);
        const auto &shown = services.commonDialog->shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾋﾟｸﾁｬ-の指定"));
        QCOMPARE(shown.Filter,
                 QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|"
                                "BMPファイル(*.bmp)|*.bmp|すべてのファイル(*.*)|*.*|"));
        QVERIFY(shown.CancelError);
        QCOMPARE(shown.InitDir, QString());

        // A cancelled second request keeps the earlier path, which then appears in the style as
        // background-image:url(...).
        services.commonDialog->answerCancel();
        click(frame(), "Command40");
        QCOMPARE(get<QLineEdit>("Label71")->text(), file);
        QCOMPARE(build(), "<span style=\"background-image:url(" + file + ")\"></span>");
    }

    void hintRow()
    {
        // With the caret at 1 and nothing selected, Command46 inserts an empty span. The caret
        // lands at 1 plus the 15 characters of <span title="">, which is 16.
        text->setCaret(1);
        click(frame(), "Command46");
        QCOMPARE(text->wholeText(), QStringLiteral("x<span title=\"\"></span>abcx"));
        QCOMPARE(text->caret(), 16);

        get<QLineEdit>("Text2")->setText(QStringLiteral("ヒント"));
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame(), "Command46");
        QCOMPARE(text->wholeText(), QStringLiteral("x<span title=\"ヒント\">abc</span>x"));
        // After inserting, the hint field is emptied.
        QCOMPARE(get<QLineEdit>("Text2")->text(), QString());

        QTest::mouseClick(get<QRadioButton>("Option4"), Qt::LeftButton);
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame(), "Command46");
        // With Option4 only the attribute title="" replaces abc, and the caret lands at 9, after
        // the nine characters of xtitle="".
        QCOMPARE(text->wholeText(), QStringLiteral("xtitle=\"\"x"));
        QCOMPARE(text->caret(), 9);
    }

    // Typing a hint while adding clears the font, both colours and the
    // image; emptying the hint after inserting counts as typing.
    void hintWhileAddingClearsTheStyle()
    {
        // Fills the font, both colours, the image, size 9 and class name note.
        auto setUp = [this] {
            get<QComboBox>("Label76")->setEditText(QStringLiteral("Noto Sans"));
            askColor("Command34", QColor(255, 0, 0), true);
            askColor("Command36", QColor(0, 255, 0), true);
            get<QLineEdit>("Label71")->setText(QStringLiteral("/a.gif"));
            get<QScrollBar>("HScroll5")->setValue(9);
            get<QLineEdit>("Text4")->setText(QStringLiteral("note"));
        };
        auto *text2 = get<QLineEdit>("Text2");
        setUp();
        // Typing while Option3 is chosen clears nothing, so all five declarations still appear.
        QTest::keyClicks(text2, QStringLiteral("a"));
        chooseKind(1);
        QCOMPARE(build(), QStringLiteral("<span style=\"font-family:Noto Sans;font-size:9pt;"
                                         "color:#FF0000;background:#00FF00;"
                                         "background-image:url(/a.gif)\"></span>"));

        QTest::mouseClick(get<QRadioButton>("Option4"), Qt::LeftButton);
        // Emptying the hint while adding clears the font, both swatches and the image. The size,
        // the class name and both stored colour strings stay.
        text2->clear();
        QCOMPARE(build(), QStringLiteral("font-size:9pt"));
        QCOMPARE(get<QLabel>("Label69")->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*get<QLabel>("Label70")), QColor(Qt::white));
        QCOMPARE(get<QLineEdit>("Text4")->text(), QStringLiteral("note"));
        QCOMPARE(m().sStyleTextColor, QStringLiteral("#FF0000"));
        QCOMPARE(m().sStyleBackColor, QStringLiteral("#00FF00"));

        // setText while adding clears the style, then setUp fills it again so that the clearing
        // done by Command46 below can be seen.
        setUp();
        text2->setText(QStringLiteral("tip"));
        setUp();
        click(frame(), "Command46");
        // Command46 empties Text2 after inserting, and under Option4 that counts as typing, so the
        // style settings are cleared again.
        QCOMPARE(text2->text(), QString());
        QCOMPARE(get<QComboBox>("Label76")->currentText(), QString());
        QCOMPARE(get<QLineEdit>("Label71")->text(), QString());
        QCOMPARE(get<QLabel>("Label70")->text(), QStringLiteral("NOTHING"));
    }

    void classAndCommentRows_data()
    {
        // Going by the strings, each row gives a button, then the text and caret with abc
        // selected, then the text and caret with nothing selected.
        addButtonColumns();

        QTest::newRow("Command48") << "Command48"
                                   << "xclass=\"abc\"x" << 11 << "xclass=\"\"abcx" << 8;
        QTest::newRow("Command43") << "Command43"
                                   << "x/* abc */x" << 7 << "x/*  */abcx" << 4;
    }

    // The driver's shared checker runs each row against this frame.
    void classAndCommentRows() { checkButtonRow(frame()); }
};

// QTEST_MAIN makes the main function that runs every private slot of this class as a test.
QTEST_MAIN(TestThirdTab)
#include "tst_thirdtab.moc"
