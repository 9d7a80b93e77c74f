#include "panels/ListPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/PanelShow.h"
#include "panels/SpinScrollBar.h"
#include "panels/ValueMirror.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

constexpr int kFirstRow = 300, kSecondRow = 750;

// A count of list items: a value label and its bar, side by side.
SpinScrollBar *addCount(QWidget *frame, const QString &labelName, const QString &barName, int x,
                        int y, QLabel *&valueLabel)
{
    valueLabel = addControl<QLabel>(frame, labelName, x, y, 615, 315);
    styleValueLabel(*valueLabel);
    valueLabel->setText(QStringLiteral("1"));
    auto *bar = addControl<SpinScrollBar>(frame, barName, x + 615, y, 240, 315);
    bar->setRange(1, 99);
    bar->setPageStep(1);
    mirrorValue(*bar, *valueLabel);
    return bar;
}

} // namespace

ListPanel::ListPanel(QGroupBox &frame, TextBox &Text1) : QObject(&frame), Text1(Text1)
{
    const QString B = QStringLiteral("B");

    // First row: the list around the selection; the bulleted list with its
    // count inside the left part of its heading.
    Command24 = addButton(&frame, QStringLiteral("Command24"), B, 150, kFirstRow);
    addHeading(&frame, QStringLiteral("Label1(19)"), QStringLiteral("番号なしﾘｽﾄ"), 525, kFirstRow,
               1665);
    Command26 = addButton(&frame, QStringLiteral("Command26"), B, 2250, kFirstRow);
    addHeading(&frame, QStringLiteral("Label1(18)"), QStringLiteral("箇条書き"), 2625, kFirstRow,
               2190);
    VScroll3 = addCount(&frame, QStringLiteral("Label39"), QStringLiteral("VScroll3"), 2700,
                        kFirstRow, Label39);

    // Second row: the ordered list with its count and numbering style.
    Command25 = addButton(&frame, QStringLiteral("Command25"), B, 150, kSecondRow);
    addHeading(&frame, QStringLiteral("Label1(20)"), QStringLiteral("番号付きﾘｽﾄ"), 525, kSecondRow,
               4290);
    VScroll4 = addCount(&frame, QStringLiteral("Label40"), QStringLiteral("VScroll4"), 600,
                        kSecondRow, Label40);
    Combo2 = addControl<QComboBox>(&frame, QStringLiteral("Combo2"), 1530, kSecondRow, 735, 300);
    Combo2->addItems(numberingTypeItems());

    connect(Command24, &QPushButton::clicked, this, &ListPanel::Command24_Click);
    connect(Command26, &QPushButton::clicked, this, &ListPanel::Command26_Click);
    connect(Command25, &QPushButton::clicked, this, &ListPanel::Command25_Click);
}

void ListPanel::selectFirstItems()
{
    Combo2->setCurrentIndex(0);
}

// The ordered list's count is the number its label shows, which the bar's
// change keeps equal to the bar.
ListSettings ListPanel::settings() const
{
    return {VScroll3->value(), Label40->text().toInt(), Combo2->currentText()};
}

void ListPanel::show(const ListSettings &s, ListButton button)
{
    VScroll3->setValue(s.bulletedItems);
    VScroll4->setValue(s.orderedItems);
    showComboText(*Combo2, s.type);
    QPushButton *builder = button == ListButton::Ordered    ? Command25
                           : button == ListButton::Bulleted ? Command26
                                                            : Command24;
    builder->setFocus();
}

void ListPanel::insert(ListButton button)
{
    InsertTag(Text1, buildListTag(button, settings(), Text1.selText()));
}

void ListPanel::Command24_Click()
{
    insert(ListButton::Unordered);
}

void ListPanel::Command26_Click()
{
    insert(ListButton::Bulleted);
}

void ListPanel::Command25_Click()
{
    insert(ListButton::Ordered);
}
