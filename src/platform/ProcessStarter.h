#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Starts another program without waiting for it. Never goes through a shell.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Opens url with the desktop's default program for it (a web page in
    // the default browser); false when none could be started.
    virtual bool openUrl(const QUrl &url) = 0;
};
