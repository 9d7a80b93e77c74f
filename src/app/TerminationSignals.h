#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP (a logout, a kill, a closed terminal) write every
// window's unsaved document to its recovery file and end the program
// without the close check, so the next start offers the documents back.
// The signal handler only writes a byte to a pipe; the work runs in the
// event loop.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    void onSignal();

    QSocketNotifier *notifier_ = nullptr;
};
