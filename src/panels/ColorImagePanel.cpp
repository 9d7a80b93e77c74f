/*
 * Builds the controls of the colour and image panel in its frame and wires its four buttons. The
 * colour buttons only hand a ColorRequest to the palette, which serves it later on OK. The picture
 * buttons go through the shared open-file dialog: the background one inserts its tag at once, and
 * the inline one passes on to the rule and picture dialog. The show functions run the other way,
 * loading a tag being edited back into the controls, the palette and the dialogs.
 */
#include "panels/ColorImagePanel.h"

#include "editor/InsertTag.h"
#include "panels/ColorImageTags.h"
#include "panels/ColorRequests.h"
#include "panels/Controls.h"
#include "panels/Form5.h"
#include "panels/Form5Host.h"
#include "panels/Module1.h"
#include "panels/OpenFileChoice.h"
#include "panels/PanelShow.h"
#include "panels/PictureSize.h"
#include "platform/CommonDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace
{

// The items of Combo5 and the palette request of each.
struct BodyColor {
    const char16_t *item;
    // Refers to one of the inline requests in ColorRequests, which last the whole run.
    const ColorRequest &request;
};

// Order matters: an item's index in Combo5 is its index here, and showBody reads bgcolor, text,
// link, vlink and alink in this same order.
const std::array<BodyColor, 5> kBodyColors{{
    {u"バックカラ-", ColorRequests::BackgroundColor},
    {u"標準テキストカラ－", ColorRequests::TextColor},
    {u"リンクカラ－", ColorRequests::LinkColor},
    {u"キャッシュ済みリンクカラ－", ColorRequests::VisitedLinkColor},
    {u"アクティブリンクカラ－", ColorRequests::ActiveLinkColor},
}};

} // namespace

ColorImagePanel::ColorImagePanel(QGroupBox &frame, Module1 &module, TextBox &Text1,
                                 CommonDialog &CommonDialog1, ColorPicker &palette,
                                 Form5Host &form5)
    : QObject(&frame), m(module), Text1(Text1), CommonDialog1(CommonDialog1), palette(palette),
      form5(form5)
{
    Command19 = addButton(&frame, QStringLiteral("Command19"), QStringLiteral("B>"), 150, 300);
    auto *backdrop = addHeading(&frame, QStringLiteral("Label1(0)"), {}, 525, 300, 2340);
    backdrop->setEnabled(false);
    Combo5 = addControl<QComboBox>(&frame, QStringLiteral("Combo5"), 600, 300, 2265, 300);
    for (const BodyColor &color : kBodyColors)
        Combo5->addItem(QString::fromUtf16(color.item));
    Command2 = addButton(&frame, QStringLiteral("Command2"), QStringLiteral("B"), 2925, 300);
    addHeading(&frame, QStringLiteral("Label1(1)"), QStringLiteral("ﾌｫﾝﾄｶﾗ-"), 3300, 300, 1515);

    Command13 = addButton(&frame, QStringLiteral("Command13"), QStringLiteral("B>"), 150, 750);
    addHeading(&frame, QStringLiteral("Label1(2)"), QStringLiteral("ﾊﾞｯｸﾋﾟｸﾁｬ-"), 525, 750, 2340);
    Check3 = addControl<QCheckBox>(&frame, QStringLiteral("Check3"), 600, 825, 840, 195);
    Check3->setText(QStringLiteral("固定"));
    setBackColor(*Check3, Qt::white);
    Command14 = addButton(&frame, QStringLiteral("Command14"), QStringLiteral("B"), 2925, 750);
    addHeading(&frame, QStringLiteral("Label1(3)"), QStringLiteral("ﾋﾟｸﾁｬ-"), 3300, 750, 1515);

    connect(Command19, &QPushButton::clicked, this, &ColorImagePanel::Command19_Click);
    connect(Command2, &QPushButton::clicked, this, &ColorImagePanel::Command2_Click);
    connect(Command13, &QPushButton::clicked, this, &ColorImagePanel::Command13_Click);
    connect(Command14, &QPushButton::clicked, this, &ColorImagePanel::Command14_Click);
}

void ColorImagePanel::Command19_Click()
{
    // currentIndex is -1 when nothing is chosen; the range check also skips any item beyond the
    // table.
    const int item = Combo5->currentIndex();
    if (item >= 0 && item < int(kBodyColors.size()))
        palette.request(kBodyColors[std::size_t(item)].request);
}

void ColorImagePanel::Command2_Click()
{
    palette.request(ColorRequests::FontColor);
}

void ColorImagePanel::Command13_Click()
{
    if (!pickPicture(
            QStringLiteral("ﾊﾞｯｸﾋﾟｸﾁｬ-の指定"),
            QStringLiteral("gifﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|BMPﾌｧｲﾙ(*.bmp)|*.bmp|"
                           "すべてのﾌｧｲﾙ(*.*)|*.*|")))
        return;
    InsertTag(Text1, buildBackgroundPictureTag(m.sPickedFile, Check3->isChecked()));
}

void ColorImagePanel::Command14_Click()
{
    m.nRequest = Request::Picture;
    if (!pickPicture(kPictureDialogTitle, kPictureDialogFilter))
        return;
    Form5 &dialog = form5.form5();
    // The rule and picture dialog is shared with the rule colour request, which uses an arrow step
    // of 1; for a picture, Check1 is hidden and the arrows move by 10.
    dialog.Check1->hide();
    dialog.setArrowStep(10);
    // The dialog opens at the picture's own size, so that one confirmed at
    // once shows as drawn; otherwise at the dialog's own values.
    if (const std::optional<QSize> size = pictureSize(CommonDialog1.FileName))
        dialog.startAtPictureSize(*size);
    form5.showModal();
}

// Shows the shared open-file dialog; a cancel ends the caller. The file
// name and filter entry stay as the previous use of the dialog left them.
bool ColorImagePanel::pickPicture(const QString &title, const QString &filter)
{
    // Only sPickedFile changes here, and only on success, so a cancel leaves the previous pick.
    const auto file = chooseFileToOpen(CommonDialog1, title, filter, m.sInitDir);
    if (!file)
        return false;
    m.sPickedFile = *file;
    return true;
}

namespace
{

// The palette starts from a colour written "#RRGGBB" (or a name Qt knows).
void startPaletteAt(ColorPicker &palette, const QString &color)
{
    // fromString also takes "#RGB" and colour names; an empty or unreadable value is invalid, and
    // the palette then stays as it is.
    const QColor chosen = QColor::fromString(color.trimmed());
    if (chosen.isValid())
        palette.showColor(chosen);
}

} // namespace

void ColorImagePanel::showBody(const BodySettings &s)
{
    // Same order as kBodyColors, so item is the Combo5 index: a tag with only link="#00FF00"
    // selects item 2 and starts the palette at green. With no colour at all, Combo5 and the
    // palette keep their state.
    const QString colors[] = {s.bgcolor, s.text, s.link, s.vlink, s.alink};
    for (int item = 0; item < int(std::size(colors)); ++item) {
        if (!colors[item].isEmpty()) {
            showComboItem(*Combo5, item);
            startPaletteAt(palette, colors[item]);
            break;
        }
    }
    Check3->setChecked(s.fixed);
    // An empty picture leaves the dialog's previous file name.
    if (!s.background.isEmpty())
        CommonDialog1.FileName = s.background;
    Command19->setFocus();
}

void ColorImagePanel::showFontColor(const QString &color)
{
    startPaletteAt(palette, color);
    Command2->setFocus();
}

void ColorImagePanel::showPicture(const PictureReading &picture)
{
    // Unlike showBody, this sets the file name even when it is empty.
    CommonDialog1.FileName = picture.file;
    form5.preset(picture.settings);
    Command14->setFocus();
}
