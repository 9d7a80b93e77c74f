#include "app/TagTabFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace
{

// A control the keyboard reaches by Tab; the parts of a combo box or spin
// box are reached as their whole, and a control that a settings area laid
// over it covers is not reached.
bool takesTab(const QWidget &widget, const QWidget &page)
{
    if (!widget.isVisibleTo(&page) || !widget.isEnabled() || widget.focusProxy() ||
        !(widget.focusPolicy() & Qt::TabFocus))
        return false;
    const QWidget *parent = widget.parentWidget();
    if (qobject_cast<const QComboBox *>(parent) || qobject_cast<const QAbstractSpinBox *>(parent))
        return false;
    const QWidget *top = page.childAt(widget.mapTo(&page, widget.rect().center()));
    return top && (top == &widget || widget.isAncestorOf(top));
}

// The page's controls in screen order: rows from the top, each row from the
// left; controls whose middles stand within a few pixels share a row.
QList<QWidget *> controlsInScreenOrder(QWidget &page)
{
    struct Placed {
        QWidget *control;
        QRect rect;
    };
    QList<Placed> placed;
    for (QWidget *widget : page.findChildren<QWidget *>())
        if (takesTab(*widget, page))
            placed.append({widget, QRect(widget->mapTo(&page, QPoint()), widget->size())});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    constexpr int kSameRow = 8;
    QList<QList<Placed>> rows;
    for (const Placed &control : placed) {
        if (rows.isEmpty() ||
            control.rect.center().y() - rows.last().first().rect.center().y() > kSameRow)
            rows.append(QList<Placed>());
        rows.last().append(control);
    }
    QList<QWidget *> order;
    for (QList<Placed> &row : rows) {
        std::stable_sort(row.begin(), row.end(),
                         [](const Placed &a, const Placed &b) { return a.rect.x() < b.rect.x(); });
        for (const Placed &control : row)
            order.append(control.control);
    }
    return order;
}

} // namespace

bool moveFocusInTags(QTabWidget &tabStrip, const std::array<QWidget *, 5> &pages, bool next)
{
    if (tabStrip.isHidden() || tabStrip.currentIndex() < 0)
        return false;
    QWidget &page = *pages[std::size_t(tabStrip.currentIndex())];
    QTabBar *tabBar = tabStrip.tabBar();
    QWidget *focus = QApplication::focusWidget();
    const QList<QWidget *> controls = controlsInScreenOrder(page);
    if (controls.isEmpty())
        return false;
    // The control that has the keyboard, or the combo box whose text it is.
    qsizetype at = -1;
    for (QWidget *widget = focus; widget && at < 0 && widget != &page;
         widget = widget->parentWidget())
        at = controls.indexOf(widget);

    QWidget *target = nullptr;
    if (focus == tabBar) {
        if (!next)
            return false;
        target = controls.first();
    } else if (at < 0) {
        return false;
    } else {
        const qsizetype to = at + (next ? 1 : -1);
        target = to < 0 || to >= controls.size() ? tabBar : controls[to];
    }
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
