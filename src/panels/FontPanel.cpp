/*
 * Builds the font panel from two tables: kButtons, one row per button with its heading, and
 * kSettings, one row per setting control with functions that create, read and show it. The
 * constructor walks kButtons, creates each button and heading, connects the click, and creates the
 * setting control that the row names. The controls are therefore made in button order. settings()
 * and show() walk kSettings, copying each control to its FontSettings field and back. A text
 * button's click passes the settings and the selection to buildFontTag and inserts the result into
 * Text1; the rule button instead asks the palette for a rule colour.
 */
#include "panels/FontPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/ColorRequests.h"
#include "panels/Controls.h"
#include "panels/PanelShow.h"
#include "panels/SpinScrollBar.h"
#include "panels/ValueMirror.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace
{

// Rows of the panel, 390 twips apart, and its three columns of a button
// and its heading.
constexpr int kRowTop[] = {300, 690, 1080, 1470, 1860, 2250};
// Each heading starts 375 twips right of its button, which is 390 wide by default in addButton, so
// 15 twips lie between them.
constexpr int kLeftButton = 150, kLeftHeading = 525;
constexpr int kMiddleButton = 1530, kMiddleHeading = 1905;
constexpr int kRightButton = 2925, kRightHeading = 3300;

// A button with the heading beside it. A heading without a caption lies
// disabled under the list that covers it.
struct ButtonRow {
    // The constructor stores the new button through this member pointer, and show() finds the
    // button to focus through it.
    QPushButton *FontPanel::*member;
    const char *name;
    const char *caption;
    int x;
    int row;
    const char *headingName;
    const char *heading;
    int headingX;
    int headingWidth;
    std::optional<FontButton> button; // what a click builds; none for the rule button
    int setting = -1;                 // the setting control that lies over the heading
};

// Settings 0 to 4 each appear once, so every control in kSettings is created exactly once. The
// empty headings lie under their lists: Combo1 spans 600 to 2865, the same right edge as its
// 2340-wide heading from 525.
constexpr ButtonRow kButtons[] = {
    {&FontPanel::Command8, "Command8", "B", kLeftButton, 0, "Label1(4)", "", kLeftHeading, 2340,
     FontButton::Block, 0},
    {&FontPanel::Command3, "Command3", "B", kRightButton, 0, "Label1(7)", "左揃え", kRightHeading,
     1515, FontButton::AlignLeft},
    {&FontPanel::Command44, "Command44", "B", kLeftButton, 1, "Label1(5)", "ﾍﾞ-ｽﾌｫﾝﾄ", kLeftHeading,
     2340, FontButton::BaseFont, 1},
    {&FontPanel::Command4, "Command4", "B", kRightButton, 1, "Label1(8)", "中央揃え", kRightHeading,
     1515, FontButton::AlignCenter},
    {&FontPanel::Command9, "Command9", "B", kLeftButton, 2, "Label1(6)", "ﾌｫﾝﾄｻｲｽﾞ", kLeftHeading,
     2340, FontButton::FontSize, 2},
    {&FontPanel::Command5, "Command5", "B", kRightButton, 2, "Label1(9)", "右揃え", kRightHeading,
     1515, FontButton::AlignRight},
    {&FontPanel::Command18, "Command18", "B", kLeftButton, 3, "Label1(10)", "", kLeftHeading, 1965,
     FontButton::FontFace, 3},
    {&FontPanel::Command28, "Command28", "T", 2550, 3, "Label1(11)", "特殊文字", 2925, 1890,
     FontButton::SpecialCharacter, 4},
    {&FontPanel::Command6, "Command6", "B", kLeftButton, 4, "Label1(16)", "斜体", kLeftHeading, 945,
     FontButton::Italic},
    {&FontPanel::Command11, "Command11", "B", kMiddleButton, 4, "Label1(14)", "罫線",
     kMiddleHeading, 960, std::nullopt},
    {&FontPanel::Command7, "Command7", "B", kRightButton, 4, "Label1(12)", "ﾎﾞ-ﾙﾄﾞ", kRightHeading,
     1515, FontButton::Bold},
    {&FontPanel::Command12, "Command12", "B", kLeftButton, 5, "Label1(17)", "下線", kLeftHeading,
     945, FontButton::Underline},
    {&FontPanel::Command10, "Command10", "B", kMiddleButton, 5, "Label1(15)", "改行",
     kMiddleHeading, 960, FontButton::LineBreak},
    {&FontPanel::Command15, "Command15", "B", kRightButton, 5, "Label1(13)", "取消線",
     kRightHeading, 1515, FontButton::StrikeThrough},
};

// One setting control: where it lies, how it is made, and how settings()
// reads it and show() sets it, both through the same field of FontSettings.
struct SettingRow {
    const char *name;
    const char *labelName; // a bar's value label
    int x;
    int row;
    int width;
    // Only lists use it; bar and face rows leave it null.
    QStringList (*items)(); // a list's items
    void (*create)(FontPanel &panel, QWidget *frame, const SettingRow &row);
    void (*read)(const FontPanel &panel, FontSettings &settings);
    void (*show)(FontPanel &panel, const FontSettings &settings);
};

// A drop-down list whose chosen index is the setting.
template <QComboBox *FontPanel::*combo>
void createList(FontPanel &p, QWidget *frame, const SettingRow &row)
{
    // Every list is 300 twips high at its row's top.
    p.*combo = addControl<QComboBox>(frame, QString::fromUtf8(row.name), row.x, kRowTop[row.row],
                                     row.width, 300);
    (p.*combo)->addItems(row.items());
}
template <QComboBox *FontPanel::*combo, int FontSettings::*field>
void readList(const FontPanel &p, FontSettings &s)
{
    s.*field = (p.*combo)->currentIndex();
}
template <QComboBox *FontPanel::*combo, int FontSettings::*field>
void showList(FontPanel &p, const FontSettings &s)
{
    showComboItem(*(p.*combo), s.*field);
}

// A size bar from 1 to 7 with its value label at its left; the label
// follows each change of the value.
template <SpinScrollBar *FontPanel::*bar, QLabel *FontPanel::*label>
void createBar(FontPanel &p, QWidget *frame, const SettingRow &row)
{
    // Bar rows ignore x and width. The label runs from 600 to 1215, where the 240-wide bar begins.
    // It starts at "1", the bottom of the range.
    QLabel *value = addControl<QLabel>(frame, QString::fromUtf8(row.labelName), 600,
                                       kRowTop[row.row], 615, 315);
    styleValueLabel(*value);
    value->setText(QStringLiteral("1"));
    p.*label = value;
    auto *scroll = addControl<SpinScrollBar>(frame, QString::fromUtf8(row.name), 1215,
                                             kRowTop[row.row], 240, 315);
    scroll->setRange(1, 7);
    // A page step of 1 makes a click in the bar's track move the value by one, the same as an
    // arrow.
    scroll->setPageStep(1);
    mirrorValue(*scroll, *value);
    p.*bar = scroll;
}
template <SpinScrollBar *FontPanel::*bar, int FontSettings::*field>
void readBar(const FontPanel &p, FontSettings &s)
{
    s.*field = (p.*bar)->value();
}
template <SpinScrollBar *FontPanel::*bar, int FontSettings::*field>
void showBar(FontPanel &p, const FontSettings &s)
{
    (p.*bar)->setValue(s.*field);
}

// The font face: an editable list whose text, as shown, is the setting.
void createFace(FontPanel &p, QWidget *frame, const SettingRow &row)
{
    p.Combo13 = addControl<QComboBox>(frame, QString::fromUtf8(row.name), row.x, kRowTop[row.row],
                                      row.width, 300);
    // Editable without insertion: a typed name is not added to the list, but currentText returns
    // it, so readFace can give a face that the list does not hold.
    p.Combo13->setEditable(true);
    p.Combo13->setInsertPolicy(QComboBox::NoInsert);
}
void readFace(const FontPanel &p, FontSettings &s)
{
    s.face = p.Combo13->currentText();
}
void showFace(FontPanel &p, const FontSettings &s)
{
    showComboText(*p.Combo13, s.face);
}

template <QComboBox *FontPanel::*combo, int FontSettings::*field>
SettingRow listRow(const char *name, int x, int row, int width, QStringList (*items)())
{
    // Each instantiation fixes the control and the field, so the row's create, read and show
    // functions all reach the same pair. List rows leave the label name null.
    return {name,
            nullptr,
            x,
            row,
            width,
            items,
            createList<combo>,
            readList<combo, field>,
            showList<combo, field>};
}

template <SpinScrollBar *FontPanel::*bar, QLabel *FontPanel::*label, int FontSettings::*field>
SettingRow barRow(const char *name, const char *labelName, int row)
{
    // Bars get 0 for x and width because createBar places them itself.
    return {name,
            labelName,
            0,
            row,
            0,
            nullptr,
            createBar<bar, label>,
            readBar<bar, field>,
            showBar<bar, field>};
}

// By index, as ButtonRow::setting names them.
const SettingRow kSettings[] = {
    listRow<&FontPanel::Combo1, &FontSettings::block>("Combo1", 600, 0, 2265, blockItems),
    barRow<&FontPanel::VScroll13, &FontPanel::Label80, &FontSettings::baseFontSize>("VScroll13",
                                                                                    "Label80", 1),
    barRow<&FontPanel::VScroll1, &FontPanel::Label8, &FontSettings::fontSize>("VScroll1", "Label8",
                                                                              2),
    {"Combo13", nullptr, 600, 3, 1890, nullptr, createFace, readFace, showFace},
    listRow<&FontPanel::Combo3, &FontSettings::specialCharacter>("Combo3", 3000, 3, 660,
                                                                 specialCharacterItems),
};

} // namespace

FontPanel::FontPanel(QGroupBox &frame, TextBox &Text1, ColorPicker &palette)
    : QObject(&frame), Text1(Text1), palette(palette)
{
    for (const ButtonRow &row : kButtons) {
        QPushButton *button = addButton(&frame, QString::fromUtf8(row.name),
                                        QString::fromUtf8(row.caption), row.x, kRowTop[row.row]);
        // The button is stored before its click is connected, so Command_Click and show() can
        // always reach it.
        this->*row.member = button;
        const QString heading = QString::fromUtf8(row.heading);
        addHeading(&frame, QString::fromUtf8(row.headingName), heading, row.headingX,
                   kRowTop[row.row], row.headingWidth)
            ->setEnabled(!heading.isEmpty());
        // The row's kind is captured by value, so each lambda keeps its own FontButton after the
        // loop.
        if (row.button)
            connect(button, &QPushButton::clicked, this,
                    [this, kind = *row.button] { Command_Click(kind); });
        else
            connect(button, &QPushButton::clicked, this, &FontPanel::Command11_Click);
        if (row.setting >= 0) {
            const SettingRow &setting = kSettings[row.setting];
            // The setting control's parent is the group box, the same parent as the button.
            setting.create(*this, &frame, setting);
        }
    }
}

FontSettings FontPanel::settings() const
{
    FontSettings s;
    // Each row writes only its own field.
    for (const SettingRow &row : kSettings)
        row.read(*this, s);
    return s;
}

void FontPanel::show(const FontSettings &settings, FontButton button)
{
    for (const SettingRow &row : kSettings)
        row.show(*this, settings);
    for (const ButtonRow &row : kButtons) {
        // The rule row holds no FontButton, so it never matches. Each FontButton appears in only
        // one row, so the focus goes to exactly that button, and it stays where it was when none
        // matches.
        if (row.button == button) {
            (this->*row.member)->setFocus();
            break;
        }
    }
}

void FontPanel::Command_Click(FontButton button)
{
    // When buildFontTag gives nothing, only the special character button sends the focus back to
    // Text1; the others leave it on the button.
    if (const auto pair = buildFontTag(button, settings(), Text1.selText()))
        InsertTag(Text1, *pair);
    else if (button == FontButton::SpecialCharacter)
        Text1.setFocus();
}

void FontPanel::Command11_Click()
{
    // The rule itself is built later, once the palette answers the RuleColor request.
    palette.request(ColorRequests::RuleColor);
}
