#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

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
