/*
 * Tests two group boxes on the fourth tab: frame 6, with the marquee, background sound, floating
 * frame and movie tags, and frame 10, with multicol and spacer. Each test starts with d.start(3)
 * and looks controls up by object name inside one frame. It sets combos, scroll bars, options and
 * text boxes, and then compares the text produced by the insert button. The expected strings start
 * from "xabcx", with abc selected or the caret after the first x. Further tests cover the modeless
 * palette behind the marquee background and the file dialog shared with the first tab's buttons.
 */
#include "../UserChoice.h"
#include "TagTabDriver.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Controls.h"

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
#include <memory>

// The IE-only panel Frame1(6) and the NN-only panel Frame1(10) on the fourth
// tab, driven by their controls' names.
class TestFourthTab : public QObject
{
    Q_OBJECT
private:
    TagTabDriver d;
    TextBox *text = nullptr;

    QGroupBox &ie() { return d.frame(6); }
    QGroupBox &nn() { return d.frame(10); }
    Module1 &m() { return d.m(); }
    Form2 &palette() { return d.form->palette->form2(); }

    // Control defaults to QWidget for checks that need only visibility or a click. The names are
    // ASCII object names, some with an index in parentheses.
    template <class Control = QWidget> Control *ieControl(const char *name)
    {
        return control<Control>(ie(), QString::fromUtf8(name));
    }
    template <class Control = QWidget> Control *nnControl(const char *name)
    {
        return control<Control>(nn(), QString::fromUtf8(name));
    }

    // Sets the palette's three sliders. A later press of the palette's OK turns, for example, 255,
    // 255, 0 into "#FFFF00".
    void mix(int red, int green, int blue)
    {
        palette().sldRed->setValue(red);
        palette().sldGreen->setValue(green);
        palette().sldBlue->setValue(blue);
    }

    // Both helpers return the whole text after the click, so each comparison checks the inserted
    // tag together with its surroundings.
    QString insertAtCaret(QGroupBox &frame, const char *button)
    {
        return d.clickAtCaret(frame, QString::fromUtf8(button));
    }
    QString insertOverSelection(QGroupBox &frame, const char *button)
    {
        return d.clickOverSelection(frame, QString::fromUtf8(button));
    }

    // This gives a marquee only while Combo10 is on item 0, its start item. Tests that switch
    // Combo10 call insertAtCaret directly.
    QString marquee() { return insertAtCaret(ie(), "Command30"); }

    // The child of frame at the middle of area, which is the area itself or
    // one of its controls when the area lies in front.
    static bool inFront(QWidget &frame, QWidget *area)
    {
        // childAt returns the topmost widget at that point, so a sibling stacked over the area
        // makes the check fail. The area's geometry is in frame coordinates only when frame is its
        // parent.
        QWidget *top = frame.childAt(area->geometry().center());
        return top == area || area->isAncestorOf(top);
    }

private slots:
    // Set once for the whole run here, whereas the form tests set it in every init.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // QVERIFY ends this test function at once if start fails, so no test runs without a form.
        QVERIFY(d.start(3));
        text = d.text;
    }

    void cleanup() { d.form.reset(); }

    void controlsCarryTheirCaptions_data()
    {
        // Each row pairs a control's object name with its expected caption, and an empty caption
        // means the control shows none. Label84 and the Text boxes are checked here for empty
        // text.
        captionColumns();
        const char *const ieControls[][2] = {
            {"Command30", "B"},     {"Label1(73)", ""},    {"Label91", "NOTHING"},
            {"Command31", "ﾊﾟﾚｯﾄ"}, {"Command49", "ｸﾘｱ-"}, {"Command50", "参照"},
            {"Command51", "参照"},  {"Command52", "参照"}, {"Command53", "参照"},
            {"Option5", "左揃え"},  {"Option6", "右揃え"}, {"Check4", "ｽｸﾛ-ﾙしない"},
            {"Label89", "1"},       {"Label73", "1"},      {"Label4", "1"},
            {"Label96", "1"},       {"Label97", "1"},      {"Label84", ""},
            {"Text9", ""},          {"Text7", ""},         {"Text8", ""},
        };
        captionRows(6, ieControls);
        const char *const nnControls[][2] = {
            {"cmdNN", "B"},     {"Label1(83)", ""}, {"lblCols", "1"},
            {"lblGutter", "0"}, {"lblWidth", "0"},  {"lblSpacer", "1"},
        };
        captionRows(10, nnControls);
    }

    void controlsCarryTheirCaptions()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(captionOf(*control<QWidget>(d.frame(frame), name)), caption);
    }

    // Items and the item start-up chose; only the three combos of the
    // marquee and the movie take typing.
    void listsStartAtTheirFirstItem_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("editable");

        QTest::newRow("Combo10") << 6 << "Combo10"
                                 << QStringList{"ﾏ-ｷ-", "ﾊﾞｯｸｻｳﾝﾄﾞ", "ﾌﾛ-ﾃｨﾝｸﾞﾌﾚ-ﾑ", "ﾑ-ﾋﾞ-"}
                                 << false;
        QTest::newRow("Combo11") << 6 << "Combo11" << QStringList{"右から左へ", "左から右へ"}
                                 << true;
        QTest::newRow("Combo12") << 6 << "Combo12"
                                 << QStringList{"一定", "画面端で停止", "行ったり来たり"} << true;
        QTest::newRow("Combo14") << 6 << "Combo14"
                                 << QStringList{"ﾌｧｲﾙが開かれた時", "ﾏｳｽが重なった時"} << true;
        QTest::newRow("cboNN") << 10 << "cboNN" << QStringList{"段組み", "ｽﾍﾟｰｻｰ"} << false;
        QTest::newRow("cboWidth") << 10 << "cboWidth" << QStringList{"ピクセル", "％"} << false;
        QTest::newRow("cboSpacer") << 10 << "cboSpacer" << QStringList{"横幅", "縦幅"} << false;
    }

    void listsStartAtTheirFirstItem()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QFETCH(bool, editable);
        auto *combo = control<QComboBox>(d.frame(frame), name);
        QStringList texts;
        // Collects every item in order, so a missing, extra or reordered item fails, not just a
        // wrong first one.
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        QCOMPARE(texts, items);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), items.first());
        QCOMPARE(combo->isEditable(), editable);
    }

    void scrollBarsHaveTheirRanges_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::Orientation>("orientation");
        // Listed as minimum, maximum, value, single step and page step. For example, HScroll6 runs
        // from 1 to 500, starts at 1 and pages by 10, while vscGutter and vscWidth start at 0.
        QTest::addColumn<QList<int>>("rangeValueSteps");

        const auto vertical = Qt::Vertical;
        QTest::newRow("VScroll14") << 6 << "VScroll14" << vertical << QList{1, 11, 1, 1, 1};
        QTest::newRow("VScroll12") << 6 << "VScroll12" << vertical << QList{1, 11, 1, 1, 1};
        QTest::newRow("VScroll15") << 6 << "VScroll15" << vertical << QList{1, 11, 1, 1, 1};
        QTest::newRow("HScroll6") << 6 << "HScroll6" << Qt::Horizontal << QList{1, 500, 1, 1, 10};
        QTest::newRow("HScroll7") << 6 << "HScroll7" << Qt::Horizontal << QList{1, 500, 1, 1, 10};
        QTest::newRow("vscCols") << 10 << "vscCols" << vertical << QList{1, 10, 1, 1, 1};
        QTest::newRow("vscGutter") << 10 << "vscGutter" << vertical << QList{0, 100, 0, 1, 1};
        QTest::newRow("vscWidth") << 10 << "vscWidth" << vertical << QList{0, 1000, 0, 1, 1};
        QTest::newRow("vscSpacer") << 10 << "vscSpacer" << vertical << QList{1, 1000, 1, 1, 1};
    }

    void scrollBarsHaveTheirRanges()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QList<int>, rangeValueSteps);
        auto *bar = control<QScrollBar>(d.frame(frame), name);
        QCOMPARE(bar->orientation(), orientation);
        QCOMPARE((QList{bar->minimum(), bar->maximum(), bar->value(), bar->singleStep(),
                        bar->pageStep()}),
                 rangeValueSteps);
    }

    void startSettings()
    {
        QVERIFY(ieControl<QRadioButton>("Option5")->isChecked());
        QVERIFY(!ieControl<QRadioButton>("Option6")->isChecked());
        QVERIFY(!ieControl<QCheckBox>("Check4")->isChecked());
        QCOMPARE(backColor(*ieControl("Label91")), QColor(Qt::white));
        QCOMPARE(m().sMarqueeBgColor, QString());
    }

    // Combo10 shows its item's area, hides the other three and captions the
    // button.
    void tagChoiceShowsItsArea_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("caption");

        QTest::newRow("marquee") << 0 << "Picture14"
                                 << "B";
        QTest::newRow("background sound") << 1 << "Picture13"
                                          << "H";
        QTest::newRow("floating frame") << 2 << "Picture15"
                                        << "B";
        QTest::newRow("movie") << 3 << "Picture16"
                               << "B";
    }

    void tagChoiceShowsItsArea()
    {
        QFETCH(int, item);
        QFETCH(QString, area);
        QFETCH(QString, caption);
        auto *combo10 = ieControl<QComboBox>("Combo10");
        // A different item is chosen first, for example item 0 before item 3 and item 1 before
        // item 0. This makes the second choice a real change even for item 0, which is already
        // current at start.
        chooseItem(*combo10, (item + 1) % 4);
        chooseItem(*combo10, item);
        QCOMPARE(ieControl<QPushButton>("Command30")->text(), caption);
        // Exactly the one named area is visible and the other three are hidden.
        for (const char *name : {"Picture14", "Picture13", "Picture15", "Picture16"})
            QCOMPARE(ieControl(name)->isVisible(), QString::fromUtf8(name) == area);
    }

    // Each tag of Combo10 with its start settings, with abc selected and with
    // the caret after the first x.
    void ieTags_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("withSelection");
        QTest::addColumn<int>("caretWith");
        QTest::addColumn<QString>("withoutSelection");
        QTest::addColumn<int>("caretWithout");

        // Worked caret for marquee over abc: 1 for the x plus 18 for the opening tag gives 19, and
        // abc makes 22, just before the closing tag. Background sound and movie have no closing
        // tag and drop the selection. Their caret, 26 or 32, sits right after the tag in both
        // cases.
        QTest::newRow("marquee") << 0 << "x<marquee loop=\"1\">abc</marquee>x" << 22
                                 << "x<marquee loop=\"1\"></marquee>abcx" << 19;
        QTest::newRow("background sound") << 1 << "x<bgsound src=\"\" loop=\"1\">x" << 26
                                          << "x<bgsound src=\"\" loop=\"1\">abcx" << 26;
        QTest::newRow("floating frame")
            << 2 << "x<iframe src=\"\" width=\"1\" height=\"1\">abc</iframe>x" << 40
            << "x<iframe src=\"\" width=\"1\" height=\"1\"></iframe>abcx" << 37;
        QTest::newRow("movie") << 3 << "x<img dynsrc=\"\" src=\"\" loop=\"1\">x" << 32
                               << "x<img dynsrc=\"\" src=\"\" loop=\"1\">abcx" << 32;
    }

    void ieTags()
    {
        QFETCH(int, item);
        QFETCH(QString, withSelection);
        QFETCH(int, caretWith);
        QFETCH(QString, withoutSelection);
        QFETCH(int, caretWithout);

        chooseItem(*ieControl<QComboBox>("Combo10"), item);
        d.checkButton(ie(), QStringLiteral("Command30"), withSelection, caretWith, withoutSelection,
                      caretWithout);
    }

    // The three repeat counts show "E" at the top of their range and write
    // an endless loop; the top arrow raises a count.
    void repeatCountsReachEndless()
    {
        auto *vscroll14 = ieControl<QScrollBar>("VScroll14");
        // A click 2 pixels from the top edge hits the top arrow, which the test expects to raise
        // the count from 1 to 2.
        QTest::mouseClick(vscroll14, Qt::LeftButton, {}, QPoint(vscroll14->width() / 2, 2));
        QCOMPARE(vscroll14->value(), 2);
        QCOMPARE(ieControl<QLabel>("Label89")->text(), QStringLiteral("2"));

        const char *bars[][2] = {
            {"VScroll14", "Label89"}, {"VScroll12", "Label73"}, {"VScroll15", "Label4"}};
        // Each bar runs from 1 to 11. At 11 its label shows "E", and one step down shows "10". The
        // step back up leaves every bar at 11 for the tags below.
        for (const auto &[bar, label] : bars) {
            ieControl<QScrollBar>(bar)->triggerAction(QAbstractSlider::SliderToMaximum);
            QCOMPARE(ieControl<QLabel>(label)->text(), QStringLiteral("E"));
            ieControl<QScrollBar>(bar)->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QCOMPARE(ieControl<QLabel>(label)->text(), QStringLiteral("10"));
            ieControl<QScrollBar>(bar)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        auto *combo10 = ieControl<QComboBox>("Combo10");
        // With all three bars at the top, each tag writes loop="infinite" instead of a number.
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"infinite\"></marquee>abcx"));
        chooseItem(*combo10, 1);
        QCOMPARE(insertAtCaret(ie(), "Command30"),
                 QStringLiteral("x<bgsound src=\"\" loop=\"infinite\">abcx"));
        chooseItem(*combo10, 3);
        QCOMPARE(insertAtCaret(ie(), "Command30"),
                 QStringLiteral("x<img dynsrc=\"\" src=\"\" loop=\"infinite\">abcx"));
    }

    // A repeat count's label follows the bar's Change event only; the
    // frame's size labels follow the thumb while it is dragged.
    void valueLabelsFollowTheirBars()
    {
        auto *vscroll14 = ieControl<QScrollBar>("VScroll14");
        // While the thumb is held, the repeat label keeps 1 and shows 5 only after release.
        // HScroll6's label already shows 250 while held.
        vscroll14->setSliderDown(true);
        vscroll14->setSliderPosition(5);
        QCOMPARE(ieControl<QLabel>("Label89")->text(), QStringLiteral("1"));
        vscroll14->setSliderDown(false);
        QCOMPARE(ieControl<QLabel>("Label89")->text(), QStringLiteral("5"));

        auto *hscroll6 = ieControl<QScrollBar>("HScroll6");
        hscroll6->setSliderDown(true);
        hscroll6->setSliderPosition(250);
        QCOMPARE(ieControl<QLabel>("Label96")->text(), QStringLiteral("250"));
        hscroll6->setSliderDown(false);
        // A page step from 1 with page step 10 gives 11.
        ieControl<QScrollBar>("HScroll7")->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(ieControl<QLabel>("Label97")->text(), QStringLiteral("11"));
    }

    void controlsFeedTheTags()
    {
        auto *combo10 = ieControl<QComboBox>("Combo10");
        // Item 1 of each combo adds direction="right" and behavior="slide", and Combo12's item 2
        // gives "alternate". The attribute order is loop, behavior, direction.
        ieControl<QComboBox>("Combo11")->setCurrentIndex(1);
        ieControl<QComboBox>("Combo12")->setCurrentIndex(1);
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\" behavior=\"slide\" "
                                           "direction=\"right\"></marquee>abcx"));
        ieControl<QComboBox>("Combo12")->setCurrentIndex(2);
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\" behavior=\"alternate\" "
                                           "direction=\"right\"></marquee>abcx"));

        chooseItem(*combo10, 2);
        // HScroll6 feeds height and HScroll7 feeds width. Option6 adds align="right", Check4 adds
        // scrolling="no", and the path goes in unchanged, spaces included.
        ieControl<QScrollBar>("HScroll6")->setValue(120);
        ieControl<QScrollBar>("HScroll7")->setValue(500);
        QTest::mouseClick(ieControl("Option6"), Qt::LeftButton);
        QTest::mouseClick(ieControl("Check4"), Qt::LeftButton);
        ieControl<QLineEdit>("Text9")->setText(QStringLiteral("/web/a b.html"));
        QCOMPARE(insertOverSelection(ie(), "Command30"),
                 QStringLiteral("x<iframe src=\"/web/a b.html\" width=\"500\" height=\"120\" "
                                "align=\"right\" scrolling=\"no\">abc</iframe>x"));
        // Left alignment writes no align attribute, while the scrolling setting is kept.
        QTest::mouseClick(ieControl("Option5"), Qt::LeftButton);
        QCOMPARE(insertAtCaret(ie(), "Command30"),
                 QStringLiteral("x<iframe src=\"/web/a b.html\" width=\"500\" height=\"120\" "
                                "scrolling=\"no\"></iframe>abcx"));

        chooseItem(*combo10, 3);
        // Combo14's item 1 adds start="mouseover". Text7 feeds dynsrc and Text8 feeds src.
        ieControl<QComboBox>("Combo14")->setCurrentIndex(1);
        ieControl<QLineEdit>("Text7")->setText(QStringLiteral("a.avi"));
        ieControl<QLineEdit>("Text8")->setText(QStringLiteral("a.gif"));
        QCOMPARE(insertAtCaret(ie(), "Command30"),
                 QStringLiteral(
                     "x<img dynsrc=\"a.avi\" src=\"a.gif\" loop=\"1\" start=\"mouseover\">abcx"));

        chooseItem(*combo10, 1);
        // Label84 is looked up as a QLineEdit. Its text becomes the sound's src, non-ASCII
        // characters included.
        ieControl<QLineEdit>("Label84")->setText(QStringLiteral("夏.mid"));
        QCOMPARE(insertAtCaret(ie(), "Command30"),
                 QStringLiteral("x<bgsound src=\"夏.mid\" loop=\"1\">abcx"));
    }

    // Typed text that is no item selects none: the marquee leaves direction
    // and pattern out, the movie starts on mouse over.
    void typedTextSelectsNoItem()
    {
        ieControl<QComboBox>("Combo11")->setCurrentIndex(1);
        ieControl<QComboBox>("Combo12")->setCurrentIndex(2);
        // Typed text that matches no item drops both attributes, even though items 1 and 2 were
        // chosen just before.
        ieControl<QComboBox>("Combo11")->setEditText(QStringLiteral("上から下へ"));
        ieControl<QComboBox>("Combo12")->setEditText(QStringLiteral("行ったり"));
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\"></marquee>abcx"));

        // Typing an item's exact text reads as that item.
        ieControl<QComboBox>("Combo11")->setEditText(QStringLiteral("左から右へ"));
        QCOMPARE(marquee(),
                 QStringLiteral("x<marquee loop=\"1\" direction=\"right\"></marquee>abcx"));

        chooseItem(*ieControl<QComboBox>("Combo10"), 3);
        // Typed text that is no item of Combo14 still gives start="mouseover" in the expected tag.
        ieControl<QComboBox>("Combo14")->setEditText(QStringLiteral("すぐ"));
        QCOMPARE(insertAtCaret(ie(), "Command30"),
                 QStringLiteral("x<img dynsrc=\"\" src=\"\" loop=\"1\" start=\"mouseover\">abcx"));
    }

    // The marquee background: the palette opens without modality; only its
    // OK sets the colour and the label; Cancel leaves both as they were.
    void marqueeBackgroundThroughThePalette()
    {
        auto *label91 = ieControl<QLabel>("Label91");
        // No modal widget is active, so the palette is modeless. nRequest 52 and bFontColor false
        // are the values the opening is expected to set, and the marquee can still be inserted
        // meanwhile.
        click(ie(), "Command31");
        QVERIFY(palette().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(palette().windowTitle(), QStringLiteral("バックカラ-の指定"));
        QCOMPARE(m().nRequest, 52);
        QVERIFY(!m().bFontColor);
        QCOMPARE(label91->text(), QStringLiteral("NOTHING"));
        // The main window keeps working while the palette is open.
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\"></marquee>abcx"));

        mix(10, 20, 30);
        // Command2 hides the palette and leaves the label, its colour and the stored value
        // untouched.
        QTest::mouseClick(palette().Command2, Qt::LeftButton);
        QVERIFY(!palette().isVisible());
        QCOMPARE(label91->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*label91), QColor(Qt::white));
        QCOMPARE(m().sMarqueeBgColor, QString());
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\"></marquee>abcx"));

        click(ie(), "Command31");
        mix(255, 255, 0);
        QTest::mouseClick(palette().Command1, Qt::LeftButton);
        QVERIFY(!palette().isVisible());
        // OK empties the label's text and paints it with the colour. sMarqueeBgColor keeps the
        // quotes, and the marquee then writes bgcolor before loop.
        QCOMPARE(label91->text(), QString());
        QCOMPARE(backColor(*label91), QColor(255, 255, 0));
        QCOMPARE(m().sMarqueeBgColor, QStringLiteral("\"#FFFF00\""));
        QCOMPARE(marquee(),
                 QStringLiteral("x<marquee bgcolor=\"#FFFF00\" loop=\"1\"></marquee>abcx"));

        // A later Cancel keeps the confirmed colour.
        click(ie(), "Command31");
        mix(0, 0, 0);
        QTest::mouseClick(palette().Command2, Qt::LeftButton);
        QCOMPARE(backColor(*label91), QColor(255, 255, 0));
        QCOMPARE(marquee(),
                 QStringLiteral("x<marquee bgcolor=\"#FFFF00\" loop=\"1\"></marquee>abcx"));

        // Clearing leaves the colour out but keeps it stored; asking again
        // brings nothing back until OK.
        click(ie(), "Command49");
        // Command49 only resets the label. The tag leaves bgcolor out even though the stored
        // string still holds "#FFFF00".
        QCOMPARE(label91->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*label91), QColor(Qt::white));
        QCOMPARE(m().sMarqueeBgColor, QStringLiteral("\"#FFFF00\""));
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\"></marquee>abcx"));
        click(ie(), "Command31");
        QCOMPARE(label91->text(), QStringLiteral("NOTHING"));
        QTest::mouseClick(palette().Command2, Qt::LeftButton);
        QCOMPARE(marquee(), QStringLiteral("x<marquee loop=\"1\"></marquee>abcx"));
    }

    // A second request while the modeless palette is open brings the one
    // palette forward; its OK serves the newest request only.
    void secondRequestWhileThePaletteIsOpen()
    {
        auto *label91 = ieControl<QLabel>("Label91");
        click(ie(), "Command31");
        // The second click still leaves one visible, modeless palette. One OK sets the colour once
        // and leaves Kaunta at 1.
        click(ie(), "Command31");
        QVERIFY(palette().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        mix(0, 0, 255);
        QTest::mouseClick(palette().Command1, Qt::LeftButton);
        QCOMPARE(m().sMarqueeBgColor, QStringLiteral("\"#0000FF\""));
        QCOMPARE(backColor(*label91), QColor(0, 0, 255));
        QCOMPARE(palette().Kaunta, 1);

        // Now the body background colour of the first tab while the marquee
        // request is open: OK inserts the attribute and leaves the marquee
        // colour alone.
        click(ie(), "Command31");
        // Command19 on frame 0 retitles the same palette, which now serves the body request. The
        // text is set after the palette opened, so its OK inserts at caret 6, the end of "<body ",
        // and the marquee colour stays blue.
        d.frame(0).findChild<QComboBox *>("Combo5")->setCurrentIndex(0);
        click(d.frame(0), "Command19");
        QVERIFY(palette().isVisible());
        QCOMPARE(palette().windowTitle(), QStringLiteral("バックグラウンドカラー"));
        text->setWholeText(QStringLiteral("<body >"));
        text->setCaret(6);
        mix(255, 0, 0);
        QTest::mouseClick(palette().Command1, Qt::LeftButton);
        QCOMPARE(text->wholeText(), QStringLiteral("<body bgcolor=\"#FF0000\">"));
        QCOMPARE(m().sMarqueeBgColor, QStringLiteral("\"#0000FF\""));
        QCOMPARE(backColor(*label91), QColor(0, 0, 255));
        QVERIFY(!palette().isVisible());
    }

    // The four file buttons have no title of their own: the shared dialog
    // shows the one it was last given, and keeps the last file name.
    void fileButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("filter");

        // Each row picks the Combo10 item whose area holds the button's target field, together
        // with the filter that button sets.
        QTest::newRow("Command50")
            << "Command50" << 1 << "Label84"
            << "WAVサウンド(*.wav)|*.wav|AIFFﾌｧｲﾙ(*.aiff)|*.aiff|AUﾌｧｲﾙ(*.au)|*.au|MIDI(*.mid)|*."
               "mid|すべてのファイル(*.*)|*.*|";
        QTest::newRow("Command51")
            << "Command51" << 2 << "Text9"
            << "HTMLファイル(*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*|";
        QTest::newRow("Command52") << "Command52" << 3 << "Text7"
                                   << "AVIﾌｧｲﾙ(*.avi)|*.avi|すべてのﾌｧｲﾙ(*.*)|*.*|";
        QTest::newRow("Command53") << "Command53" << 3 << "Text8"
                                   << "GIFﾌｧｲﾙ(*.gif)|*.gif|JPEGﾌｧｲﾙ(*.jpg)|*.jpg|BMPﾌｧｲﾙ(*.bmp)|*."
                                      "bmp|すべてのﾌｧｲﾙ(*.*)|*.*|";
    }

    void fileButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, item);
        QFETCH(QString, target);
        QFETCH(QString, filter);
        chooseItem(*ieControl<QComboBox>("Combo10"), item);
        auto &dialog = *d.services.commonDialog;

        // The background picture button titles the shared dialog first.
        dialog.answerPath(QStringLiteral("/pics/back.gif"));
        // The first tab's Command13 is clicked first. The frame 6 button then shows that button's
        // title and its picked file as the start name, not a title of its own.
        click(d.frame(0), "Command13");
        const QString path = QStringLiteral("/home/u/素材/a b.x");
        dialog.answerPath(path);
        click(ie(), button);
        const auto &shown = dialog.shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾊﾞｯｸﾋﾟｸﾁｬ-の指定"));
        QCOMPARE(shown.FileName, QStringLiteral("/pics/back.gif"));
        QCOMPARE(shown.Filter, filter);
        QVERIFY(shown.CancelError);
        // The chosen path, with its space and non-ASCII folder name, reaches the field unchanged.
        auto *box = control<QLineEdit>(ie(), target);
        QCOMPARE(box->text(), path);
        // The picture file that the rule and picture dialog reads stays.
        QCOMPARE(m().sPickedFile, QStringLiteral("/pics/back.gif"));

        // A cancelled dialog keeps the field's earlier path. Three shows are recorded: Command13,
        // the button, and the cancelled repeat.
        dialog.answerCancel();
        click(ie(), button);
        QCOMPARE(box->text(), path);
        QCOMPARE(dialog.shows.size(), std::size_t(3));
    }

    // cboNN raises its item's area above the other; neither is hidden.
    void nnChoiceRaisesItsArea()
    {
        auto *cboNN = nnControl<QComboBox>("cboNN");
        QWidget *multiCol = nnControl("picMultiCol");
        QWidget *spacer = nnControl("picSpacer");
        // Both areas stay visible. Only which one lies in front changes, and cmdNN keeps its
        // caption "B" throughout.
        QVERIFY(inFront(nn(), multiCol));

        chooseItem(*cboNN, 1);
        QCOMPARE(nnControl<QPushButton>("cmdNN")->text(), QStringLiteral("B"));
        QVERIFY(multiCol->isVisible());
        QVERIFY(spacer->isVisible());
        QVERIFY(inFront(nn(), spacer));

        chooseItem(*cboNN, 0);
        QVERIFY(multiCol->isVisible());
        QVERIFY(spacer->isVisible());
        QVERIFY(inFront(nn(), multiCol));
        QCOMPARE(nnControl<QPushButton>("cmdNN")->text(), QStringLiteral("B"));
    }

    void nnTags()
    {
        QCOMPARE(insertOverSelection(nn(), "cmdNN"),
                 QStringLiteral("x<multicol cols=\"1\">abc</multicol>x"));
        // Worked caret: 1 for the x plus 19 for the opening tag plus 3 for abc gives 23, inside
        // the pair after abc. The text box has focus back after the click.
        QCOMPARE(text->caret(), 23);
        QVERIFY(text->hasFocus());
        QCOMPARE(insertAtCaret(nn(), "cmdNN"),
                 QStringLiteral("x<multicol cols=\"1\"></multicol>abcx"));
        // Without a selection the caret stops at 20, just after the opening tag.
        QCOMPARE(text->caret(), 20);

        // The top arrow raises a count by one.
        auto *vscCols = nnControl<QScrollBar>("vscCols");
        QTest::mouseClick(vscCols, Qt::LeftButton, {}, QPoint(vscCols->width() / 2, 2));
        QCOMPARE(nnControl<QLabel>("lblCols")->text(), QStringLiteral("2"));
        // Gutter and width appear once they are non-zero, and cboWidth's item 1 adds "%" to the
        // width. Both return to 0 below and drop out of the tag again.
        nnControl<QScrollBar>("vscGutter")->setValue(100);
        QCOMPARE(nnControl<QLabel>("lblGutter")->text(), QStringLiteral("100"));
        nnControl<QScrollBar>("vscWidth")->setValue(50);
        QCOMPARE(nnControl<QLabel>("lblWidth")->text(), QStringLiteral("50"));
        QCOMPARE(
            insertAtCaret(nn(), "cmdNN"),
            QStringLiteral("x<multicol cols=\"2\" gutter=\"100\" width=\"50\"></multicol>abcx"));
        nnControl<QComboBox>("cboWidth")->setCurrentIndex(1);
        QCOMPARE(
            insertAtCaret(nn(), "cmdNN"),
            QStringLiteral("x<multicol cols=\"2\" gutter=\"100\" width=\"50%\"></multicol>abcx"));
        nnControl<QScrollBar>("vscWidth")->setValue(0);
        nnControl<QScrollBar>("vscGutter")->setValue(0);
        QCOMPARE(insertAtCaret(nn(), "cmdNN"),
                 QStringLiteral("x<multicol cols=\"2\"></multicol>abcx"));

        chooseItem(*nnControl<QComboBox>("cboNN"), 1);
        // The spacer replaces the selection, and the caret lands at 36, right after its tag.
        // cboSpacer's item 1 writes type="vertical", and vscSpacer's top value is 1000.
        QCOMPARE(insertOverSelection(nn(), "cmdNN"),
                 QStringLiteral("x<spacer size=\"1\" type=\"horizontal\">x"));
        QCOMPARE(text->caret(), 36);
        nnControl<QComboBox>("cboSpacer")->setCurrentIndex(1);
        nnControl<QScrollBar>("vscSpacer")->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(nnControl<QLabel>("lblSpacer")->text(), QStringLiteral("1000"));
        QCOMPARE(insertAtCaret(nn(), "cmdNN"),
                 QStringLiteral("x<spacer size=\"1000\" type=\"vertical\">abcx"));

        // With no item chosen the button does nothing.
        nnControl<QComboBox>("cboNN")->setCurrentIndex(-1);
        // With cboNN on index -1, no item is chosen and the text stays "xabcx".
        QCOMPARE(insertAtCaret(nn(), "cmdNN"), QStringLiteral("xabcx"));
    }
};

// Creates the application and runs every private slot of TestFourthTab. The moc include builds the
// meta-object for this Q_OBJECT class.
QTEST_MAIN(TestFourthTab)
#include "tst_fourthtab.moc"
