#include "search/SearchDialogWindow.h"

#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

void setUpSearchDialog(QDialog &dialog, const QString &caption, int widthTwips, int heightTwips)
{
    // A dialog frame with a close box only; as a window owned by the main
    // window it stays above it and out of the task bar.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.setModal(false);
    dialog.setWindowTitle(caption);
    const QSize size(twips(widthTwips), twips(heightTwips));
    dialog.setFixedSize(size);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen));
}

void showSearchDialog(QDialog &dialog)
{
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void showNoSearchText(MessageBoxService &messages)
{
    messages.show(QStringLiteral("検索する文字が入っていません。"), MsgIcon::Critical,
                  MsgButtons::OK, QStringLiteral("検索"));
}
