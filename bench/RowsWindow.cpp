/*
 * Opens the main window with chosen View settings turned off and drives Qt's event loop for
 * benchmarks: until it is idle, or for a set time while keeping the longest single pass.
 */
#include "RowsWindow.h"

#include "app/ViewOptions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

namespace
{

// Saves "0" for each named key under View in the scripted settings before the services are handed
// out. The struct declares platform before form, so this runs before Form1 reads its settings.
Services withViewOff(ScriptedServices &platform, std::initializer_list<const char *> off)
{
    for (const char *key : off)
        platform.settings->SaveSetting(settingsAppName(), QStringLiteral("View"),
                                       QString::fromUtf8(key), QStringLiteral("0"));
    return platform.services();
}

} // namespace

RowsWindow::RowsWindow(const QString &path, Off off) : form(withViewOff(platform, off))
{
    form.show();
    // Settling after show keeps the show's own work out of the open that follows.
    runUntilIdle();
    form.openFile(path);
    runUntilIdle();
}

void runUntilIdle()
{
    QElapsedTimer pass;
    for (int quiet = 0; quiet < 3;) {
        pass.start();
        QApplication::processEvents(QEventLoop::AllEvents);
        // A pass under 0.2 ms counts as quiet, and any slower pass starts the count again. The 1
        // ms sleep between quiet passes lets timers come due before the next check.
        quiet = pass.nsecsElapsed() < 200'000 ? quiet + 1 : 0;
        if (quiet > 0)
            QThread::usleep(1000);
    }
}

double longestPass(int milliseconds)
{
    QElapsedTimer all;
    QElapsedTimer pass;
    all.start();
    qint64 longest = 0;
    while (all.elapsed() < milliseconds) {
        pass.start();
        QApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, pass.nsecsElapsed());
        QThread::usleep(200);
    }
    // Nanoseconds to milliseconds.
    return double(longest) / 1e6;
}
