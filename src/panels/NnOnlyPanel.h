#pragma once

#include "panels/NnOnlyTags.h"

#include <QObject>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class SpinScrollBar;
class TextBox;

// The NN-only panel in Frame1(10): cboNN chooses a multi-column block or a
// spacer and brings that tag's settings area to the front; cmdNN inserts it.
// Both areas stay visible, the one in front covering the other.
class NnOnlyPanel : public QObject
{
    Q_OBJECT
public:
    NnOnlyPanel(QGroupBox &frame, TextBox &Text1);

    QPushButton *cmdNN;
    QComboBox *cboNN;

    QFrame *picMultiCol;
    SpinScrollBar *vscCols;
    QLabel *lblCols;
    SpinScrollBar *vscGutter;
    QLabel *lblGutter;
    SpinScrollBar *vscWidth;
    QLabel *lblWidth;
    QComboBox *cboWidth;

    QFrame *picSpacer;
    SpinScrollBar *vscSpacer;
    QLabel *lblSpacer;
    QComboBox *cboSpacer;

    // Start-up: item 0 of cboWidth, cboNN and cboSpacer.
    void selectFirstItems();

    void cboNN_Click();
    void cmdNN_Click();

    // Editing either tag: cboNN brings its area to the front, whose
    // controls show the settings.
    void showMultiCol(const MultiColSettings &settings);
    void showSpacer(const SpacerSettings &settings);

private:
    void BuildMultiCol();
    void BuildSpacer();

    TextBox &Text1;
};
