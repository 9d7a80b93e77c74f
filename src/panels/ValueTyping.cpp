/*
 * Lets a slider take a number typed digit by digit, and lets a label hand keyboard focus to
 * another widget on a click. Each helper creates an event-filter object parented to the watched
 * widget, so it is deleted with that widget. DigitEntry collects digits in a string and applies
 * each step to the bar at once. The number ends on a pause, on focus loss, on Enter or on any
 * other key; only Esc restores the old value.
 */
#include "panels/ValueTyping.h"

#include <QAbstractSlider>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace
{

// How long a number being typed waits for its next digit.
constexpr int kPauseMs = 1200;
// More digits than any range needs; further digits are not taken.
constexpr qsizetype kMostDigits = 9;

bool isTypingModifier(Qt::KeyboardModifiers modifiers)
{
    // Only Shift and the keypad flag may be held, so number-pad digits count while Ctrl+1 stays a
    // shortcut.
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// The digit a key types (ASCII or full width), or -1.
int digitOf(const QKeyEvent &key)
{
    const QString text = key.text();
    if (text.size() != 1 || !isTypingModifier(key.modifiers()))
        return -1;
    const int digit = text[0].digitValue();
    // digitValue also reads digits of other scripts; only ASCII and full-width digits are let
    // through, so a full-width 7 gives 7.
    return text[0].unicode() < 0x80 || (text[0] >= u'０' && text[0] <= u'９') ? digit : -1;
}

class DigitEntry : public QObject
{
public:
    explicit DigitEntry(QAbstractSlider &bar) : QObject(&bar), bar_(bar)
    {
        pause_.setSingleShot(true);
        pause_.setInterval(kPauseMs);
        connect(&pause_, &QTimer::timeout, this, &DigitEntry::finish);
        bar.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            finish();
            break;
        case QEvent::ShortcutOverride:
            // The keys of a number are the bar's, not a window's shortcuts.
            if (takes(*static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            // Returning true keeps the bar from also stepping its value by the key.
            return keyPressed(*static_cast<QKeyEvent *>(event));
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool takes(const QKeyEvent &key) const
    {
        if (digitOf(key) >= 0)
            return true;
        // Enter, Esc and Backspace belong to the number only while one is being typed; otherwise
        // they keep their usual meaning.
        if (digits_.isEmpty() || !isTypingModifier(key.modifiers()))
            return false;
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            return true;
        default:
            return false;
        }
    }

    bool keyPressed(const QKeyEvent &key)
    {
        if (const int digit = digitOf(key); digit >= 0) {
            // The value from before the first digit is what Esc and a fully erased number bring
            // back.
            if (digits_.isEmpty())
                before_ = bar_.value();
            // A tenth digit is dropped but still restarts the pause, so the value stays at the
            // nine-digit number.
            if (digits_.size() < kMostDigits)
                digits_ += QChar(u'0' + digit);
            show();
            return true;
        }
        // Any other key, such as an arrow, ends the number and goes on to the bar with the typed
        // value in place.
        if (!takes(key)) {
            finish();
            return false;
        }
        if (key.key() == Qt::Key_Backspace) {
            digits_.chop(1);
            show();
            return true;
        }
        if (key.key() == Qt::Key_Escape)
            bar_.setValue(before_);
        finish();
        return true;
    }

    // The number typed so far, held within the bar's range; with every
    // digit taken back, the value from before.
    void show()
    {
        if (digits_.isEmpty()) {
            bar_.setValue(before_);
            finish();
            return;
        }
        // On a bar of 0 to 99, typing 1, 5, 0 sets 1, then 15, then 99.
        const qlonglong typed = digits_.toLongLong();
        bar_.setValue(int(std::clamp<qlonglong>(typed, bar_.minimum(), bar_.maximum())));
        // Restarting the single-shot timer on each digit ends the number 1200 ms after the last
        // key; a later digit then starts a new number.
        pause_.start();
    }

    void finish()
    {
        digits_.clear();
        pause_.stop();
    }

    QAbstractSlider &bar_;
    QTimer pause_;
    QString digits_;
    int before_ = 0;
};

class ClickFocus : public QObject
{
public:
    ClickFocus(QWidget &label, QWidget &target) : QObject(&label), target_(&target)
    {
        label.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The target is held through a QPointer, so a click after the target is destroyed does
        // nothing; the press still goes on to the label.
        if (event->type() == QEvent::MouseButtonPress && target_ && target_->isEnabled())
            target_->setFocus(Qt::MouseFocusReason);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> target_;
};

} // namespace

void acceptTypedDigits(QAbstractSlider &bar)
{
    new DigitEntry(bar);
}

void giveKeyboardOnClick(QWidget &label, QWidget &target)
{
    new ClickFocus(label, target);
}
