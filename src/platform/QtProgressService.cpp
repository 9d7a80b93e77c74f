#include "platform/QtProgressService.h"

#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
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

QtProgressService::~QtProgressService()
{
    end();
}

void QtProgressService::begin(const QString &label)
{
    end();
    label_ = label;
    clock_.start();
}

void QtProgressService::showDialogInTime(bool cancellable)
{
    if (!dialog_) {
        if (clock_.elapsed() < kDialogDelayMs)
            return;
        dialog_ = new QProgressDialog(label_, QString(), 0, 0, QApplication::activeWindow());
        dialog_->setWindowTitle(kProgramTitle);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setCancelButton(nullptr);
        dialog_->show();
    }
    const bool hasButton = dialog_->findChild<QAbstractButton *>() != nullptr;
    if (cancellable && !hasButton)
        dialog_->setCancelButtonText(QStringLiteral("キャンセル"));
    else if (!cancellable && hasButton)
        dialog_->setCancelButton(nullptr);
}

bool QtProgressService::inBackground(bool cancellable, std::function<void()> work)
{
    // The global pool waits for its threads when the program ends, so work
    // left to run after a Cancel never outlives what it uses.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
    std::future<void> finished = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    while (finished.wait_for(kPollPeriod) != std::future_status::ready) {
        showDialogInTime(cancellable);
        // Until the modal dialog shows, the windows are painted but take no
        // input; once it does, its Cancel button answers.
        QApplication::processEvents(dialog_ ? QEventLoop::AllEvents
                                            : QEventLoop::ExcludeUserInputEvents);
        if (cancellable && dialog_ && dialog_->wasCanceled())
            return false;
    }
    finished.get();
    return true;
}

void QtProgressService::betweenSteps()
{
    showDialogInTime(false);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtProgressService::end()
{
    delete dialog_;
}
