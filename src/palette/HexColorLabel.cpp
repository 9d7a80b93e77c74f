/*
 * Collects hexadecimal digits typed into the label into digits_, showing them after "#", and emits
 * colorTyped with the colour once six are in. A single-shot timer restarted by each shown key, as
 * well as Enter, Esc and loss of focus, ends an unfinished entry through endEntry, which puts back
 * the text saved in shown_. colorFromHex parses the digits, and paintEvent frames the label while
 * it has focus.
 */
#include "palette/HexColorLabel.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace
{

// How long an entry waits for its next digit.
constexpr int kPauseMs = 1500;

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

} // namespace

std::optional<QColor> colorFromHex(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'#'))
        text = text.sliced(1);
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    // The all-digit check refuses signs and "0x", so this cannot fail: "#1A2B3C" gives 0x1A2B3C,
    // then red 26, green 43, blue 60.
    const uint rgb = text.toUInt(nullptr, 16);
    return QColor(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

HexColorLabel::HexColorLabel(QWidget *parent) : QLabel(parent)
{
    setFocusPolicy(Qt::ClickFocus);
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, &HexColorLabel::endEntry);
}

void HexColorLabel::beginEntry()
{
    setFocus(Qt::OtherFocusReason);
    if (!entering_)
        shown_ = text();
    entering_ = true;
    digits_.clear();
    showEntry();
}

void HexColorLabel::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // Shift and keypad are allowed, as '#' and digits may need them; any other modifier passes the
    // key on to QLabel.
    const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (plain && typed == QLatin1String("#")) {
        beginEntry();
        return;
    }
    if (plain && typed.size() == 1 && isHexDigit(typed[0])) {
        if (!entering_)
            beginEntry();
        digits_ += typed.toUpper();
        showEntry();
        // Six checked digits always parse, so color is filled; entering_ is cleared so that a
        // later endEntry keeps this text instead of putting back shown_.
        if (digits_.size() == 6) {
            const std::optional<QColor> color = colorFromHex(digits_);
            entering_ = false;
            pause_.stop();
            emit colorTyped(*color);
        }
        return;
    }
    if (entering_ && plain) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            digits_.chop(1);
            showEntry();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            endEntry();
            return;
        default:
            break;
        }
    }
    QLabel::keyPressEvent(event);
}

void HexColorLabel::focusOutEvent(QFocusEvent *event)
{
    endEntry();
    QLabel::focusOutEvent(event);
}

void HexColorLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // Inset by one pixel so that the two-pixel pen lies inside the label.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void HexColorLabel::showEntry()
{
    setText(u'#' + digits_);
    pause_.start();
}

// An entry left short puts back the value shown before it.
void HexColorLabel::endEntry()
{
    pause_.stop();
    if (!entering_)
        return;
    entering_ = false;
    setText(shown_);
}
