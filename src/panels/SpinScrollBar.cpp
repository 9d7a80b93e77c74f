#include "panels/SpinScrollBar.h"

#include "panels/ValueTyping.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace
{

QStyle::SubControl mirrored(QStyle::SubControl control)
{
    switch (control) {
    case QStyle::SC_ScrollBarAddLine:
        return QStyle::SC_ScrollBarSubLine;
    case QStyle::SC_ScrollBarSubLine:
        return QStyle::SC_ScrollBarAddLine;
    case QStyle::SC_ScrollBarAddPage:
        return QStyle::SC_ScrollBarSubPage;
    case QStyle::SC_ScrollBarSubPage:
        return QStyle::SC_ScrollBarAddPage;
    default:
        return control;
    }
}

// A bar that sets a number shows a frame while it has the keyboard, as an
// input box does; the desktop's style draws none on a scroll bar, and on a
// slider only after Tab.
class ValueBarStyle : public QProxyStyle
{
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control != CC_ScrollBar && control != CC_Slider) || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// An upside-down scroll bar still lets its top arrow subtract; this style
// swaps the arrows and the page areas of a hit and of the pressed look so
// that the top arrow adds.
class UpwardStyle : public ValueBarStyle
{
public:
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &position, const QWidget *widget) const override
    {
        const SubControl hit =
            ValueBarStyle::hitTestComplexControl(control, option, position, widget);
        return control == CC_ScrollBar ? mirrored(hit) : hit;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control != CC_ScrollBar) {
            ValueBarStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider swapped = *qstyleoption_cast<const QStyleOptionSlider *>(option);
        swapped.activeSubControls = mirrored(QStyle::SubControl(option->activeSubControls.toInt()));
        ValueBarStyle::drawComplexControl(control, &swapped, painter, widget);
    }
};

} // namespace

SpinScrollBar::SpinScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    auto *style = new UpwardStyle;
    style->setParent(this);
    setStyle(style);
    setInvertedAppearance(true);
    makeValueBar(*this);
    setTracking(false);
}

void makeValueBar(QAbstractSlider &bar)
{
    // A scroll bar's keys and wheel move towards its bottom (or right) end
    // by default, as a document scrolls; a number goes up with Up and with
    // the wheel turned up.
    bar.setInvertedControls(false);
    // Reachable with Tab and usable from the keyboard like a spin box.
    bar.setFocusPolicy(Qt::WheelFocus);
    acceptTypedDigits(bar);
    if (!dynamic_cast<ValueBarStyle *>(bar.style())) {
        auto *style = new ValueBarStyle;
        style->setParent(&bar);
        bar.setStyle(style);
    }
}
