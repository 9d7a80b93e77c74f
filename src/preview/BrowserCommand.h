#pragma once

#include <QString>
#include <QStringList>

// A program to start and the arguments to hand it, without a shell.
struct ProgramCall {
    QString program; // empty when the browser path names nothing
    QStringList arguments;

    bool operator==(const ProgramCall &) const = default;
};

// The call that opens target in the browser the user gave as browserPath:
// a path that names an executable file as a whole is the program, spaces
// and all; anything else is split into words as a shell would split it (no
// shell runs), the first word naming the program. target is the last
// argument.
ProgramCall browserCall(const QString &browserPath, const QString &target);

class ProcessStarter;

// Opens the local file in the browser the user gave as browserPath, or in
// the desktop's default browser when the path names none; false when
// nothing could be started.
bool openInBrowser(ProcessStarter &processes, const QString &browserPath, const QString &file);
