/*
 * Adds two hidden docks to the window: the site panel, rooted at the site folder, and the
 * site-check results. It drives a site check and the work that follows from it. The site folder is
 * the one stored under Site/Folder while it is still a directory, else the folder of the
 * document's own file, and the panel follows it whenever a file is used. A check is a SiteCheckRun
 * whose findings and progress feed the results panel's model. Choosing a row opens its page at its
 * place, and a fix rewrites the target either in the open document or in the file on disk.
 */
#include "app/SiteCommands.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"
#include "app/ViewToggle.h"
#include "document/DocumentCodec.h"
#include "document/FileRewrite.h"
#include "editor/TextBox.h"
#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "site/ExternalLinkCheck.h"
#include "site/SiteCheckModel.h"
#include "site/SiteCheckPanel.h"
#include "site/SiteCheckRun.h"
#include "site/SitePanel.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeView>

namespace
{

const QString kSection = QStringLiteral("Site");
const QString kFolderKey = QStringLiteral("Folder");

// A dock of the window, closable and movable, hidden until it is asked for.
QDockWidget *addHiddenDock(QMainWindow &window, const QString &title, const QString &name,
                           Qt::DockWidgetAreas allowed, Qt::DockWidgetArea area)
{
    auto *dock = new QDockWidget(title, &window);
    dock->setObjectName(name);
    dock->setAllowedAreas(allowed);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    window.addDockWidget(area, dock);
    // The dock is added to its area first and then hidden, so it already has a place when it is
    // first shown.
    dock->hide();
    return dock;
}

} // namespace

SiteCommands::SiteCommands(AppWindow &form) : QObject(&form.widget()), form_(form)
{
    createSitePanel();
    createCheckResults();
    form.connectItem("mniSiteCheck", this, &SiteCommands::mniSiteCheck_Click);
    connect(&form.documentCommands(), &DocumentCommands::fileUsed, this,
            &SiteCommands::followDocument);
}

SiteCommands::~SiteCommands() = default;

void SiteCommands::createSitePanel()
{
    panelDock_ =
        addHiddenDock(form_.mainWindow(), QStringLiteral("サイト"), QStringLiteral("SitePanel"),
                      Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea, Qt::LeftDockWidgetArea);
    Services &services = form_.services();
    panel_ = new SitePanel(
        *services.messageBox, *services.processes,
        [this] {
            // The lambda is run at each call, so a new page gets the window's new-document
            // template as it stands at that moment, encoded with a default format.
            return encodeDocument(form_.newDocumentTemplate().toUtf8(), DocumentFormat{}).bytes;
        },
        panelDock_);
    panelDock_->setWidget(panel_);
    panelDock_->installEventFilter(this);
    // The root is empty when no folder is kept and the document is untitled.
    panel_->setRoot(siteFolder());

    addViewToggle(form_, {"mniSitePanel", "サイト(&I)", "SitePanel", false}, [this](bool on) {
        panelDock_->setVisible(on);
        // The controls are laid out again after the visibility change, so the text box fits the
        // new client area.
        form_.layOutControls();
        return on;
    });
    connect(panel_, &SitePanel::openAsked, this, &SiteCommands::openPage);
    connect(panel_, &SitePanel::chooseFolderAsked, this, &SiteCommands::chooseSiteFolder);
}

void SiteCommands::createCheckResults()
{
    checkDock_ = addHiddenDock(
        form_.mainWindow(), QStringLiteral("サイトのチェック"), QStringLiteral("SiteCheckResults"),
        Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea);
    checkPanel_ = new SiteCheckPanel(checkDock_);
    checkDock_->setWidget(checkPanel_);
    connect(checkPanel_, &SiteCheckPanel::rowChosen, this, &SiteCommands::goTo);
    connect(checkPanel_, &SiteCheckPanel::fixAsked, this, &SiteCommands::fix);
    connect(checkPanel_, &SiteCheckPanel::externalCheckAsked, this,
            &SiteCommands::checkExternalLinks);
}

QString SiteCommands::siteFolder() const
{
    const QString kept =
        form_.services().settings->GetSetting(settingsAppName(), kSection, kFolderKey);
    // A stored folder that is no longer a directory is passed over for the document's folder
    // rather than shown as a missing root.
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString document = form_.documentCommands().ownFileName();
    return document.isEmpty() ? QString() : QFileInfo(document).absolutePath();
}

bool SiteCommands::chooseSiteFolder()
{
    CommonDialog &dialog = *form_.services().commonDialog;
    dialog.DialogTitle = QStringLiteral("サイトのフォルダを選ぶ");
    dialog.InitDir = siteFolder();
    dialog.CancelError = true;
    // A cancel, an empty choice or a path that is not a folder returns false and leaves the stored
    // folder unchanged.
    if (!dialog.ShowFolder() || dialog.FileName.isEmpty() || !QFileInfo(dialog.FileName).isDir())
        return false;
    const QString folder = QFileInfo(dialog.FileName).absoluteFilePath();
    form_.services().settings->SaveSetting(settingsAppName(), kSection, kFolderKey, folder);
    panel_->setRoot(folder);
    return true;
}

// Until a site folder is chosen, the panel shows the document's folder.
void SiteCommands::followDocument()
{
    panel_->setRoot(siteFolder());
}

void SiteCommands::mniSiteCheck_Click()
{
    QString folder = siteFolder();
    if (folder.isEmpty()) {
        if (!chooseSiteFolder())
            return;
        // After a successful choice siteFolder returns the folder that was just stored.
        folder = siteFolder();
    }
    // An external check belongs to the findings of the previous run, so it is dropped before that
    // run is replaced; deleting a null pointer does nothing.
    delete external_;
    external_ = nullptr;
    delete run_;
    run_ = new SiteCheckRun(folder, this);
    checkPanel_->begin(folder);
    checkDock_->show();
    checkDock_->raise();
    form_.layOutControls();
    connect(run_, &SiteCheckRun::findings, &checkPanel_->model(), &SiteCheckModel::append);
    connect(run_, &SiteCheckRun::progress, checkPanel_, &SiteCheckPanel::showProgress);
    connect(run_, &SiteCheckRun::finished, checkPanel_, [this] { checkPanel_->end(false); });
}

void SiteCommands::checkExternalLinks()
{
    QStringList targets;
    // Only rows with the External topic are collected, in the model's order and with duplicates
    // included.
    for (const SiteFinding &row : checkPanel_->model().findings())
        if (row.topic == SiteFinding::Topic::External)
            targets << row.target;
    delete external_;
    // Deleting an earlier external check also disconnects its signals, so it can no longer write
    // outcomes into the model.
    external_ = new ExternalLinkCheck(targets, ExternalLinkCheck::kTimeoutMs, this);
    // The button is disabled while this external check runs.
    checkPanel_->externalButton()->setEnabled(false);
    connect(external_, &ExternalLinkCheck::checked, &checkPanel_->model(),
            &SiteCheckModel::setExternalOutcome);
    connect(external_, &ExternalLinkCheck::progress, checkPanel_, [this](int done, int total) {
        checkPanel_->showStatus(
            QStringLiteral("外部リンクを確かめています... %1 / %2").arg(done).arg(total));
    });
    connect(external_, &ExternalLinkCheck::finished, checkPanel_,
            [this] { checkPanel_->end(false); });
    external_->start();
}

bool SiteCommands::isDocument(const QString &path) const
{
    const QString document = form_.documentCommands().ownFileName();
    if (document.isEmpty())
        return false;
    const QFileInfo a(document), b(path);
    // Equal file infos match even a path that does not exist. Otherwise canonical paths compare
    // the real files, but only while the document's file exists.
    return a == b || (a.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

bool SiteCommands::openPage(const QString &path)
{
    if (isDocument(path))
        return true;
    // openAfterPrompt may be refused. The second isDocument call makes sure the window now holds
    // this very page before any caret is moved or any fix is made.
    return form_.documentCommands().openAfterPrompt(path) && isDocument(path);
}

QString SiteCommands::pagePath(const SiteFinding &row) const
{
    // row.page is relative to the root of the run that made it, not to the current site folder.
    return run_->root() + u'/' + row.page;
}

void SiteCommands::goTo(int index)
{
    const SiteFinding *row = checkPanel_->model().findingAt(index);
    // With no run there is no root to resolve the page against.
    if (!row || !run_)
        return;
    const QString path = pagePath(*row);
    if (row->place.line <= 0 && !row->page.endsWith(u".html", Qt::CaseInsensitive) &&
        !row->page.endsWith(u".htm", Qt::CaseInsensitive) &&
        !row->page.endsWith(u".shtml", Qt::CaseInsensitive))
        return; // a picture
    if (!openPage(path))
        return;
    if (row->place.line > 0)
        form_.textBox().setCaretAt(row->place.line, row->place.column);
    form_.textBox().takeFocus();
}

bool SiteCommands::fix(int index)
{
    const SiteFinding *row = checkPanel_->model().findingAt(index);
    // A row without a fixedTarget has no fix to apply.
    if (!row || !run_ || row->fixedTarget.isEmpty())
        return false;
    const QString path = pagePath(*row);
    // A page that is open in the window is fixed in its text, so unsaved edits are neither
    // overwritten on disk nor lost.
    const bool inDocument = isDocument(path);
    QString failure;
    if (inDocument) {
        if (!fixInDocument(*row))
            failure = QStringLiteral("ページが変わっています。もう一度チェックしてください。");
    } else {
        failure = fixOnDisk(*row);
    }
    if (!failure.isEmpty()) {
        form_.services().messageBox->show(
            QStringLiteral("「%1」を直せませんでした。\n%2").arg(row->target, failure),
            MsgIcon::Exclamation);
        return false;
    }
    // After a fix on disk the model gets the rewritten file's new stamp; a fix in the document
    // gets none, because the file itself is unchanged.
    checkPanel_->model().markFixed(index, inDocument ? std::nullopt : fileStamp(path));
    return true;
}

// The target is looked for at its place in the text as it stands now,
// unsaved edits included; if the text there is no longer the target, the
// document is left alone.
bool SiteCommands::fixInDocument(const SiteFinding &row)
{
    TextBox &box = form_.textBox();
    box.setCaretAt(row.place.line, row.place.column);
    // The finding's line and column become a byte offset through the caret; start is negative when
    // no offset can be found.
    const long start = box.bytePosition(box.caret());
    const QByteArray target = row.target.toUtf8();
    const QByteArrayView text = box.wholeUtf8();
    // The bounds are checked before slicing. For example, with start 100, a 12-byte target and a
    // 105-byte text, the check fails instead of reading past the end.
    if (start < 0 || start + target.size() > text.size() ||
        text.sliced(start, target.size()) != target)
        return false;
    box.replaceUtf8(start, start + long(target.size()), row.fixedTarget.toUtf8().toStdString());
    // The caret ends just after the replacement. For example, start 100 and a 15-byte fixed target
    // put it at byte 115.
    box.setCaret(box.position(int(start + row.fixedTarget.toUtf8().size())));
    return true;
}

QString SiteCommands::fixOnDisk(const SiteFinding &row)
{
    const RewriteResult result =
        rewriteFile(pagePath(row), {{row.position, row.target, row.fixedTarget}}, row.stamp);
    if (result.outcome == RewriteOutcome::Rewritten)
        return {};
    // Both kinds of change since the check give the same message; any other failure passes on
    // rewriteFile's own reason.
    if (result.outcome == RewriteOutcome::ChangedOnDisk ||
        result.outcome == RewriteOutcome::TextDiffers)
        return QStringLiteral("ページが変わっています。もう一度チェックしてください。");
    return result.reason;
}

// The panel's close button unticks its View item, and the setting follows.
bool SiteCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == panelDock_ && event->type() == QEvent::Close) {
        QAction *item = form_.action(QStringLiteral("mniSitePanel"));
        // The item is triggered only while it is ticked, so a close untoggles it once, and a close
        // while it is already unticked does nothing.
        if (item->isChecked())
            item->trigger();
    }
    return QObject::eventFilter(watched, event);
}
