#include "app/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

QIcon appIcon()
{
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            QLinearGradient gradient(0, 0, 0, size);
            gradient.setColorAt(0, QColor(0x3a, 0x7b, 0xd5));
            gradient.setColorAt(1, QColor(0x1d, 0x3a, 0x66));
            painter.setBrush(gradient);
            painter.setPen(Qt::NoPen);
            painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
            QFont font = painter.font();
            font.setPixelSize(size * 2 / 5);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("<K>"));
            painter.end();
            built.addPixmap(pixmap);
        }
        return built;
    }();
    return icon;
}
