#include "panels/FontPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/ColorRequests.h"
#include "panels/Controls.h"
#include "panels/SpinScrollBar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// Rows of the panel, 390 twips apart, and its three columns of a button
// and its heading.
constexpr int kRowTop[] = {300, 690, 1080, 1470, 1860, 2250};
constexpr int kLeftButton = 150, kLeftHeading = 525;
constexpr int kMiddleButton = 1530, kMiddleHeading = 1905;
constexpr int kRightButton = 2925, kRightHeading = 3300;

QLabel *addValueLabel(QWidget *frame, const QString &name, int y)
{
    auto *label = addControl<QLabel>(frame, name, 600, y, 615, 315);
    styleValueLabel(*label);
    label->setText(QStringLiteral("1"));
    return label;
}

SpinScrollBar *addSizeBar(QWidget *frame, const QString &name, int y, QLabel *valueLabel)
{
    auto *bar = addControl<SpinScrollBar>(frame, name, 1215, y, 240, 315);
    bar->setRange(1, 7);
    bar->setPageStep(1);
    QObject::connect(bar, &SpinScrollBar::valueChanged, valueLabel,
                     [valueLabel](int value) { valueLabel->setText(QString::number(value)); });
    return bar;
}

} // namespace

FontPanel::FontPanel(QGroupBox &frame, TextBox &Text1, ColorPicker &palette)
    : QObject(&frame), Text1(Text1), palette(palette)
{
    const QString B = QStringLiteral("B");

    // Row 1: block element; left alignment.
    Command8 = addButton(&frame, QStringLiteral("Command8"), B, kLeftButton, kRowTop[0]);
    addHeading(&frame, QStringLiteral("Label1(4)"), {}, kLeftHeading, kRowTop[0], 2340)
        ->setEnabled(false);
    Combo1 = addControl<QComboBox>(&frame, QStringLiteral("Combo1"), 600, kRowTop[0], 2265, 300);
    Combo1->addItems(blockItems());
    Command3 = addButton(&frame, QStringLiteral("Command3"), B, kRightButton, kRowTop[0]);
    addHeading(&frame, QStringLiteral("Label1(7)"), QStringLiteral("左揃え"), kRightHeading,
               kRowTop[0], 1515);

    // Row 2: base font; centre alignment.
    Command44 = addButton(&frame, QStringLiteral("Command44"), B, kLeftButton, kRowTop[1]);
    addHeading(&frame, QStringLiteral("Label1(5)"), QStringLiteral("ﾍﾞ-ｽﾌｫﾝﾄ"), kLeftHeading,
               kRowTop[1], 2340);
    Label80 = addValueLabel(&frame, QStringLiteral("Label80"), kRowTop[1]);
    VScroll13 = addSizeBar(&frame, QStringLiteral("VScroll13"), kRowTop[1], Label80);
    Command4 = addButton(&frame, QStringLiteral("Command4"), B, kRightButton, kRowTop[1]);
    addHeading(&frame, QStringLiteral("Label1(8)"), QStringLiteral("中央揃え"), kRightHeading,
               kRowTop[1], 1515);

    // Row 3: font size; right alignment.
    Command9 = addButton(&frame, QStringLiteral("Command9"), B, kLeftButton, kRowTop[2]);
    addHeading(&frame, QStringLiteral("Label1(6)"), QStringLiteral("ﾌｫﾝﾄｻｲｽﾞ"), kLeftHeading,
               kRowTop[2], 2340);
    Label8 = addValueLabel(&frame, QStringLiteral("Label8"), kRowTop[2]);
    VScroll1 = addSizeBar(&frame, QStringLiteral("VScroll1"), kRowTop[2], Label8);
    Command5 = addButton(&frame, QStringLiteral("Command5"), B, kRightButton, kRowTop[2]);
    addHeading(&frame, QStringLiteral("Label1(9)"), QStringLiteral("右揃え"), kRightHeading,
               kRowTop[2], 1515);

    // Row 4: font face; character reference.
    Command18 = addButton(&frame, QStringLiteral("Command18"), B, kLeftButton, kRowTop[3]);
    addHeading(&frame, QStringLiteral("Label1(10)"), {}, kLeftHeading, kRowTop[3], 1965)
        ->setEnabled(false);
    Combo13 = addControl<QComboBox>(&frame, QStringLiteral("Combo13"), 600, kRowTop[3], 1890, 300);
    Combo13->setEditable(true);
    Combo13->setInsertPolicy(QComboBox::NoInsert);
    Command28 =
        addButton(&frame, QStringLiteral("Command28"), QStringLiteral("T"), 2550, kRowTop[3]);
    addHeading(&frame, QStringLiteral("Label1(11)"), QStringLiteral("特殊文字"), 2925, kRowTop[3],
               1890);
    Combo3 = addControl<QComboBox>(&frame, QStringLiteral("Combo3"), 3000, kRowTop[3], 660, 300);
    Combo3->addItems(specialCharacterItems());

    // Row 5: italic, rule, bold.
    Command6 = addButton(&frame, QStringLiteral("Command6"), B, kLeftButton, kRowTop[4]);
    addHeading(&frame, QStringLiteral("Label1(16)"), QStringLiteral("斜体"), kLeftHeading,
               kRowTop[4], 945);
    Command11 = addButton(&frame, QStringLiteral("Command11"), B, kMiddleButton, kRowTop[4]);
    addHeading(&frame, QStringLiteral("Label1(14)"), QStringLiteral("罫線"), kMiddleHeading,
               kRowTop[4], 960);
    Command7 = addButton(&frame, QStringLiteral("Command7"), B, kRightButton, kRowTop[4]);
    addHeading(&frame, QStringLiteral("Label1(12)"), QStringLiteral("ﾎﾞ-ﾙﾄﾞ"), kRightHeading,
               kRowTop[4], 1515);

    // Row 6: underline, line break, strike-through.
    Command12 = addButton(&frame, QStringLiteral("Command12"), B, kLeftButton, kRowTop[5]);
    addHeading(&frame, QStringLiteral("Label1(17)"), QStringLiteral("下線"), kLeftHeading,
               kRowTop[5], 945);
    Command10 = addButton(&frame, QStringLiteral("Command10"), B, kMiddleButton, kRowTop[5]);
    addHeading(&frame, QStringLiteral("Label1(15)"), QStringLiteral("改行"), kMiddleHeading,
               kRowTop[5], 960);
    Command15 = addButton(&frame, QStringLiteral("Command15"), B, kRightButton, kRowTop[5]);
    addHeading(&frame, QStringLiteral("Label1(13)"), QStringLiteral("取消線"), kRightHeading,
               kRowTop[5], 1515);

    connect(Command3, &QPushButton::clicked, this, &FontPanel::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FontPanel::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &FontPanel::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &FontPanel::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &FontPanel::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &FontPanel::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &FontPanel::Command9_Click);
    connect(Command10, &QPushButton::clicked, this, &FontPanel::Command10_Click);
    connect(Command11, &QPushButton::clicked, this, &FontPanel::Command11_Click);
    connect(Command12, &QPushButton::clicked, this, &FontPanel::Command12_Click);
    connect(Command15, &QPushButton::clicked, this, &FontPanel::Command15_Click);
    connect(Command18, &QPushButton::clicked, this, &FontPanel::Command18_Click);
    connect(Command28, &QPushButton::clicked, this, &FontPanel::Command28_Click);
    connect(Command44, &QPushButton::clicked, this, &FontPanel::Command44_Click);
}

FontSettings FontPanel::settings() const
{
    return {Combo1->currentIndex(), VScroll13->value(), VScroll1->value(), Combo13->currentText(),
            Combo3->currentIndex()};
}

void FontPanel::insert(FontButton button)
{
    if (const auto pair = buildFontTag(button, settings(), Text1.selText()))
        InsertTag(Text1, *pair);
    else if (button == FontButton::SpecialCharacter)
        Text1.setFocus();
}

void FontPanel::Command8_Click()
{
    insert(FontButton::Block);
}

void FontPanel::Command44_Click()
{
    insert(FontButton::BaseFont);
}

void FontPanel::Command9_Click()
{
    insert(FontButton::FontSize);
}

void FontPanel::Command18_Click()
{
    insert(FontButton::FontFace);
}

void FontPanel::Command28_Click()
{
    insert(FontButton::SpecialCharacter);
}

void FontPanel::Command3_Click()
{
    insert(FontButton::AlignLeft);
}

void FontPanel::Command4_Click()
{
    insert(FontButton::AlignCenter);
}

void FontPanel::Command5_Click()
{
    insert(FontButton::AlignRight);
}

void FontPanel::Command6_Click()
{
    insert(FontButton::Italic);
}

void FontPanel::Command7_Click()
{
    insert(FontButton::Bold);
}

void FontPanel::Command12_Click()
{
    insert(FontButton::Underline);
}

void FontPanel::Command15_Click()
{
    insert(FontButton::StrikeThrough);
}

void FontPanel::Command10_Click()
{
    insert(FontButton::LineBreak);
}

void FontPanel::Command11_Click()
{
    palette.request(ColorRequests::RuleColor);
}
