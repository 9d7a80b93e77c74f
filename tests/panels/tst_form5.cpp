/*
 * Tests one dialog that Form1 opens two ways, checked only through its named controls and the text
 * it writes. Command11 shows the palette modally and then the rule dialog. Command14 asks the
 * scripted file dialog for a path and then shows the picture dialog. Steps are queued with
 * onNextModal before the click that opens each modal window, and the results are read after the
 * click returns. Look captures what the dialog shows so that one QCOMPARE against kFreshRule or
 * kFreshPicture checks every control, and toString prints that snapshot when a comparison fails.
 * init gives each test its own ScriptedServices, a new Form1 and the text "abc".
 */
#include "../ModalDialogs.h"
#include "../UserChoice.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Form5Host.h"
#include "platform/scripted/ScriptedServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace
{

using Steps = std::function<void(QDialog &)>;

// Looks up a scroll bar by object name. look() reads VScroll1 as the width and VScroll2 as the
// height, and the tests follow the same pairing.
QScrollBar *bar(QDialog &dialog, const char *name)
{
    return control<QScrollBar>(dialog, name);
}

// What the dialog shows: caption, bounds, values and labels, the unit, the
// option buttons, the visible extras and the arrow step.
struct Look {
    QString caption;
    int widthMax, heightMax, width, height;
    QString widthLabel, heightLabel;
    int unit;
    bool left, centreShown, noshadeShown, asItIsShown;
    int arrowStep;

    // The defaulted comparison checks every field, so one changed bound, label or visibility fails
    // the whole snapshot.
    bool operator==(const Look &) const = default;
};

// The values are listed in the order of Look's fields because aggregate initialisation assigns
// them by position, and many neighbours share int or bool types. Visibility uses isVisibleTo(&d),
// so it reflects the dialog's own show and hide calls on its children.
Look look(QDialog &d)
{
    return {d.windowTitle(),
            bar(d, "VScroll1")->maximum(),
            bar(d, "VScroll2")->maximum(),
            bar(d, "VScroll1")->value(),
            bar(d, "VScroll2")->value(),
            control<QLabel>(d, "Label4")->text(),
            control<QLabel>(d, "Label3")->text(),
            control<QComboBox>(d, "Combo1")->currentIndex(),
            control<QRadioButton>(d, "Option1")->isChecked(),
            control<QRadioButton>(d, "Option3")->isVisibleTo(&d),
            control<QCheckBox>(d, "Check1")->isVisibleTo(&d),
            control<QPushButton>(d, "Command3")->isVisibleTo(&d),
            bar(d, "VScroll1")->singleStep()};
}

// QCOMPARE finds this overload for Look and prints its text on a mismatch. The two-string arg call
// fills %6 and %7 at once. QTest::toString returns a new[] string that QtTest frees after
// printing.
char *toString(const Look &l)
{
    return QTest::toString(QStringLiteral("%1 max %2/%3 values %4/%5 labels %6/%7 unit %8 "
                                          "left %9 centre %10 noshade %11 asItIs %12 step %13")
                               .arg(l.caption)
                               .arg(l.widthMax)
                               .arg(l.heightMax)
                               .arg(l.width)
                               .arg(l.height)
                               .arg(l.widthLabel, l.heightLabel)
                               .arg(l.unit)
                               .arg(l.left)
                               .arg(l.centreShown)
                               .arg(l.noshadeShown)
                               .arg(l.asItIsShown)
                               .arg(l.arrowStep));
}

// Rule start state: width bound 1000, height bound 200, both values 10, unit item 0 and left
// alignment. The centre option and the noshade check are shown, the as-it-is button is hidden, and
// the arrow step is 1. The picture state below differs in its caption and in a height bound of
// 1000. It also hides centre and noshade, shows the as-it-is button and uses an arrow step of 10.
const Look kFreshRule{"罫線の設定", 1000, 200, 10, 10, "10", "10", 0, true, true, true, false, 1};
const Look kFreshPicture{"ﾋﾟｸﾁｬ-の設定", 1000,  1000,  10,   10, "10", "10", 0,
                         true,           false, false, true, 10};

// The colour attribute, with its leading space, that a rule gains after the palette's OK with red
// at 255. The tests also expect it in sRuleColor.
const QString kRed = QStringLiteral(" color=\"#FF0000\"");

} // namespace

// The rule and picture dialog through its openers: the rule button with the
// palette in front of it, and the picture button with the file dialog.
class TestForm5 : public QObject
{
    Q_OBJECT
private:
    // Reassigned in each init, so queued answers and the recorded file-dialog shows never carry
    // over from one test to the next.
    ScriptedServices services;
    // Held by a unique_ptr so that cleanup can destroy the window after every test.
    std::unique_ptr<Form1> form;
    // Points at the form's Text1 and is not owned. It is left dangling from cleanup until the next
    // init sets it again.
    TextBox *text = nullptr;

    Module1 &m() { return form->module1(); }
    Form2 &palette() { return form->palette->form2(); }

    // Command11, red in the palette, OK, then steps in the rule dialog.
    void openRule(Steps inDialog)
    {
        onNextModal([this, inDialog](QDialog &) {
            palette().sldRed->setValue(255);
            onNextModal(inDialog);
            QTest::mouseClick(palette().Command1, Qt::LeftButton);
        });
        click(*form, "Command11");
    }

    // Command14, the file chosen, then steps in the picture dialog.
    void openPicture(const QString &file, Steps inDialog)
    {
        services.commonDialog->answerPath(file);
        onNextModal(inDialog);
        click(*form, "Command14");
    }

private slots:
    void init()
    {
        // Sends QStandardPaths to test locations, so anything the form stores lands outside the
        // user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        services = ScriptedServices();
        form = std::make_unique<Form1>(services.services());
        form->show();
        text = form->Text1;
        // Rows below expect results built on "abc", with positions 0 to 3.
        text->setWholeText(QStringLiteral("abc"));
    }

    void cleanup() { form.reset(); }

    // Settings made through the controls, and the rule or picture OK builds.
    void okBuildsFromTheControls_data()
    {
        QTest::addColumn<bool>("rule");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<Steps>("settings");
        QTest::addColumn<QString>("result");

        // Steps shared by rule and picture rows. With unit item 1, the picture row writes its
        // untouched height 10 as "10%" as well. A height of 0 leaves the rule's size out. A width
        // of 0 leaves the picture's width out. One arrow step on the height adds the picture's
        // step of 10, so 10 becomes 20.
        const Steps none = [](QDialog &) {};
        const Steps rightPercentNoshade = [](QDialog &d) {
            chooseItem(*control<QComboBox>(d, "Combo1"), 1);
            bar(d, "VScroll1")->setValue(50);
            control<QRadioButton>(d, "Option2")->setChecked(true);
            control<QCheckBox>(d, "Check1")->setChecked(true);
        };
        const Steps centreNoSize = [](QDialog &d) {
            control<QRadioButton>(d, "Option3")->setChecked(true);
            bar(d, "VScroll2")->setValue(0);
        };
        const Steps rightNoWidthArrowUp = [](QDialog &d) {
            control<QRadioButton>(d, "Option2")->setChecked(true);
            bar(d, "VScroll1")->setValue(0);
            bar(d, "VScroll2")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        };

        QTest::newRow("rule at once")
            << true << false << none
            << "abc<hr align=\"left\" width=\"10\" size=\"10\"" + kRed + ">";
        // A selection does not change the rule: it is still inserted after "abc". The picture rows
        // below instead replace the selected "abc".
        QTest::newRow("rule after a selection")
            << true << true << none
            << "abc<hr align=\"left\" width=\"10\" size=\"10\"" + kRed + ">";
        QTest::newRow("rule right % noshade")
            << true << false << rightPercentNoshade
            << "abc<hr align=\"right\" width=\"50%\" size=\"10\"" + kRed + " noshade>";
        QTest::newRow("rule centre no size")
            << true << false << centreNoSize << "abc<hr align=\"center\" width=\"10\"" + kRed + ">";
        QTest::newRow("picture at once")
            << false << false << none
            << "abc<img src=\"/pics/a b.gif\" align=\"left\" height=\"10\" width=\"10\">";
        QTest::newRow("picture replaces a selection")
            << false << true << none
            << "<img src=\"/pics/a b.gif\" align=\"left\" height=\"10\" width=\"10\">";
        QTest::newRow("picture right %")
            << false << false << rightPercentNoshade
            << "abc<img src=\"/pics/a b.gif\" align=\"right\" height=\"10%\" width=\"50%\">";
        QTest::newRow("picture arrow step 10")
            << false << false << rightNoWidthArrowUp
            << "abc<img src=\"/pics/a b.gif\" align=\"right\" height=\"20\">";
    }

    void okBuildsFromTheControls()
    {
        QFETCH(bool, rule);
        QFETCH(bool, selected);
        QFETCH(Steps, settings);
        QFETCH(QString, result);

        // Selecting 0 to 3 covers all of "abc", and caret 3 is its end. After OK the caret is
        // expected at the text's end either way.
        if (selected)
            text->setSelection(0, 3);
        else
            text->setCaret(3);
        // Capturing by reference is enough because the steps run inside openRule or openPicture,
        // before this test function goes on. Command1(0) is the accepting button, and Command1(1)
        // is used for cancel elsewhere.
        const Steps steps = [&](QDialog &d) {
            settings(d);
            QTest::mouseClick(control<QPushButton>(d, "Command1(0)"), Qt::LeftButton);
        };
        if (rule)
            openRule(steps);
        else
            openPicture(QStringLiteral("/pics/a b.gif"), steps);

        QCOMPARE(text->wholeText(), result);
        QCOMPARE(text->caret(), text->textLength());
        // After OK the dialog is unloaded and the palette is hidden, whichever opener was used.
        QVERIFY(!form->form5->isLoaded());
        QVERIFY(!palette().isVisible());
    }

    // The palette stays open under the rule dialog and hides after it.
    void ruleChainShowsThePaletteUntilTheRuleDialogCloses()
    {
        bool paletteShown = false;
        Look seen;
        openRule([&](QDialog &d) {
            // Read inside the dialog step, because once the rule dialog closes the palette is
            // hidden again.
            paletteShown = palette().isVisible();
            seen = look(d);
            QTest::mouseClick(control<QPushButton>(d, "Command1(0)"), Qt::LeftButton);
        });
        QVERIFY(paletteShown);
        QCOMPARE(seen, kFreshRule);
        QCOMPARE(m().sRuleColor, kRed);
        QVERIFY(!palette().isVisible());
    }

    void cancelInThePaletteShowsNoRuleDialog()
    {
        // Only one handler is queued: pressing the palette's Command2 must end the chain, so no
        // rule dialog appears, nothing is inserted and no colour is stored. Kaunta stays 0 here,
        // while one palette OK leaves it at 1 in the next test.
        onNextModal([this](QDialog &) {
            palette().sldRed->setValue(255);
            QTest::mouseClick(palette().Command2, Qt::LeftButton);
        });
        click(*form, "Command11");
        QCOMPARE(m().nRequest, 0);
        QVERIFY(!form->form5->isLoaded());
        QCOMPARE(m().sRuleColor, QString());
        QCOMPARE(text->wholeText(), QStringLiteral("abc"));
        QCOMPARE(palette().Kaunta, 0);
    }

    void cancelInTheRuleDialogKeepsTheColour()
    {
        openRule([](QDialog &d) {
            QTest::mouseClick(control<QPushButton>(d, "Command1(1)"), Qt::LeftButton);
        });
        QCOMPARE(text->wholeText(), QStringLiteral("abc"));
        // The colour was stored by the palette's OK before the rule dialog opened, so cancelling
        // the rule dialog keeps it.
        QCOMPARE(m().sRuleColor, kRed);
        QCOMPARE(palette().Kaunta, 1);
        QVERIFY(!form->form5->isLoaded());

        // Esc cancels as well.
        openRule([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); });
        QCOMPARE(text->wholeText(), QStringLiteral("abc"));
        QVERIFY(!form->form5->isLoaded());
    }

    void cancelledFileDialogEndsThePictureButton()
    {
        // Set beforehand so that the cancelled dialog can be seen to leave the earlier pick
        // untouched. nRequest is still set to 1 even though no dialog follows.
        m().sPickedFile = QStringLiteral("/old.gif");
        services.commonDialog->answerCancel();
        click(*form, "Command14");
        QCOMPARE(m().nRequest, 1);
        QCOMPARE(m().sPickedFile, QStringLiteral("/old.gif"));
        QVERIFY(!form->form5->isLoaded());
        QCOMPARE(text->wholeText(), QStringLiteral("abc"));

        // The recorded show holds the properties the form gave the file dialog. The filter is a
        // run of description|pattern pairs ending in a separator. CancelError is set so that a
        // cancel is reported, and no start folder is given.
        const auto &shown = services.commonDialog->shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾋﾟｸﾁｬ-の指定"));
        QCOMPARE(shown.Filter,
                 QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|"
                                "BMPファイル(*.bmp)|*.bmp|すべてのファイル(*.*)|*.*|"));
        QVERIFY(shown.CancelError);
        QCOMPARE(shown.InitDir, QString());
    }

    // Cancel unloads: the next opening starts from the first values.
    void cancelThenReopenStartsAfresh()
    {
        Look first;
        openPicture(QStringLiteral("/a.gif"), [&](QDialog &d) {
            // Taken before any change, so the snapshot is the picture dialog's first state. The
            // changes that follow are then dropped by Command1(1).
            first = look(d);
            chooseItem(*control<QComboBox>(d, "Combo1"), 1);
            bar(d, "VScroll2")->setValue(70);
            control<QRadioButton>(d, "Option2")->setChecked(true);
            QTest::mouseClick(control<QPushButton>(d, "Command1(1)"), Qt::LeftButton);
        });
        QCOMPARE(first, kFreshPicture);
        QVERIFY(!form->form5->isLoaded());

        Look again;
        openPicture(QStringLiteral("/a.gif"), [&](QDialog &d) {
            again = look(d);
            // reject() closes the dialog like its cancel button, and the second opening still
            // expects kFreshPicture.
            d.reject();
        });
        QCOMPARE(again, kFreshPicture);
    }

    void pictureOpensAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("file");
        // An invalid QSize means no image is written: a "notes" file then gets plain text, and any
        // other file is never created. A width of 1600 is shown as 1000, the width bar's bound.
        // Unreadable or missing files fall back to 10 by 10.
        QTest::addColumn<QSize>("drawn"); // written as a picture when valid
        QTest::addColumn<QSize>("shown");

        QTest::newRow("picture") << "a.png" << QSize(120, 45) << QSize(120, 45);
        QTest::newRow("beyond the bars") << "wide.gif" << QSize(1600, 3) << QSize(1000, 3);
        QTest::newRow("no picture") << "notes.gif" << QSize() << QSize(10, 10);
        QTest::newRow("no file") << "missing.png" << QSize() << QSize(10, 10);
    }

    // A picture Qt can read opens at its own size, in pixels; the dialog's
    // other settings and any other file keep the dialog's first values.
    void pictureOpensAtItsOwnSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, drawn);
        QFETCH(QSize, shown);
        // The directory and every file in it are removed when dir goes out of scope at the end of
        // the row.
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (drawn.isValid()) {
            QImage picture(drawn, QImage::Format_RGB32);
            picture.fill(Qt::red);
            // A .gif name is given PNG data, and its expected size still appears, so the size
            // comes from what the file holds and not from its suffix. A null format lets QImage
            // choose by suffix.
            QVERIFY(picture.save(path, file.endsWith(QLatin1String(".gif")) ? "PNG" : nullptr));
        } else if (file.startsWith(QLatin1String("notes"))) {
            QFile notes(path);
            QVERIFY(notes.open(QIODevice::WriteOnly));
            notes.write("not a picture\n");
        }
        // A saved page: the tag names the picture relative to it.
        m().sFileName = dir.filePath(QStringLiteral("index.html"));
        text->setWholeText(QString());

        Look opened;
        openPicture(path, [&](QDialog &d) {
            opened = look(d);
            QTest::mouseClick(control<QPushButton>(d, "Command1(0)"), Qt::LeftButton);
        });
        // Only the two values and their labels move away from the picture's start state. The tag
        // writes height before width.
        Look expected = kFreshPicture;
        expected.width = shown.width();
        expected.height = shown.height();
        expected.widthLabel = QString::number(shown.width());
        expected.heightLabel = QString::number(shown.height());
        QCOMPARE(opened, expected);
        QCOMPARE(text->wholeText(), QStringLiteral("<img src=\"%1\" align=\"left\" height=\"%2\" "
                                                   "width=\"%3\">")
                                        .arg(file)
                                        .arg(shown.height())
                                        .arg(shown.width()));
    }

    // After "そのまま" the next picture still opens at its own size.
    void keptDialogTakesTheNextPicturesSize()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.png"));
        const QString second = dir.filePath(QStringLiteral("b.png"));
        // The images are left unfilled because only their sizes matter. The first is 30 by 40, and
        // the second, at 50 by 60, must replace it in the kept dialog.
        QVERIFY(QImage(QSize(30, 40), QImage::Format_RGB32).save(first));
        QVERIFY(QImage(QSize(50, 60), QImage::Format_RGB32).save(second));
        openPicture(first, [](QDialog &d) {
            QTest::mouseClick(control<QPushButton>(d, "Command3"), Qt::LeftButton);
        });
        Look kept;
        openPicture(second, [&](QDialog &d) {
            kept = look(d);
            d.reject();
        });
        QCOMPARE((std::pair{kept.width, kept.height}), (std::pair{50, 60}));
    }

    // "そのまま" only hides: rules opened next keep the picture's caption,
    // layout and values, and still build rules.
    void asItIsThenRuleKeepsThePictureLayout()
    {
        text->setCaret(3);
        openPicture(QStringLiteral("/pics/a b.gif"), [](QDialog &d) {
            bar(d, "VScroll1")->setValue(300);
            control<QRadioButton>(d, "Option2")->setChecked(true);
            QTest::mouseClick(control<QPushButton>(d, "Command3"), Qt::LeftButton);
        });
        // Command3 writes a tag with only src and leaves the dialog loaded instead of unloading
        // it.
        QCOMPARE(text->wholeText(), QStringLiteral("abc<img src=\"/pics/a b.gif\">"));
        QVERIFY(form->form5->isLoaded());

        Look kept;
        openRule([&](QDialog &d) {
            kept = look(d);
            QTest::mouseClick(control<QPushButton>(d, "Command3"), Qt::LeftButton);
        });
        // The rule opened next keeps the picture's caption, bounds and shown controls, with width
        // 300 and right alignment. Only the arrow step returns to the rule's 1. Command3 then
        // writes a bare rule that has just the colour.
        Look expected = kFreshPicture;
        expected.width = 300;
        expected.widthLabel = QStringLiteral("300");
        expected.left = false;
        expected.arrowStep = 1;
        QCOMPARE(kept, expected);
        QCOMPARE(text->wholeText(), "abc<img src=\"/pics/a b.gif\"><hr" + kRed + ">");
        QVERIFY(form->form5->isLoaded());

        text->setWholeText(QString());
        openRule([](QDialog &d) {
            QTest::mouseClick(control<QPushButton>(d, "Command1(0)"), Qt::LeftButton);
        });
        // OK builds the rule from the kept values: right, width 300 and the untouched height 10 as
        // size. The dialog is then unloaded.
        QCOMPARE(text->wholeText(), "<hr align=\"right\" width=\"300\" size=\"10\"" + kRed + ">");
        QVERIFY(!form->form5->isLoaded());
    }

    // The unit sets the upper bounds; a value above a new bound drops to it.
    void unitChangeBounds()
    {
        QList<Look> rule;
        openRule([&](QDialog &d) {
            // Unit item 1 lowers both rule bounds to 100, so widths of 800 and 150 drop to 100 and
            // their labels follow. Back on item 0, the expected bounds are 1000 for width but 100
            // for height.
            bar(d, "VScroll1")->setValue(800);
            bar(d, "VScroll2")->setValue(150);
            chooseItem(*control<QComboBox>(d, "Combo1"), 1);
            rule << look(d);
            chooseItem(*control<QComboBox>(d, "Combo1"), 0);
            rule << look(d);
            d.reject();
        });
        QCOMPARE((std::pair{rule[0].widthMax, rule[0].heightMax}), (std::pair{100, 100}));
        QCOMPARE((std::pair{rule[0].width, rule[0].height}), (std::pair{100, 100}));
        QCOMPARE((std::pair{rule[0].widthLabel, rule[0].heightLabel}),
                 (std::pair{QStringLiteral("100"), QStringLiteral("100")}));
        QCOMPARE((std::pair{rule[1].widthMax, rule[1].heightMax}), (std::pair{1000, 100}));

        QList<Look> picture;
        openPicture(QStringLiteral("/a.gif"), [&](QDialog &d) {
            // The picture's height of 999 drops to 100 under unit item 1, and item 0 restores both
            // bounds to 1000.
            bar(d, "VScroll2")->setValue(999);
            chooseItem(*control<QComboBox>(d, "Combo1"), 1);
            picture << look(d);
            chooseItem(*control<QComboBox>(d, "Combo1"), 0);
            picture << look(d);
            d.reject();
        });
        QCOMPARE((std::pair{picture[0].widthMax, picture[0].heightMax}), (std::pair{100, 100}));
        QCOMPARE(picture[0].heightLabel, QStringLiteral("100"));
        QCOMPARE((std::pair{picture[1].widthMax, picture[1].heightMax}), (std::pair{1000, 1000}));
    }
};

// Creates the application and runs every private slot of TestForm5. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
