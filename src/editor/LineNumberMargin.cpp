#include "editor/LineNumberMargin.h"

#include "editor/TextBox.h"

#include <QTimer>

namespace
{

constexpr int kMargin = 0;

} // namespace

LineNumberMargin::LineNumberMargin(TextBox &box) : QObject(&box), box_(box)
{
    box.setMarginType(kMargin, QsciScintilla::NumberMargin);
    // Lines come and go with each change; the width is fitted once the
    // change is done, as the count before it is all a change reports.
    connect(&box, &TextBox::contentChanged, this, [this] {
        if (!shown_ || fitPending_)
            return;
        fitPending_ = true;
        QTimer::singleShot(0, this, &LineNumberMargin::fitWidth);
    });
}

void LineNumberMargin::setShown(bool shown)
{
    shown_ = shown;
    digits_ = 0;
    if (shown)
        fitWidth();
    else
        box_.setMarginWidth(kMargin, 0);
}

void LineNumberMargin::fitWidth()
{
    fitPending_ = false;
    if (!shown_)
        return;
    const long lines = box_.SendScintilla(TextBox::SCI_GETLINECOUNT);
    const int digits = std::max<int>(2, QString::number(lines).size());
    if (digits == digits_)
        return;
    digits_ = digits;
    // One digit's room on top, for the margin's padding.
    box_.setMarginWidth(kMargin, QString(digits + 1, u'9'));
    // The editor lays itself out again lazily, in the next paint, and the
    // scroll bars that change then make it paint the whole view a second
    // time. Measuring text lays it out now.
    box_.SendScintilla(TextBox::SCI_TEXTWIDTH, TextBox::STYLE_LINENUMBER, "9");
}
