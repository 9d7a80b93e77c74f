#include "preview/BrowserCommand.h"

#include <QFileInfo>
#include <QProcess>

ProgramCall browserCall(const QString &browserPath, const QString &target)
{
    const QFileInfo whole(browserPath);
    if (!browserPath.isEmpty() && whole.isFile() && whole.isExecutable())
        return {browserPath, {target}};
    QStringList words = QProcess::splitCommand(browserPath);
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words << target};
}
