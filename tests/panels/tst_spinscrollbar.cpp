/*
 * Checks how value bars respond to the keyboard and the wheel, for both SpinScrollBar and the
 * scroll bars or sliders passed to makeValueBar. Each test gives its bars a known range and value,
 * then drives them with key clicks, wheel events or typed characters through the helpers in the
 * anonymous namespace. It then compares the resulting value, the valueChanged count, the focus
 * widget or the grabbed image. Two tests build a full Form1 on scripted services to check the bars
 * on its tag pages and the value labels that pass focus to them.
 */
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "panels/SpinScrollBar.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QtTest>

namespace
{

void turnWheel(QWidget &widget, int delta)
{
    // The point is taken in widget coordinates and mapped to global ones, so a handler reading
    // either position sees the same centre.
    const QPointF centre = QRectF(widget.rect()).center();
    // Only the vertical angle delta is set and the pixel delta stays empty. 120 is one notch up
    // and -120 one notch down, even for horizontal bars.
    QWheelEvent event(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once, so callers can read the value as soon as this returns.
    QApplication::sendEvent(&widget, &event);
}

// A scroll bar of a list or text box on the page, not a value bar.
bool insideScrollArea(const QWidget *widget, const QWidget *page)
{
    // Walks up from the bar's parent and stops at the page. Reaching the page or a null parent
    // without meeting a QAbstractScrollArea means the bar stands on its own.
    for (const QWidget *w = widget->parentWidget(); w && w != page; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    return false;
}

// Types keys into the widget with the keyboard: '\n' is Enter, '\b'
// BackSpace, '\x1b' Esc.
void typeKeys(QWidget &widget, const QString &keys)
{
    for (const QChar c : keys) {
        // Control characters become named key clicks and ASCII goes through keyClicks. Anything
        // else, such as full-width digits, arrives as text on an unknown key.
        if (c == u'\n')
            QTest::keyClick(&widget, Qt::Key_Return);
        else if (c == u'\b')
            QTest::keyClick(&widget, Qt::Key_Backspace);
        else if (c == u'\x1b')
            QTest::keyClick(&widget, Qt::Key_Escape);
        else if (c.unicode() < 0x80)
            QTest::keyClicks(&widget, QString(c));
        else // as an input method's key gives it
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestSpinScrollBar : public QObject
{
    Q_OBJECT
private slots:
    // Test mode points writable standard locations at test directories before any Form1 is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keysAndWheelRaiseUpwards_data();
    void keysAndWheelRaiseUpwards();
    void everyPanelBarIsAKeyboardSpin();
    void typedDigitsSetTheValue_data();
    void typedDigitsSetTheValue();
    void aPauseEndsTheNumber();
    void valueLabelsGiveTheKeyboardToTheirBars_data();
    void valueLabelsGiveTheKeyboardToTheirBars();
    void barsWithTheKeyboardShowAFrame();
};

void TestSpinScrollBar::keysAndWheelRaiseUpwards_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("key"); // 0 for the wheel
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<int>("expected");

    // Read from the platform, so a notch from 50 is expected to land at 50 plus or minus this many
    // steps.
    const int lines = QApplication::wheelScrollLines();
    // From 50 in 1 to 99 with a page step of 10, Up must give 51 and Page Up 60, so the value
    // rises with the upward keys.
    QTest::newRow("Up") << false << int(Qt::Key_Up) << 0 << 51;
    QTest::newRow("Down") << false << int(Qt::Key_Down) << 0 << 49;
    QTest::newRow("Page Up") << false << int(Qt::Key_PageUp) << 0 << 60;
    QTest::newRow("Page Down") << false << int(Qt::Key_PageDown) << 0 << 40;
    QTest::newRow("wheel up") << false << 0 << 120 << 50 + lines;
    QTest::newRow("wheel down") << false << 0 << -120 << 50 - lines;
    // A horizontal value bar: right is more, and the wheel as on the others.
    QTest::newRow("horizontal Right") << true << int(Qt::Key_Right) << 0 << 51;
    QTest::newRow("horizontal Left") << true << int(Qt::Key_Left) << 0 << 49;
    QTest::newRow("horizontal Page Up") << true << int(Qt::Key_PageUp) << 0 << 60;
    QTest::newRow("horizontal wheel up") << true << 0 << 120 << 50 + lines;
    QTest::newRow("horizontal wheel down") << true << 0 << -120 << 50 - lines;
}

void TestSpinScrollBar::keysAndWheelRaiseUpwards()
{
    QFETCH(bool, horizontal);
    QFETCH(int, key);
    QFETCH(int, wheelDelta);
    QFETCH(int, expected);

    // Both kinds of bar are built for every row, and the row picks which one is driven.
    SpinScrollBar vertical;
    QScrollBar sideways(Qt::Horizontal);
    makeValueBar(sideways);
    QScrollBar &bar = horizontal ? sideways : vertical;
    bar.setRange(1, 99);
    bar.setPageStep(10);
    bar.setValue(50);
    bar.resize(horizontal ? QSize(100, 16) : QSize(16, 100));
    bar.show();
    // Value bars must accept Tab focus so the keyboard can reach them.
    QVERIFY(bar.focusPolicy() & Qt::TabFocus);
    bar.setFocus();
    QSignalSpy changed(&bar, &QScrollBar::valueChanged);

    if (key)
        QTest::keyClick(&bar, Qt::Key(key));
    else
        turnWheel(bar, wheelDelta);
    QCOMPARE(bar.value(), expected);
    // A single key or notch must emit exactly one valueChanged, not one per step.
    QCOMPARE(changed.size(), 1);
}

// Every value bar of the tag pages, vertical or horizontal, goes up with
// the wheel turned up and can be reached with Tab; the vertical ones raise
// upwards with their arrows too.
void TestSpinScrollBar::everyPanelBarIsAKeyboardSpin()
{
    Form1 form(ScriptedServices().services());
    int vertical = 0, horizontal = 0;
    for (QWidget *page :
         {form.Picture1, form.Picture2, form.Picture9, form.picNN, form.Picture18}) {
        for (QScrollBar *bar : page->findChildren<QScrollBar *>()) {
            // Scroll bars that belong to lists or text boxes on the page are not value bars, so
            // they are skipped.
            if (insideScrollArea(bar, page))
                continue;
            const QByteArray name = bar->objectName().toUtf8();
            if (bar->orientation() == Qt::Vertical) {
                // The object name is the failure message, so a failing bar is named.
                QVERIFY2(qobject_cast<SpinScrollBar *>(bar), name);
                ++vertical;
            } else {
                ++horizontal;
            }
            QVERIFY2(bar->focusPolicy() & Qt::TabFocus, name);
            // Starting mid-range leaves room to rise. For example, 1 to 99 gives 50.
            bar->setValue((bar->minimum() + bar->maximum()) / 2);
            const int before = bar->value();
            turnWheel(*bar, 120);
            QVERIFY2(bar->value() > before, name);
        }
    }
    // Requiring at least two of each keeps a page search that finds no bars from passing.
    QVERIFY(vertical >= 2);
    QVERIFY(horizontal >= 2);
}

void TestSpinScrollBar::typedDigitsSetTheValue_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("expected"); // from 3, in 1 to 99

    // Starting from 3 in 1 to 99: 150 clamps to 99 and 0 to 1. Enter ends 22, so 5 starts afresh.
    // Taking back every digit, or Esc, restores 3.
    QTest::newRow("a number") << "22" << 22;
    QTest::newRow("above the range") << "150" << 99;
    QTest::newRow("below the range") << "0" << 1;
    QTest::newRow("Enter ends a number") << "22\n5" << 5;
    QTest::newRow("BackSpace takes a digit back") << "22\b" << 2;
    QTest::newRow("all taken back") << "2\b" << 3;
    QTest::newRow("Esc puts the value back") << "22\x1b" << 3;
    QTest::newRow("full-width digits") << "２２" << 22;
    QTest::newRow("letters are no digits") << "a" << 3;
}

// Digits typed while a value bar has the keyboard set its value, as in a
// spin box, and Enter during a number does not reach the window.
void TestSpinScrollBar::typedDigitsSetTheValue()
{
    QFETCH(QString, keys);
    QFETCH(int, expected);
    // Each row runs on both a SpinScrollBar and a horizontal bar given makeValueBar.
    for (const bool horizontal : {false, true}) {
        QDialog window;
        SpinScrollBar vertical(&window);
        QScrollBar sideways(Qt::Horizontal, &window);
        makeValueBar(sideways);
        QScrollBar &bar = horizontal ? sideways : vertical;
        bar.setRange(1, 99);
        bar.setValue(3);
        window.show();
        bar.setFocus();
        // The finished spy would catch Enter reaching the dialog and closing it.
        QSignalSpy accepted(&window, &QDialog::finished);
        typeKeys(bar, keys);
        QCOMPARE(bar.value(), expected);
        QVERIFY(window.isVisible());
        QCOMPARE(accepted.size(), 0);
    }
}

void TestSpinScrollBar::aPauseEndsTheNumber()
{
    SpinScrollBar bar;
    bar.setRange(0, 1000);
    bar.show();
    bar.setFocus();
    typeKeys(bar, QStringLiteral("4"));
    // After a 1.5 s wait the next digit must start a new number, giving 5 rather than 45.
    QTest::qWait(1500);
    typeKeys(bar, QStringLiteral("5"));
    QCOMPARE(bar.value(), 5);
}

void TestSpinScrollBar::valueLabelsGiveTheKeyboardToTheirBars_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("expected"); // after "22" typed

    QTest::newRow("font size") << 0 << "Label8"
                               << "VScroll1" << 7;
    QTest::newRow("list count") << 0 << "Label40"
                                << "VScroll4" << 22;
    QTest::newRow("table rows") << 1 << "Label46"
                                << "VScroll10" << 22;
    QTest::newRow("table width") << 1 << "Label42"
                                 << "VScroll6" << 22;
    QTest::newRow("style font size") << 2 << "Label68"
                                     << "HScroll5" << 22;
}

// A click on a value label takes the keyboard from the text box: digits
// typed next set the bar, and the page stays as it was.
void TestSpinScrollBar::valueLabelsGiveTheKeyboardToTheirBars()
{
    QFETCH(int, tab);
    QFETCH(QString, label);
    QFETCH(QString, bar);
    QFETCH(int, expected);
    Form1 form(ScriptedServices().services());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.TabStrip1->setCurrentIndex(tab);
    // The text box holds a page with its caret at the end. Any digit leaking there would change
    // the text compared on the last line.
    const QString page = QStringLiteral("<html>\r\n</html>");
    form.Text1->setWholeText(page);
    form.Text1->setCaret(int(page.size()));
    form.Text1->setFocus();
    auto *value = form.findChild<QLabel *>(label);
    auto *spin = form.findChild<QScrollBar *>(bar);
    QVERIFY(value && spin);
    // Focus is first on the text box, so the click must move it to the label's bar.
    QTest::mouseClick(value, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), spin);
    // 22, then BackSpace leaves 2, and a further 2 gives 22 again before any range of the bar
    // applies.
    typeKeys(*spin, QStringLiteral("22\b2"));
    QCOMPARE(spin->value(), expected);
    // The label must show the bar's new value.
    QCOMPARE(value->text(), QString::number(expected));
    QCOMPARE(form.Text1->wholeText(), page);
}

// Scroll bars and sliders that set a number draw a frame while they have
// the keyboard, whether it came by Tab or by a click.
void TestSpinScrollBar::barsWithTheKeyboardShowAFrame()
{
    QWidget window;
    SpinScrollBar vertical(&window);
    QScrollBar sideways(Qt::Horizontal, &window);
    QSlider slider(Qt::Horizontal, &window);
    QLineEdit elsewhere(&window);
    makeValueBar(sideways);
    makeValueBar(slider);
    // The widgets do not overlap, and the line edit is there to take focus away from each bar in
    // turn.
    vertical.setGeometry(0, 0, 16, 21);
    sideways.setGeometry(20, 0, 160, 16);
    slider.setGeometry(20, 30, 160, 28);
    elsewhere.setGeometry(0, 70, 50, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QAbstractSlider *bar :
         {static_cast<QAbstractSlider *>(&vertical), static_cast<QAbstractSlider *>(&sideways),
          static_cast<QAbstractSlider *>(&slider)}) {
        // Both focus changes use MouseFocusReason, so a frame that appeared only for Tab focus
        // would fail.
        elsewhere.setFocus(Qt::MouseFocusReason);
        const QImage without = bar->grab().toImage();
        bar->setFocus(Qt::MouseFocusReason);
        const QImage with = bar->grab().toImage();
        // Identical grabs mean no frame was drawn, and the class name tells which kind of bar
        // failed.
        QVERIFY2(with != without, bar->metaObject()->className());
    }
}

QTEST_MAIN(TestSpinScrollBar)
#include "tst_spinscrollbar.moc"
