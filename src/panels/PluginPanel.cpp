/*
 * Builds the plug-in panel's controls inside its frame and wires its two buttons. One inserts an
 * embed tag built from the two size bars, the file box and the editor's selection. The other fills
 * the file box from the shared open-file dialog. show() loads a tag's settings back into the
 * controls and primes the dialog's file name.
 */
#include "panels/PluginPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/OpenFileChoice.h"
#include "panels/PluginTags.h"
#include "panels/SettingsArea.h"
#include "platform/CommonDialog.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace
{

// Rows of Picture17, 390 twips apart: caption, control, value or button.
constexpr int kRowTop[] = {90, 480, 870};
// The caption sits at 90, 1200 wide; the control at 1320, 2340 wide; the label or button at 3720,
// 720 wide. The right column therefore ends at 4440, inside the 4515-twip area.
constexpr RowColumns kColumns{90, 1200, 1320, 2340, 3720, 720};

} // namespace

PluginPanel::PluginPanel(QGroupBox &frame, TextBox &Text1, CommonDialog &CommonDialog1)
    : QObject(&frame), Text1(Text1), CommonDialog1(CommonDialog1)
{
    Command54 = addButton(&frame, QStringLiteral("Command54"), QStringLiteral("B"), 150, 300);
    addHeading(&frame, QStringLiteral("Label1(50)"), QStringLiteral("ﾌﾟﾗｸﾞｲﾝﾌｧｲﾙ"), 525, 300, 4140);
    Picture17 = addArea(&frame, QStringLiteral("Picture17"), 150, 690, 4515, 1320);

    // Both bars start from a minimum of 0, so a size of 0, which leaves the attribute out, can be
    // chosen. Each bar starts at 1.
    HScroll8 = addSizeRow(Picture17, kColumns, kRowTop[0], QStringLiteral("縦幅："),
                          QStringLiteral("HScroll8"), 0, Label6, QStringLiteral("Label6"));
    HScroll9 = addSizeRow(Picture17, kColumns, kRowTop[1], QStringLiteral("横幅："),
                          QStringLiteral("HScroll9"), 0, Label7, QStringLiteral("Label7"));
    Command55 = addFileRow(Picture17, kColumns, kRowTop[2], QStringLiteral("再生ファイル："),
                           Text10, QStringLiteral("Text10"), QStringLiteral("Command55"));

    connect(Command54, &QPushButton::clicked, this, &PluginPanel::Command54_Click);
    connect(Command55, &QPushButton::clicked, this, &PluginPanel::Command55_Click);
}

void PluginPanel::Command54_Click()
{
    // The settings order is file, width, height, so HScroll9 feeds the width and HScroll8 the
    // height.
    InsertTag(Text1, buildPluginTag({Text10->text(), HScroll9->value(), HScroll8->value()},
                                    Text1.selText()));
}

// No title of its own: the shared dialog keeps the one it was last given.
void PluginPanel::Command55_Click()
{
    if (const auto path = chooseFileToOpen(
            CommonDialog1, std::nullopt,
            QStringLiteral("Shockwaveﾌｧｲﾙ(*.dcr)|*.dcr;*.dir;*.dxr|すべてのﾌｧｲﾙ(*.*)|*.*|")))
        Text10->setText(*path);
}

void PluginPanel::show(const PluginSettings &s)
{
    HScroll9->setValue(s.width);
    HScroll8->setValue(s.height);
    Text10->setText(s.file);
    // Primes the shared dialog so that the next browse offers this file.
    CommonDialog1.FileName = s.file;
    Command54->setFocus();
}
