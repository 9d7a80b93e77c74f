#pragma once

#include "panels/PluginTags.h"

#include <QObject>

class CommonDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class TextBox;

// The plug-in panel in Frame1(7): an embed tag for a plug-in file with its
// noembed fallback.
class PluginPanel : public QObject
{
    Q_OBJECT
public:
    PluginPanel(QGroupBox &frame, TextBox &Text1, CommonDialog &CommonDialog1);

    QPushButton *Command54; // inserts the tag
    QFrame *Picture17;
    QScrollBar *HScroll8; // height
    QLabel *Label6;
    QScrollBar *HScroll9; // width
    QLabel *Label7;
    QLineEdit *Text10; // file to play
    QPushButton *Command55;

    void Command54_Click();
    void Command55_Click();

    // Editing an embed tag: the bars and the file box show it, and the
    // file dialog offers its file.
    void show(const PluginSettings &settings);

private:
    TextBox &Text1;
    CommonDialog &CommonDialog1;
};
