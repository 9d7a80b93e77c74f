#include "panels/SpinScrollBar.h"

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

// An upside-down scroll bar still lets its top arrow subtract; this style
// swaps the arrows and the page areas of a hit and of the pressed look so
// that the top arrow adds.
class UpwardStyle : public QProxyStyle
{
public:
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &position, const QWidget *widget) const override
    {
        const SubControl hit =
            QProxyStyle::hitTestComplexControl(control, option, position, widget);
        return control == CC_ScrollBar ? mirrored(hit) : hit;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control != CC_ScrollBar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider swapped = *qstyleoption_cast<const QStyleOptionSlider *>(option);
        swapped.activeSubControls = mirrored(QStyle::SubControl(option->activeSubControls.toInt()));
        QProxyStyle::drawComplexControl(control, &swapped, painter, widget);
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

void makeValueBar(QScrollBar &bar)
{
    // A scroll bar's keys and wheel move towards its bottom (or right) end
    // by default, as a document scrolls; a number goes up with Up and with
    // the wheel turned up.
    bar.setInvertedControls(false);
    // Reachable with Tab and usable from the keyboard like a spin box.
    bar.setFocusPolicy(Qt::WheelFocus);
}
