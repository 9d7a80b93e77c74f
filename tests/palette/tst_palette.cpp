/*
 * Tests for the colour palette, Form2, as the main window Form1 requests it and Module1 records
 * the results. init builds a fresh Form1 on scripted services for every test, so history and
 * counters start anew, and cleanup destroys it. A modal request is answered by a callback given to
 * onNextModal before the click that opens the dialog, because the click only returns once the
 * dialog closes. A modeless request leaves the palette showing, and the test presses its OK
 * itself. Results are read from Module1's fields, the palette's labels, sliders and swatches
 * (Picture), and its counter Kaunta.
 */
#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Controls.h"
#include "platform/scripted/ScriptedServices.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <memory>

// The palette and its requests, driven through the main window's buttons.
class TestPalette : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<Form1> form;
    TextBox *text = nullptr;

    Module1 &m() { return form->module1(); }
    Form2 &palette() { return form->palette->form2(); }
    QPushButton *ok() { return palette().Command1; }

    // Mixes a colour in the open palette by its sliders.
    void mix(int red, int green, int blue)
    {
        palette().sldRed->setValue(red);
        palette().sldGreen->setValue(green);
        palette().sldBlue->setValue(blue);
    }

    // One OK of the palette for a request that no row serves.
    void takeColor(int red, int green, int blue)
    {
        // A request of −1 makes OK only record the colour in the history.
        m().nRequest = -1;
        palette().show();
        mix(red, green, blue);
        QTest::mouseClick(ok(), Qt::LeftButton);
    }

private slots:
    void init()
    {
        // Keeps QStandardPaths in its test locations, away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        form = std::make_unique<Form1>(ScriptedServices().services());
        form->show();
        text = form->Text1;
        // "<body " plus ">" is 7 units, so offsets 7..9 are "abc".
        text->setWholeText(QStringLiteral("<body >abc"));
    }

    void cleanup() { form.reset(); }

    // Select abc, ask for the font colour, move red to 255 and press OK.
    void fontColorOfTheTypicalEvent()
    {
        text->setSelection(7, 3);
        QString caption;
        // Registered before the click, since the click blocks until the modal palette closes.
        onNextModal([&](QDialog &dialog) {
            caption = dialog.windowTitle();
            mix(255, 0, 0);
            QTest::mouseClick(ok(), Qt::LeftButton);
        });
        click(*form, "Command2");

        QCOMPARE(caption, QStringLiteral("フォントカラ－"));
        QCOMPARE(m().nRequest, 50);
        QVERIFY(m().bFontColor);
        QCOMPARE(m().sHexColor, QStringLiteral("FF0000"));
        QCOMPARE(palette().Label9->text(), QStringLiteral("#FF0000"));
        QCOMPARE(palette().Label4->text(), QStringLiteral("255"));
        QCOMPARE(text->wholeText(), QStringLiteral("<body ><font color=\"#FF0000\">abc</font>"));
        // The caret ends before "</font>", which is 7 units.
        QCOMPARE(text->caret(), text->textLength() - 7);
        QCOMPARE(text->selLength(), 0);
        QVERIFY(m().bModified);
        QCOMPARE(backColor(*palette().Picture[0]), QColor(255, 0, 0));
        // The first swatch's three history cells hold red, green and blue.
        QCOMPARE((std::array{m().ColorHistory[0], m().ColorHistory[1], m().ColorHistory[2]}),
                 (std::array{255, 0, 0}));
        QCOMPARE(palette().Kaunta, 1);
        QVERIFY(!palette().isVisible());
    }

    void firstLoadIsBlackAndOkTakesBlack()
    {
        QCOMPARE(m().sHexColor, QStringLiteral("000000"));
        QCOMPARE(backColor(*palette().Label8), QColor(Qt::black));
        QCOMPARE(palette().Label9->text(), QString());
        for (QLabel *label : {palette().Label4, palette().Label5, palette().Label6})
            QCOMPARE(label->text(), QStringLiteral("0"));
        QCOMPARE(palette().Kaunta, 0);

        takeColor(0, 0, 0);
        QCOMPARE(backColor(*palette().Picture[0]), QColor(Qt::black));
        QCOMPARE(m().ColorHistory[0], 0);
        // Cells of swatches not yet filled hold 255.
        QCOMPARE(m().ColorHistory[3], 255);
    }

    void hexDigitsKeepLeadingZeros()
    {
        palette().show();
        mix(0, 15, 16);
        // Each channel is written as two hex digits: 15 becomes "0F", 16 becomes "10".
        QCOMPARE(m().sHexColor, QStringLiteral("000F10"));
        QCOMPARE(palette().Label9->text(), QStringLiteral("#000F10"));
        QCOMPARE((QStringList{palette().Label4->text(), palette().Label5->text(),
                              palette().Label6->text()}),
                 (QStringList{"0", "15", "16"}));
        QCOMPARE(backColor(*palette().Label8), QColor(0, 15, 16));
    }

    void nineteenthAndTwentiethOkWrapTheHistory()
    {
        // 18 OKs fill Picture[0..17], and Kaunta wraps to 0.
        for (int n = 1; n <= 18; ++n)
            takeColor(n, 0, 0);
        QCOMPARE(palette().Kaunta, 0);
        QCOMPARE(backColor(*palette().Picture[17]), QColor(18, 0, 0));

        takeColor(0, 19, 0);
        // The nineteenth OK overwrites the first swatch; the second still holds the second colour
        // taken.
        QCOMPARE(backColor(*palette().Picture[0]), QColor(0, 19, 0));
        QCOMPARE((std::array{m().ColorHistory[0], m().ColorHistory[1], m().ColorHistory[2]}),
                 (std::array{0, 19, 0}));
        QCOMPARE(backColor(*palette().Picture[1]), QColor(2, 0, 0));
        QCOMPARE(palette().Kaunta, 1);

        takeColor(0, 0, 20);
        QCOMPARE(backColor(*palette().Picture[1]), QColor(0, 0, 20));
        QCOMPARE((std::array{m().ColorHistory[3], m().ColorHistory[4], m().ColorHistory[5]}),
                 (std::array{0, 0, 20}));
        QCOMPARE(palette().Kaunta, 2);
        // Cell 54 lies past the 54 cells of the 18 swatches, 3 each, and stays 255.
        QCOMPARE(m().ColorHistory[54], 255);
    }

    void swatchClickMakesItsColourCurrent()
    {
        takeColor(10, 20, 30);
        palette().show();
        mix(1, 2, 3);
        QTest::mouseClick(palette().Picture[0], Qt::LeftButton);
        // 10, 20, 30 in hex are 0A, 14, 1E.
        QCOMPARE(m().sHexColor, QStringLiteral("0A141E"));
        QCOMPARE(palette().sldGreen->value(), 20);
        QCOMPARE(palette().Label6->text(), QStringLiteral("30"));

        // A swatch never filled holds 255 in its cells: white.
        QTest::mouseClick(palette().Picture[4], Qt::LeftButton);
        QCOMPARE(m().sHexColor, QStringLiteral("FFFFFF"));
        QCOMPARE(palette().Label9->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(backColor(*palette().Label8), QColor(Qt::white));
        QCOMPARE(palette().sldRed->value(), 255);

        // Taking it again records it once more in the next swatch.
        QTest::mouseClick(ok(), Qt::LeftButton);
        QCOMPARE(backColor(*palette().Picture[1]), QColor(Qt::white));
        QCOMPARE(palette().Kaunta, 2);
    }

    void cancelRecordsNothingButKeepsTheColour()
    {
        onNextModal([&](QDialog &) {
            mix(0, 128, 0);
            // The palette's Command2 is its Cancel.
            QTest::mouseClick(palette().Command2, Qt::LeftButton);
        });
        click(*form, "Command2");
        QCOMPARE(text->wholeText(), QStringLiteral("<body >abc"));
        QCOMPARE(palette().Kaunta, 0);
        // Nothing was recorded, so the first cell keeps its unfilled 255.
        QCOMPARE(m().ColorHistory[0], 255);
        QVERIFY(!palette().isVisible());

        QColor shown;
        onNextModal([&](QDialog &) {
            shown = backColor(*palette().Label8);
            QTest::keyClick(&palette(), Qt::Key_Escape);
        });
        click(*form, "Command2");
        // Although cancelled, the mixed colour is shown again when the palette next opens.
        QCOMPARE(shown, QColor(0, 128, 0));
        QCOMPARE(m().sHexColor, QStringLiteral("008000"));
    }

    // The background colour leaves the palette open without modality; the
    // attribute goes to wherever the caret is when OK is pressed.
    void backgroundColorIsModeless()
    {
        // Item 0 of Combo5 asks for the body's bgcolor.
        control<QComboBox>(*form, "Combo5")->setCurrentIndex(0);
        click(*form, "Command19");
        QVERIFY(palette().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(palette().windowTitle(), QStringLiteral("バックグラウンドカラー"));
        QCOMPARE(m().nRequest, 50);
        QVERIFY(!m().bFontColor);

        text->setCaret(6);
        mix(0, 0, 255);
        QTest::mouseClick(ok(), Qt::LeftButton);
        QCOMPARE(text->wholeText(), QStringLiteral("<body bgcolor=\"#0000FF\">abc"));
        // Offset 6 is just before ">", so bgcolor="#0000FF" (17 units) goes in there and the caret
        // follows it, at 6 + 17 = 23.
        QCOMPARE(text->caret(), 23);
        QVERIFY(!palette().isVisible());
    }

    // A second request while the palette is open without modality brings it
    // forward with the new caption; its OK serves the newest request.
    void secondRequestWhileOpen()
    {
        click(*form, "Command19");
        QVERIFY(palette().isVisible());

        text->setSelection(7, 3);
        // With the palette already open modeless, this modal request returns at once instead of
        // blocking.
        click(*form, "Command2"); // a modal request returns at once
        QVERIFY(palette().isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(palette().windowTitle(), QStringLiteral("フォントカラ－"));

        mix(0, 255, 0);
        QTest::mouseClick(ok(), Qt::LeftButton);
        QCOMPARE(text->wholeText(), QStringLiteral("<body ><font color=\"#00FF00\">abc</font>"));
        QVERIFY(!palette().isVisible());

        // Afterwards a modal request is modal again.
        bool modal = false;
        onNextModal([&](QDialog &dialog) {
            // Either flag counts as proof of modality.
            modal = dialog.isModal() || QApplication::activeModalWidget() == &dialog;
            dialog.reject();
        });
        click(*form, "Command2");
        QVERIFY(modal);
    }

    // Body colours by the item of Combo5: the caption, the request left in
    // Module1 and the attribute inserted in place of the selection.
    void bodyColors_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("nRequest");
        QTest::addColumn<QString>("inserted");

        QTest::newRow("text") << 1 << "標準テキストカラ－ " << 55 << "text=\"#123456\"";
        QTest::newRow("link") << 2 << "リンクカラ－" << 6 << "link=\"#123456\"";
        QTest::newRow("vlink") << 3 << "キャッシュ済みリンクカラ－" << 6 << "vlink=\"#123456\"";
        QTest::newRow("alink") << 4 << "アクティブリンクカラ－" << 6 << "alink=\"#123456\"";
    }

    void bodyColors()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(int, nRequest);
        QFETCH(QString, inserted);

        control<QComboBox>(*form, "Combo5")->setCurrentIndex(item);
        text->setSelection(7, 3);
        QString shownCaption;
        onNextModal([&](QDialog &dialog) {
            shownCaption = dialog.windowTitle();
            mix(0x12, 0x34, 0x56);
            QTest::mouseClick(ok(), Qt::LeftButton);
        });
        click(*form, "Command19");
        QCOMPARE(shownCaption, caption);
        QCOMPARE(m().nRequest, nRequest);
        // The selected "abc" is replaced by the attribute, and the caret goes to its end.
        QCOMPARE(text->wholeText(), "<body >" + inserted);
        QCOMPARE(text->caret(), text->textLength());
    }

    // The colour-label rows: only OK stores the result and paints the label;
    // Cancel leaves both as they were. A panel not yet built has no label and
    // still gets its result string.
    void colorLabelsChangeOnlyOnOk()
    {
        auto *label51 = control<QLabel>(*form->Frame1[4], "Label51");

        onNextModal([&](QDialog &) {
            mix(1, 2, 3);
            QTest::mouseClick(palette().Command2, Qt::LeftButton);
        });
        form->palette->request(ColorRequests::CellColor);
        // After Cancel the label keeps its "NOTHING" text and white background, and no result
        // string is stored.
        QCOMPARE(label51->text(), QStringLiteral("NOTHING"));
        QCOMPARE(backColor(*label51), QColor(Qt::white));
        QCOMPARE(m().sCellColor, QString());

        // The sliders still hold 1, 2, 3 from the cancelled request, so OK takes that colour.
        onNextModal([&](QDialog &) { QTest::mouseClick(ok(), Qt::LeftButton); });
        form->palette->request(ColorRequests::CellColor);
        QCOMPARE(label51->text(), QString());
        QCOMPARE(backColor(*label51), QColor(1, 2, 3));
        QCOMPARE(m().sCellColor, QStringLiteral("#010203"));

        onNextModal([&](QDialog &) { QTest::mouseClick(ok(), Qt::LeftButton); });
        form->palette->request(ColorRequests::StyleBackColor);
        QCOMPARE(m().sStyleBackColor, QStringLiteral("#010203"));
        // Another row's request stores its own string and leaves the cell colour as it was.
        QCOMPARE(m().sCellColor, QStringLiteral("#010203"));
    }

    // The marquee background is asked for without modality; its label stays
    // untouched until OK.
    void marqueeBackgroundIsModeless()
    {
        auto *label91 = control<QLabel>(*form->Frame1[6], "Label91");
        form->palette->request(ColorRequests::MarqueeBackColor);
        QVERIFY(palette().isVisible());
        QCOMPARE(label91->text(), QStringLiteral("NOTHING"));
        mix(255, 255, 0);
        QTest::mouseClick(ok(), Qt::LeftButton);
        // The marquee result is stored with its quotes.
        QCOMPARE(m().sMarqueeBgColor, QStringLiteral("\"#FFFF00\""));
        QCOMPARE(label91->text(), QString());
        QCOMPARE(backColor(*label91), QColor(255, 255, 0));
    }

    // A code that no row serves: the colour is recorded and nothing else
    // happens.
    // A click on the hexadecimal value takes the keyboard; "#RRGGBB" or
    // "RRGGBB" typed sets the colour, a short entry puts the value back.
    void typedHexadecimalColour()
    {
        palette().show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette()));
        mix(1, 2, 3);
        QLabel *hex = palette().Label9;
        QTest::mouseClick(hex, Qt::LeftButton);
        // A click on the hex label gives it the keyboard focus.
        QCOMPARE(QApplication::focusWidget(), hex);
        QTest::keyClicks(hex, QStringLiteral("#80ff0"));
        // Until six digits are typed the label only shows the entry, uppercased, and the colour is
        // unchanged.
        QCOMPARE(hex->text(), QStringLiteral("#80FF0"));
        QTest::keyClicks(hex, QStringLiteral("0"));
        QCOMPARE(palette().currentColor(), QColor(128, 255, 0));
        QCOMPARE(m().sHexColor, QStringLiteral("80FF00"));
        QCOMPARE(palette().Label4->text(), QStringLiteral("128"));

        QTest::keyClicks(hex, QStringLiteral("0A0"));
        // "0A0" is too short; Return restores the current value and leaves the palette open.
        QTest::keyClick(hex, Qt::Key_Return);
        QCOMPARE(hex->text(), QStringLiteral("#80FF00"));
        QVERIFY(palette().isVisible());
        // Six digits without '#' are taken too.
        QTest::keyClicks(hex, QStringLiteral("0a0b0c"));
        QCOMPARE(palette().currentColor(), QColor(10, 11, 12));

        // '#' typed on a slider begins a colour too; digits on a slider
        // set its number.
        QTest::mouseClick(palette().Label5, Qt::LeftButton);
        // A click on the green number gives the focus to the green slider.
        QCOMPARE(QApplication::focusWidget(), palette().sldGreen);
        QTest::keyClicks(palette().sldGreen, QStringLiteral("200"));
        QCOMPARE(palette().currentColor(), QColor(10, 200, 12));
        QTest::keyClick(palette().sldGreen, Qt::Key_Return);
        // Return ends the slider's number; a '#' then moves the focus to the hex label.
        QTest::keyClicks(palette().sldGreen, QStringLiteral("#"));
        QCOMPARE(QApplication::focusWidget(), hex);
        QTest::keyClicks(hex, QStringLiteral("FFFFFF"));
        QCOMPARE(palette().currentColor(), QColor(255, 255, 255));
    }

    void pastedHexadecimalColour_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QColor>("colour"); // from 1, 2, 3

        QTest::newRow("#RRGGBB") << "#0A0b0C" << QColor(10, 11, 12);
        QTest::newRow("RRGGBB with blanks") << " ff8000\n" << QColor(255, 128, 0);
        // Only "#RRGGBB" or "RRGGBB", with blanks around allowed, changes the colour; names, three
        // digits or seven digits leave 1, 2, 3.
        QTest::newRow("a name") << "red" << QColor(1, 2, 3);
        QTest::newRow("#RGB") << "#fff" << QColor(1, 2, 3);
        QTest::newRow("longer") << "#0A0B0C0" << QColor(1, 2, 3);
    }

    void pastedHexadecimalColour()
    {
        QFETCH(QString, clipboard);
        QFETCH(QColor, colour);
        palette().show();
        palette().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&palette()));
        mix(1, 2, 3);
        QApplication::clipboard()->setText(clipboard);
        palette().sldBlue->setFocus();
        // The paste goes to a slider, not to the hex label.
        QTest::keySequence(palette().sldBlue, QKeySequence::Paste);
        QCOMPARE(palette().currentColor(), colour);
    }

    void unmatchedRequestOnlyRecords()
    {
        // Shown directly rather than through a request, with 55 and bFontColor false: OK inserts
        // nothing, only records the colour and hides the palette.
        m().nRequest = 55;
        m().bFontColor = false;
        palette().show();
        mix(9, 9, 9);
        QTest::mouseClick(ok(), Qt::LeftButton);
        QCOMPARE(text->wholeText(), QStringLiteral("<body >abc"));
        QCOMPARE(m().ColorHistory[0], 9);
        QVERIFY(!palette().isVisible());
    }
};

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
