#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>

#include <optional>

// A colour written "#RRGGBB" or "RRGGBB", blanks around it allowed.
std::optional<QColor> colorFromHex(QStringView text);

// The palette's hexadecimal value. A click gives it the keyboard; the
// digits of "#RRGGBB" or "RRGGBB" typed show as they come and, once six are
// in, set the colour through colorTyped. Enter, a pause or leaving ends an
// entry: one left short puts back the value shown before, and so does Esc.
// It shows a frame while it has the keyboard.
class HexColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HexColorLabel(QWidget *parent = nullptr);

    // Takes the keyboard and begins an entry, as '#' typed elsewhere in
    // the palette does.
    void beginEntry();

Q_SIGNALS:
    void colorTyped(const QColor &color);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void showEntry();
    void endEntry();

    QTimer pause_;
    bool entering_ = false;
    QString digits_;
    QString shown_; // the value before the entry
};
