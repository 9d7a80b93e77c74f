/*
 * Drives the first tab's colour and image panel (frame 0) and font panel (frame 1) by control
 * name. The caption table also covers the list and link panels (frames 2 and 3). The class is
 * itself a TagTabDriver, so start, form, frame, text, services, click and control are used
 * directly. init starts tab 0 before each test, and cleanup drops the form. Some tests call start
 * again with their own screen font lists and Japanese family names, to check which font both font
 * lists start on. The background picture test answers the shared common dialog and reads back what
 * it showed and what the module stored.
 */
#include "TagTabDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

// The colour and image panel Frame1(0) and the font panel Frame1(1) on the
// first tab, driven by their controls' names; the list and link panels are
// driven in tst_listlinkpanels.
class TestFirstTab : public QObject, public TagTabDriver
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Tab index 0 is the first tab. QVERIFY ends the test at once if the form fails to start.
    void init() { QVERIFY(start(0)); }
    // Resetting the form means the next init, or a later start call in a test, builds a new one.
    void cleanup() { form.reset(); }

    void controlsCarryTheirCaptions_data()
    {
        // Each row names the frame index, the control's object name and the caption it must show
        // at start.
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");

        const char *colorImage[][2] = {
            {"Command19", "B>"},         {"Command2", "B"},       {"Command13", "B>"},
            {"Command14", "B"},          {"Label1(0)", ""},       {"Label1(1)", "ﾌｫﾝﾄｶﾗ-"},
            {"Label1(2)", "ﾊﾞｯｸﾋﾟｸﾁｬ-"}, {"Label1(3)", "ﾋﾟｸﾁｬ-"}, {"Check3", "固定"},
        };
        // Rows are tagged by control name, so a failure names the control.
        for (const auto &row : colorImage)
            QTest::addRow("%s", row[0]) << 0 << row[0] << QString::fromUtf8(row[1]);

        const char *font[][2] = {
            {"Command8", "B"},          {"Command44", "B"},        {"Command9", "B"},
            {"Command18", "B"},         {"Command28", "T"},        {"Command3", "B"},
            {"Command4", "B"},          {"Command5", "B"},         {"Command6", "B"},
            {"Command7", "B"},          {"Command11", "B"},        {"Command10", "B"},
            {"Command12", "B"},         {"Command15", "B"},        {"Label1(4)", ""},
            {"Label1(5)", "ﾍﾞ-ｽﾌｫﾝﾄ"},  {"Label1(6)", "ﾌｫﾝﾄｻｲｽﾞ"}, {"Label1(10)", ""},
            {"Label1(11)", "特殊文字"}, {"Label1(7)", "左揃え"},   {"Label1(8)", "中央揃え"},
            {"Label1(9)", "右揃え"},    {"Label1(16)", "斜体"},    {"Label1(12)", "ﾎﾞ-ﾙﾄﾞ"},
            {"Label1(14)", "罫線"},     {"Label1(15)", "改行"},    {"Label1(17)", "下線"},
            {"Label1(13)", "取消線"},   {"Label80", "1"},          {"Label8", "1"},
        };
        for (const auto &row : font)
            QTest::addRow("%s", row[0]) << 1 << row[0] << QString::fromUtf8(row[1]);

        // Frame 2 is the list panel.
        const char *list[][2] = {
            {"Command24", "B"},         {"Command26", "B"},
            {"Command25", "B"},         {"Label1(19)", "番号なしﾘｽﾄ"},
            {"Label1(18)", "箇条書き"}, {"Label1(20)", "番号付きﾘｽﾄ"},
            {"Label39", "1"},           {"Label40", "1"},
        };
        for (const auto &row : list)
            QTest::addRow("%s", row[0]) << 2 << row[0] << QString::fromUtf8(row[1]);

        // Frame 3 is the link panel.
        const char *link[][2] = {
            {"Command32", "B"},
            {"Command64", "B"},
            {"Command65", "B"},
            {"Command16", "B"},
            {"Command22", "B"},
            {"Command63", "B"},
            {"Command33", "B"},
            {"Label1(24)", "ﾒｰﾙ"},
            {"Label1(81)", "ﾘﾝｸﾎﾟｲﾝﾄ"},
            {"Label1(82)", "ﾀ-ｹﾞｯﾄﾘﾝｸ"},
            {"Label1(21)", "ﾊｲﾊﾟ-ﾘﾝｸ"},
            {"Label1(22)", "ﾊｲﾊﾟ-ﾘﾝｸﾋﾟｸﾁｬ-"},
            {"Label1(80)", "外部とリンク"},
            {"Label1(23)", "ﾀﾞｳﾝﾛｰﾄﾞ"},
        };
        for (const auto &row : link)
            QTest::addRow("%s", row[0]) << 3 << row[0] << QString::fromUtf8(row[1]);
    }

    void controlsCarryTheirCaptions()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QWidget *widget = control<QWidget>(this->frame(frame), name);
        // Buttons and check boxes report their caption through QAbstractButton::text. Every other
        // control in the table is expected to be a QLabel.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), caption);
        else
            QCOMPARE(qobject_cast<QLabel *>(widget)->text(), caption);
    }

    void listsStartAtTheirFirstItem()
    {
        // Collects every item text in order, so the whole list is compared in one step.
        const auto items = [](QComboBox *combo) {
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
            return texts;
        };
        auto *combo5 = control<QComboBox>(frame(0), "Combo5");
        QCOMPARE(items(combo5),
                 (QStringList{"バックカラ-", "標準テキストカラ－", "リンクカラ－",
                              "キャッシュ済みリンクカラ－", "アクティブリンクカラ－"}));
        QCOMPARE(combo5->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(frame(1), "Combo1")->currentText(), QStringLiteral("見出し1"));
        QCOMPARE(control<QComboBox>(frame(1), "Combo3")->currentText(), QStringLiteral("<"));
        QVERIFY(!control<QCheckBox>(frame(0), "Check3")->isChecked());
        // Both bars run from 1 to 7 and start at 1, matching the start captions of 1 on Label8 and
        // Label80.
        for (const char *name : {"VScroll1", "VScroll13"}) {
            auto *bar = control<QScrollBar>(frame(1), name);
            QCOMPARE((std::array{bar->minimum(), bar->maximum(), bar->value()}),
                     (std::array{1, 7, 1}));
        }
    }

    // Each button of the font panel with abc selected in xabcx, and with the
    // caret after the first x.
    void fontButtons_data()
    {
        // Each row gives the button, the text with abc selected and the caret after it, then the
        // text with no selection and its caret.
        addButtonColumns();

        // Caret 8 is 1 for x, plus 4 for <h1>, plus 3 for abc, so it lands after the wrapped text.
        // Without a selection, 1 + 4 = 5 puts it between the tags.
        QTest::newRow("Command8") << "Command8"
                                  << "x<h1>abc</h1>x" << 8 << "x<h1></h1>abcx" << 5;
        // The basefont tag is inserted before abc and keeps it. Caret 23 is 1 + 19 + 3 with the
        // selection, and 20 is 1 + 19 without.
        QTest::newRow("Command44")
            << "Command44"
            << "x<basefont size=\"1\">abcx" << 23 << "x<basefont size=\"1\">abcx" << 20;
        QTest::newRow("Command9") << "Command9"
                                  << "x<font size=\"1\">abc</font>x" << 19
                                  << "x<font size=\"1\"></font>abcx" << 16;
        QTest::newRow("Command18")
            << "Command18"
            << "x<font face=\"\">abc</font>x" << 18 << "x<font face=\"\"></font>abcx" << 15;
        // The character reference replaces a selection. The caret is 1 + 5 = 6 in both cases.
        QTest::newRow("Command28") << "Command28"
                                   << "x&#60;x" << 6 << "x&#60;abcx" << 6;
        QTest::newRow("Command3") << "Command3"
                                  << "x<div align=\"left\">abc</div>x" << 22
                                  << "x<div align=\"left\"></div>abcx" << 19;
        QTest::newRow("Command4") << "Command4"
                                  << "x<div align=\"center\">abc</div>x" << 24
                                  << "x<div align=\"center\"></div>abcx" << 21;
        QTest::newRow("Command5") << "Command5"
                                  << "x<div align=\"right\">abc</div>x" << 23
                                  << "x<div align=\"right\"></div>abcx" << 20;
        QTest::newRow("Command6") << "Command6"
                                  << "x<i>abc</i>x" << 7 << "x<i></i>abcx" << 4;
        QTest::newRow("Command7") << "Command7"
                                  << "x<b>abc</b>x" << 7 << "x<b></b>abcx" << 4;
        QTest::newRow("Command12") << "Command12"
                                   << "x<u>abc</u>x" << 7 << "x<u></u>abcx" << 4;
        QTest::newRow("Command15") << "Command15"
                                   << "x<s>abc</s>x" << 7 << "x<s></s>abcx" << 4;
        // The line break replaces a selection, so abc appears only in the row without a selection.
        QTest::newRow("Command10") << "Command10"
                                   << "x<br>x" << 5 << "x<br>abcx" << 5;
    }

    // checkButtonRow fetches this row's columns and runs it against the font panel.
    void fontButtons() { checkButtonRow(frame(1)); }

    void listChoicesAndScrollBarsFeedTheButtons()
    {
        // Item 7 of Combo1 turns Command8 into a comment tag, and item 3 of Combo3 gives
        // Command28's &#34;, as the checks below show.
        control<QComboBox>(frame(1), "Combo1")->setCurrentIndex(7);
        control<QComboBox>(frame(1), "Combo3")->setCurrentIndex(3);
        auto *vscroll1 = control<QScrollBar>(frame(1), "VScroll1");
        // SliderToMaximum takes VScroll1 to 7, and its label and the font size of Command9 follow
        // it.
        vscroll1->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(control<QLabel>(frame(1), "Label8")->text(), QStringLiteral("7"));
        // The top arrow raises the base font size.
        auto *vscroll13 = control<QScrollBar>(frame(1), "VScroll13");
        // A click 2 pixels from the top hits the top arrow, which takes VScroll13 from 1 to 2 for
        // the basefont size.
        QTest::mouseClick(vscroll13, Qt::LeftButton, {}, QPoint(vscroll13->width() / 2, 2));
        QCOMPARE(vscroll13->value(), 2);
        QCOMPARE(control<QLabel>(frame(1), "Label80")->text(), QStringLiteral("2"));

        text->setWholeText(QString());
        click(frame(1), "Command8");
        QCOMPARE(text->wholeText(), QStringLiteral("<!---->"));
        // Caret 4 sits between the comment's opening and closing marks.
        QCOMPARE(text->caret(), 4);
        // 7 is the end of the 7-character comment. The font pair goes there, and the basefont then
        // lands at the caret between font's tags.
        text->setCaret(7);
        click(frame(1), "Command9");
        click(frame(1), "Command44");
        QCOMPARE(text->wholeText(),
                 QStringLiteral("<!----><font size=\"7\"><basefont size=\"2\"></font>"));

        text->setWholeText(QStringLiteral("abc"));
        text->setSelection(0, 3);
        click(frame(1), "Command28");
        QCOMPARE(text->wholeText(), QStringLiteral("&#34;"));
        // The selected abc is replaced, and the caret ends after the 5 characters inserted.
        QCOMPARE(text->caret(), 5);

        // An empty list inserts nothing.
        control<QComboBox>(frame(1), "Combo1")->setCurrentIndex(-1);
        click(frame(1), "Command8");
        // With no Combo1 item chosen, Command8 leaves the text as it was.
        QCOMPARE(text->wholeText(), QStringLiteral("&#34;"));
    }

    // Start-up sorts the screen fonts into Combo13 and chooses the twentieth.
    void fontFacesFromTheScreenFonts()
    {
        // Lists y down to a, 25 names, in reverse order. Odd character codes are upper-cased, so a
        // (97) gives A Sans and b (98) gives b Sans.
        QStringList fonts;
        for (char c = 'y'; c >= 'a'; --c)
            fonts << (c % 2 ? QString(QChar(c)).toUpper() : QString(QChar(c))) +
                         QStringLiteral(" Sans");
        QVERIFY(start(0, fonts));
        auto *combo13 = control<QComboBox>(frame(1), "Combo13");
        QCOMPARE(combo13->count(), 25);
        QCOMPARE(combo13->itemText(0), QStringLiteral("A Sans"));
        // b Sans right after A Sans shows the sort ignores letter case; a case-sensitive order
        // would put every capital first.
        QCOMPARE(combo13->itemText(1), QStringLiteral("b Sans"));
        // Index 19 is the twentieth name. Counting a as 0, that is t, whose even code keeps it
        // lower-case.
        QCOMPARE(combo13->currentIndex(), 19);
        QCOMPARE(combo13->currentText(), QStringLiteral("t Sans"));

        text->setWholeText(QString());
        click(frame(1), "Command18");
        QCOMPARE(text->wholeText(), QStringLiteral("<font face=\"t Sans\"></font>"));

        // A typed name that is not in the list goes in unchanged.
        combo13->setEditText(QStringLiteral("ＭＳ 明朝 \"x\""));
        text->setWholeText(QString());
        click(frame(1), "Command18");
        QCOMPARE(text->wholeText(), QStringLiteral("<font face=\"ＭＳ 明朝 \"x\"\"></font>"));

        // With only 19 names there is no twentieth, so nothing is chosen and the text is empty.
        fonts.resize(19);
        QVERIFY(start(0, fonts));
        QCOMPARE(control<QComboBox>(frame(1), "Combo13")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(frame(1), "Combo13")->currentText(), QString());
    }

    // Both font lists start on the family the desktop uses for Japanese
    // sans-serif text when they hold it, by any of its names and in any
    // letter case; on the twentieth name otherwise.
    void startFontIsTheDesktopsJapaneseFamily_data()
    {
        // The Japanese column lists the names the desktop gives for its Japanese sans-serif
        // family, and chosen is the start text both font lists must show.
        QTest::addColumn<int>("fontCount");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("listed") << 25 << QStringList{"Noto Sans CJK JP"} << "Noto Sans CJK JP";
        QTest::newRow("by its second name")
            << 25 << QStringList{"IPAPGothic", "IPA Pゴシック"} << "IPA Pゴシック";
        QTest::newRow("letter case") << 25 << QStringList{"noto sans cjk jp"} << "Noto Sans CJK JP";
        // After the case-insensitive sort, the 25 names put r Sans at index 19: a to h, i Sans,
        // IPA Pゴシック, j to n Sans, Noto Sans CJK JP, o, p, q, r.
        QTest::newRow("not listed") << 25 << QStringList{"VL Gothic"} << "r Sans";
        QTest::newRow("unknown") << 25 << QStringList{} << "r Sans";
        QTest::newRow("short list, listed")
            << 5 << QStringList{"Noto Sans CJK JP"} << "Noto Sans CJK JP";
        // The five names are the two families plus a to c, so there is no twentieth, and the start
        // text is empty.
        QTest::newRow("short list, not listed") << 5 << QStringList{"VL Gothic"} << "";
    }

    void startFontIsTheDesktopsJapaneseFamily()
    {
        QFETCH(int, fontCount);
        QFETCH(QStringList, japanese);
        QFETCH(QString, chosen);
        QStringList fonts{"Noto Sans CJK JP", "IPA Pゴシック"};
        for (char c = 'a'; fonts.size() < fontCount; ++c)
            fonts << QString(QChar(c)) + QStringLiteral(" Sans");
        QVERIFY(start(0, fonts, japanese));
        QCOMPARE(control<QComboBox>(frame(1), "Combo13")->currentText(), chosen);
        // Frame 9's Label76 is a combo box too, and it must start on the same family as Combo13.
        QCOMPARE(control<QComboBox>(frame(9), "Label76")->currentText(), chosen);
        text->setWholeText(QString());
        click(frame(1), "Command18");
        // With nothing chosen, the inserted text is not checked.
        if (!chosen.isEmpty())
            QCOMPARE(text->wholeText(), QStringLiteral("<font face=\"%1\"></font>").arg(chosen));
    }

    void backgroundPicture_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("inserted");

        QTest::newRow("plain") << false << "/home/u/My Pictures/back.gif"
                               << "background=\"/home/u/My Pictures/back.gif\"";
        // With Check3 ticked, the path goes into a style attribute with fixed; otherwise it goes
        // into a background attribute.
        QTest::newRow("fixed") << true << "C:\\web\\back.gif"
                               << "style=\"background:url(C:\\web\\back.gif) fixed\"";
    }

    void backgroundPicture()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, file);
        QFETCH(QString, inserted);

        control<QCheckBox>(frame(0), "Check3")->setChecked(fixed);
        // Selecting abc in the start text, xabcx as the results show, lets the inserted attribute
        // replace it.
        text->setSelection(1, 3);
        services.commonDialog->answerPath(file);
        click(frame(0), "Command13");
        QCOMPARE(text->wholeText(), "x" + inserted + "x");
        // The caret ends right after the inserted attribute: 1 for x plus its length.
        QCOMPARE(text->caret(), 1 + inserted.size());
        // The picked path is kept in the module's sPickedFile.
        QCOMPARE(form->module1().sPickedFile, file);

        const auto &shown = services.commonDialog->shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾊﾞｯｸﾋﾟｸﾁｬ-の指定"));
        QCOMPARE(shown.Filter, QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|"
                                              "BMPﾌｧｲﾙ(*.bmp)|*.bmp|すべてのﾌｧｲﾙ(*.*)|*.*|"));
        QVERIFY(shown.CancelError);
        // No start folder is given to the dialog.
        QCOMPARE(shown.InitDir, QString());

        // A cancelled dialog ends the button: nothing changes.
        services.commonDialog->answerCancel();
        click(frame(0), "Command13");
        QCOMPARE(text->wholeText(), "x" + inserted + "x");
        // The earlier pick stays in both the text and sPickedFile.
        QCOMPARE(form->module1().sPickedFile, file);
    }
};

// QTEST_MAIN creates an application object, which the widgets need.
QTEST_MAIN(TestFirstTab)
#include "tst_firsttab.moc"
