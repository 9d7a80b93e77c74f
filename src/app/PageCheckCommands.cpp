#include "app/PageCheckCommands.h"

#include "app/AppWindow.h"
#include "check/CheckResultsPanel.h"
#include "check/PageCheck.h"
#include "editor/TextBox.h"
#include "platform/ProgressService.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>

#include <memory>

namespace
{

const QString kCheckingProgress = QStringLiteral("文書をチェックしています...");

} // namespace

PageCheckCommands::PageCheckCommands(AppWindow &form)
    : QObject(&form.widget()), form_(form),
      dock_(new QDockWidget(QStringLiteral("チェック結果"), &form.widget())),
      panel_(new CheckResultsPanel(*form.services().settings, dock_))
{
    dock_->setObjectName(QStringLiteral("CheckResultsPanel"));
    dock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock_->setWidget(panel_);
    form.mainWindow().addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    // The text box keeps to the client area as the panel comes, goes or is
    // resized, as it does when the window is resized.
    form.mainWindow().centralWidget()->installEventFilter(this);

    QAction *item = form.action(QStringLiteral("mniCheck"));
    item->setShortcut(QKeySequence(Qt::Key_F7));
    form.connectItem("mniCheck", this, &PageCheckCommands::mniCheck_Click);
    connect(panel_, &CheckResultsPanel::rowChosen, this, &PageCheckCommands::goTo);
}

void PageCheckCommands::mniCheck_Click()
{
    // The worker owns a copy of the text and the findings it makes. Tidy
    // cannot be stopped in the middle of a page: Cancel leaves the worker
    // to finish unseen and its findings are dropped.
    auto findings = std::make_shared<std::vector<Finding>>();
    {
        ProgressScope progress(*form_.services().progress, kCheckingProgress);
        const QByteArray page = form_.textBox().wholeUtf8().toByteArray();
        if (!progress.inBackground(true, [page, findings] { *findings = checkPage(page); }))
            return;
    }
    panel_->showFindings(std::move(*findings));
    dock_->show();
    dock_->raise();
    if (panel_->hasFindings())
        panel_->focusFirstRow();
    else
        form_.textBox().takeFocus();
}

void PageCheckCommands::goTo(std::optional<TextPlace> place)
{
    if (place)
        form_.textBox().setCaretAt(place->line, place->column);
    form_.textBox().takeFocus();
}

bool PageCheckCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        form_.layOutControls();
    return QObject::eventFilter(watched, event);
}
