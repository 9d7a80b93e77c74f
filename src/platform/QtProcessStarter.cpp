/*
 * Starts programs detached through QProcess and opens URLs through the desktop's handlers. An
 * empty program name is refused first.
 */
#include "platform/QtProcessStarter.h"

#include <QDesktopServices>
#include <QProcess>

bool QtProcessStarter::startDetached(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool QtProcessStarter::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
