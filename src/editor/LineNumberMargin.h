#pragma once

#include <QObject>

class TextBox;

// Line numbers in the text box's first margin, as wide as the largest
// number needs: it follows the line count as the document grows and
// shrinks.
class LineNumberMargin : public QObject
{
    Q_OBJECT
public:
    explicit LineNumberMargin(TextBox &box);

    void setShown(bool shown);
    bool isShown() const { return shown_; }

private:
    void fitWidth();

    TextBox &box_;
    bool shown_ = false;
    bool fitPending_ = false;
    int digits_ = 0;
};
