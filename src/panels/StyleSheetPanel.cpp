/*
 * Builds the style sheet tab's controls and turns what they hold into text inserted into Text1.
 * The constructor lays out the kind row, the settings area and the lower rows, then connects each
 * control to its handler. settings() gathers the controls into a StyleSheetSettings that
 * Command29_Click hands to buildStyleSheetTag, while show() and showHint() fill the controls back
 * from settings read out of the document. The colours are shared with Module1: a swatch that does
 * not read NOTHING yields m.sStyleTextColor or m.sStyleBackColor, and the tag name chosen in
 * Combo7 is kept in m.sTags.
 */
#include "panels/StyleSheetPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/ColorRequests.h"
#include "panels/Controls.h"
#include "panels/Module1.h"
#include "panels/OpenFileChoice.h"
#include "panels/PanelShow.h"
#include "panels/SpinScrollBar.h"
#include "panels/ValueTyping.h"
#include "platform/CommonDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <tuple>

namespace
{

// clearSwatch writes this text and swatchColor tests for it, so both must use this one string.
const QString kNothing = QStringLiteral("NOTHING");

// What each style kind shows and enables.
struct KindLayout {
    // Check5_Click replaces this caption for the direct kind whenever Check5 changes.
    const char *caption; // of Command29
    bool targetTag;      // Combo7
    bool wholeTag;       // Check5
    bool sheetLink;      // Picture12 in place of Picture10
    bool className;      // Label1(67) and Text4
};

// Indexed by Combo6's current item, so its rows follow the order of styleKindItems. Only the first
// and last rows enable Combo7, only the first enables Check5, and only the third swaps in the
// empty Picture12.
constexpr std::array<KindLayout, 5> kKindLayouts{{
    {"T>", true, true, false, false},
    {"T", false, false, false, false},
    {"H", false, false, true, false},
    {"H", false, false, false, true},
    {"H", true, false, false, true},
}};

// The settings area: one row per setting, its caption on the left and its
// controls from kRowControls on.
constexpr int kAreaTop = 720, kAreaWidth = 4815, kAreaHeight = 3015;
// Tops of the seven settings rows, in order: the tag box and list, text colour, back colour, size,
// font, image, class name.
constexpr int kRowTop[] = {75, 510, 930, 1350, 1770, 2190, 2610};
// Captions run from x 75 to 1575, which is where each row's controls begin.
constexpr int kRowCaptionWidth = 1500, kRowControls = 1575;

// The lower rows, below the settings area.
constexpr int kLowerRowTop[] = {3885, 4335, 4785};

QLabel *addRowCaption(QWidget *area, const QString &caption, int y)
{
    auto *label = addControl<QLabel>(area, {}, 75, y, kRowCaptionWidth, 315);
    label->setText(caption);
    return label;
}

// A colour row: the caption, the swatch and the "ﾊﾟﾚｯﾄ" and "ｸﾘｱ-" buttons.
std::tuple<QLabel *, QPushButton *, QPushButton *>
addColorRow(QWidget *area, const QString &caption, int y, const char *swatchName,
            const char *pickName, const char *clearName)
{
    addRowCaption(area, caption, y);
    auto *swatch = addControl<QLabel>(area, QLatin1String(swatchName), kRowControls, y, 1200, 315);
    styleValueLabel(*swatch);
    auto *pick = addButton(area, QLatin1String(pickName), QStringLiteral("ﾊﾟﾚｯﾄ"), 2850, y, 900);
    auto *clear = addButton(area, QLatin1String(clearName), QStringLiteral("ｸﾘｱ-"), 3825, y, 900);
    return {swatch, pick, clear};
}

// A cleared swatch stops settings() reading a colour for it, while the colour stored in Module1 is
// left as it was.
void clearSwatch(QLabel &swatch)
{
    setBackColor(swatch, Qt::white);
    swatch.setText(kNothing);
}

// The colour of a swatch that reads "NOTHING" is left out.
std::optional<QString> swatchColor(const QLabel &swatch, const QString &stored)
{
    // Only the swatch's text decides this; any text other than NOTHING passes the stored colour on
    // unchanged.
    if (swatch.text() == kNothing)
        return std::nullopt;
    return stored;
}

} // namespace

// Combo6 and Combo7 report activated, which setCurrentIndex does not emit, so code that chooses an
// item has to call their handlers itself.
StyleSheetPanel::StyleSheetPanel(QGroupBox &frame, Module1 &module, TextBox &Text1,
                                 CommonDialog &CommonDialog1, ColorPicker &palette)
    : QObject(&frame), m(module), Text1(Text1), CommonDialog1(CommonDialog1), palette(palette)
{
    // The style kind gives the button its caption.
    Command29 = addButton(&frame, QStringLiteral("Command29"), {}, 150, 300);
    addHeading(&frame, QStringLiteral("Label1(68)"), {}, 525, 300, 2340)->setEnabled(false);
    Combo6 = addControl<QComboBox>(&frame, QStringLiteral("Combo6"), 600, 300, 2265, 300);
    // The item order is kStyleKinds' order, so the current index serves as a StyleKind and as a
    // kKindLayouts row.
    Combo6->addItems(styleKindItems());
    // Both lists start with no item, so that start-up's choice of the first
    // runs their handlers.
    Combo6->setCurrentIndex(-1);
    Option3 = addControl<QRadioButton>(&frame, QStringLiteral("Option3"), 3000, 300, 855, 315);
    Option3->setText(QStringLiteral("新規"));
    // setChecked emits no clicked signal, so Option3_Click does not run here.
    Option3->setChecked(true);
    Option4 = addControl<QRadioButton>(&frame, QStringLiteral("Option4"), 3900, 300, 855, 315);
    Option4->setText(QStringLiteral("追加"));

    createSettingsArea(frame);
    createLowerRows(frame);

    // The user's choice, also of the item or option already chosen.
    connect(Combo6, &QComboBox::activated, this, &StyleSheetPanel::Combo6_Click);
    connect(Combo7, &QComboBox::activated, this, &StyleSheetPanel::Combo7_Click);
    // toggled fires on setChecked too, so show() setting Check5 also runs Check5_Click.
    connect(Check5, &QCheckBox::toggled, this, &StyleSheetPanel::Check5_Click);
    connect(Option3, &QRadioButton::clicked, this, &StyleSheetPanel::Option3_Click);
    connect(Option4, &QRadioButton::clicked, this, &StyleSheetPanel::Option4_Click);
    connect(Command29, &QPushButton::clicked, this, &StyleSheetPanel::Command29_Click);
    connect(Command34, &QPushButton::clicked, this, &StyleSheetPanel::Command34_Click);
    connect(Command35, &QPushButton::clicked, this, &StyleSheetPanel::Command35_Click);
    connect(Command36, &QPushButton::clicked, this, &StyleSheetPanel::Command36_Click);
    connect(Command37, &QPushButton::clicked, this, &StyleSheetPanel::Command37_Click);
    connect(Command40, &QPushButton::clicked, this, &StyleSheetPanel::Command40_Click);
    connect(HScroll5, &QScrollBar::valueChanged, this, &StyleSheetPanel::HScroll5_Change);
    connect(Command46, &QPushButton::clicked, this, &StyleSheetPanel::Command46_Click);
    // textChanged also fires when Command46_Click clears the box, and if Option4 is chosen then,
    // Text2_Change empties the font, the colours and the image.
    connect(Text2, &QLineEdit::textChanged, this, &StyleSheetPanel::Text2_Change);
    connect(Command48, &QPushButton::clicked, this, &StyleSheetPanel::Command48_Click);
    connect(Command43, &QPushButton::clicked, this, &StyleSheetPanel::Command43_Click);
}

// Picture10 and Picture12 fill the same rectangle. All settings controls go into Picture10, so
// hiding it for a sheet link hides every one of them.
void StyleSheetPanel::createSettingsArea(QGroupBox &frame)
{
    Picture10 = addControl<QWidget>(&frame, QStringLiteral("Picture10"), 75, kAreaTop, kAreaWidth,
                                    kAreaHeight);
    Picture12 = addControl<QWidget>(&frame, QStringLiteral("Picture12"), 75, kAreaTop, kAreaWidth,
                                    kAreaHeight);
    Picture12->hide();
    QWidget *area = Picture10;

    Check5 = addControl<QCheckBox>(area, QStringLiteral("Check5"), 75, kRowTop[0] + 15, 255, 285);
    // This is ticked before toggled is connected, so Check5_Click does not run yet and Combo7
    // stays disabled until Combo6_Click applies a layout.
    Check5->setChecked(true);
    addHeading(area, QStringLiteral("Label1(69)"), QStringLiteral("適用可能なﾀｸﾞ"), 375, kRowTop[0],
               4365);
    Combo7 = addControl<QComboBox>(area, QStringLiteral("Combo7"), 450, kRowTop[0], 2265, 300);
    Combo7->addItems(targetTagItems());
    Combo7->setCurrentIndex(-1);
    Combo7->setEnabled(false);

    std::tie(Label69, Command34, Command35) = addColorRow(
        area, QStringLiteral("テキストカラ-："), kRowTop[1], "Label69", "Command34", "Command35");
    std::tie(Label70, Command36, Command37) = addColorRow(
        area, QStringLiteral("バックカラ-："), kRowTop[2], "Label70", "Command36", "Command37");

    addRowCaption(area, QStringLiteral("フォントサイズ："), kRowTop[3]);
    HScroll5 = addControl<QScrollBar>(area, QStringLiteral("HScroll5"), kRowControls,
                                      kRowTop[3] + 30, 2400, 255);
    HScroll5->setOrientation(Qt::Horizontal);
    makeValueBar(*HScroll5);
    // A size of 0 writes no font-size, because styleDeclarationList skips a size of "0".
    HScroll5->setRange(0, 100);
    HScroll5->setSingleStep(1);
    HScroll5->setPageStep(10);
    Label68 = addControl<QLabel>(area, QStringLiteral("Label68"), 4050, kRowTop[3], 675, 315);
    styleValueLabel(*Label68);
    Label68->setText(QStringLiteral("0"));
    giveKeyboardOnClick(*Label68, *HScroll5);

    addRowCaption(area, QStringLiteral("フォントの指定："), kRowTop[4]);
    Label76 =
        addControl<QComboBox>(area, QStringLiteral("Label76"), kRowControls, kRowTop[4], 3150, 300);
    Label76->setEditable(true);
    // Any font name can be typed. NoInsert keeps typed names out of the list, and currentText()
    // still returns them.
    Label76->setInsertPolicy(QComboBox::NoInsert);

    addRowCaption(area, QStringLiteral("背景画像："), kRowTop[5]);
    Label71 =
        addControl<QLineEdit>(area, QStringLiteral("Label71"), kRowControls, kRowTop[5], 2400, 300);
    Command40 =
        addButton(area, QStringLiteral("Command40"), QStringLiteral("参照"), 4050, kRowTop[5], 675);

    Label1_67 = addControl<QLabel>(area, QStringLiteral("Label1(67)"), 75, kRowTop[6], 2100, 315);
    Label1_67->setText(QStringLiteral("ｸﾗｽ指定に使う文字列："));
    Text4 = addControl<QLineEdit>(area, QStringLiteral("Text4"), 2175, kRowTop[6], 2550, 300);
}

// These rows sit outside Picture10, so they stay shown for every kind.
void StyleSheetPanel::createLowerRows(QGroupBox &frame)
{
    Command46 =
        addButton(&frame, QStringLiteral("Command46"), QStringLiteral("T"), 150, kLowerRowTop[0]);
    addHeading(&frame, QStringLiteral("Label1(70)"), QStringLiteral("ﾋﾝﾄ"), 525, kLowerRowTop[0],
               4290);
    Text2 = addControl<QLineEdit>(&frame, QStringLiteral("Text2"), 600, kLowerRowTop[0], 3450, 300);

    Command48 =
        addButton(&frame, QStringLiteral("Command48"), QStringLiteral("T>"), 150, kLowerRowTop[1]);
    addHeading(&frame, QStringLiteral("Label1(71)"), QStringLiteral("ｸﾗｽ適用"), 525,
               kLowerRowTop[1], 2340)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Command43 =
        addButton(&frame, QStringLiteral("Command43"), QStringLiteral("S>"), 150, kLowerRowTop[2]);
    addHeading(&frame, QStringLiteral("Label1(72)"), QStringLiteral("ｽﾀｲﾙｼ-ト内のｺﾒﾝﾄ"), 525,
               kLowerRowTop[2], 2340)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- start-up ---------------------------------------------------------------

void StyleSheetPanel::showFontSize()
{
    HScroll5_Change();
}

void StyleSheetPanel::selectFirstItems()
{
    // setCurrentIndex raises no activated signal, so each handler is run by hand. Combo7_Click
    // stores item 0's tag, "h1", in m.sTags.
    Combo6->setCurrentIndex(0);
    Combo6_Click();
    Combo7->setCurrentIndex(0);
    Combo7_Click();
}

void StyleSheetPanel::clearColors()
{
    Command35_Click();
    Command37_Click();
}

void StyleSheetPanel::selectNew()
{
    Option3->setChecked(true);
}

// ---- the style kind and its options -----------------------------------------

bool StyleSheetPanel::directKindChosen() const
{
    return Combo6->currentIndex() == int(StyleKind::Direct);
}

// An index of -1 or one past the layouts changes nothing. Check5 is not consulted here, so after a
// kind change Combo7's enabled state follows the layout, not the box.
void StyleSheetPanel::Combo6_Click()
{
    const int kind = Combo6->currentIndex();
    if (kind < 0 || kind >= int(kKindLayouts.size()))
        return;
    const KindLayout &layout = kKindLayouts[std::size_t(kind)];
    Command29->setText(QString::fromLatin1(layout.caption));
    Combo7->setEnabled(layout.targetTag);
    Check5->setEnabled(layout.wholeTag);
    Picture10->setVisible(!layout.sheetLink);
    Picture12->setVisible(layout.sheetLink);
    Label1_67->setVisible(layout.className);
    Text4->setVisible(layout.className);
}

void StyleSheetPanel::Combo7_Click()
{
    // If the index is invalid, the previous tag stays in m.sTags. Item 6, for example, stores "p".
    if (const auto tag = targetTagName(Combo7->currentIndex()))
        m.sTags = *tag;
}

void StyleSheetPanel::Check5_Click()
{
    // Combo7 follows the box for every kind, even one whose layout disabled it.
    const bool ticked = Check5->isChecked();
    Combo7->setEnabled(ticked);
    if (directKindChosen())
        Command29->setText(ticked ? QStringLiteral("B") : QStringLiteral("T>"));
}

void StyleSheetPanel::Option3_Click()
{
    // For the direct kind, directStyle ignores Check5 and the tag when addOnly is set, so these
    // two are enabled only for "新規".
    if (!directKindChosen())
        return;
    Check5->setEnabled(true);
    Combo7->setEnabled(true);
}

void StyleSheetPanel::Option4_Click()
{
    if (!directKindChosen())
        return;
    Check5->setEnabled(false);
    Combo7->setEnabled(false);
}

// ---- the settings -----------------------------------------------------------

// Only the palette's OK paints a swatch and stores its colour, so a palette
// closed by Cancel leaves the swatch and the declaration list as they were.
void StyleSheetPanel::Command34_Click()
{
    palette.request(ColorRequests::StyleTextColor);
}

void StyleSheetPanel::Command36_Click()
{
    palette.request(ColorRequests::StyleBackColor);
}

void StyleSheetPanel::Command35_Click()
{
    // Clears only the swatch; m.sStyleTextColor keeps its value.
    clearSwatch(*Label69);
}

void StyleSheetPanel::Command37_Click()
{
    clearSwatch(*Label70);
}

void StyleSheetPanel::Command40_Click()
{
    // If the dialog gives no file, Label71 keeps its text.
    if (const auto file =
            chooseFileToOpen(CommonDialog1, kPictureDialogTitle, kPictureDialogFilter, m.sInitDir))
        Label71->setText(*file);
}

void StyleSheetPanel::HScroll5_Change()
{
    // settings() reads the size from this label, not from the bar.
    Label68->setText(QString::number(HScroll5->value()));
}

void StyleSheetPanel::ClearFontName()
{
    Label76->clearEditText();
}

void StyleSheetPanel::ClearBackImage()
{
    Label71->clear();
}

// The tag comes from m.sTags, which Combo7_Click keeps up to date. The file stays empty here;
// Command29_Click fills it in for a sheet link.
StyleSheetSettings StyleSheetPanel::settings() const
{
    StyleSheetSettings settings;
    settings.kind = Combo6->currentIndex();
    settings.addOnly = Option4->isChecked();
    settings.wholeTag = Check5->isChecked();
    settings.tagItem = Combo7->currentIndex();
    settings.tag = m.sTags;
    settings.className = Text4->text();
    settings.declarations = {Label76->currentText(), Label68->text(),
                             swatchColor(*Label69, m.sStyleTextColor),
                             swatchColor(*Label70, m.sStyleBackColor), Label71->text()};
    return settings;
}

// A sheet link first asks for its file, and cancelling inserts nothing. Nothing is inserted either
// when buildStyleSheetTag matches no kind.
void StyleSheetPanel::Command29_Click()
{
    StyleSheetSettings current = settings();
    if (current.kind == int(StyleKind::SheetLink)) {
        const auto file =
            chooseFileToOpen(CommonDialog1, QStringLiteral("ｽﾀｲﾙｼ-トﾌｧｲﾙの指定"),
                             QStringLiteral("CSSﾌｧｲﾙ(*.css)|*.css|すべてのﾌｧｲﾙ(*.*)|*.*|"));
        if (!file)
            return;
        m.sPickedFile = *file;
        current.file = *file;
    }
    if (const auto pair = buildStyleSheetTag(current, Text1.selText()))
        InsertTag(Text1, *pair);
}

// ---- hint, class and comment ------------------------------------------------

void StyleSheetPanel::Command46_Click()
{
    InsertTag(Text1, buildHintTag(Text2->text(), Option4->isChecked(), Text1.selText()));
    Text2->clear();
}

// Typing a hint to add to an existing construct starts the style afresh:
// font name, both colours and the background image go; the size, the class
// name and the stored colours stay.
void StyleSheetPanel::Text2_Change()
{
    if (!Option4->isChecked())
        return;
    ClearFontName();
    Command35_Click();
    Command37_Click();
    ClearBackImage();
}

void StyleSheetPanel::Command48_Click()
{
    InsertTag(Text1, buildClassAttribute(Text1.selText()));
}

void StyleSheetPanel::Command43_Click()
{
    InsertTag(Text1, buildStyleComment(Text1.selText()));
}

namespace
{

// Chooses "新規" or "追加" as a click would, leaving a chosen one alone.
void chooseOption(QRadioButton &option)
{
    // click() runs Option3_Click or Option4_Click, so the direct kind's enables follow the option.
    // An option that is already chosen is left alone.
    if (!option.isChecked())
        option.click();
}

} // namespace

// Check5 is set after the option, so when its state changes, its handler decides Combo7's enabled
// state after the option's handler has.
void StyleSheetPanel::show(const StyleSheetSettings &s)
{
    chooseOption(s.addOnly ? *Option4 : *Option3);
    showComboItem(*Combo6, s.kind);
    Check5->setChecked(s.wholeTag);
    showComboItem(*Combo7, s.tagItem);
    Text4->setText(s.className);
    const StyleDeclarations &d = s.declarations;
    showComboText(*Label76, d.font);
    // toInt gives 0 for an empty or unreadable size, and setValue clamps to 0–100, so "120" shows
    // 100. valueChanged then updates Label68.
    HScroll5->setValue(d.size.toInt());
    showColorLabel(*Label69, m.sStyleTextColor, d.color);
    showColorLabel(*Label70, m.sStyleBackColor, d.background);
    Label71->setText(d.image);
    if (!s.file.isEmpty())
        CommonDialog1.FileName = s.file;
    Command29->setFocus();
}

void StyleSheetPanel::showHint(const QString &hint)
{
    // Choosing Option3 first means that when setText runs Text2_Change, Option4 is unchecked, so
    // the other settings stay.
    chooseOption(*Option3);
    Text2->setText(hint);
    Command46->setFocus();
}
