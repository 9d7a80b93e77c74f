#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

// A fixed dialog frame: a title bar with a close box, no minimize or
// maximize box.
inline Qt::WindowFlags fixedDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}

// Puts a window in the middle of the primary screen; it stays there when
// shown, rather than following its owner.
inline void centerOnScreen(QWidget &window)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen).topLeft());
}

// Where a window of `size` goes so that its whole frame (`size` grown by
// `frame`) shows on a screen whose free area is `available`: centred over
// `anchor`, the window that opens it, then moved, and at last shrunk, until
// it lies within the area. Gives the window's own geometry, frame excluded.
inline QRect placeWhole(QSize size, const QMargins &frame, const QRect &anchor,
                        const QRect &available)
{
    const QSize room = available.size().shrunkBy(frame);
    size = size.boundedTo(room);
    QRect outer(QPoint(), size.grownBy(frame));
    outer.moveCenter(anchor.center());
    outer.moveLeft(
        std::clamp(outer.left(), available.left(), available.right() - outer.width() + 1));
    outer.moveTop(
        std::clamp(outer.top(), available.top(), available.bottom() - outer.height() + 1));
    return outer.marginsRemoved(frame);
}
