/*
 * Builds the IE-only panel's controls inside the given group box and wires up its buttons. Combo10
 * picks one of four settings areas that share one rectangle, so only their visibility tells them
 * apart. Command30 gathers the shown area's controls into a settings struct, passes it to the
 * matching builder and inserts the result into Text1. The show functions run the other way and put
 * the settings read from a tag back into the controls. The file buttons share one file dialog; the
 * marquee colour comes from a palette request, and Label91 shows "NOTHING" while no colour is set.
 */
#include "panels/IeOnlyPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/ColorRequests.h"
#include "panels/Controls.h"
#include "panels/IeOnlyTags.h"
#include "panels/Module1.h"
#include "panels/OpenFileChoice.h"
#include "panels/PanelShow.h"
#include "panels/SettingsArea.h"
#include "panels/SpinScrollBar.h"
#include "platform/CommonDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <iterator>

namespace
{

// The four settings areas share one place below the top row; inside an area
// the rows are 420 twips apart, captions on the left, controls from x 1740.
constexpr int kAreaX = 150, kAreaY = 750, kAreaWidth = 4665, kAreaHeight = 2700;
// Four rows, each 420 twips below the one before it.
constexpr int kRowTop[] = {150, 570, 990, 1410};
constexpr int kCaptionX = 120, kCaptionWidth = 1560;
constexpr int kControlX = 1740;
constexpr RowColumns kColumns{kCaptionX, kCaptionWidth, kControlX, 2040, 3840, 720};

// Label91's text while no background colour is set; Command30 compares against it to leave bgcolor
// out.
const QString kNothing = QStringLiteral("NOTHING");

// A repeat count of 1 to 11 as its value label shows it: "E" for endless.
QString repeatCountText(int count)
{
    // A count of 11 shows as "E"; a count of 5 shows as "5".
    return count == kEndlessRepeat ? QStringLiteral("E") : QString::number(count);
}

// The item whose text the combo shows; typed text that is no item selects
// none (-1).
int shownItem(const QComboBox &combo)
{
    // Showing the text of item 2 gives 2. Typed text that matches no item gives -1, and the
    // marquee builder then writes no behavior or direction attribute.
    return combo.findText(combo.currentText());
}

QComboBox *addTypingCombo(QWidget *area, const QString &name, const QStringList &items, int y)
{
    auto *combo = addControl<QComboBox>(area, name, kControlX, y, 2100, 300);
    combo->setEditable(true);
    // NoInsert keeps typed text out of the list, so the item indices stay those of the built-in
    // items.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // Starts with nothing shown; selectFirstItems picks item 0 later.
    combo->setCurrentIndex(-1);
    return combo;
}

// A repeat count: caption, value label and bar, 1 to 11.
SpinScrollBar *addRepeatCount(QWidget *area, const QString &caption, const QString &barName,
                              QLabel *&valueLabel, const QString &labelName, int y)
{
    addCaption(area, caption, kCaptionX, y, kCaptionWidth);
    valueLabel = addValueLabel(area, labelName, QStringLiteral("1"), kControlX, y);
    // Runs from 1 to kEndlessRepeat. The bar sits 615 twips right of its value label, at x 2355.
    auto *bar = addNumberBar(area, barName, 1, kEndlessRepeat, 1, kControlX + 615, y);
    // The label then follows the bar through repeatCountText, so the endless count shows as "E".
    mirrorValue(*bar, *valueLabel, false, repeatCountText);
    return bar;
}

} // namespace

IeOnlyPanel::IeOnlyPanel(QGroupBox &frame, Module1 &module, TextBox &Text1,
                         CommonDialog &CommonDialog1, ColorPicker &palette)
    : QObject(&frame), m(module), Text1(Text1), CommonDialog1(CommonDialog1), palette(palette)
{
    Command30 = addButton(&frame, QStringLiteral("Command30"), QString(), 150, 300);
    addHeading(&frame, QStringLiteral("Label1(73)"), {}, 525, 300, 2340)->setEnabled(false);
    Combo10 = addControl<QComboBox>(&frame, QStringLiteral("Combo10"), 600, 300, 2265, 300);
    Combo10->addItems({QStringLiteral("ﾏ-ｷ-"), QStringLiteral("ﾊﾞｯｸｻｳﾝﾄﾞ"),
                       QStringLiteral("ﾌﾛ-ﾃｨﾝｸﾞﾌﾚ-ﾑ"), QStringLiteral("ﾑ-ﾋﾞ-")});
    // No tag is chosen until selectFirstItems runs.
    Combo10->setCurrentIndex(-1);

    // All four areas are added in the same place; Combo10_Click decides which one shows.
    createMarqueeArea(frame);
    createBackgroundSoundArea(frame);
    createFloatingFrameArea(frame);
    createMovieArea(frame);

    // activated fires only when the user makes a choice, not on setCurrentIndex. Code that sets
    // Combo10 must therefore lay out the areas itself, as selectFirstItems does.
    connect(Combo10, &QComboBox::activated, this, &IeOnlyPanel::Combo10_Click);
    connect(Command30, &QPushButton::clicked, this, &IeOnlyPanel::Command30_Click);
    // Command31 and the buttons after it exist only once the create calls above have run, so these
    // connections must come after those calls.
    connect(Command31, &QPushButton::clicked, this, &IeOnlyPanel::Command31_Click);
    connect(Command49, &QPushButton::clicked, this, &IeOnlyPanel::Command49_Click);
    connect(Command50, &QPushButton::clicked, this, &IeOnlyPanel::Command50_Click);
    connect(Command51, &QPushButton::clicked, this, &IeOnlyPanel::Command51_Click);
    connect(Command52, &QPushButton::clicked, this, &IeOnlyPanel::Command52_Click);
    connect(Command53, &QPushButton::clicked, this, &IeOnlyPanel::Command53_Click);
}

void IeOnlyPanel::createMarqueeArea(QGroupBox &frame)
{
    Picture14 =
        addArea(&frame, QStringLiteral("Picture14"), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    addCaption(Picture14, QStringLiteral("スクロ-ル方向："), kCaptionX, kRowTop[0], kCaptionWidth);
    Combo11 =
        addTypingCombo(Picture14, QStringLiteral("Combo11"),
                       {QStringLiteral("右から左へ"), QStringLiteral("左から右へ")}, kRowTop[0]);
    addCaption(Picture14, QStringLiteral("パタ-ン："), kCaptionX, kRowTop[1], kCaptionWidth);
    Combo12 = addTypingCombo(
        Picture14, QStringLiteral("Combo12"),
        {QStringLiteral("一定"), QStringLiteral("画面端で停止"), QStringLiteral("行ったり来たり")},
        kRowTop[1]);
    VScroll14 =
        addRepeatCount(Picture14, QStringLiteral("ル-プ回数："), QStringLiteral("VScroll14"),
                       Label89, QStringLiteral("Label89"), kRowTop[2]);
    addCaption(Picture14, QStringLiteral("バックカラ-："), kCaptionX, kRowTop[3], kCaptionWidth);
    // Starts at "NOTHING": a new marquee has no colour until the palette's OK delivers one.
    Label91 =
        addValueLabel(Picture14, QStringLiteral("Label91"), kNothing, kControlX, kRowTop[3], 1140);
    Command31 = addButton(Picture14, QStringLiteral("Command31"), QStringLiteral("ﾊﾟﾚｯﾄ"), 2940,
                          kRowTop[3], 780);
    Command49 = addButton(Picture14, QStringLiteral("Command49"), QStringLiteral("ｸﾘｱ-"), 3780,
                          kRowTop[3], 780);
}

void IeOnlyPanel::createBackgroundSoundArea(QGroupBox &frame)
{
    Picture13 =
        addArea(&frame, QStringLiteral("Picture13"), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    Command50 = addFileRow(Picture13, kColumns, kRowTop[0], QStringLiteral("再生するファイル："),
                           Label84, QStringLiteral("Label84"), QStringLiteral("Command50"));
    VScroll12 =
        addRepeatCount(Picture13, QStringLiteral("ル‐プ回数："), QStringLiteral("VScroll12"),
                       Label73, QStringLiteral("Label73"), kRowTop[1]);
}

void IeOnlyPanel::createFloatingFrameArea(QGroupBox &frame)
{
    Picture15 =
        addArea(&frame, QStringLiteral("Picture15"), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    // Height comes first, on row 0, and width second, on row 1. Command30 and showFloatingFrame
    // pair the bars with width and height the same way.
    HScroll6 = addSizeRow(Picture15, kColumns, kRowTop[0], QStringLiteral("縦幅："),
                          QStringLiteral("HScroll6"), 1, Label96, QStringLiteral("Label96"));
    HScroll7 = addSizeRow(Picture15, kColumns, kRowTop[1], QStringLiteral("横幅："),
                          QStringLiteral("HScroll7"), 1, Label97, QStringLiteral("Label97"));
    Option5 = addControl<QRadioButton>(Picture15, QStringLiteral("Option5"), kCaptionX, kRowTop[2],
                                       1200, 315);
    Option5->setText(QStringLiteral("左揃え"));
    // Left alignment is the default. Both radio buttons share Picture15, so checking one clears
    // the other.
    Option5->setChecked(true);
    Option6 =
        addControl<QRadioButton>(Picture15, QStringLiteral("Option6"), 1380, kRowTop[2], 1200, 315);
    Option6->setText(QStringLiteral("右揃え"));
    Check4 =
        addControl<QCheckBox>(Picture15, QStringLiteral("Check4"), 2640, kRowTop[2], 1920, 315);
    Check4->setText(QStringLiteral("ｽｸﾛ-ﾙしない"));
    Command51 = addFileRow(Picture15, kColumns, kRowTop[3], QStringLiteral("表示するファイル："),
                           Text9, QStringLiteral("Text9"), QStringLiteral("Command51"));
}

void IeOnlyPanel::createMovieArea(QGroupBox &frame)
{
    Picture16 =
        addArea(&frame, QStringLiteral("Picture16"), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    VScroll15 =
        addRepeatCount(Picture16, QStringLiteral("ル-プ回数："), QStringLiteral("VScroll15"),
                       Label4, QStringLiteral("Label4"), kRowTop[0]);
    addCaption(Picture16, QStringLiteral("再生："), kCaptionX, kRowTop[1], kCaptionWidth);
    Combo14 = addTypingCombo(
        Picture16, QStringLiteral("Combo14"),
        {QStringLiteral("ﾌｧｲﾙが開かれた時"), QStringLiteral("ﾏｳｽが重なった時")}, kRowTop[1]);
    Command52 = addFileRow(Picture16, kColumns, kRowTop[2], QStringLiteral("ム-ビ-ファイル："),
                           Text7, QStringLiteral("Text7"), QStringLiteral("Command52"));
    Command53 = addFileRow(Picture16, kColumns, kRowTop[3], QStringLiteral("未対応時："), Text8,
                           QStringLiteral("Text8"), QStringLiteral("Command53"));
}

void IeOnlyPanel::selectFirstItems()
{
    // Combo11, Combo12 and Combo14 have no click handler. Only Combo10 needs its handler run after
    // the index change, to lay out the areas.
    for (QComboBox *combo : {Combo10, Combo11, Combo12, Combo14}) {
        combo->setCurrentIndex(0);
        if (combo == Combo10)
            Combo10_Click();
    }
}

// Shows the chosen tag's area, hides the other three and captions the
// button; any other index changes nothing.
void IeOnlyPanel::Combo10_Click()
{
    const struct {
        QFrame *area;
        const char *caption;
    } items[] = {{Picture14, "B"}, {Picture13, "H"}, {Picture15, "B"}, {Picture16, "B"}};
    const int chosen = Combo10->currentIndex();
    // Combo10 is not editable, so only -1, before any choice is made, returns here.
    if (chosen < 0 || chosen >= int(std::size(items)))
        return;
    // Item 1, the background sound, is the only item captioned "H".
    Command30->setText(QLatin1String(items[chosen].caption));
    for (int i = 0; i < int(std::size(items)); ++i)
        items[i].area->setVisible(i == chosen);
}

void IeOnlyPanel::Command30_Click()
{
    // Read once, before the switch. The background sound and movie builders take no selection, so
    // their tags replace it.
    const QString sel = Text1.selText();
    switch (Combo10->currentIndex()) {
    case 0: {
        // The label decides, not the stored colour. After Command49 the stored colour is still
        // kept, but the tag gets no bgcolor.
        const QString bgColor = Label91->text() == kNothing ? QString() : m.sMarqueeBgColor;
        InsertTag(Text1, buildMarqueeTag({bgColor, VScroll14->value(), shownItem(*Combo12),
                                          shownItem(*Combo11)},
                                         sel));
        break;
    }
    case 1:
        InsertTag(Text1, buildBackgroundSoundTag({Label84->text(), VScroll12->value()}));
        break;
    case 2:
        // HScroll7 gives the width and HScroll6 the height. Right alignment is taken as Option5
        // not being checked.
        InsertTag(Text1, buildFloatingFrameTag({Text9->text(), HScroll7->value(), HScroll6->value(),
                                                !Option5->isChecked(), Check4->isChecked()},
                                               sel));
        break;
    case 3:
        InsertTag(Text1, buildMovieTag({Text7->text(), Text8->text(), VScroll15->value(),
                                        shownItem(*Combo14)}));
        break;
    default:
        break;
    }
}

// The palette stays open beside the main window. Label91 changes only when
// its OK delivers the colour; opening it or cancelling leaves the label, and
// so the marquee, as they were.
void IeOnlyPanel::Command31_Click()
{
    palette.request(ColorRequests::MarqueeBackColor);
}

// Clears the colour from the marquee; the stored colour stays for the next
// palette OK to replace.
void IeOnlyPanel::Command49_Click()
{
    Label91->setText(kNothing);
    setBackColor(*Label91, Qt::white);
}

void IeOnlyPanel::Command50_Click()
{
    // Each filter entry is a description and a pattern, separated by "|".
    chooseFile(*Label84, QStringLiteral("WAVサウンド(*.wav)|*.wav|AIFFﾌｧｲﾙ(*.aiff)|*.aiff|"
                                        "AUﾌｧｲﾙ(*.au)|*.au|MIDI(*.mid)|*.mid|"
                                        "すべてのファイル(*.*)|*.*|"));
}

void IeOnlyPanel::Command51_Click()
{
    chooseFile(*Text9,
               QStringLiteral("HTMLファイル(*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*|"));
}

void IeOnlyPanel::Command52_Click()
{
    chooseFile(*Text7, QStringLiteral("AVIﾌｧｲﾙ(*.avi)|*.avi|すべてのﾌｧｲﾙ(*.*)|*.*|"));
}

void IeOnlyPanel::Command53_Click()
{
    chooseFile(*Text8, QStringLiteral("GIFﾌｧｲﾙ(*.gif)|*.gif|JPEGﾌｧｲﾙ(*.jpg)|*.jpg|"
                                      "BMPﾌｧｲﾙ(*.bmp)|*.bmp|すべてのﾌｧｲﾙ(*.*)|*.*|"));
}

// These dialogs have no title of their own: the shared dialog keeps the one
// it was last given.
void IeOnlyPanel::chooseFile(QLineEdit &target, const QString &filter)
{
    // Cancelling the dialog leaves the target's text as it was.
    if (const auto path = chooseFileToOpen(CommonDialog1, std::nullopt, filter))
        target.setText(*path);
}

void IeOnlyPanel::showMarquee(const MarqueeSettings &s)
{
    showComboItem(*Combo10, 0);
    showComboItem(*Combo11, s.direction);
    showComboItem(*Combo12, s.behavior);
    VScroll14->setValue(s.loop);
    // An empty colour shows as none; any other colour is passed on together with the stored one.
    showColorLabel(*Label91, m.sMarqueeBgColor,
                   s.bgColor.isEmpty() ? std::nullopt : std::optional(s.bgColor));
    // Focus moves to the insert button, ready to write the edited tag.
    Command30->setFocus();
}

void IeOnlyPanel::showBackgroundSound(const BackgroundSoundSettings &s)
{
    showComboItem(*Combo10, 1);
    Label84->setText(s.file);
    VScroll12->setValue(s.loop);
    // The next file dialog starts at the tag's file.
    CommonDialog1.FileName = s.file;
    Command30->setFocus();
}

void IeOnlyPanel::showFloatingFrame(const FloatingFrameSettings &s)
{
    showComboItem(*Combo10, 2);
    Text9->setText(s.file);
    HScroll7->setValue(s.width);
    HScroll6->setValue(s.height);
    (s.alignRight ? Option6 : Option5)->setChecked(true);
    Check4->setChecked(s.noScrolling);
    CommonDialog1.FileName = s.file;
    Command30->setFocus();
}

void IeOnlyPanel::showMovie(const MovieSettings &s)
{
    showComboItem(*Combo10, 3);
    Text7->setText(s.movie);
    Text8->setText(s.picture);
    VScroll15->setValue(s.loop);
    showComboItem(*Combo14, s.start);
    CommonDialog1.FileName = s.movie;
    Command30->setFocus();
}
