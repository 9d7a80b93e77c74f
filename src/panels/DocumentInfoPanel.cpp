/*
 * Builds the document information panel in its group box and turns its three rows into tag inserts
 * in Text1. Each row has a button and a heading. The information and reload rows also have a
 * settings box with their own controls. A click reads the row's controls, asks the
 * DocumentInfoTags builders for a TagPair and hands it to InsertTag. The show methods go the other
 * way when an existing tag is being edited: they fill the row's controls and put the focus on its
 * button. Command59 only picks a path into Label10 through the shared common dialog.
 */
#include "panels/DocumentInfoPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/DocumentInfoTags.h"
#include "panels/OpenFileChoice.h"
#include "panels/PanelShow.h"
#include "panels/SettingsArea.h"
#include "panels/SpinScrollBar.h"
#include "platform/CommonDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

// Each row has a button and a heading; the first two have a settings box
// below them.
constexpr int kHeadingTop[] = {300, 1650, 3000};
constexpr int kBoxX = 150, kBoxWidth = 4515, kBoxHeight = 840;
// Each box starts 390 twips below its heading and ends 120 above the next one: 690 + 840 = 1530,
// and the next heading is at 1650. Likewise 2040 + 840 = 2880, and the script heading is at 3000.
constexpr int kBoxTop[] = {690, 2040};
constexpr int kLineTop[] = {90, 480}; // inside a box
constexpr RowColumns kReloadColumns{90, 1560, 1680, 1980, 3720, 720};

QComboBox *addList(QWidget *parent, const QString &name, const QStringList &items, int x, int y)
{
    auto *list = addControl<QComboBox>(parent, name, x, y, 2265, 300);
    list->addItems(items);
    // Index -1 leaves the list blank. While it stays blank, the builders return nothing, so the
    // row's button inserts no tag until selectFirstItems or a show call picks an item.
    list->setCurrentIndex(-1);
    return list;
}

} // namespace

DocumentInfoPanel::DocumentInfoPanel(QGroupBox &frame, TextBox &Text1, CommonDialog &CommonDialog1)
    : QObject(&frame), Text1(Text1), CommonDialog1(CommonDialog1)
{
    // The information and reload buttons have this caption; the script button gets an empty one.
    const QString H = QStringLiteral("H");

    // Document information
    Command56 = addButton(&frame, QStringLiteral("Command56"), H, 150, kHeadingTop[0]);
    addHeading(&frame, QStringLiteral("Label1(54)"), QStringLiteral("ﾄﾞｷｭﾒﾝﾄ情報"), 525,
               kHeadingTop[0], 4140);
    Picture19 =
        addArea(&frame, QStringLiteral("Picture19"), kBoxX, kBoxTop[0], kBoxWidth, kBoxHeight);
    auto *definedLabel =
        addCaption(Picture19, QStringLiteral("について定義"), 90, kLineTop[0], 3300, 300);
    definedLabel->setObjectName(QStringLiteral("Label1(55)"));
    definedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The list is created after the caption in the same place, so it stacks above it.
    Combo15 = addList(Picture19, QStringLiteral("Combo15"), informationItems(), 90, kLineTop[0]);
    addCaption(Picture19, QStringLiteral("情報："), 90, kLineTop[1], 840);
    Text5 = addTextBox(Picture19, QStringLiteral("Text5"), 960, kLineTop[1], 3450);

    // Reload
    Command58 = addButton(&frame, QStringLiteral("Command58"), H, 150, kHeadingTop[1]);
    addHeading(&frame, QStringLiteral("Label1(58)"), QStringLiteral("更新"), 525, kHeadingTop[1],
               4140);
    Picture20 =
        addArea(&frame, QStringLiteral("Picture20"), kBoxX, kBoxTop[1], kBoxWidth, kBoxHeight);
    // Command59 is the row's browse button; its click is what fills Label10.
    Command59 =
        addFileRow(Picture20, kReloadColumns, kLineTop[0], QStringLiteral("読み込むファイル："),
                   Label10, QStringLiteral("Label10"), QStringLiteral("Command59"));
    addCaption(Picture20, QStringLiteral("ﾘﾛ-ﾄﾞまでの秒数："), 90, kLineTop[1], 1560);
    Label9 =
        addValueLabel(Picture20, QStringLiteral("Label9"), QStringLiteral("1"), 1680, kLineTop[1]);
    // The bar's value is the seconds that Command58_Click writes; mirrorValue keeps Label9, which
    // starts at "1", showing it.
    VScroll16 = addNumberBar(Picture20, QStringLiteral("VScroll16"), 0, 99, 1, 2295, kLineTop[1]);
    mirrorValue(*VScroll16, *Label9, true);

    // Script
    Command57 = addButton(&frame, QStringLiteral("Command57"), QString(), 150, kHeadingTop[2]);
    addHeading(&frame, QStringLiteral("Label1(57)"), QStringLiteral("スクリプト"), 525,
               kHeadingTop[2], 4140);
    Combo16 =
        addList(&frame, QStringLiteral("Combo16"), scriptLanguageItems(), 600, kHeadingTop[2]);

    // The panel is the connection context and a child of the frame, so the connections end when
    // the frame is destroyed.
    connect(Command56, &QPushButton::clicked, this, &DocumentInfoPanel::Command56_Click);
    connect(Command58, &QPushButton::clicked, this, &DocumentInfoPanel::Command58_Click);
    connect(Command57, &QPushButton::clicked, this, &DocumentInfoPanel::Command57_Click);
    connect(Command59, &QPushButton::clicked, this, &DocumentInfoPanel::Command59_Click);
}

void DocumentInfoPanel::selectFirstItems()
{
    // Picks the first information name and the first script language. Before this, both lists are
    // at -1 and their buttons insert nothing.
    Combo15->setCurrentIndex(0);
    Combo16->setCurrentIndex(0);
}

void DocumentInfoPanel::Command56_Click()
{
    // No tag is inserted while Combo15 has no item. Text5's text goes into content unchanged.
    if (const auto pair = buildInformationTag(Combo15->currentIndex(), Text5->text()))
        InsertTag(Text1, *pair);
}

void DocumentInfoPanel::Command58_Click()
{
    // Always inserts. For example, 5 seconds and "a.html" give content="5;url=a.html", and an
    // empty Label10 gives content="5".
    InsertTag(Text1, buildRefreshTag(VScroll16->value(), Label10->text()));
}

void DocumentInfoPanel::Command57_Click()
{
    // Whatever is selected in Text1 goes inside the script block.
    if (const auto pair = buildScriptTag(Combo16->currentIndex(), Text1.selText()))
        InsertTag(Text1, *pair);
}

void DocumentInfoPanel::Command59_Click()
{
    // On cancel nothing is returned, and Label10 keeps its path.
    if (const auto path = chooseFileToOpen(
            CommonDialog1, QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定"),
            QStringLiteral("HTML (*.html)|*.html;*.htm|すべてのファイル(*.*)|*.*|")))
        Label10->setText(*path);
}

void DocumentInfoPanel::showInformation(const InformationReading &information)
{
    // The focus goes to the row's button, so Space rebuilds the tag from the controls just filled.
    showComboItem(*Combo15, information.item);
    Text5->setText(information.info);
    Command56->setFocus();
}

void DocumentInfoPanel::showRefresh(const RefreshReading &refresh)
{
    VScroll16->setValue(refresh.seconds);
    Label10->setText(refresh.file);
    // The shared dialog's FileName changes only when the tag names a file; an empty one leaves the
    // last chosen file there.
    if (!refresh.file.isEmpty())
        CommonDialog1.FileName = refresh.file;
    Command58->setFocus();
}

void DocumentInfoPanel::showScript(int language)
{
    showComboItem(*Combo16, language);
    Command57->setFocus();
}
