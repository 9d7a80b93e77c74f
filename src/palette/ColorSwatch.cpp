/*
 * Emits clicked only when a left-button release lands inside the swatch, then lets QLabel handle
 * it.
 */
#include "palette/ColorSwatch.h"

#include <QMouseEvent>

void ColorSwatch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
