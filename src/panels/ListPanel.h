#pragma once

#include "panels/ListTags.h"

#include <QObject>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SpinScrollBar;
class TextBox;

// The list panel in Frame1(2): an unordered list around the selection, and
// unordered and ordered lists with a chosen number of empty items.
class ListPanel : public QObject
{
    Q_OBJECT
public:
    ListPanel(QGroupBox &frame, TextBox &Text1);

    QPushButton *Command24; // unordered list around the selection
    QPushButton *Command26; // unordered list with items
    QLabel *Label39;
    SpinScrollBar *VScroll3;
    QPushButton *Command25; // ordered list with items
    QLabel *Label40;
    SpinScrollBar *VScroll4;
    QComboBox *Combo2; // numbering style

    // Start-up: the first numbering style.
    void selectFirstItems();

    void Command24_Click();
    void Command26_Click();
    void Command25_Click();

    // What the controls hold, and the inverse: the controls set to the
    // settings, with the focus on the button that builds `button`.
    ListSettings settings() const;
    void show(const ListSettings &settings, ListButton button);

private:
    void insert(ListButton button);

    TextBox &Text1;
};
