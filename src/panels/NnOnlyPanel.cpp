/*
 * Builds the panel's two choices, a multi-column block and a spacer, each with its own settings
 * area, and both areas in the same place. Every number is a bar with a value label kept in step by
 * mirrorValue. Activating an item in cboNN raises the matching area and gives cmdNN its caption.
 * cmdNN reads cboNN's index to decide which tag to build and insert. All three lists start with no
 * item chosen, so selectFirstItems has to run before the button does anything. showMultiCol and
 * showSpacer load read-back settings into the matching area and focus cmdNN.
 */
#include "panels/NnOnlyPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/NnOnlyTags.h"
#include "panels/PanelShow.h"
#include "panels/SettingsArea.h"
#include "panels/SpinScrollBar.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <iterator>

namespace
{

// The two areas share one place below the top row; inside an area the rows
// are 420 twips apart: caption, value label, bar.
constexpr int kAreaX = 150, kAreaY = 750, kAreaWidth = 4665, kAreaHeight = 2655;
constexpr int kRowTop[] = {150, 570, 990};
constexpr int kCaptionX = 120, kCaptionWidth = 1560;
constexpr int kValueX = 1740, kBarX = 2355, kListX = 2715;

QComboBox *addList(QWidget *parent, const QString &name, const QStringList &items, int x, int y,
                   int width)
{
    auto *list = addControl<QComboBox>(parent, name, x, y, width, 300);
    list->addItems(items);
    // With no current item, cboNN_Click returns early and cmdNN_Click does nothing until an item
    // is chosen.
    list->setCurrentIndex(-1);
    return list;
}

SpinScrollBar *addNumber(QWidget *area, const QString &barName, int minimum, int maximum,
                         QLabel *&valueLabel, const QString &labelName, int y)
{
    // The label starts at the minimum, the same value passed to the bar, so the two agree before
    // the first change.
    valueLabel = addValueLabel(area, labelName, QString::number(minimum), kValueX, y);
    auto *bar = addNumberBar(area, barName, minimum, maximum, minimum, kBarX, y);
    mirrorValue(*bar, *valueLabel);
    return bar;
}

} // namespace

NnOnlyPanel::NnOnlyPanel(QGroupBox &frame, TextBox &Text1) : QObject(&frame), Text1(Text1)
{
    // The caption starts empty and becomes "B" on the first valid cboNN choice.
    cmdNN = addButton(&frame, QStringLiteral("cmdNN"), QString(), 150, 300);
    addHeading(&frame, QStringLiteral("Label1(83)"), {}, 525, 300, 2340)->setEnabled(false);
    cboNN = addList(&frame, QStringLiteral("cboNN"),
                    {QStringLiteral("段組み"), QStringLiteral("ｽﾍﾟｰｻｰ")}, 600, 300, 2265);

    picMultiCol =
        addArea(&frame, QStringLiteral("picMultiCol"), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    addCaption(picMultiCol, QStringLiteral("段数："), kCaptionX, kRowTop[0], kCaptionWidth);
    // Columns run from 1 to 10, the gutter from 0 to 100, and the width from 0 to 1000. A gutter
    // or width of 0 leaves that attribute out of the tag.
    vscCols = addNumber(picMultiCol, QStringLiteral("vscCols"), 1, 10, lblCols,
                        QStringLiteral("lblCols"), kRowTop[0]);
    addCaption(picMultiCol, QStringLiteral("段と段の間："), kCaptionX, kRowTop[1], kCaptionWidth);
    vscGutter = addNumber(picMultiCol, QStringLiteral("vscGutter"), 0, 100, lblGutter,
                          QStringLiteral("lblGutter"), kRowTop[1]);
    addCaption(picMultiCol, QStringLiteral("段組の幅："), kCaptionX, kRowTop[2], kCaptionWidth);
    vscWidth = addNumber(picMultiCol, QStringLiteral("vscWidth"), 0, 1000, lblWidth,
                         QStringLiteral("lblWidth"), kRowTop[2]);
    cboWidth =
        addList(picMultiCol, QStringLiteral("cboWidth"),
                {QStringLiteral("ピクセル"), QStringLiteral("％")}, kListX, kRowTop[2], 1200);

    picSpacer =
        addArea(&frame, QStringLiteral("picSpacer"), kAreaX, kAreaY, kAreaWidth, kAreaHeight);
    cboSpacer = addList(picSpacer, QStringLiteral("cboSpacer"),
                        {QStringLiteral("横幅"), QStringLiteral("縦幅")}, kCaptionX, kRowTop[0],
                        kCaptionWidth);
    // Spacer size runs from 1 to 1000; readSpacer clamps read-back sizes to at least 1 as well.
    vscSpacer = addNumber(picSpacer, QStringLiteral("vscSpacer"), 1, 1000, lblSpacer,
                          QStringLiteral("lblSpacer"), kRowTop[0]);

    connect(cboNN, &QComboBox::activated, this, &NnOnlyPanel::cboNN_Click);
    connect(cmdNN, &QPushButton::clicked, this, &NnOnlyPanel::cmdNN_Click);
}

void NnOnlyPanel::selectFirstItems()
{
    // In Qt, setCurrentIndex does not emit activated. cboNN_Click is therefore called by hand,
    // raising the multi-column area and setting cmdNN's caption.
    for (QComboBox *list : {cboWidth, cboNN, cboSpacer}) {
        list->setCurrentIndex(0);
        if (list == cboNN)
            cboNN_Click();
    }
}

// Raises the chosen area above the other; neither is ever hidden.
void NnOnlyPanel::cboNN_Click()
{
    QFrame *const areas[] = {picMultiCol, picSpacer};
    const int chosen = cboNN->currentIndex();
    // Rejects -1 (no item) and any index beyond the two areas.
    if (chosen < 0 || chosen >= int(std::size(areas)))
        return;
    cmdNN->setText(QStringLiteral("B"));
    areas[chosen]->raise();
}

void NnOnlyPanel::cmdNN_Click()
{
    // Index 0 is the multi-column block and 1 the spacer, in the order the items were added; -1
    // inserts nothing.
    switch (cboNN->currentIndex()) {
    case 0:
        BuildMultiCol();
        break;
    case 1:
        BuildSpacer();
        break;
    default:
        break;
    }
}

void NnOnlyPanel::BuildMultiCol()
{
    // cboWidth's index is the width unit: 0 for pixels, 1 for percent. An index of -1 also counts
    // as pixels, because the tag tests widthUnit > 0.
    InsertTag(Text1, buildMultiColTag({vscCols->value(), vscGutter->value(), vscWidth->value(),
                                       cboWidth->currentIndex()},
                                      Text1.selText()));
}

void NnOnlyPanel::BuildSpacer()
{
    // cboSpacer's index 0 writes horizontal and any higher index writes vertical.
    InsertTag(Text1, buildSpacerTag({vscSpacer->value(), cboSpacer->currentIndex()}));
}

void NnOnlyPanel::showMultiCol(const MultiColSettings &s)
{
    // Item 0 of cboNN is the multi-column block, matching cmdNN_Click's dispatch.
    showComboItem(*cboNN, 0);
    vscCols->setValue(s.cols);
    vscGutter->setValue(s.gutter);
    vscWidth->setValue(s.width);
    showComboItem(*cboWidth, s.widthUnit);
    cmdNN->setFocus();
}

void NnOnlyPanel::showSpacer(const SpacerSettings &s)
{
    showComboItem(*cboNN, 1);
    vscSpacer->setValue(s.size);
    showComboItem(*cboSpacer, s.type);
    cmdNN->setFocus();
}
