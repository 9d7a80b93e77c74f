/*
 * Falls back to a drawn icon: a rounded square with the glyph centred in bold, drawn at five sizes
 * so the icon scales cleanly.
 */
#include "app/ToolbarIcons.h"

#include <QPainter>
#include <QPixmap>

QIcon toolbarIcon(const QString &themeName, const QString &fallbackGlyph)
{
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen grows with the size: 16 px gives a 1 px line, 32 px a 2 px one.
        painter.setPen(QPen(QColor(0x2f, 0x55, 0x8c), size / 16.0));
        painter.setBrush(QColor(0xe8, 0xf0, 0xfa));
        painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
        QFont font = painter.font();
        // The text takes two thirds of the side, e.g. 16 px at size 24.
        font.setPixelSize(size * 2 / 3);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0x1d, 0x3a, 0x66));
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, fallbackGlyph);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
