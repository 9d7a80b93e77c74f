#pragma once

#include "app/TagPanels.h"
#include "panels/ControlSnapshot.h"

#include <QColor>
#include <QPointer>
#include <QString>

class CommonDialog;
class QPushButton;
struct Module1;

// The tag panels as they stood before a tag was taken into them: their
// controls, the colours and file name that their colour labels and file
// buttons keep beside the controls, and where the palette stood. Put back
// when the editing ends, however it ends. Meanwhile the button that will
// rewrite the tag looks like a default button.
class PanelsHeld
{
public:
    PanelsHeld(const TagPanels &panels, Module1 &module, CommonDialog &dialog);

    // The button the panel put the keyboard on, now marked; nothing when
    // the keyboard is on no button.
    QPushButton *markKeyboardButton();
    void restore();

private:
    TagPanels panels_;
    Module1 &m_;
    CommonDialog &dialog_;
    ControlSnapshot controls_;
    QColor paletteColor_;
    QString fileName_;
    // The colours the colour labels stand for.
    QString ruleColor_, cellColor_, borderColor_, marqueeBgColor_, styleTextColor_, styleBackColor_;
    QPointer<QPushButton> button_;
};
