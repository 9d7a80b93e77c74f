/*
 * Turns the user's browser setting into a program and its arguments, then starts that program or
 * falls back to the desktop's way of opening a file.
 */
#include "preview/BrowserCommand.h"

#include "platform/ProcessStarter.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

ProgramCall browserCall(const QString &browserPath, const QString &target)
{
    const QFileInfo whole(browserPath);
    // The whole path is tried first, so "/opt/My Browser/run" is taken as one program instead of
    // being split at its spaces.
    if (!browserPath.isEmpty() && whole.isFile() && whole.isExecutable())
        return {browserPath, {target}};
    QStringList words = QProcess::splitCommand(browserPath);
    // An empty or blank setting yields no program.
    if (words.isEmpty())
        return {};
    const QString program = words.takeFirst();
    return {program, words << target};
}

bool openInBrowser(ProcessStarter &processes, const QString &browserPath, const QString &file)
{
    const ProgramCall call = browserCall(browserPath, file);
    // With no program named, the file goes to the desktop's default handler as a file URL.
    if (call.program.isEmpty())
        return processes.openUrl(QUrl::fromLocalFile(file));
    return processes.startDetached(call.program, call.arguments);
}
