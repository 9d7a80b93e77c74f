/*
 * Drives two panels of the fifth tab through a TagTabDriver: the document information and script
 * panel (frame 8) and the plug-in panel (frame 7). init starts a fresh form on tab index 4 before
 * every test, and cleanup drops it. Controls are found by object name inside a frame. The tests
 * set combo boxes, scroll bars and line edits, click a button and read the editor text. File
 * pickers answer through the driver's shared common dialog, which is told its next answer and
 * records each show. Because of that, a title or file name left by one pick is still there at the
 * next.
 */
#include "TagTabDriver.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <memory>

// The document information and script panel Frame1(8) and the plug-in panel
// Frame1(7) on the fifth tab, driven by their controls' names.
class TestFifthTab : public QObject
{
    Q_OBJECT
private:
    TagTabDriver d;
    // Copied from the driver in init, because each test gets a new form and so a new editor.
    TextBox *text = nullptr;

    QGroupBox &other() { return d.frame(8); }
    QGroupBox &plugin() { return d.frame(7); }

    // Looks the named control up inside the frame, converting the name from UTF-8 so the
    // Japanese-free ASCII names and any others match the widgets' object names.
    template <class Control = QWidget> Control *otherControl(const char *name)
    {
        return control<Control>(other(), QString::fromUtf8(name));
    }
    template <class Control = QWidget> Control *pluginControl(const char *name)
    {
        return control<Control>(plugin(), QString::fromUtf8(name));
    }

    // In the tests below, its results start with x and end with abcx, so the inserted text lands
    // after the first x of xabcx.
    QString insertAtCaret(QGroupBox &frame, const QString &button)
    {
        return d.clickAtCaret(frame, button);
    }

private slots:
    // Points Qt's writable standard locations at test directories, so anything the form stores
    // stays out of the user's real ones.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // Index 4 is the fifth tab, counting from 0.
        QVERIFY(d.start(4));
        text = d.text;
    }

    // Destroying the form here means the next init builds it again from its start settings.
    void cleanup() { d.form.reset(); }

    void controlsCarryTheirCaptions_data()
    {
        // Both row sets go into the frame, name and caption columns that
        // controlsCarryTheirCaptions fetches.
        captionColumns();
        const char *const otherControls[][2] = {
            {"Command56", "H"},
            {"Label1(54)", "ﾄﾞｷｭﾒﾝﾄ情報"},
            {"Label1(55)", "について定義"},
            {"Text5", ""},
            {"Command58", "H"},
            {"Label1(58)", "更新"},
            {"Label10", ""},
            {"Command59", "参照"},
            {"Label9", "1"},
            {"Command57", ""},
            {"Label1(57)", "スクリプト"},
        };
        captionRows(8, otherControls);
        const char *const pluginControls[][2] = {
            {"Command54", "B"}, {"Label1(50)", "ﾌﾟﾗｸﾞｲﾝﾌｧｲﾙ"}, {"Label6", "1"}, {"Label7", "1"},
            {"Text10", ""},     {"Command55", "参照"},
        };
        captionRows(7, pluginControls);
    }

    void controlsCarryTheirCaptions()
    {
        QFETCH(int, frame);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(captionOf(*control<QWidget>(d.frame(frame), name)), caption);
    }

    void listsAndBarsStartAsBuilt()
    {
        auto *combo15 = otherControl<QComboBox>("Combo15");
        auto *combo16 = otherControl<QComboBox>("Combo16");
        // Four items, so index 3 is the last item; informationAndScriptChoices picks it.
        QCOMPARE(combo15->count(), 4);
        QCOMPARE(combo15->itemText(3), QStringLiteral("ｼﾞｬﾝﾙ名"));
        QCOMPARE(combo16->itemText(1), QStringLiteral("VBｽｸﾘﾌﾟﾄ"));
        for (QComboBox *combo : {combo15, combo16}) {
            QCOMPARE(combo->currentIndex(), 0);
            QVERIFY(!combo->isEditable());
        }

        // Gathers minimum, maximum, value, single step and page step in that order, so each bar is
        // checked in one comparison.
        const auto state = [](QScrollBar *bar) {
            return QList{bar->minimum(), bar->maximum(), bar->value(), bar->singleStep(),
                         bar->pageStep()};
        };
        auto *vscroll16 = otherControl<QScrollBar>("VScroll16");
        QCOMPARE(vscroll16->orientation(), Qt::Vertical);
        // The value 1 matches Label9's start caption of 1.
        QCOMPARE(state(vscroll16), (QList{0, 99, 1, 1, 1}));
        for (const char *name : {"HScroll8", "HScroll9"}) {
            auto *bar = pluginControl<QScrollBar>(name);
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            // From the start value of 1, one page step of 10 gives the 11 that pluginFileAndSizes
            // expects.
            QCOMPARE(state(bar), (QList{0, 500, 1, 1, 10}));
        }
    }

    // Each button with its start settings, with abc selected in xabcx and
    // with the caret after the first x.
    void buttons_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("withSelection");
        QTest::addColumn<int>("caretWith");
        QTest::addColumn<QString>("withoutSelection");
        QTest::addColumn<int>("caretWithout");

        const QString info = "<meta http-equiv=\"expires\" content=\"\">";
        // A single meta tag replaces a selection. Without one it goes in before abc, and either
        // way the caret ends right after the tag.
        QTest::newRow("Command56") << 8 << "Command56"
                                   << "x" + info + "x" << 1 + int(info.size())
                                   << "x" + info + "abcx" << 1 + int(info.size());
        const QString refresh = "<meta http-equiv=\"refresh\" content=\"1\">";
        QTest::newRow("Command58") << 8 << "Command58"
                                   << "x" + refresh + "x" << 1 + int(refresh.size())
                                   << "x" + refresh + "abcx" << 1 + int(refresh.size());
        const QString script = "<script language=\"javascript\">\r\n<!--\r\n";
        // The script block wraps a selection. The caret then sits after abc: 1 for x, plus the
        // opening text, plus 3. Without a selection, the caret sits just after the opening text,
        // where the script body goes.
        QTest::newRow("Command57")
            << 8 << "Command57"
            << "x" + script + "abc\r\n-->\r\n</script>x" << 1 + int(script.size()) + 3
            << "x" + script + "\r\n-->\r\n</script>abcx" << 1 + int(script.size());
        const QString embed = "<embed src=\"\" width=\"1\" height=\"1\">\r\n<noembed>";
        // The embed wraps a selection inside noembed in the same way, so the caret again lands
        // after abc, before </noembed>.
        QTest::newRow("Command54") << 7 << "Command54"
                                   << "x" + embed + "abc</noembed>x" << 1 + int(embed.size()) + 3
                                   << "x" + embed + "</noembed>abcx" << 1 + int(embed.size());
    }

    void buttons()
    {
        QFETCH(int, frame);
        QFETCH(QString, button);
        QFETCH(QString, withSelection);
        QFETCH(int, caretWith);
        QFETCH(QString, withoutSelection);
        QFETCH(int, caretWithout);
        d.checkButton(d.frame(frame), button, withSelection, caretWith, withoutSelection,
                      caretWithout);
    }

    void informationAndScriptChoices()
    {
        // Index 3 gives http-equiv "index type". The typed text, quotes included, goes into
        // content unescaped.
        otherControl<QComboBox>("Combo15")->setCurrentIndex(3);
        otherControl<QLineEdit>("Text5")->setText(QStringLiteral("ニュース \"速報\""));
        QCOMPARE(
            insertAtCaret(other(), "Command56"),
            QStringLiteral("x<meta http-equiv=\"index type\" content=\"ニュース \"速報\"\">abcx"));

        // Combo15 still holds index 3 from above, but only Combo16 matters to Command57; index 1
        // makes the language vbscript.
        otherControl<QComboBox>("Combo16")->setCurrentIndex(1);
        QCOMPARE(
            insertAtCaret(other(), "Command57"),
            QStringLiteral("x<script language=\"vbscript\">\r\n<!--\r\n\r\n-->\r\n</script>abcx"));
    }

    // The reload file comes from the shared dialog with its own title; a
    // delay of 0 is written.
    void refreshWithFileAndDelay()
    {
        // The dialog object is shared by every file button, and shows keeps one record per time it
        // is shown.
        auto &dialog = *d.services.commonDialog;
        const QString path = QStringLiteral("/home/u/web/次のページ.html");
        dialog.answerPath(path);
        click(other(), "Command59");
        const auto &shown = dialog.shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定"));
        QCOMPARE(shown.Filter,
                 QStringLiteral("HTML (*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*|"));
        // CancelError is set, so a cancel reaches the panel as an error rather than as an empty
        // path.
        QVERIFY(shown.CancelError);
        QCOMPARE(otherControl<QLineEdit>("Label10")->text(), path);

        dialog.answerCancel();
        click(other(), "Command59");
        // A cancelled pick leaves the earlier path in Label10.
        QCOMPARE(otherControl<QLineEdit>("Label10")->text(), path);

        auto *vscroll16 = otherControl<QScrollBar>("VScroll16");
        // Moving to the minimum sets Label9 to 0. A delay of 0 is still written, followed by ;url=
        // and the picked path.
        vscroll16->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(otherControl<QLabel>("Label9")->text(), QStringLiteral("0"));
        QCOMPARE(insertAtCaret(other(), "Command58"),
                 "x<meta http-equiv=\"refresh\" content=\"0;url=" + path + "\">abcx");

        // The label follows the thumb while it is dragged too.
        vscroll16->setSliderDown(true);
        // While the thumb is held down, Label9 follows the slider position too, not only value
        // changes.
        vscroll16->setSliderPosition(42);
        QCOMPARE(otherControl<QLabel>("Label9")->text(), QStringLiteral("42"));
        vscroll16->setSliderDown(false);
        QTest::mouseClick(vscroll16, Qt::LeftButton, {}, QPoint(vscroll16->width() / 2, 2));
        // A click 2 pixels from the top hits the top arrow, and it takes the value from 42 to 43,
        // so the top arrow raises the delay.
        QCOMPARE(otherControl<QLabel>("Label9")->text(), QStringLiteral("43"));

        otherControl<QLineEdit>("Label10")->clear();
        // With Label10 empty, the ;url= part is left out and content holds only the delay.
        QCOMPARE(insertAtCaret(other(), "Command58"),
                 QStringLiteral("x<meta http-equiv=\"refresh\" content=\"43\">abcx"));
    }

    // The plug-in file dialog has no title of its own: it shows the title
    // the shared dialog was last given.
    void pluginFileAndSizes()
    {
        auto &dialog = *d.services.commonDialog;
        dialog.answerPath(QStringLiteral("/web/a.html"));
        // This first pick sets the title and file name on the shared dialog; the plug-in button is
        // then expected to show them unchanged.
        click(other(), "Command59");
        const QString path = QStringLiteral("/home/u/flash/a b.dcr");
        dialog.answerPath(path);
        click(plugin(), "Command55");
        const auto &shown = dialog.shows.back();
        QCOMPARE(shown.DialogTitle, QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定"));
        QCOMPARE(shown.FileName, QStringLiteral("/web/a.html"));
        QCOMPARE(shown.Filter,
                 QStringLiteral("Shockwaveﾌｧｲﾙ(*.dcr)|*.dcr;*.dir;*.dxr|すべてのﾌｧｲﾙ(*.*)|*.*|"));
        QVERIFY(shown.CancelError);
        QCOMPARE(pluginControl<QLineEdit>("Text10")->text(), path);
        // Neither pick stores its path in the module's sPickedFile.
        QCOMPARE(d.m().sPickedFile, QString());

        dialog.answerCancel();
        click(plugin(), "Command55");
        QCOMPARE(pluginControl<QLineEdit>("Text10")->text(), path);

        auto *hscroll8 = pluginControl<QScrollBar>("HScroll8");
        // One step down from 1 takes HScroll8 and Label6 to 0. Since the embed below then has no
        // height, HScroll8 feeds the height attribute, and 0 leaves it out.
        hscroll8->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(pluginControl<QLabel>("Label6")->text(), QStringLiteral("0"));
        pluginControl<QScrollBar>("HScroll9")->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // A page step of 10 from 1 makes HScroll9, the width, 11.
        QCOMPARE(pluginControl<QLabel>("Label7")->text(), QStringLiteral("11"));
        QCOMPARE(insertAtCaret(plugin(), "Command54"),
                 "x<embed src=\"" + path + "\" width=\"11\">\r\n<noembed></noembed>abcx");

        pluginControl<QScrollBar>("HScroll9")->setValue(0);
        // With the width at 0 as well, neither size attribute is written.
        QCOMPARE(insertAtCaret(plugin(), "Command54"),
                 "x<embed src=\"" + path + "\">\r\n<noembed></noembed>abcx");
    }
};

// QTEST_MAIN creates an application object, which the widgets need.
QTEST_MAIN(TestFifthTab)
#include "tst_fifthtab.moc"
