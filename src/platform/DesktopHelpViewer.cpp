/*
 * Opens a help file with the desktop's program for its type, and refuses any path that is not a
 * regular file.
 */
#include "platform/DesktopHelpViewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool DesktopHelpViewer::showContents(const QString &helpFile)
{
    const QFileInfo file(helpFile);
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
