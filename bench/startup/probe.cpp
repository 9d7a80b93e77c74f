// Starts the program as main() does and prints the monotonic clock, in
// nanoseconds, at the main window's first paint; then quits.
#include "app/Form1.h"

#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <ctime>

namespace
{

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint probe;
    Form1 form;
    form.installEventFilter(&probe);
    form.showMaximized();
    return app.exec();
}
