#include "panels/TablePanel.h"

#include "editor/InsertTag.h"
#include "panels/ColorRequests.h"
#include "panels/Controls.h"
#include "panels/Module1.h"
#include "panels/OpenFileChoice.h"
#include "panels/PanelShow.h"
#include "panels/SpinScrollBar.h"
#include "panels/TagAttributes.h"
#include "panels/ValueMirror.h"
#include "platform/CommonDialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Rows of Picture8, 390 twips apart.
constexpr int kRowTop[] = {45, 435, 825, 1215, 1605, 1995, 2385};
constexpr int kRowHeight = 315;

// The three columns of bars: where the caption starts and how wide it is;
// the value label and the bar follow it.
struct Column {
    int captionLeft;
    int captionWidth;
};
// Two digits need a narrower value label than four, which leaves the
// right column room for "ﾃ-ﾌﾞﾙの高さ：".
constexpr Column kLeft{45, 450}, kMiddle{1155, 1110}, kRight{2925, 1140};
constexpr int kTwoDigitWidth = 360, kFourDigitWidth = 480, kBarWidth = 240;

const QString kNothing = QStringLiteral("NOTHING");

// A caption, then the value label, then the bar whose value it shows.
struct NumberInput {
    const char *captionName;
    const char *caption;
    const char *labelName;
    const char *barName;
    int minimum;
    int maximum;
    int start;
    int arrowStep = 1;
    int pageStep = 1;
};

SpinScrollBar *addNumberInput(QWidget *parent, const NumberInput &input, Column column, int y,
                              QLabel *&valueLabel)
{
    QLabel *caption =
        addCaption(parent, QString::fromUtf8(input.captionName), QString::fromUtf8(input.caption),
                   column.captionLeft, y, column.captionWidth);
    // A caption wider than its room in the desktop's font is drawn a little
    // smaller rather than cut.
    QFont font = caption->font();
    while (caption->sizeHint().width() > caption->width() && font.pointSizeF() > 7) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        caption->setFont(font);
    }
    const int labelLeft = column.captionLeft + column.captionWidth;
    const int valueWidth = input.maximum >= 1000 ? kFourDigitWidth : kTwoDigitWidth;
    valueLabel = addControl<QLabel>(parent, QString::fromUtf8(input.labelName), labelLeft, y,
                                    valueWidth, kRowHeight);
    styleValueLabel(*valueLabel);
    valueLabel->setText(QString::number(input.start));
    auto *bar = addControl<SpinScrollBar>(parent, QString::fromUtf8(input.barName),
                                          labelLeft + valueWidth, y, kBarWidth, kRowHeight);
    bar->setRange(input.minimum, input.maximum);
    bar->setValue(input.start);
    bar->setSingleStep(input.arrowStep);
    bar->setPageStep(input.pageStep);
    mirrorValue(*bar, *valueLabel);
    return bar;
}

// A colour row: its caption, the colour label reading "NOTHING", and the
// palette and clear buttons.
struct ColorRow {
    QLabel *label;
    QPushButton *palette;
    QPushButton *clear;
};

ColorRow addColorRow(QWidget *parent, const char *captionName, const char *caption,
                     const char *labelName, const char *paletteName, const char *clearName, int y)
{
    addCaption(parent, QString::fromUtf8(captionName), QString::fromUtf8(caption), 45, y, 900);
    auto *label =
        addControl<QLabel>(parent, QString::fromUtf8(labelName), 945, y, 1500, kRowHeight);
    styleValueLabel(*label);
    label->setText(kNothing);
    return {
        label,
        addButton(parent, QString::fromUtf8(paletteName), QStringLiteral("ﾊﾟﾚｯﾄ"), 2550, y, 1050),
        addButton(parent, QString::fromUtf8(clearName), QStringLiteral("ｸﾘｱ-"), 3735, y, 1050)};
}

// A clear button: no colour again.
void clearColor(QLabel &label, QString &result)
{
    setBackColor(label, Qt::white);
    label.setText(kNothing);
    result.clear();
}

// The colour a label stands for: none while it reads "NOTHING".
std::optional<QString> chosenColor(const QLabel &label, const QString &result)
{
    if (label.text() == kNothing)
        return std::nullopt;
    return result;
}

} // namespace

TablePanel::TablePanel(QGroupBox &frame, Module1 &module, TextBox &Text1,
                       CommonDialog &CommonDialog1, ColorPicker &palette)
    : QObject(&frame), m(module), Text1(Text1), CommonDialog1(CommonDialog1), palette(palette)
{
    Command20 = addButton(&frame, QStringLiteral("Command20"), QStringLiteral("B"), 150, 300);
    addHeading(&frame, QStringLiteral("Label1(27)"), QStringLiteral("テ－ブル"), 540, 300, 1500);

    Picture8 = addControl<QWidget>(&frame, QStringLiteral("Picture8"), 75, 690, 4815, 2745);
    QWidget *p = Picture8;

    // The bar of the cells in each row sits beside "列：" (how many columns),
    // the bar of the rows beside "行：".
    VScroll11 = addNumberInput(p, {"Label1(28)", "列：", "Label47", "VScroll11", 1, 99, 3}, kLeft,
                               kRowTop[0], Label47);
    VScroll9 = addNumberInput(p, {"Label1(30)", "罫線の太さ：", "Label45", "VScroll9", 0, 99, 1},
                              kMiddle, kRowTop[0], Label45);
    VScroll6 =
        addNumberInput(p, {"Label1(36)", "ﾃ-ﾌﾞﾙ幅：", "Label42", "VScroll6", 0, 1000, 450, 10, 10},
                       kRight, kRowTop[0], Label42);

    VScroll10 = addNumberInput(p, {"Label1(29)", "行：", "Label46", "VScroll10", 1, 99, 3}, kLeft,
                               kRowTop[1], Label46);
    VScroll5 = addNumberInput(p, {"Label1(31)", "枠線の太さ：", "Label43", "VScroll5", 0, 99, 1},
                              kMiddle, kRowTop[1], Label43);
    VScroll7 = addNumberInput(
        p, {"Label1(37)", "ﾃ-ﾌﾞﾙの高さ：", "Label38", "VScroll7", 0, 1000, 450, 10, 1}, kRight,
        kRowTop[1], Label38);

    VScroll8 = addNumberInput(p, {"Label1(32)", "セルの余白：", "Label44", "VScroll8", 0, 99, 1},
                              {kLeft.captionLeft, kMiddle.captionWidth}, kRowTop[2], Label44);
    Combo8 = addControl<QComboBox>(p, QStringLiteral("Combo8"), 2400, kRowTop[2], 1350, 300);
    Combo8->addItems(unitItems());
    Combo8->setCurrentIndex(-1);

    addCaption(p, QStringLiteral("Label1(35)"), QStringLiteral("背景画像："), 45, kRowTop[3], 900);
    Label50 = addControl<QLineEdit>(p, QStringLiteral("Label50"), 945, kRowTop[3], 3840, 300);
    Command21 =
        addButton(p, QStringLiteral("Command21"), QStringLiteral("参照"), 3885, kRowTop[4], 900);

    const ColorRow cell =
        addColorRow(p, "Label1(33)", "ｾﾙの色：", "Label51", "Command27", "Command61", kRowTop[5]);
    Label51 = cell.label;
    Command27 = cell.palette;
    Command61 = cell.clear;
    const ColorRow border =
        addColorRow(p, "Label1(34)", "罫線の色：", "Label54", "Command23", "Command62", kRowTop[6]);
    Label54 = border.label;
    Command23 = border.palette;
    Command62 = border.clear;

    connect(Command20, &QPushButton::clicked, this, &TablePanel::Command20_Click);
    connect(Combo8, &QComboBox::activated, this, &TablePanel::Combo8_Click);
    connect(Command21, &QPushButton::clicked, this, &TablePanel::Command21_Click);
    connect(Command27, &QPushButton::clicked, this, &TablePanel::Command27_Click);
    connect(Command23, &QPushButton::clicked, this, &TablePanel::Command23_Click);
    connect(Command61, &QPushButton::clicked, this, &TablePanel::Command61_Click);
    connect(Command62, &QPushButton::clicked, this, &TablePanel::Command62_Click);
}

void TablePanel::selectFirstItems()
{
    Combo8->setCurrentIndex(0);
    Combo8_Click();
}

TableSettings TablePanel::settings() const
{
    TableSettings s;
    s.cellsPerRow = VScroll11->value();
    s.rows = VScroll10->value();
    s.cellspacing = VScroll9->value();
    s.border = VScroll5->value();
    s.cellpadding = VScroll8->value();
    s.width = VScroll6->value();
    s.height = VScroll7->value();
    s.percent = Combo8->currentIndex() == 1;
    s.cellColor = chosenColor(*Label51, m.sCellColor);
    s.borderColor = chosenColor(*Label54, m.sBorderColor);
    s.background = Label50->text();
    return s;
}

void TablePanel::show(const TableSettings &s)
{
    // The unit first: it sets the ranges of width and height.
    showComboItem(*Combo8, s.percent ? 1 : 0);
    VScroll11->setValue(s.cellsPerRow);
    VScroll10->setValue(s.rows);
    VScroll9->setValue(s.cellspacing);
    VScroll5->setValue(s.border);
    VScroll8->setValue(s.cellpadding);
    VScroll6->setValue(s.width);
    VScroll7->setValue(s.height);
    showColorLabel(*Label51, m.sCellColor, s.cellColor);
    showColorLabel(*Label54, m.sBorderColor, s.borderColor);
    Label50->setText(s.background);
    if (!s.background.isEmpty())
        CommonDialog1.FileName = s.background;
    Command20->setFocus();
}

void TablePanel::Command20_Click()
{
    InsertTag(Text1, buildTableTag(settings()));
}

// The unit sets the upper end of width and height; a value above it moves
// down to it.
void TablePanel::Combo8_Click()
{
    const int item = Combo8->currentIndex();
    if (item != 0 && item != 1)
        return;
    const int maximum = item == 1 ? 100 : 1000;
    VScroll6->setRange(0, maximum);
    VScroll7->setRange(0, maximum);
    Label42->setText(QString::number(VScroll6->value()));
    Label38->setText(QString::number(VScroll7->value()));
}

void TablePanel::Command21_Click()
{
    const auto file =
        chooseFileToOpen(CommonDialog1, kPictureDialogTitle, kPictureDialogFilter, m.sInitDir);
    if (!file)
        return;
    m.sPickedFile = *file;
    Label50->setText(*file);
}

// Only the palette's OK paints the label and stores the colour: after a
// Cancel the label and the table stay as they were.
void TablePanel::Command27_Click()
{
    palette.request(ColorRequests::CellColor);
}

void TablePanel::Command23_Click()
{
    palette.request(ColorRequests::BorderColor);
}

void TablePanel::Command61_Click()
{
    clearColor(*Label51, m.sCellColor);
}

void TablePanel::Command62_Click()
{
    clearColor(*Label54, m.sBorderColor);
}
