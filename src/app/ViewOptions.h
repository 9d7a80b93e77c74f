#pragma once

#include <QObject>

class DocumentStatusBar;
class AppWindow;
class HtmlColouring;
class LineNumberMargin;
class TagMatchHighlight;
class WideEditor;
class WordWrap;

// The editor comforts of the View menu, each a toggle below the toolbar and
// tag-tab items whose state the settings store keeps: HTML colouring, line
// numbers, the status bar, word wrap, the wide text box and the marking of
// a tag's partner.
class ViewOptions : public QObject
{
    Q_OBJECT
public:
    explicit ViewOptions(AppWindow &form);

    HtmlColouring *colouring = nullptr;
    LineNumberMargin *lineNumbers = nullptr;
    DocumentStatusBar *statusBar = nullptr;
    WordWrap *wordWrap = nullptr;
    WideEditor *wideEditor = nullptr;
    TagMatchHighlight *tagMatch = nullptr;
};
