#include "platform/QtProcessStarter.h"

#include <QProcess>

bool QtProcessStarter::startDetached(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}
