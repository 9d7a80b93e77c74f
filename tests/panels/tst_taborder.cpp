#include "TagTabDriver.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabBar>

namespace
{

QRect placeOn(QWidget *control, QWidget *page)
{
    return {control->mapTo(page, QPoint()), control->size()};
}

// What Tab should reach on a page: every shown control that takes input and
// that no other area covers, a combo box or spin box as a whole.
QList<QWidget *> inputControls(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        QWidget *parent = widget->parentWidget();
        QWidget *onTop = page->childAt(widget->mapTo(page, widget->rect().center()));
        if (widget->isVisibleTo(page) && widget->isEnabled() &&
            widget->focusPolicy() & Qt::TabFocus && !qobject_cast<QComboBox *>(parent) &&
            !qobject_cast<QAbstractSpinBox *>(parent) &&
            (onTop == widget || widget->isAncestorOf(onTop)))
            controls << widget;
    }
    return controls;
}

QWidget *focusedControl(QWidget *page)
{
    QWidget *focus = QApplication::focusWidget();
    while (focus && focus->parentWidget() && !inputControls(page).contains(focus))
        focus = focus->parentWidget();
    return focus;
}

} // namespace

// The keyboard on the tag tabs: from the tab bar, Tab runs through the
// shown page top to bottom and left to right, reaches every control that
// takes input, and comes back to the tab bar, never to the text box; Shift
// and Tab walk the same way back.
class TestTabOrder : public QObject, public TagTabDriver
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { form.reset(); }

    void tabFollowsTheScreen_data()
    {
        QTest::addColumn<int>("tab");
        for (int tab = 0; tab < 5; ++tab)
            QTest::addRow("tab %d", tab + 1) << tab;
    }

    void tabFollowsTheScreen()
    {
        QFETCH(int, tab);
        QVERIFY(start(tab));
        QWidget *page = form->pageAreas[std::size_t(tab)]->widget();
        QTabBar *bar = form->TabStrip1->tabBar();
        bar->setFocus();
        QTRY_VERIFY(bar->hasFocus());

        QList<QWidget *> visited;
        for (int step = 0; step < 200 && (step == 0 || !bar->hasFocus()); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (!bar->hasFocus()) {
                QWidget *control = focusedControl(page);
                QVERIFY2(control && page->isAncestorOf(control),
                         qPrintable(QApplication::focusWidget()->objectName()));
                visited << control;
            }
        }
        QVERIFY(bar->hasFocus());
        QCOMPARE(visited.size(), inputControls(page).size());
        for (QWidget *control : inputControls(page))
            QVERIFY2(visited.contains(control), qPrintable(control->objectName()));
        for (qsizetype i = 1; i < visited.size(); ++i) {
            const QRect before = placeOn(visited[i - 1], page);
            const QRect now = placeOn(visited[i], page);
            const QByteArray pair =
                (visited[i - 1]->objectName() + u' ' + visited[i]->objectName()).toUtf8();
            QVERIFY2(now.center().y() > before.center().y() - 8, pair);
            if (qAbs(now.center().y() - before.center().y()) <= 8)
                QVERIFY2(now.x() > before.x(), pair);
        }

        visited.last()->setFocus();
        QTRY_VERIFY(visited.last()->hasFocus() ||
                    visited.last()->isAncestorOf(QApplication::focusWidget()));
        QList<QWidget *> back{visited.last()};
        for (qsizetype step = 0; step < visited.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            if (!bar->hasFocus())
                back.prepend(focusedControl(page));
        }
        QVERIFY(bar->hasFocus());
        QCOMPARE(back, visited);
    }

    // On the form and table tab the form comes first, as it stands above the
    // table, and the table's button and count bars are reached.
    void formBeforeTable()
    {
        QVERIFY(start(1));
        QTabBar *bar = form->TabStrip1->tabBar();
        bar->setFocus();
        QTRY_VERIFY(bar->hasFocus());
        QStringList names;
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        } while (!bar->hasFocus() && names.size() < 100);
        // A group of option buttons is reached at its chosen one, whose
        // arrows choose another.
        const QStringList inOrder{"Command38", "Combo4",    "Text6",     "Option1",
                                  "Text3",     "Command20", "VScroll11", "VScroll10"};
        for (qsizetype i = 1; i < inOrder.size(); ++i)
            QVERIFY2(names.indexOf(inOrder[i - 1]) >= 0 &&
                         names.indexOf(inOrder[i - 1]) < names.indexOf(inOrder[i]),
                     qPrintable(names.join(u' ')));
        QVERIFY(bar->hasFocus());
    }
};

QTEST_MAIN(TestTabOrder)
#include "tst_taborder.moc"
