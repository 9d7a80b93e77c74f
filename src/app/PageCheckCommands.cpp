#include "app/PageCheckCommands.h"

#include "app/AppWindow.h"
#include "check/BackgroundCheck.h"
#include "check/CheckMarks.h"
#include "check/CheckResultsPanel.h"
#include "editor/TextBox.h"
#include "platform/ProgressService.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>

#include <memory>

namespace
{

const QString kCheckingProgress = QStringLiteral("文書をチェックしています...");
const QString kSection = QStringLiteral("Check");
const QString kPanelHeightKey = QStringLiteral("PanelHeight");

} // namespace

PageCheckCommands::PageCheckCommands(AppWindow &form)
    : QObject(&form.widget()), form_(form),
      dock_(new QDockWidget(QStringLiteral("チェック結果"), &form.widget())),
      panel_(new CheckResultsPanel(*form.services().settings, dock_)),
      marks_(new CheckMarks(form.textBox())), background_(new BackgroundCheck(this))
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
    dock_->installEventFilter(this);

    QAction *item = form.action(QStringLiteral("mniCheck"));
    item->setShortcut(QKeySequence(Qt::Key_F7));
    form.connectItem("mniCheck", this, &PageCheckCommands::mniCheck_Click);
    connect(panel_, &CheckResultsPanel::rowChosen, this, &PageCheckCommands::goTo);

    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &PageCheckCommands::recheck);
    connect(&form.textBox(), &TextBox::contentChanged, this, &PageCheckCommands::textChanged);
    connect(&form.textBox(), &TextBox::documentReplaced, this,
            &PageCheckCommands::documentReplaced);
    connect(background_, &BackgroundCheck::checked, this, &PageCheckCommands::checkedInBackground);
    // Marks go with the panel.
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible && !dock_->isVisible()) {
            pause_.stop();
            marks_->clear();
        }
    });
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
    pause_.stop();
    showPanel();
    show(std::move(*findings));
    if (panel_->hasFindings())
        panel_->focusFirstRow();
    else
        form_.textBox().takeFocus();
}

void PageCheckCommands::show(std::vector<Finding> findings)
{
    marks_->show(findings);
    panel_->showFindings(std::move(findings));
    documentOfFindings_ = document_;
    Q_EMIT findingsShown();
}

void PageCheckCommands::showPanel()
{
    if (dock_->isVisible()) {
        dock_->raise();
        return;
    }
    dock_->show();
    QMainWindow &window = form_.mainWindow();
    const int remembered =
        form_.services().settings->GetSetting(settingsAppName(), kSection, kPanelHeightKey).toInt();
    const int height =
        remembered > 0 ? std::min(remembered, window.height() * 2 / 3) : window.height() / 3;
    window.resizeDocks({dock_}, {height}, Qt::Vertical);
    dock_->raise();
}

void PageCheckCommands::goTo(std::optional<TextPlace> place)
{
    // A row of findings of another document leads nowhere.
    if (place && documentOfFindings_ == document_)
        form_.textBox().setCaretAt(place->line, place->column);
    form_.textBox().takeFocus();
}

void PageCheckCommands::textChanged()
{
    ++textVersion_;
    if (dock_->isVisible())
        pause_.start();
}

void PageCheckCommands::documentReplaced()
{
    ++document_;
    ++textVersion_;
    panel_->clear();
    marks_->clear();
    // The new text goes in after this: it is checked once it is there.
    if (dock_->isVisible())
        pause_.start(0);
}

void PageCheckCommands::recheckNow()
{
    if (pause_.isActive()) {
        pause_.stop();
        recheck();
    }
}

void PageCheckCommands::recheck()
{
    pause_.setInterval(kPauseMilliseconds);
    TextBox &box = form_.textBox();
    if (!dock_->isVisible())
        return;
    // What is being composed is not yet text: check once it is.
    if (box.isComposing())
        return pause_.start();
    const QByteArrayView text = box.wholeUtf8();
    if (text.size() > kRecheckBytes)
        return;
    background_->request(text.toByteArray(), textVersion_);
}

void PageCheckCommands::checkedInBackground(quint64 version, std::vector<Finding> findings)
{
    // Findings of a text since changed are stale: the change has asked for
    // a check of its own.
    if (version != textVersion_ || !dock_->isVisible())
        return;
    show(std::move(findings));
}

bool PageCheckCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dock_) {
        if (event->type() == QEvent::Resize && dock_->isVisible() && form_.widget().isVisible())
            form_.services().settings->SaveSetting(settingsAppName(), kSection, kPanelHeightKey,
                                                   QString::number(dock_->height()));
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Resize)
        form_.layOutControls();
    return QObject::eventFilter(watched, event);
}
