#pragma once

#include <QObject>

#include <array>

class Form1;
class QWidget;

// The wide text box: the tag tabs and their pages keep their size and stand
// at the right edge of the window, and the text box takes all the width
// they leave (the whole width while the tabs are hidden). Off, the window
// has its usual layout. Heights and tops stay as the window's own rules set
// them; the window calls relayout() after each of its layout changes.
class WideEditor : public QObject
{
    Q_OBJECT
public:
    explicit WideEditor(Form1 &form);

    bool apply(bool wide);
    bool isWide() const { return wide_; }
    void relayout();

private:
    // The tab strip and the five pages with their usual left edges.
    std::array<QWidget *, 6> tagWidgets() const;

    Form1 &form_;
    bool wide_ = false;
    std::array<int, 6> usualLeft_{};
    // Between the text box and the tab strip.
    int gap_ = 0;
};
