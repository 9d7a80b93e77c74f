#include "app/Form1.h"
#include "panels/SpinScrollBar.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractScrollArea>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QtTest>

namespace
{

void turnWheel(QWidget &widget, int delta)
{
    const QPointF centre = QRectF(widget.rect()).center();
    QWheelEvent event(centre, widget.mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A scroll bar of a list or text box on the page, not a value bar.
bool insideScrollArea(const QWidget *widget, const QWidget *page)
{
    for (const QWidget *w = widget->parentWidget(); w && w != page; w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    return false;
}

} // namespace

class TestSpinScrollBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void keysAndWheelRaiseUpwards_data();
    void keysAndWheelRaiseUpwards();
    void everyPanelBarIsAKeyboardSpin();
};

void TestSpinScrollBar::keysAndWheelRaiseUpwards_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("key"); // 0 for the wheel
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<int>("expected");

    const int lines = QApplication::wheelScrollLines();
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

    SpinScrollBar vertical;
    QScrollBar sideways(Qt::Horizontal);
    makeValueBar(sideways);
    QScrollBar &bar = horizontal ? sideways : vertical;
    bar.setRange(1, 99);
    bar.setPageStep(10);
    bar.setValue(50);
    bar.resize(horizontal ? QSize(100, 16) : QSize(16, 100));
    bar.show();
    QVERIFY(bar.focusPolicy() & Qt::TabFocus);
    bar.setFocus();
    QSignalSpy changed(&bar, &QScrollBar::valueChanged);

    if (key)
        QTest::keyClick(&bar, Qt::Key(key));
    else
        turnWheel(bar, wheelDelta);
    QCOMPARE(bar.value(), expected);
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
            if (insideScrollArea(bar, page))
                continue;
            const QByteArray name = bar->objectName().toUtf8();
            if (bar->orientation() == Qt::Vertical) {
                QVERIFY2(qobject_cast<SpinScrollBar *>(bar), name);
                ++vertical;
            } else {
                ++horizontal;
            }
            QVERIFY2(bar->focusPolicy() & Qt::TabFocus, name);
            bar->setValue((bar->minimum() + bar->maximum()) / 2);
            const int before = bar->value();
            turnWheel(*bar, 120);
            QVERIFY2(bar->value() > before, name);
        }
    }
    QVERIFY(vertical >= 2);
    QVERIFY(horizontal >= 2);
}

QTEST_MAIN(TestSpinScrollBar)
#include "tst_spinscrollbar.moc"
