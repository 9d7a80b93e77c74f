/*
 * Drives the form panel Frame1(5) and the table panel Frame1(4) on Form1's second tab through
 * their named controls, and checks their captions, bar ranges and value labels, and the HTML that
 * Command38 and Command20 write into Text1. The helpers tableTag and formText empty the document,
 * press the panel's insert button and return what came out, so each check reads the markup the
 * current control settings produce. Colour buttons are answered through the palette's Form2 with
 * steps queued by onNextModal, and the picture button through paths queued on the scripted common
 * dialog. init rebuilds the services and the form and switches TabStrip1 to the second tab before
 * every test, so no setting carries from one test to the next.
 */
#include "../ModalDialogs.h"
#include "../UserChoice.h"
#include "ControlTexts.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Controls.h"
#include "panels/SpinScrollBar.h"
#include "platform/scripted/ScriptedServices.h"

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
#include <algorithm>
#include <memory>

// The form panel Frame1(5) and the table panel Frame1(4) on the second tab,
// driven by their controls' names.
class TestSecondTab : public QObject
{
    Q_OBJECT
private:
    // Rebuilt in init; its commonDialog holds the answers for the picture button and records each
    // dialog shown.
    ScriptedServices services;
    std::unique_ptr<Form1> form;
    // Not owned; it points into form and is valid only between init and cleanup.
    TextBox *text = nullptr;

    // Fixed slots in the form's frame array: 5 holds the form panel and 4 the table panel.
    QGroupBox &formFrame() { return *form->Frame1[5]; }
    QGroupBox &tableFrame() { return *form->Frame1[4]; }
    template <class Control> Control *in(QGroupBox &frame, const char *name)
    {
        // The name is converted from UTF-8, so C-string names such as Label1(25) can be passed.
        return control<Control>(frame, QString::fromUtf8(name));
    }
    QString labelText(QGroupBox &frame, const char *name)
    {
        return in<QLabel>(frame, name)->text();
    }
    // The first line of the table that Command20 inserts into an empty
    // document.
    QString tableTag()
    {
        text->setWholeText(QString());
        click(tableFrame(), "Command20");
        // Only the text before the first CRLF comes back, which is the <table ...> start tag
        // holding every attribute the controls set.
        return text->wholeText().section(QStringLiteral("\r\n"), 0, 0);
    }
    QString formText()
    {
        // Starts from an empty document, so the result is exactly what Command38 wrote.
        text->setWholeText(QString());
        click(formFrame(), "Command38");
        return text->wholeText();
    }
    // Clicks an option button on its round mark.
    void chooseMode(const char *name)
    {
        auto *option = in<QRadioButton>(formFrame(), name);
        // A real mouse click rather than setChecked, because clicking an option that is already
        // chosen still emits clicked, which modeSwitchKeepsTheAddress relies on.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // kindsLayOutTheSubPanels_data lists which index is which kind: 0 button through 8 check box.
    void chooseKind(int kind) { chooseItem(*in<QComboBox>(formFrame(), "Combo4"), kind); }

    // The bar to the right of a caption, in its row.
    QScrollBar *barBeside(const QString &caption)
    {
        // Matches the caption by its exact text and returns null when no label has that text, so
        // bars are found by layout, not by name.
        const QList<QLabel *> labels = tableFrame().findChildren<QLabel *>();
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel *l) { return l->text() == caption; });
        if (label == labels.end())
            return nullptr;
        const QRect at = (*label)->geometry();
        QScrollBar *nearest = nullptr;
        for (QScrollBar *bar : tableFrame().findChildren<QScrollBar *>()) {
            const QRect b = bar->geometry();
            // A bar counts when it shares the label's parent, starts right of the label's left
            // edge and overlaps the label vertically; the leftmost such bar wins. For a label
            // spanning y 10 to 25 with bars at x 120 and 200 in that band, the bar at 120 is
            // returned.
            if (bar->parentWidget() == (*label)->parentWidget() && b.left() > at.left() &&
                b.top() < at.bottom() && b.bottom() > at.top() &&
                (!nearest || b.left() < nearest->x()))
                nearest = bar;
        }
        return nearest;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        services = ScriptedServices();
        form = std::make_unique<Form1>(services.services());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Index 1 is the second tab, which holds both panels; widgets on a tab that is not shown
        // would report isVisible false.
        form->TabStrip1->setCurrentIndex(1);
        text = form->Text1;
        text->setWholeText(QStringLiteral("xabcx"));
    }
    void cleanup() { form.reset(); }

    void controlsCarryTheirCaptions_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");

        // Each row holds an object name and the text the control should show; an empty string
        // means the control starts blank.
        const char *formControls[][2] = {
            {"Command38", "B"},
            {"Label1(25)", ""},
            {"Label1(61)", "受け取り先："},
            {"Text6", ""},
            {"Label1(26)", "< 追加できる属性 >"},
            {"Option1", "新規ﾌｫ-ﾑ"},
            {"Option2", "追加"},
            {"Label1(76)", "文字："},
            {"Text3", ""},
            {"Label1(77)", "横幅："},
            {"Label32", "1"},
            {"Label1(78)", "最大文字数："},
            {"Label31", "1"},
            {"Label1(79)", "リストの数："},
            {"Label19", "1"},
            {"Label1(74)", "横幅："},
            {"Label36", "0"},
            {"Label1(75)", "縦幅："},
            {"Label37", "0"},
            {"Check1", "Check"},
        };
        for (const auto &row : formControls)
            QTest::addRow("%s", row[0]) << 5 << row[0] << QString::fromUtf8(row[1]);

        const char *tableControls[][2] = {
            {"Command20", "B"},
            {"Label1(27)", "テ－ブル"},
            {"Label1(28)", "列："},
            {"Label47", "3"},
            {"Label1(29)", "行："},
            {"Label46", "3"},
            {"Label1(30)", "罫線の太さ："},
            {"Label45", "1"},
            {"Label1(31)", "枠線の太さ："},
            {"Label43", "1"},
            {"Label1(32)", "セルの余白："},
            {"Label44", "1"},
            {"Label1(36)", "ﾃ-ﾌﾞﾙ幅："},
            {"Label42", "450"},
            {"Label1(37)", "ﾃ-ﾌﾞﾙの高さ："},
            {"Label38", "450"},
            {"Label1(35)", "背景画像："},
            {"Label50", ""},
            {"Command21", "参照"},
            {"Label1(33)", "ｾﾙの色："},
            {"Label51", "NOTHING"},
            {"Command27", "ﾊﾟﾚｯﾄ"},
            {"Command61", "ｸﾘｱ-"},
            {"Label1(34)", "罫線の色："},
            {"Label54", "NOTHING"},
            {"Command23", "ﾊﾟﾚｯﾄ"},
            {"Command62", "ｸﾘｱ-"},
        };
        for (const auto &row : tableControls)
            QTest::addRow("%s", row[0]) << 4 << row[0] << QString::fromUtf8(row[1]);
    }

    void controlsCarryTheirCaptions()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        // One comparison serves labels, buttons, options, the check box and line edits alike,
        // through shownText.
        QCOMPARE(shownText(control<QWidget>(*form->Frame1[std::size_t(frame)], name)), caption);
    }

    // Captions are drawn whole in the fonts of the desktop and end before the
    // control beside them.
    void captionsStayWhole()
    {
        for (QGroupBox *frame : {&formFrame(), &tableFrame()}) {
            for (QLabel *caption : frame->findChildren<QLabel *>()) {
                // Only Label1(n) captions that have text are checked; value labels such as Label47
                // are skipped.
                if (!caption->objectName().startsWith("Label1(") || caption->text().isEmpty())
                    continue;
                // A width below sizeHint would cut the caption in the current desktop font; the
                // caption's text names the failing row.
                QVERIFY2(caption->width() >= caption->sizeHint().width(),
                         qPrintable(caption->text()));
                for (QWidget *beside :
                     caption->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    const QRect other = beside->geometry();
                    if (beside != caption && other.intersects(caption->geometry()))
                        QFAIL(qPrintable(caption->text() + " covers " + beside->objectName()));
                }
            }
        }
    }

    void barsHaveTheirRanges_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QList<int>>("settings"); // minimum, maximum, value, arrow, page

        // Columns and rows cannot go below 1, while the border, spacing and padding bars allow 0,
        // which leaves their attribute out of the table tag.
        QTest::newRow("VScroll11") << 4 << "VScroll11" << true << QList<int>{1, 99, 3, 1, 1};
        QTest::newRow("VScroll10") << 4 << "VScroll10" << true << QList<int>{1, 99, 3, 1, 1};
        QTest::newRow("VScroll9") << 4 << "VScroll9" << true << QList<int>{0, 99, 1, 1, 1};
        QTest::newRow("VScroll5") << 4 << "VScroll5" << true << QList<int>{0, 99, 1, 1, 1};
        QTest::newRow("VScroll8") << 4 << "VScroll8" << true << QList<int>{0, 99, 1, 1, 1};
        // The arrow step of 10 is why one top-arrow click in topArrowRaisesTheWidth takes 450 to
        // 460.
        QTest::newRow("VScroll6") << 4 << "VScroll6" << true << QList<int>{0, 1000, 450, 10, 10};
        QTest::newRow("VScroll7") << 4 << "VScroll7" << true << QList<int>{0, 1000, 450, 10, 1};
        // HScroll1 and HScroll2 feed size and maxlength of the text field, HScroll3 and HScroll4
        // the rows and cols of the text area, and VScroll2 the option count of the pull-down.
        QTest::newRow("HScroll1") << 5 << "HScroll1" << false << QList<int>{0, 150, 1, 1, 10};
        QTest::newRow("HScroll2") << 5 << "HScroll2" << false << QList<int>{0, 100, 1, 1, 10};
        QTest::newRow("VScroll2") << 5 << "VScroll2" << true << QList<int>{1, 99, 1, 1, 1};
        QTest::newRow("HScroll3") << 5 << "HScroll3" << false << QList<int>{0, 100, 0, 1, 10};
        QTest::newRow("HScroll4") << 5 << "HScroll4" << false << QList<int>{0, 100, 0, 1, 10};
    }

    void barsHaveTheirRanges()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(bool, vertical);
        QFETCH(QList<int>, settings);
        auto *bar = control<QScrollBar>(*form->Frame1[std::size_t(frame)], name);
        QCOMPARE((QList<int>{bar->minimum(), bar->maximum(), bar->value(), bar->singleStep(),
                             bar->pageStep()}),
                 settings);
        // Vertical bars have their larger value at the top end.
        QCOMPARE(qobject_cast<SpinScrollBar *>(bar) != nullptr, vertical);
        QCOMPARE(bar->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
    }

    void listsStartAtTheirFirstItem()
    {
        auto *combo4 = in<QComboBox>(formFrame(), "Combo4");
        // The order here is the index order that chooseKind uses.
        QCOMPARE(listItems(combo4), (QStringList{"ボタン", "送信ボタン", "ﾘｾｯﾄﾎﾞﾀﾝ", "ラジオﾎﾞﾀﾝ",
                                                 "パスワ－ド", "プルダウンメニュ－", "テキスト",
                                                 "複数行テキスト", "チェックボックス"}));
        QCOMPARE(combo4->currentIndex(), 0);
        for (QComboBox *units :
             {in<QComboBox>(tableFrame(), "Combo8"), in<QComboBox>(formFrame(), "Combo9")}) {
            QCOMPARE(listItems(units), (QStringList{"ピクセル", "％"}));
            QCOMPARE(units->currentIndex(), 0);
        }
        QVERIFY(in<QRadioButton>(formFrame(), "Option1")->isChecked());
        QVERIFY(!in<QRadioButton>(formFrame(), "Option2")->isChecked());
        QVERIFY(!in<QCheckBox>(formFrame(), "Check1")->isChecked());
        QVERIFY(!in<QLineEdit>(formFrame(), "Text6")->isReadOnly());
        QVERIFY(!in<QLabel>(formFrame(), "Label1(25)")->isEnabled());
        // sMailText starts empty; it is filled when the mode switches to Option2.
        QCOMPARE(form->module1().sMailText, QString());
    }

    // Each value label follows its bar; the form's horizontal bars also while
    // their thumb is dragged.
    void valueLabelsFollowTheirBars_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("value");

        // Table bars are set to 7 and form bars to 42, values inside every range listed in
        // barsHaveTheirRanges.
        const char *table[][2] = {{"VScroll5", "Label43"}, {"VScroll6", "Label42"},
                                  {"VScroll7", "Label38"}, {"VScroll8", "Label44"},
                                  {"VScroll9", "Label45"}, {"VScroll10", "Label46"},
                                  {"VScroll11", "Label47"}};
        for (const auto &row : table)
            QTest::addRow("%s", row[0]) << 4 << row[0] << row[1] << 7;
        const char *formBars[][2] = {{"HScroll1", "Label32"},
                                     {"HScroll2", "Label31"},
                                     {"VScroll2", "Label19"},
                                     {"HScroll3", "Label36"},
                                     {"HScroll4", "Label37"}};
        for (const auto &row : formBars)
            QTest::addRow("%s", row[0]) << 5 << row[0] << row[1] << 42;
    }

    void valueLabelsFollowTheirBars()
    {
        QFETCH(int, frame);
        QFETCH(QString, bar);
        QFETCH(QString, label);
        QFETCH(int, value);
        QGroupBox &box = *form->Frame1[std::size_t(frame)];
        auto *scrollBar = control<QScrollBar>(box, bar);
        scrollBar->setValue(value);
        QCOMPARE(control<QLabel>(box, label)->text(), QString::number(value));
        scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // Compared with the bar's own value rather than value + 1, so bars whose step is 10 pass
        // too: VScroll6 goes from 7 to 17.
        QCOMPARE(control<QLabel>(box, label)->text(), QString::number(scrollBar->value()));

        if (scrollBar->orientation() == Qt::Horizontal) {
            // Holding the thumb down and moving it mimics a drag; the label must already read 30
            // before the thumb is released.
            scrollBar->setSliderDown(true);
            scrollBar->setSliderPosition(30);
            QCOMPARE(control<QLabel>(box, label)->text(), QStringLiteral("30"));
            scrollBar->setSliderDown(false);
        }
    }

    // The top arrow of a vertical bar raises its value by the arrow step.
    void topArrowRaisesTheWidth()
    {
        auto *vscroll6 = in<QScrollBar>(tableFrame(), "VScroll6");
        QTest::mouseClick(vscroll6, Qt::LeftButton, {}, QPoint(vscroll6->width() / 2, 2));
        // 450 plus the arrow step of 10 gives 460.
        QCOMPARE(vscroll6->value(), 460);
        QCOMPARE(labelText(tableFrame(), "Label42"), QStringLiteral("460"));
    }

    // Percent narrows width and height to 0..100, moving larger values down
    // to 100; pixels widen them again and keep the values.
    void unitSwitchClampsAndRelabels()
    {
        auto *combo8 = in<QComboBox>(tableFrame(), "Combo8");
        auto *width = in<QScrollBar>(tableFrame(), "VScroll6");
        auto *height = in<QScrollBar>(tableFrame(), "VScroll7");
        // 60 stays under 100, so it survives the switch to percent, while the width at 450 is
        // lowered to 100.
        height->setValue(60);

        // Index 1 of Combo8 is percent, which adds % to width and height in the tag.
        chooseItem(*combo8, 1);
        QCOMPARE(width->maximum(), 100);
        QCOMPARE(height->maximum(), 100);
        QCOMPARE(width->value(), 100);
        QCOMPARE(height->value(), 60);
        QCOMPARE(labelText(tableFrame(), "Label42"), QStringLiteral("100"));
        QCOMPARE(labelText(tableFrame(), "Label38"), QStringLiteral("60"));
        QCOMPARE(tableTag(), QStringLiteral("<table  width=\"100%\" height=\"60%\" border=\"1\" "
                                            "cellspacing=\"1\" cellpadding=\"1\">"));

        // A width of 0 drops the width attribute altogether.
        width->setValue(0);
        QCOMPARE(tableTag(), QStringLiteral("<table  height=\"60%\" border=\"1\" cellspacing=\"1\" "
                                            "cellpadding=\"1\">"));

        // Back on pixels, both maxima return to 1000 and height keeps 60; the width is then set to
        // 1000 to show the full range is back.
        chooseItem(*combo8, 0);
        QCOMPARE(width->maximum(), 1000);
        QCOMPARE(height->maximum(), 1000);
        QCOMPARE(height->value(), 60);
        width->setValue(1000);
        QCOMPARE(labelText(tableFrame(), "Label42"), QStringLiteral("1000"));
        QCOMPARE(tableTag(), QStringLiteral("<table  width=\"1000\" height=\"60\" border=\"1\" "
                                            "cellspacing=\"1\" cellpadding=\"1\">"));
    }

    // The table comes out as the captions say: 行 rows of 列 cells, and
    // "ﾃ-ﾌﾞﾙの高さ：" the table's height.
    void tableFollowsItsCaptions()
    {
        // Each bar is looked up through the caption beside it, so the check ties the visible
        // captions to what the table actually uses.
        QScrollBar *rows = barBeside(QStringLiteral("行："));
        QScrollBar *columns = barBeside(QStringLiteral("列："));
        QScrollBar *height = barBeside(QStringLiteral("ﾃ-ﾌﾞﾙの高さ："));
        QVERIFY(rows && columns && height);
        rows->setValue(2);
        columns->setValue(3);
        height->setValue(120);
        text->setWholeText(QString());
        click(tableFrame(), "Command20");
        const QString table = text->wholeText();
        // 2 rows of 3 columns give 2 <tr> and 2 × 3 = 6 <td>.
        QCOMPARE(table.count(QStringLiteral("<tr>")), 2);
        QCOMPARE(table.count(QStringLiteral("<td>")), 6);
        QVERIFY2(table.contains(QStringLiteral(" height=\"120\"")), qPrintable(table));
    }

    // The table replaces a selection and the caret ends after it.
    void tableReplacesTheSelection()
    {
        // One row of two cells keeps the expected markup short.
        in<QScrollBar>(tableFrame(), "VScroll10")->setValue(1);
        in<QScrollBar>(tableFrame(), "VScroll11")->setValue(2);
        const QString table =
            QStringLiteral("<table  width=\"450\" height=\"450\" border=\"1\" cellspacing=\"1\" "
                           "cellpadding=\"1\">\r\n  <tr>\r\n    <td></td>\r\n    <td></td>\r\n  "
                           "</tr>\r\n</table>");

        text->setSelection(1, 3);
        click(tableFrame(), "Command20");
        QCOMPARE(text->wholeText(), "x" + table + "x");
        QCOMPARE(text->caret(), 1 + table.size());
        QVERIFY(text->hasFocus());
        QVERIFY(form->module1().bModified);

        text->setWholeText(QStringLiteral("ab"));
        text->setCaret(1);
        // With all five size and spacing bars at 0, every attribute is left out and only one space
        // remains after "table".
        for (const char *bar : {"VScroll5", "VScroll8", "VScroll9", "VScroll6", "VScroll7"})
            in<QScrollBar>(tableFrame(), bar)->setValue(0);
        click(tableFrame(), "Command20");
        const QString bare = QStringLiteral(
            "<table >\r\n  <tr>\r\n    <td></td>\r\n    <td></td>\r\n  </tr>\r\n</table>");
        // Inserted at the caret between a and b, with the caret ending after the table.
        QCOMPARE(text->wholeText(), "a" + bare + "b");
        QCOMPARE(text->caret(), 1 + bare.size());
    }

    // Only the palette's OK paints a colour label and stores the colour;
    // Cancel leaves the label, the stored colour and the table as they were;
    // the clear button brings "NOTHING" back.
    void colourRequests_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("attribute");

        // Each row gives the colour button, its clear button, the label it paints, the palette's
        // title and the attribute added before the tag's closing >, with %1 the colour in
        // uppercase hex.
        QTest::newRow("cell colour") << "Command27"
                                     << "Command61"
                                     << "Label51"
                                     << "セルの色の指定"
                                     << " bgcolor=\"#%1\"";
        QTest::newRow("border colour") << "Command23"
                                       << "Command62"
                                       << "Label54"
                                       << "罫線の色の指定"
                                       << " bordercolor=\"#%1\"";
    }

    void colourRequests()
    {
        QFETCH(QString, button);
        QFETCH(QString, clear);
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QString, attribute);

        // The palette's Form2 is the modal dialog the queued steps answer; its sliders set red,
        // green and blue.
        Form2 &palette = form->palette->form2();
        auto *colorLabel = control<QLabel>(tableFrame(), label);
        const QString plain = tableTag();
        QCOMPARE(plain, QStringLiteral("<table  width=\"450\" height=\"450\" border=\"1\" "
                                       "cellspacing=\"1\" cellpadding=\"1\">"));
        QString shownTitle;
        // The answer is queued before the click, because the click does not return while the
        // palette is open; ok presses Command1 and otherwise Command2.
        const auto answer = [&](int red, bool ok) {
            // Captures shownTitle and palette by reference, so it must run while colourRequests is
            // still active, as it does within the click.
            onNextModal([&, red, ok](QDialog &dialog) {
                shownTitle = dialog.windowTitle();
                palette.sldRed->setValue(red);
                palette.sldGreen->setValue(0x20);
                palette.sldBlue->setValue(0x0A);
                QTest::mouseClick(ok ? palette.Command1 : palette.Command2, Qt::LeftButton);
            });
            click(tableFrame(), button);
        };

        // Cancel first: the label keeps NOTHING on white, and neither stored colour is set.
        answer(0x10, false);
        QCOMPARE(shownTitle, title);
        QCOMPARE(colorLabel->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*colorLabel), QColor(Qt::white));
        // Joining the two strings checks that both are empty in one comparison.
        QCOMPARE(form->module1().sCellColor + form->module1().sBorderColor, QString());
        QCOMPARE(tableTag(), plain);

        answer(0x11, true);
        // OK empties the label's text and paints it with the chosen colour: red 0x11, green 0x20
        // and blue 0x0A give 11200A in the tag.
        QCOMPARE(colorLabel->text(), QString());
        QCOMPARE(backColor(*colorLabel), QColor(0x11, 0x20, 0x0A));
        // chopped(1) drops the final >, so the attribute goes in just before it.
        const QString chosen = plain.chopped(1) + attribute.arg("11200A") + ">";
        QCOMPARE(tableTag(), chosen);

        // A later Cancel keeps the colour chosen before.
        answer(0xFF, false);
        QCOMPARE(backColor(*colorLabel), QColor(0x11, 0x20, 0x0A));
        QCOMPARE(colorLabel->text(), QString());
        QCOMPARE(tableTag(), chosen);

        // The clear button undoes the colour in the label, the stored string and the tag.
        click(tableFrame(), clear);
        QCOMPARE(colorLabel->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*colorLabel), QColor(Qt::white));
        QCOMPARE(form->module1().sCellColor + form->module1().sBorderColor, QString());
        QCOMPARE(tableTag(), plain);
    }

    void bothColoursInOrder()
    {
        Form2 &palette = form->palette->form2();
        // Only blue is set before OK, and the results below show red and green at 0, so blue 2
        // becomes #000002.
        const auto take = [&](const char *button, int blue) {
            onNextModal([&palette, blue](QDialog &) {
                palette.sldBlue->setValue(blue);
                QTest::mouseClick(palette.Command1, Qt::LeftButton);
            });
            click(tableFrame(), button);
        };
        // The border colour is chosen before the cell colour, yet the tag lists bgcolor first: the
        // attribute order is fixed, not the order of choice.
        take("Command23", 2);
        take("Command27", 1);
        QCOMPARE(form->module1().sCellColor, QStringLiteral("#000001"));
        QCOMPARE(form->module1().sBorderColor, QStringLiteral("#000002"));
        // Label50 is a line edit; its text becomes the background attribute, written after both
        // colours.
        in<QLineEdit>(tableFrame(), "Label50")->setText(QStringLiteral("back.gif"));
        QVERIFY(tableTag().endsWith(" cellpadding=\"1\" bgcolor=\"#000001\" "
                                    "bordercolor=\"#000002\" background=\"back.gif\">"));
    }

    void backgroundPicture()
    {
        const QString file = QStringLiteral("/home/u/My Pictures/壁紙.gif");
        // The path the next file dialog will return.
        services.commonDialog->answerPath(file);
        click(tableFrame(), "Command21");
        QCOMPARE(in<QLineEdit>(tableFrame(), "Label50")->text(), file);
        QCOMPARE(form->module1().sPickedFile, file);
        // Choosing a picture writes nothing into the document; it only fills Label50 and
        // sPickedFile.
        QCOMPARE(text->wholeText(), QStringLiteral("xabcx"));

        const auto &shown = services.commonDialog->shows.back();
        QCOMPARE(shown.kind, ScriptedCommonDialog::Kind::Open);
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾋﾟｸﾁｬ-の指定"));
        QCOMPARE(shown.Filter,
                 QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|"
                                "BMPファイル(*.bmp)|*.bmp|すべてのファイル(*.*)|*.*|"));
        QVERIFY(shown.CancelError);
        QCOMPARE(shown.InitDir, QString());
        QVERIFY(tableTag().endsWith(" background=\"" + file + "\">"));

        // Cancel changes nothing.
        services.commonDialog->answerCancel();
        click(tableFrame(), "Command21");
        QCOMPARE(in<QLineEdit>(tableFrame(), "Label50")->text(), file);
        QCOMPARE(form->module1().sPickedFile, file);

        // An emptied field leaves the picture out.
        in<QLineEdit>(tableFrame(), "Label50")->clear();
        // With Label50 empty, the tag ends at cellpadding and has no background attribute.
        QVERIFY(tableTag().endsWith(" cellpadding=\"1\">"));
    }

    // The kind decides which sub-panel shows and what it holds.
    void kindsLayOutTheSubPanels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("valueCaption");
        QTest::addColumn<bool>("sizeRows");
        QTest::addColumn<bool>("check");

        // Button, submit, reset and text share Picture4, where text alone shows the size rows and
        // has its own value caption; radio and check box show Check1 on Picture6 and password does
        // not.
        QTest::newRow("button") << 0 << "Picture4"
                                << "文字：" << false << false;
        QTest::newRow("submit") << 1 << "Picture4"
                                << "文字：" << false << false;
        QTest::newRow("reset") << 2 << "Picture4"
                               << "文字：" << false << false;
        QTest::newRow("radio") << 3 << "Picture6"
                               << "" << false << true;
        QTest::newRow("password") << 4 << "Picture6"
                                  << "" << false << false;
        QTest::newRow("pull-down") << 5 << "Picture3"
                                   << "" << false << false;
        QTest::newRow("text") << 6 << "Picture4"
                              << "初期文字：" << true << false;
        QTest::newRow("text area") << 7 << "Picture7"
                                   << "" << false << false;
        QTest::newRow("check box") << 8 << "Picture6"
                                   << "" << false << true;
    }

    void kindsLayOutTheSubPanels()
    {
        QFETCH(int, kind);
        QFETCH(QString, panel);
        QFETCH(QString, valueCaption);
        QFETCH(bool, sizeRows);
        QFETCH(bool, check);

        // From the text field, so that the size rows have been shown before.
        chooseKind(6);
        chooseKind(kind);
        // Exactly one of the four sub-panels is visible for each kind.
        for (const char *name : {"Picture4", "Picture3", "Picture7", "Picture6"})
            QCOMPARE(in<QWidget>(formFrame(), name)->isVisible(), panel == name);
        if (panel == "Picture4") {
            QCOMPARE(labelText(formFrame(), "Label1(76)"), valueCaption);
            for (const char *name :
                 {"Label1(77)", "Label1(78)", "Label31", "Label32", "HScroll1", "HScroll2"})
                QCOMPARE(in<QWidget>(formFrame(), name)->isVisible(), sizeRows);
        }
        if (panel == "Picture6")
            QCOMPARE(in<QWidget>(formFrame(), "Check1")->isVisible(), check);
    }

    // "追加" keeps the typed address in sMailText and shows a placeholder
    // that cannot be edited; "新規ﾌｫ-ﾑ" brings the address back.
    void modeSwitchKeepsTheAddress()
    {
        auto *text6 = in<QLineEdit>(formFrame(), "Text6");
        auto *command38 = in<QPushButton>(formFrame(), "Command38");
        auto *caption = in<QLabel>(formFrame(), "Label1(61)");
        // In new-form mode the address becomes the form's mailto action.
        text6->setText(QStringLiteral("info@example.jp"));
        QCOMPARE(formText(), QStringLiteral("<form action=\"mailto:info@example.jp\" "
                                            "method=\"post\">\r\n<input type=\"button\" "
                                            "value=\"\">\r\n</form>"));

        // Taken while the field is editable, to show later that read-only changes the base colour
        // and that switching back restores it.
        const QColor editableBase = text6->palette().color(QPalette::Base);
        chooseMode("Option2");
        // Option2 switches Command38's caption to F>, puts a placeholder in Text6 and keeps the
        // typed address in sMailText.
        QCOMPARE(command38->text(), QStringLiteral("F>"));
        QCOMPARE(text6->text(), QStringLiteral("指定できません"));
        QVERIFY(text6->isReadOnly());
        QVERIFY(!caption->isEnabled());
        // It looks read-only and Tab passes it by.
        QCOMPARE(text6->palette().color(QPalette::Base),
                 text6->palette().color(QPalette::Disabled, QPalette::Base));
        QVERIFY(text6->palette().color(QPalette::Base) != editableBase);
        QVERIFY(!(text6->focusPolicy() & Qt::TabFocus));
        QCOMPARE(form->module1().sMailText, QStringLiteral("info@example.jp"));
        // In add mode only the element is written, without the form wrapper.
        QCOMPARE(formText(), QStringLiteral("<input type=\"button\" value=\"\">"));

        // Choosing the chosen mode again changes nothing.
        chooseMode("Option2");
        QCOMPARE(form->module1().sMailText, QStringLiteral("info@example.jp"));

        chooseMode("Option1");
        QCOMPARE(command38->text(), QStringLiteral("B"));
        QCOMPARE(text6->text(), QStringLiteral("info@example.jp"));
        QVERIFY(!text6->isReadOnly());
        QVERIFY(caption->isEnabled());
        QCOMPARE(text6->palette().color(QPalette::Base), editableBase);
        QVERIFY(text6->focusPolicy() & Qt::TabFocus);

        // Clicked again, the mode runs its Click but keeps the address
        // being typed.
        text6->setText(QStringLiteral("typing@example.jp"));
        // The caption is set to x, so its return to B shows the second click on Option1 did run.
        command38->setText(QStringLiteral("x"));
        chooseMode("Option1");
        QCOMPARE(command38->text(), QStringLiteral("B"));
        // Text6 still keeps what is being typed rather than the stored address.
        QCOMPARE(text6->text(), QStringLiteral("typing@example.jp"));

        // An address changed in between is the one kept next time.
        text6->setText(QStringLiteral("new@example.jp"));
        chooseMode("Option2");
        chooseMode("Option1");
        QCOMPARE(text6->text(), QStringLiteral("new@example.jp"));
    }

    // Elements through the controls: the caret lands at the end of the
    // element's line in a new form, before "</textarea>" in a text area.
    void elementsThroughTheControls()
    {
        const QString mailForm = QStringLiteral("<form action=\"mailto:\" method=\"post\">");

        text->setSelection(1, 3);
        click(formFrame(), "Command38");
        const QString button = mailForm + "<input type=\"button\" value=\"\">\r\n</form>";
        QCOMPARE(text->wholeText(), "x" + button + "x");
        // The caret ends before "\r\n</form>", the 9 characters after the element.
        QCOMPARE(text->caret(), 1 + button.size() - 9);
        QVERIFY(text->hasFocus());

        // Kind 7 is the text area; Combo9 index 1 is percent, which limits HScroll3 to 100 and
        // adds % to rows and cols.
        chooseKind(7);
        in<QScrollBar>(formFrame(), "HScroll3")->setValue(40);
        in<QScrollBar>(formFrame(), "HScroll4")->setValue(20);
        chooseItem(*in<QComboBox>(formFrame(), "Combo9"), 1);
        QCOMPARE(labelText(formFrame(), "Label36"), QStringLiteral("40"));
        QCOMPARE(in<QScrollBar>(formFrame(), "HScroll3")->maximum(), 100);
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(formFrame(), "Command38");
        const QString area =
            mailForm + "\r\n<textarea rows=\"40%\" cols=\"20%\">abc</textarea>\r\n</form>";
        QCOMPARE(text->wholeText(), "x" + area + "x");
        // The selected abc becomes the text area's content, and the caret lands before
        // </textarea>.
        QCOMPARE(text->caret(), 1 + area.indexOf("</textarea>"));

        chooseMode("Option2");
        in<QScrollBar>(formFrame(), "HScroll3")->setValue(0);
        in<QScrollBar>(formFrame(), "HScroll4")->setValue(0);
        // Zero rows and cols drop both attributes; caret 10 is the length of <textarea>, so it
        // sits before </textarea>.
        QCOMPARE(formText(), QStringLiteral("<textarea></textarea>"));
        QCOMPARE(text->caret(), 10);

        chooseKind(6);
        in<QLineEdit>(formFrame(), "Text3")->setText(QStringLiteral("お名前"));
        in<QScrollBar>(formFrame(), "HScroll1")->setValue(30);
        in<QScrollBar>(formFrame(), "HScroll2")->setValue(0);
        // maxlength stays in the tag even at 0, unlike the table attributes, which are dropped at
        // 0.
        QCOMPARE(
            formText(),
            QStringLiteral("<input type=\"text\" size=\"30\" maxlength=\"0\" value=\"お名前\">"));

        chooseKind(3);
        in<QCheckBox>(formFrame(), "Check1")->setChecked(true);
        // Check1 adds the checked attribute to a radio button.
        QCOMPARE(formText(), QStringLiteral("<input type=\"radio\" checked>"));

        chooseKind(5);
        in<QScrollBar>(formFrame(), "VScroll2")->setValue(2);
        // VScroll2 at 2 writes two option lines.
        QCOMPARE(formText(),
                 QStringLiteral("<select>\r\n  <option value=\"\">\r\n  <option value=\"\">\r\n"
                                "</select>"));

        // Nothing chosen: nothing inserted.
        chooseKind(-1);
        QCOMPARE(formText(), QString());
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around each.
QTEST_MAIN(TestSecondTab)
#include "tst_secondtab.moc"
