#include "platform/QtProgressService.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThreadPool>

#include <chrono>
#include <future>
#include <memory>

namespace
{

constexpr int kDialogDelayMs = 500;
constexpr std::chrono::milliseconds kPollPeriod(15);

} // namespace

bool QtProgressService::run(const QString &label, bool cancellable, std::function<void()> work)
{
    // The global pool waits for its threads when the program ends, so work
    // left to run after a Cancel never outlives what it uses.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> finished = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    const auto isFinished = [&finished] {
        return finished.wait_for(kPollPeriod) == std::future_status::ready;
    };

    // Until the dialog shows, the windows are painted but take no input.
    QElapsedTimer clock;
    clock.start();
    while (!isFinished()) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (clock.elapsed() < kDialogDelayMs)
            continue;
        QProgressDialog dialog(label, QString(), 0, 0, QApplication::activeWindow());
        dialog.setWindowTitle(kProgramTitle);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setMinimumDuration(0);
        if (cancellable)
            dialog.setCancelButtonText(QStringLiteral("キャンセル"));
        else
            dialog.setCancelButton(nullptr);
        dialog.show();
        while (!isFinished()) {
            QApplication::processEvents();
            if (dialog.wasCanceled())
                return false;
        }
        break;
    }
    finished.get();
    return true;
}
