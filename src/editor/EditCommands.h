/*
 * Connects the Edit menu items of an EditorWindow to slots; each command works on the window's
 * text box through Text1, and the six letter conversions go through convertWholeText.
 */
#pragma once

#include <QObject>

enum class LetterConversion;

class EditorWindow;
class TextBox;

// The Edit menu's editing commands, date and time, and the letter conversions.
class EditCommands : public QObject
{
    Q_OBJECT
public:
    explicit EditCommands(EditorWindow &window);

    void mniUndo_Click();
    void mniRedo_Click();
    void mniCut_Click();
    void mniCopy_Click();
    void mniPest_Click();
    void mniElase_Click();
    void mniAll_Click();
    void mniNow_Click();
    void mnuHenkanKomozi_Click();
    void mnuHenkanOomozi_Click();
    void mnuHenkanHira_Click();
    void mnuHenkanKana_Click();
    void mnuHenkanHan_Click();
    void mnuHenkanZen_Click();

private:
    TextBox &Text1() const;
    void convertWholeText(LetterConversion conversion);

    // The window must outlive this object, which is a Qt child of the window's widget.
    EditorWindow &window_;
};
