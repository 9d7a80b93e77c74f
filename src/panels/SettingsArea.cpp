/*
 * Creates the controls of the settings areas and combines them into rows. A size row links a
 * horizontal bar to a value label that mirrors it, and a file row puts a text box beside a browse
 * button. Both kinds of bar are made value bars, so their keys, wheel, focus and typed digits act
 * as they do on a number input.
 */
#include "panels/SettingsArea.h"

#include "panels/Controls.h"
#include "panels/SpinScrollBar.h"
#include "panels/ValueTyping.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

QFrame *addArea(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *area = addControl<QFrame>(parent, name, x, y, width, height);
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area->setAutoFillBackground(true);
    return area;
}

QLabel *addCaption(QWidget *parent, const QString &caption, int x, int y, int width, int height)
{
    auto *label = addControl<QLabel>(parent, QString(), x, y, width, height);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel *addValueLabel(QWidget *parent, const QString &name, const QString &text, int x, int y,
                      int width, int height)
{
    auto *label = addControl<QLabel>(parent, name, x, y, width, height);
    styleValueLabel(*label);
    label->setText(text);
    return label;
}

QLineEdit *addTextBox(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    return addControl<QLineEdit>(parent, name, x, y, width, height);
}

SpinScrollBar *addNumberBar(QWidget *parent, const QString &name, int minimum, int maximum,
                            int start, int x, int y, int width, int height)
{
    auto *bar = addControl<SpinScrollBar>(parent, name, x, y, width, height);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    // The page step equals the single step, so a click beside the thumb changes the value by one,
    // as an arrow does.
    bar->setPageStep(1);
    // The value is set after the range so that it is clamped to the new range rather than to the
    // default 0 to 99. A start of 200 set first would become 99.
    bar->setValue(start);
    return bar;
}

QScrollBar *addSlideBar(QWidget *parent, const QString &name, int minimum, int maximum, int start,
                        int x, int y, int width, int height)
{
    auto *bar = addControl<QScrollBar>(parent, name, x, y, width, height);
    bar->setOrientation(Qt::Horizontal);
    makeValueBar(*bar);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    // A page is 10, so crossing a bar of 0 to 500 takes 50 page clicks.
    bar->setPageStep(10);
    bar->setValue(start);
    return bar;
}

QString decimalText(int value)
{
    return QString::number(value);
}

void mirrorValue(QAbstractSlider &bar, QLabel &label, bool whileDragging, QString (*text)(int))
{
    // The label text comes from the text function, decimalText by default, so a value of 42 shows
    // as 42.
    const auto show = [&label, text](int value) { label.setText(text(value)); };
    // The label is the connection's context, so the connection ends when the label is destroyed.
    QObject::connect(&bar, &QAbstractSlider::valueChanged, &label, show);
    // sliderMoved is needed because, with tracking off as on a SpinScrollBar, valueChanged waits
    // for the thumb's release.
    if (whileDragging)
        QObject::connect(&bar, &QAbstractSlider::sliderMoved, &label, show);
    giveKeyboardOnClick(label, bar);
}

QScrollBar *addSizeRow(QWidget *area, const RowColumns &columns, int y, const QString &caption,
                       const QString &barName, int minimum, QLabel *&valueLabel,
                       const QString &labelName)
{
    addCaption(area, caption, columns.captionX, y, columns.captionWidth);
    auto *bar =
        addSlideBar(area, barName, minimum, 500, 1, columns.controlX, y + 30, columns.controlWidth);
    valueLabel =
        addValueLabel(area, labelName, QStringLiteral("1"), columns.rightX, y, columns.rightWidth);
    mirrorValue(*bar, *valueLabel, true);
    return bar;
}

QPushButton *addFileRow(QWidget *area, const RowColumns &columns, int y, const QString &caption,
                        QLineEdit *&box, const QString &boxName, const QString &buttonName)
{
    addCaption(area, caption, columns.captionX, y, columns.captionWidth);
    box = addTextBox(area, boxName, columns.controlX, y, columns.controlWidth);
    return addButton(area, buttonName, QStringLiteral("参照"), columns.rightX, y,
                     columns.rightWidth);
}
