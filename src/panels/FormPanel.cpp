/*
 * Lays out the form-element controls inside a given group box and inserts form tags into Text1.
 * Combo4 picks the element kind and shows one of four stacked sub-panels. Option1 and Option2
 * switch between a new form, where Text6 holds an editable recipient, and adding to an existing
 * form, where Text6 is read-only and the typed recipient is kept in m.sMailText. settings()
 * gathers every control into FormSettings for buildFormTag, whichever sub-panel is showing, and
 * show() puts such settings back, switching the mode first. Both combo boxes stay at -1 until
 * selectFirstItems runs or the user makes a choice.
 */
#include "panels/FormPanel.h"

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
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace
{

// Rows inside a sub-panel, 390 twips apart: a caption, then a value label
// or a text box, then a bar.
constexpr int kRowTop[] = {45, 435, 825};
// With these values, fields start at 1155 twips, bars at 1155 + 480 + 45 = 1680, and a bar is 4755
// - 1680 = 3075 twips wide.
constexpr int kRowHeight = 315;
constexpr int kCaptionLeft = 45, kCaptionWidth = 1110;
constexpr int kFieldLeft = kCaptionLeft + kCaptionWidth, kValueWidth = 480;
constexpr int kBarLeft = kFieldLeft + kValueWidth + 45, kRightEnd = 4755;

// A framed value box in the field column, showing the given caption.
QLabel *addValueLabel(QWidget *parent, const QString &name, int y, const QString &caption)
{
    auto *label = addControl<QLabel>(parent, name, kFieldLeft, y, kValueWidth, kRowHeight);
    styleValueLabel(*label);
    label->setText(caption);
    return label;
}

// A horizontal bar whose label follows its thumb while it is dragged too.
QScrollBar *addSizeBar(QWidget *parent, const QString &name, int y, int maximum, int start,
                       QLabel *valueLabel)
{
    // The top is offset by 30 so the 255-high bar sits centred in the 315-high row: (315 - 255) /
    // 2 = 30.
    auto *bar = addControl<QScrollBar>(parent, name, kBarLeft, y + 30, kRightEnd - kBarLeft, 255);
    bar->setOrientation(Qt::Horizontal);
    makeValueBar(*bar);
    bar->setRange(0, maximum);
    bar->setValue(start);
    bar->setPageStep(10);
    mirrorValue(*bar, *valueLabel);
    return bar;
}

// The sub-panels lie on top of each other below the mode row.
QWidget *addSubPanel(QWidget *frame, const QString &name)
{
    // Every sub-panel has the same geometry, so only their visibility tells them apart.
    return addControl<QWidget>(frame, name, 75, 1440, 4815, 1200);
}

} // namespace

// The panel's QObject parent is the frame, so the panel lives as long as the frame does.
FormPanel::FormPanel(QGroupBox &frame, Module1 &module, TextBox &Text1)
    : QObject(&frame), m(module), Text1(Text1)
{
    Command38 = addButton(&frame, QStringLiteral("Command38"), QStringLiteral("B"), 150, 300);
    addHeading(&frame, QStringLiteral("Label1(25)"), {}, 525, 300, 2865)->setEnabled(false);
    Combo4 = addControl<QComboBox>(&frame, QStringLiteral("Combo4"), 600, 300, 2790, 300);
    Combo4->addItems(formElementItems());
    // Nothing is chosen at first, so no sub-panel is picked until selectFirstItems or a user
    // choice.
    Combo4->setCurrentIndex(-1);

    Label1_61 = addCaption(&frame, QStringLiteral("Label1(61)"), QStringLiteral("受け取り先："),
                           150, 690, 1200);
    Text6 = addControl<QLineEdit>(&frame, QStringLiteral("Text6"), 1350, 690, 3465, 300);

    addCaption(&frame, QStringLiteral("Label1(26)"), QStringLiteral("< 追加できる属性 >"), 150,
               1080, 1950);
    Option1 =
        addControl<QRadioButton>(&frame, QStringLiteral("Option1"), 2175, 1080, 1500, kRowHeight);
    Option1->setText(QStringLiteral("新規ﾌｫ-ﾑ"));
    // The panel starts in new-form mode, with Text6 editable.
    Option1->setChecked(true);
    Option2 =
        addControl<QRadioButton>(&frame, QStringLiteral("Option2"), 3750, 1080, 1050, kRowHeight);
    Option2->setText(QStringLiteral("追加"));

    Picture4 = addSubPanel(&frame, QStringLiteral("Picture4"));
    Label1_76 = addCaption(Picture4, QStringLiteral("Label1(76)"), QStringLiteral("初期文字："),
                           kCaptionLeft, kRowTop[0], kCaptionWidth);
    Text3 = addControl<QLineEdit>(Picture4, QStringLiteral("Text3"), kFieldLeft, kRowTop[0],
                                  kRightEnd - kFieldLeft, 300);
    Label1_77 = addCaption(Picture4, QStringLiteral("Label1(77)"), QStringLiteral("横幅："),
                           kCaptionLeft, kRowTop[1], kCaptionWidth);
    Label32 = addValueLabel(Picture4, QStringLiteral("Label32"), kRowTop[1], QStringLiteral("1"));
    // The width bar runs from 0 to 150 and the maximum-length bar from 0 to 100, both starting at
    // 1 to match their labels.
    HScroll1 = addSizeBar(Picture4, QStringLiteral("HScroll1"), kRowTop[1], 150, 1, Label32);
    Label1_78 = addCaption(Picture4, QStringLiteral("Label1(78)"), QStringLiteral("最大文字数："),
                           kCaptionLeft, kRowTop[2], kCaptionWidth);
    Label31 = addValueLabel(Picture4, QStringLiteral("Label31"), kRowTop[2], QStringLiteral("1"));
    HScroll2 = addSizeBar(Picture4, QStringLiteral("HScroll2"), kRowTop[2], 100, 1, Label31);

    Picture3 = addSubPanel(&frame, QStringLiteral("Picture3"));
    addCaption(Picture3, QStringLiteral("Label1(79)"), QStringLiteral("リストの数："), kCaptionLeft,
               kRowTop[0], kCaptionWidth);
    Label19 = addValueLabel(Picture3, QStringLiteral("Label19"), kRowTop[0], QStringLiteral("1"));
    // The spin bar sits directly after the value box, at 1155 + 480 = 1635 twips.
    VScroll2 = addControl<SpinScrollBar>(Picture3, QStringLiteral("VScroll2"),
                                         kFieldLeft + kValueWidth, kRowTop[0], 240, kRowHeight);
    VScroll2->setRange(1, 99);
    VScroll2->setPageStep(1);
    mirrorValue(*VScroll2, *Label19);

    Picture7 = addSubPanel(&frame, QStringLiteral("Picture7"));
    addCaption(Picture7, QStringLiteral("Label1(74)"), QStringLiteral("横幅："), kCaptionLeft,
               kRowTop[0], kCaptionWidth);
    // These labels start empty while their bars start at 0; showTextAreaSizes fills them in.
    Label36 = addValueLabel(Picture7, QStringLiteral("Label36"), kRowTop[0], {});
    HScroll3 = addSizeBar(Picture7, QStringLiteral("HScroll3"), kRowTop[0], 100, 0, Label36);
    addCaption(Picture7, QStringLiteral("Label1(75)"), QStringLiteral("縦幅："), kCaptionLeft,
               kRowTop[1], kCaptionWidth);
    Label37 = addValueLabel(Picture7, QStringLiteral("Label37"), kRowTop[1], {});
    HScroll4 = addSizeBar(Picture7, QStringLiteral("HScroll4"), kRowTop[1], 100, 0, Label37);
    Combo9 = addControl<QComboBox>(Picture7, QStringLiteral("Combo9"), kFieldLeft, kRowTop[2], 1350,
                                   300);
    Combo9->addItems(unitItems());
    // Left unchosen until selectFirstItems sets index 0.
    Combo9->setCurrentIndex(-1);

    Picture6 = addSubPanel(&frame, QStringLiteral("Picture6"));
    Check1 = addControl<QCheckBox>(Picture6, QStringLiteral("Check1"), kCaptionLeft, kRowTop[0],
                                   1500, kRowHeight);
    Check1->setText(QStringLiteral("Check"));

    connect(Command38, &QPushButton::clicked, this, &FormPanel::Command38_Click);
    // The user's choice, also of the item or mode already chosen.
    connect(Combo4, &QComboBox::activated, this, &FormPanel::Combo4_Click);
    connect(Combo9, &QComboBox::activated, this, &FormPanel::Combo9_Click);
    connect(Option1, &QRadioButton::clicked, this, &FormPanel::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &FormPanel::Option2_Click);
}

// Writes the bars' current values into their labels, which mirrorValue alone does not do before
// the first change.
void FormPanel::showTextAreaSizes()
{
    Label36->setText(QString::number(HScroll3->value()));
    Label37->setText(QString::number(HScroll4->value()));
}

// setCurrentIndex does not emit activated, so each handler is called directly to show the
// sub-panel of item 0 and fill in the text-area sizes.
void FormPanel::selectFirstItems()
{
    Combo4->setCurrentIndex(0);
    Combo4_Click();
    Combo9->setCurrentIndex(0);
    Combo9_Click();
}

// Every field is read whatever the chosen kind, so values on hidden sub-panels are passed on as
// well.
FormSettings FormPanel::settings() const
{
    FormSettings s;
    s.kind = Combo4->currentIndex();
    s.newForm = Option1->isChecked();
    s.recipient = Text6->text();
    s.value = Text3->text();
    s.checked = Check1->isChecked();
    s.size = HScroll1->value();
    s.maxLength = HScroll2->value();
    s.rows = HScroll3->value();
    s.cols = HScroll4->value();
    // Percent only for unit index 1; pixels and no unit both give false.
    s.percent = Combo9->currentIndex() == 1;
    s.options = VScroll2->value();
    return s;
}

void FormPanel::show(const FormSettings &s)
{
    // The mode first: switching it moves the recipient through sMailText.
    QRadioButton *mode = s.newForm ? Option1 : Option2;
    // click() emits clicked, so the mode's handler runs and moves the recipient between Text6 and
    // sMailText; when the mode is already set, nothing is moved.
    if (!mode->isChecked())
        mode->click();
    // In add mode Text6 shows its placeholder, so the recipient is kept in sMailText, which
    // Option1_Click brings back when the mode returns to new form.
    if (s.newForm)
        Text6->setText(s.recipient);
    else
        m.sMailText = s.recipient;
    showComboItem(*Combo4, s.kind);
    Text3->setText(s.value);
    Check1->setChecked(s.checked);
    HScroll1->setValue(s.size);
    HScroll2->setValue(s.maxLength);
    showComboItem(*Combo9, s.percent ? 1 : 0);
    HScroll3->setValue(s.rows);
    HScroll4->setValue(s.cols);
    VScroll2->setValue(s.options);
    Command38->setFocus();
}

// Nothing is inserted when buildFormTag gives no pair.
void FormPanel::Command38_Click()
{
    if (const auto pair = buildFormTag(settings(), Text1.selText()))
        InsertTag(Text1, *pair);
}

// Shows the sub-panel of the chosen kind and hides the other three; the
// buttons share the text field's sub-panel without its size rows.
void FormPanel::Combo4_Click()
{
    const int kind = Combo4->currentIndex();
    // With nothing chosen, the sub-panels stay as they are.
    if (kind < 0)
        return;
    QWidget *shown = nullptr;
    // An index beyond the listed kinds matches no case, so shown stays null and all four
    // sub-panels are hidden.
    switch (FormElement(kind)) {
    case FormElement::Button:
    case FormElement::Submit:
    case FormElement::Reset:
    case FormElement::Text: {
        shown = Picture4;
        const bool textField = FormElement(kind) == FormElement::Text;
        // Text fields and buttons share Picture4; only text fields show the width and
        // maximum-length rows.
        Label1_76->setText(textField ? QStringLiteral("初期文字：") : QStringLiteral("文字："));
        for (QWidget *row : std::initializer_list<QWidget *>{Label1_77, Label1_78, Label31, Label32,
                                                             HScroll1, HScroll2})
            row->setVisible(textField);
        break;
    }
    case FormElement::Radio:
    case FormElement::CheckBox:
    case FormElement::Password:
        shown = Picture6;
        // A password field shows Picture6 with its check box hidden.
        Check1->setVisible(FormElement(kind) != FormElement::Password);
        break;
    case FormElement::PullDown:
        shown = Picture3;
        break;
    case FormElement::TextArea:
        shown = Picture7;
        break;
    }
    for (QWidget *panel : {Picture4, Picture3, Picture7, Picture6})
        panel->setVisible(panel == shown);
}

// Both units keep the bars' range of 0 to 100.
void FormPanel::Combo9_Click()
{
    // Both units keep the same range, so choosing one only refreshes the size labels.
    showTextAreaSizes();
}

// "新規ﾌｫ-ﾑ": the kept address comes back and can be edited. Clicked again,
// the mode keeps the address being typed.
void FormPanel::Option1_Click()
{
    Command38->setText(QStringLiteral("B"));
    // Text6 being read-only marks that add mode was active, so the kept address is restored only
    // on a real switch.
    if (Text6->isReadOnly())
        Text6->setText(m.sMailText);
    setReadOnlyBox(*Text6, false);
    Label1_61->setEnabled(true);
}

// "追加": the element goes into an existing form, which has its address.
// Clicked again, the mode keeps the address it kept, not the placeholder.
void FormPanel::Option2_Click()
{
    Command38->setText(QStringLiteral("F>"));
    // The typed address is saved before the placeholder overwrites it; when Text6 is already
    // read-only, it holds the placeholder and is not saved.
    if (!Text6->isReadOnly())
        m.sMailText = Text6->text();
    Text6->setText(QStringLiteral("指定できません"));
    setReadOnlyBox(*Text6, true);
    Label1_61->setEnabled(false);
}
