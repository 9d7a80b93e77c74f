#pragma once

#include <QString>

class QUrl;

// The files that start a browser on the live preview's page without the
// page's address, and its token, on any command line, where every user of
// the machine could read them: each is a small page that sends the browser
// on to the address, readable by this user alone (mode 0600) in a folder of
// its own (mode 0700) under the user's runtime folder ($XDG_RUNTIME_DIR, or
// the private folder Qt makes in its place when that is unset). The folder
// and its files are removed with the launcher.
class LiveLauncher
{
public:
    LiveLauncher();
    ~LiveLauncher();
    LiveLauncher(const LiveLauncher &) = delete;
    LiveLauncher &operator=(const LiveLauncher &) = delete;

    // A new file that sends the browser to page; empty when it could not
    // be written.
    QString write(const QUrl &page);

private:
    QString folder_; // empty when it could not be made
    int written_ = 0;
};
