#pragma once

#include <QLabel>

// A history swatch of the palette: a coloured box that reports clicks.
class ColorSwatch : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
