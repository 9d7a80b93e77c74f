/*
 * A dialog that sets the width, the height or thickness, the unit, the alignment and the shading
 * of a rule or a picture, and inserts the resulting tag into the text box. The constructor lays
 * the controls out in twips, moves the value boxes right if wide captions would cover them, fixes
 * the tab order, connects the buttons and then calls Form_Load. Form_Load shapes the dialog once,
 * by m.nRequest at that moment. Combo1_Click sets the bars' upper bounds for the chosen unit, and
 * settings() gathers the controls for the rule or picture builders that OK calls. A stored preset
 * is applied on the next show, unit first, so the bars have their ranges before they take their
 * values.
 */
#include "panels/Form5.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/Module1.h"
#include "panels/PanelShow.h"
#include "panels/SpinScrollBar.h"
#include "panels/TagAttributes.h"
#include "panels/ValueMirror.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

namespace
{

// A caption left of a value box, widened to its whole text where the font
// needs more room than the dialog gives it.
QLabel *addWholeCaption(QWidget *parent, const QString &name, const QString &caption, int y)
{
    QLabel *label = addCaption(parent, name, caption, 75, y, 450);
    // expandedTo keeps the 450-twip width as a minimum and only ever grows the label.
    label->resize(label->size().expandedTo(label->sizeHint()));
    return label;
}

// A framed value box that starts at "10", the same start value addSpin gives its bar.
QLabel *addValueLabel(QWidget *parent, const QString &name, int y)
{
    auto *label = addControl<QLabel>(parent, name, 525, y, 615, 315);
    styleValueLabel(*label);
    label->setFont(japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    label->setText(QStringLiteral("10"));
    return label;
}

// A spin bar with a range of 0 to 100 and a start of 10; mirrorValue keeps the value box in step
// with it.
SpinScrollBar *addSpin(QWidget *parent, const QString &name, int y, QLabel *valueLabel)
{
    auto *bar = addControl<SpinScrollBar>(parent, name, 1125, y, 240, 315);
    bar->setRange(0, 100);
    bar->setValue(10);
    bar->setPageStep(10);
    bar->setSingleStep(1);
    mirrorValue(*bar, *valueLabel);
    return bar;
}

QRadioButton *addOption(QWidget *frame, const QString &name, const QString &caption, int top)
{
    auto *option = addControl<QRadioButton>(frame, name, 120, top, 1080, 255);
    option->setText(caption);
    return option;
}

// Moves a widget to a new top given in twips and keeps its x position.
void moveTop(QWidget &widget, int top)
{
    widget.move(widget.x(), twips(top));
}

} // namespace

Form5::Form5(Module1 &module, TextBox &Text1, QWidget *owner)
    : QDialog(owner), m(module), Text1(Text1)
{
    setObjectName(QStringLiteral("Form5"));
    makeFixedDialog(*this, 3285, 2310);

    QLabel *widthCaption =
        addWholeCaption(this, QStringLiteral("Label2"), QStringLiteral("横幅："), 150);
    Label4 = addValueLabel(this, QStringLiteral("Label4"), 150);
    VScroll1 = addSpin(this, QStringLiteral("VScroll1"), 150, Label4);
    QLabel *heightCaption =
        addWholeCaption(this, QStringLiteral("Label1"), QStringLiteral("縦幅："), 600);
    Label3 = addValueLabel(this, QStringLiteral("Label3"), 600);
    VScroll2 = addSpin(this, QStringLiteral("VScroll2"), 600, Label3);
    // Where the font draws the captions wider than their room, the value
    // boxes and bars move right just enough to leave the colon in view.
    const int captionsEnd =
        std::max(widthCaption->geometry().right(), heightCaption->geometry().right());
    // For example, if the captions end at pixel 40 and Label4 starts at 35, the shift is 40 + 2 -
    // 35 = 7; if the captions end left of the boxes, the shift is 0.
    const int shift = std::max(0, captionsEnd + 2 - Label4->x());
    // All four controls move by the same amount, so the boxes stay lined up with their bars.
    for (QWidget *control : {static_cast<QWidget *>(Label4), static_cast<QWidget *>(VScroll1),
                             static_cast<QWidget *>(Label3), static_cast<QWidget *>(VScroll2)})
        control->move(control->x() + shift, control->y());

    // Wider than the list's 990 twips so that "ピクセル" shows whole.
    Combo1 = addControl<QComboBox>(this, QStringLiteral("Combo1"), 525, 1050, 1290, 300);
    Combo1->addItems(unitItems());
    // No unit is chosen until Form_Load picks one; for any other request it stays at -1, and
    // settings() then reports percent as false.
    Combo1->setCurrentIndex(-1);
    Check1 = addControl<QCheckBox>(this, QStringLiteral("Check1"), 525, 1500, 1395, 255);
    Check1->setText(QStringLiteral("影を付けない"));

    Frame1 = addControl<QGroupBox>(this, QStringLiteral("Frame1"), 1950, 75, 1290, 1515);
    Frame1->setTitle(QStringLiteral("揃え"));
    Option1 = addOption(Frame1, QStringLiteral("Option1"), QStringLiteral("左揃え"), 300);
    Option3 = addOption(Frame1, QStringLiteral("Option3"), QStringLiteral("中央揃え"), 675);
    Option2 = addOption(Frame1, QStringLiteral("Option2"), QStringLiteral("右揃え"), 975);

    Command1_0 =
        addButton(this, QStringLiteral("Command1(0)"), QStringLiteral("OK"), 75, 1875, 990, 390);
    Command1_0->setDefault(true);
    Command1_1 = addButton(this, QStringLiteral("Command1(1)"), QStringLiteral("ｷｬﾝｾﾙ"), 1125, 1875,
                           990, 390);
    Command3 = addButton(this, QStringLiteral("Command3"), QStringLiteral("そのまま"), 2175, 1875,
                         990, 390);
    // Only the picture layout shows this button.
    Command3->hide();

    // Each control is chained to the one before it, so the tab order follows this list.
    QWidget *tabOrder[] = {Frame1,   Option1,  Option2,  Option3, Command1_0, Command1_1,
                           VScroll1, VScroll2, Command3, Check1,  Combo1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // activated fires only on the user's choice, not on setCurrentIndex, which is why Form_Load
    // calls Combo1_Click itself.
    connect(Combo1, &QComboBox::activated, this, &Form5::Combo1_Click);
    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Command3, &QPushButton::clicked, this, &Form5::Command3_Click);

    // This runs once per construction, so the layout keeps the request of that moment until
    // Form5Host builds a new dialog.
    Form_Load();
}

// Sets the step used by the arrows of both bars.
void Form5::setArrowStep(int step)
{
    VScroll1->setSingleStep(step);
    VScroll2->setSingleStep(step);
}

void Form5::startAtPictureSize(const QSize &size)
{
    // With any other unit, including none, the bars are left as they are.
    if (Combo1->currentIndex() != 0)
        return;
    VScroll1->setValue(size.width());
    VScroll2->setValue(size.height());
}

// Requests other than Rule and Picture match neither branch and keep the constructed layout, with
// no unit chosen.
void Form5::Form_Load()
{
    if (m.nRequest == Request::Rule) {
        setWindowTitle(QStringLiteral("罫線の設定"));
        Combo1->setCurrentIndex(0);
        Combo1_Click();
        // For a rule, Option2 sits at 975 under a visible Option3.
        moveTop(*Option2, 975);
        // This bound is set after Combo1_Click has set 100, so it holds until the unit is chosen
        // again.
        VScroll2->setMaximum(200);
        Option3->show();
        Check1->show();
    } else if (m.nRequest == Request::Picture) {
        Combo1->setCurrentIndex(0);
        Combo1_Click();
        setWindowTitle(QStringLiteral("ﾋﾟｸﾁｬ-の設定"));
        VScroll2->setMaximum(1000);
        VScroll1->setMaximum(1000);
        Check1->hide();
        Command3->show();
        Option3->hide();
        // With Option3 hidden, Option2 moves up to 675 and takes its place.
        moveTop(*Option2, 675);
    }
}

// The unit decides the upper bounds; a value above a new bound drops to it.
void Form5::Combo1_Click()
{
    // An index of -1 leaves both bounds unchanged.
    if (Combo1->currentIndex() == 0) {
        VScroll1->setMaximum(1000);
        // In pixels, the second bar is capped at 100 for a rule and at 1000 for a picture.
        VScroll2->setMaximum(m.nRequest == Request::Rule ? 100 : 1000);
    } else if (Combo1->currentIndex() == 1) {
        VScroll1->setMaximum(100);
        VScroll2->setMaximum(100);
    }
}

// Reads the dialog as it stands: percent only for unit index 1, and centre whenever neither
// Option1 nor Option2 is checked, even if no option is checked at all.
RulePictureSettings Form5::settings() const
{
    RulePictureSettings settings;
    settings.width = VScroll1->value();
    settings.height = VScroll2->value();
    settings.percent = Combo1->currentIndex() == 1;
    settings.align = Option1->isChecked()   ? Alignment::Left
                     : Option2->isChecked() ? Alignment::Right
                                            : Alignment::Center;
    settings.noshade = Check1->isChecked();
    return settings;
}

// Index 0 is OK and builds for the request current at the click; index 1 is Cancel and only closes
// the dialog.
void Form5::Command1_Click(int Index)
{
    if (Index == 0 && m.nRequest == Request::Rule)
        InsertTag(Text1, buildRuleTag(settings(), m.sRuleColor, Text1.selText()));
    else if (Index == 0 && m.nRequest == Request::Picture)
        InsertTag(Text1, buildPictureTag(settings(), m.sPickedFile));
    // A result other than Kept makes Form5Host delete the dialog.
    done(Index == 0 ? Accepted : Rejected);
}

// Inserts the plain tag and ignores every control; Kept tells Form5Host to keep the dialog loaded.
void Form5::Command3_Click()
{
    if (m.nRequest == Request::Rule)
        InsertTag(Text1, buildPlainRuleTag(m.sRuleColor));
    else if (m.nRequest == Request::Picture)
        InsertTag(Text1, buildPlainPictureTag(m.sPickedFile));
    done(Kept);
}

// Esc and the close box act as Cancel.
void Form5::reject()
{
    // Going through index 1 gives the Rejected result, so a closed dialog is unloaded just as with
    // Cancel.
    Command1_Click(1);
}

// A freshly loaded dialog gives the focus to its first option button, which
// selects it.
void Form5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show of a dialog does this, so a kept dialog shown again keeps the user's
    // last option.
    if (freshlyLoaded) {
        freshlyLoaded = false;
        Option1->setChecked(true);
        Option1->setFocus();
    }
    if (!preset_)
        return;
    // The preset is taken and cleared, so it applies to one showing only; Form5Host hands it over
    // again before each opening.
    const RulePictureSettings s = *std::exchange(preset_, std::nullopt);
    // The unit first: it sets the ranges.
    showComboItem(*Combo1, s.percent ? 1 : 0);
    VScroll1->setValue(s.width);
    VScroll2->setValue(s.height);
    // Any alignment other than left or right selects the centre option.
    QRadioButton *option = s.align == Alignment::Left    ? Option1
                           : s.align == Alignment::Right ? Option2
                                                         : Option3;
    option->setChecked(true);
    option->setFocus();
    Check1->setChecked(s.noshade);
}

void Form5::preset(const RulePictureSettings &settings)
{
    // Stored until the next showEvent applies it.
    preset_ = settings;
}
