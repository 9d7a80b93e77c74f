/*
 * Draws a page check's findings as squiggles under the text, red for errors and orange for
 * warnings, and shows a finding's message as a tooltip when the mouse rests on it. Each drawn
 * finding's message is appended to messages_, and its range is filled with an indicator value
 * equal to that message's 1-based index, which messageAt reads back. show always clears first, so
 * the indicator values and the list stay in step.
 */
#include "check/CheckMarks.h"

#include "editor/TextBox.h"

#include <QToolTip>

namespace
{

constexpr int kDwellMilliseconds = 400;

void setUpIndicator(TextBox &box, int indicator, const QColor &colour)
{
    box.SendScintilla(TextBox::SCI_INDICSETSTYLE, indicator, TextBox::INDIC_SQUIGGLE);
    box.SendScintilla(TextBox::SCI_INDICSETFORE, indicator, colour);
    box.SendScintilla(TextBox::SCI_INDICSETUNDER, indicator, 1L);
}

} // namespace

CheckMarks::CheckMarks(TextBox &box) : QObject(&box), box_(box)
{
    setUpIndicator(box, kErrorIndicator, QColor(0xE0, 0x10, 0x10));
    setUpIndicator(box, kWarningIndicator, QColor(0xF0, 0x90, 0x00));
    // The mouse must rest 400 ms before a dwell start is reported.
    box.SendScintilla(TextBox::SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
    connect(&box, &QsciScintillaBase::SCN_DWELLSTART, this, &CheckMarks::dwellStarted);
    connect(&box, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

void CheckMarks::clear()
{
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    for (const int indicator : {kErrorIndicator, kWarningIndicator}) {
        box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, indicator);
        box_.SendScintilla(TextBox::SCI_INDICATORCLEARRANGE, 0L, length);
    }
    messages_.clear();
}

void CheckMarks::show(const std::vector<Finding> &findings)
{
    clear();
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    for (const Finding &finding : findings) {
        // Information findings, empty ranges and ranges reaching past the current text are not
        // drawn and keep no message.
        if (finding.kind == FindingKind::Information || finding.length <= 0 ||
            finding.offset + finding.length > length)
            continue;
        messages_.push_back(finding.message);
        box_.SendScintilla(TextBox::SCI_SETINDICATORCURRENT, finding.kind == FindingKind::Error
                                                                 ? kErrorIndicator
                                                                 : kWarningIndicator);
        // Values start at 1, so a value of 0, which messageAt rejects, never names a message.
        box_.SendScintilla(TextBox::SCI_SETINDICATORVALUE, long(messages_.size()));
        box_.SendScintilla(TextBox::SCI_INDICATORFILLRANGE, long(finding.offset),
                           long(finding.length));
    }
}

QString CheckMarks::messageAt(long bytePosition) const
{
    // An error drawn over a warning is the one told.
    for (const int indicator : {kErrorIndicator, kWarningIndicator}) {
        const long value =
            box_.SendScintilla(TextBox::SCI_INDICATORVALUEAT, indicator, bytePosition);
        if (value > 0 && size_t(value) <= messages_.size())
            return messages_[size_t(value - 1)];
    }
    return {};
}

void CheckMarks::dwellStarted(int position, int x, int y)
{
    // A negative position means no character is under the mouse.
    if (position < 0)
        return;
    const QString message = messageAt(position);
    if (!message.isEmpty())
        QToolTip::showText(box_.viewport()->mapToGlobal(QPoint(x, y)), message, box_.viewport());
}
