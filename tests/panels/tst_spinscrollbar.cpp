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

bool insideScrollArea(const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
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
    QTest::addColumn<int>("key"); // 0 for the wheel
    QTest::addColumn<int>("wheelDelta");
    QTest::addColumn<int>("expected");

    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 51;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 49;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 60;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 40;
    QTest::newRow("wheel up") << 0 << 120 << 50 + QApplication::wheelScrollLines();
    QTest::newRow("wheel down") << 0 << -120 << 50 - QApplication::wheelScrollLines();
}

void TestSpinScrollBar::keysAndWheelRaiseUpwards()
{
    QFETCH(int, key);
    QFETCH(int, wheelDelta);
    QFETCH(int, expected);

    SpinScrollBar bar;
    bar.setRange(1, 99);
    bar.setPageStep(10);
    bar.setValue(50);
    bar.resize(16, 100);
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

// Every vertical bar of the tag pages is a number input that raises upwards
// and can be reached with Tab.
void TestSpinScrollBar::everyPanelBarIsAKeyboardSpin()
{
    Form1 form(ScriptedServices().services());
    int checked = 0;
    for (QWidget *page :
         {form.Picture1, form.Picture2, form.Picture9, form.picNN, form.Picture18}) {
        for (QScrollBar *bar : page->findChildren<QScrollBar *>()) {
            if (bar->orientation() != Qt::Vertical || insideScrollArea(bar))
                continue;
            QVERIFY2(qobject_cast<SpinScrollBar *>(bar), qPrintable(bar->objectName()));
            QVERIFY2(bar->focusPolicy() & Qt::TabFocus, qPrintable(bar->objectName()));
            ++checked;
        }
    }
    QVERIFY(checked >= 2);
}

QTEST_MAIN(TestSpinScrollBar)
#include "tst_spinscrollbar.moc"
