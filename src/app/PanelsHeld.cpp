/*
 * Snapshots the tag panels' frames, the palette's colour, the common dialog's file name and the
 * colour strings Module1 keeps beside the panels, all in the constructor, so it must be built
 * before a tag is loaded into the panels. restore writes every captured value back in one step.
 * markKeyboardButton makes the focused button a default button until restore clears it again.
 */
#include "app/PanelsHeld.h"

#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/ColorImagePanel.h"
#include "panels/DocumentInfoPanel.h"
#include "panels/FontPanel.h"
#include "panels/FormPanel.h"
#include "panels/IeOnlyPanel.h"
#include "panels/LinkPanel.h"
#include "panels/ListPanel.h"
#include "panels/Module1.h"
#include "panels/NnOnlyPanel.h"
#include "panels/PluginPanel.h"
#include "panels/StyleSheetPanel.h"
#include "panels/TablePanel.h"
#include "platform/CommonDialog.h"

#include <QPushButton>
#include <QTabWidget>

namespace
{

// The frames the panels stand in.
QList<QWidget *> framesOf(const TagPanels &p)
{
    QList<QWidget *> frames;
    for (const QObject *panel : std::initializer_list<const QObject *>{
             p.colorImagePanel, p.fontPanel, p.listPanel, p.linkPanel, p.styleSheetPanel,
             p.ieOnlyPanel, p.nnOnlyPanel, p.documentInfoPanel, p.pluginPanel, p.tablePanel,
             p.formPanel}) {
        // Each frame is a panel's parent; a panel whose parent is not a widget adds no frame.
        if (auto *frame = qobject_cast<QWidget *>(panel->parent()))
            frames.append(frame);
    }
    return frames;
}

} // namespace

PanelsHeld::PanelsHeld(const TagPanels &panels, Module1 &module, CommonDialog &dialog)
    : panels_(panels), m_(module), dialog_(dialog), controls_(framesOf(panels)),
      paletteColor_(panels.palette->form2().currentColor()), fileName_(dialog.FileName),
      ruleColor_(module.sRuleColor), cellColor_(module.sCellColor),
      borderColor_(module.sBorderColor), marqueeBgColor_(module.sMarqueeBgColor),
      styleTextColor_(module.sStyleTextColor), styleBackColor_(module.sStyleBackColor)
{
}

QPushButton *PanelsHeld::markKeyboardButton()
{
    // Only a QPushButton that has the focus in TabStrip1's window is marked; with any other focus
    // widget button_ stays null and nothing is marked.
    button_ = qobject_cast<QPushButton *>(panels_.TabStrip1->window()->focusWidget());
    if (button_)
        button_->setDefault(true);
    return button_;
}

void PanelsHeld::restore()
{
    // button_ is a QPointer, so a button deleted in the meantime reads as null and is skipped.
    if (button_)
        button_->setDefault(false);
    controls_.restore();
    // The palette is shown its old colour again rather than having a field set, so its display
    // follows too.
    panels_.palette->showColor(paletteColor_);
    dialog_.FileName = fileName_;
    m_.sRuleColor = ruleColor_;
    m_.sCellColor = cellColor_;
    m_.sBorderColor = borderColor_;
    m_.sMarqueeBgColor = marqueeBgColor_;
    m_.sStyleTextColor = styleTextColor_;
    m_.sStyleBackColor = styleBackColor_;
}
