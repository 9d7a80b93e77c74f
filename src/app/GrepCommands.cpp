/*
 * Drives the search across files. The menu item opens frmGrep, filled from a one-line selection,
 * the current file's folder and the saved settings. Once it is accepted, the settings are saved
 * and a GrepRun starts, and its batches stream into the GrepResults dock. A timer refreshes the
 * totals while files without matches are being scanned. When a replace was asked for and the run
 * ends unstopped, the collected files go through GrepReplaceDialog to replaceAcrossFiles. Choosing
 * a result brings up the window holding the file, or opens it, with the match selected.
 */
#include "app/GrepCommands.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"
#include "app/OpenDocuments.h"
#include "editor/TextBox.h"
#include "platform/FolderDialog.h"
#include "platform/MessageBox.h"
#include "search/GrepReplace.h"
#include "search/GrepReplaceDialog.h"
#include "search/GrepResults.h"
#include "search/GrepRun.h"
#include "search/GrepSettings.h"
#include "search/frmGrep.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>
#include <QMainWindow>
#include <QTimer>

namespace
{

const QString kTitle = QStringLiteral("ファイルから検索");
// How often the counts move while files without matches are searched.
constexpr int kProgressMs = 100;

} // namespace

// The dock and the results view belong to the window widget; the timer belongs to this object.
GrepCommands::GrepCommands(AppWindow &form)
    : QObject(&form.widget()), form_(form),
      dock_(new QDockWidget(QStringLiteral("ファイルから検索の結果"), &form.widget())),
      results_(new GrepResults(dock_)), progressTimer_(new QTimer(this))
{
    dock_->setObjectName(QStringLiteral("GrepResults"));
    dock_->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    dock_->setWidget(results_);
    form.mainWindow().addDockWidget(Qt::BottomDockWidgetArea, dock_);
    dock_->hide();
    // The text box keeps to the client area as the dock comes and goes.
    form.mainWindow().centralWidget()->installEventFilter(this);

    progressTimer_->setInterval(kProgressMs);
    connect(progressTimer_, &QTimer::timeout, this, &GrepCommands::showTotals);
    form.connectItem("mniGrep", this, &GrepCommands::mniGrep_Click);
    connect(results_, &GrepResults::matchChosen, this, &GrepCommands::showMatch);
    // Stop only reaches a run that exists; the run then ends through its finished signal.
    connect(results_, &GrepResults::stopClicked, this, [this] {
        if (run_)
            run_->stop();
    });
}

GrepCommands::~GrepCommands() = default;

QString GrepCommands::currentFolder() const
{
    const QString file = documentFile(form_);
    // This is empty for a document with no file, which lets the caller fall back to a remembered
    // folder.
    return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

void GrepCommands::mniGrep_Click()
{
    SettingsStore &store = *form_.services().settings;
    GrepSettings settings = loadGrepSettings(store);
    frmGrep::Start start;
    const QString selected = form_.textBox().selText();
    // Only a selection with no line break seeds the query. Otherwise the last query's text is
    // used.
    start.text = !selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r')
                     ? selected
                     : lastQuery_.text;
    start.folder = currentFolder();
    if (start.folder.isEmpty())
        start.folder = settings.folders.value(0, QDir::homePath());
    start.keptFolders = settings.folders;
    start.namePatterns = settings.namePatterns;
    start.subfolders = lastSubfolders_;
    start.options = lastQuery_;
    QWidget *owner = &form_.widget();
    frmGrep dialog(owner, start, [owner](const QString &from) {
        return chooseFolderWithDialog(owner, QStringLiteral("フォルダーの参照"), from);
    });
    // On cancel, or when the dialog gives no pattern, nothing is saved and no search starts.
    if (dialog.exec() != QDialog::Accepted || !dialog.pattern())
        return;
    const GrepScope scope = dialog.scope();
    lastQuery_ = dialog.query();
    lastSubfolders_ = scope.subfolders;
    rememberGrepFolder(settings.folders, QDir::toNativeSeparators(scope.folder));
    settings.namePatterns = scope.namePatterns;
    saveGrepSettings(store, settings);
    search(scope, *dialog.pattern(), dialog.action() == frmGrep::Action::Replace);
}

void GrepCommands::search(const GrepScope &scope, const GrepPattern &pattern, bool replaceAfter)
{
    // Destroying the old run first also drops its connections, so a late batch from it cannot land
    // in the new found_ list.
    run_.reset();
    found_.clear();
    replaceAfter_ = replaceAfter;
    // The regex flag is kept so the replace dialog can use it after the run ends.
    regex_ = pattern.query().regex;
    results_->begin(pattern.query().text, QDir::toNativeSeparators(scope.folder));
    dock_->show();
    dock_->raise();
    run_ = std::make_unique<GrepRun>(scope, pattern, openDocumentTexts());
    connect(run_.get(), &GrepRun::found, this, [this](const QList<GrepFile> &files) {
        results_->append(files);
        // Files are collected only when a replace follows. A file with a non-empty skipped reason
        // is left out.
        if (replaceAfter_) {
            for (const GrepFile &file : files) {
                if (file.skipped.isEmpty())
                    found_ << file;
            }
        }
        showTotals();
    });
    connect(run_.get(), &GrepRun::finished, this, &GrepCommands::searchFinished);
    run_->start();
    progressTimer_->start();
}

void GrepCommands::showTotals()
{
    if (run_)
        results_->showTotals(run_->totals(), run_->isRunning());
}

void GrepCommands::searchFinished(bool stopped)
{
    progressTimer_->stop();
    // The final totals are shown with running false, along with whether the user stopped the run.
    results_->showTotals(run_->totals(), false, stopped);
    if (!replaceAfter_) {
        results_->focusFirstMatch();
        return;
    }
    replaceAfter_ = false;
    // A stopped search never offers the replace.
    if (!stopped)
        replaceFound();
}

void GrepCommands::replaceFound()
{
    MessageBoxService &messages = *form_.services().messageBox;
    if (found_.isEmpty()) {
        messages.show(QStringLiteral("置換する文字列が見つかりませんでした。"),
                      MsgIcon::Information, MsgButtons::OK, kTitle);
        return;
    }
    GrepReplaceDialog dialog(&form_.widget(), found_, regex_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    WindowDocuments documents;
    const ReplaceSummary summary =
        replaceAcrossFiles(dialog.chosen(), documents, *form_.services().progress);
    // The icon becomes Exclamation when any file was skipped during the replace.
    messages.show(summaryText(summary),
                  summary.skipped.isEmpty() ? MsgIcon::Information : MsgIcon::Exclamation,
                  MsgButtons::OK, kTitle);
}

void GrepCommands::showMatch(const GrepFile &file, const GrepMatch &match)
{
    AppWindow *window = windowHolding(file.path);
    if (!window) {
        // As Open does: the unsaved-changes prompt, then the file in place
        // of this window's document.
        if (!form_.documentCommands().openAfterPrompt(file.path))
            return;
        window = windowHolding(file.path);
        // The open can be cancelled at the prompt or can fail, and either way nothing is shown.
        if (!window)
            return;
    }
    window->mainWindow().activateWindow();
    window->mainWindow().raise();
    TextBox &textBox = window->textBox();
    textBox.setSelection(int(match.start), int(match.length));
    // If the offsets no longer select the matched text, for example after an edit, the caret goes
    // to the match's line and column instead.
    if (textBox.selText() != match.matched)
        textBox.setCaretAt(int(match.line), int(match.column));
    textBox.takeFocus();
}

bool GrepCommands::eventFilter(QObject *watched, QEvent *event)
{
    // The layout is redone on every resize of the central widget. The base result is returned, so
    // the event is never filtered out.
    if (event->type() == QEvent::Resize)
        form_.layOutControls();
    return QObject::eventFilter(watched, event);
}
