/*
 * Builds the program's help window, a text browser under a toolbar with back, forward, contents
 * and an in-page search, and the viewer that makes it and places it.
 * HelpWindowViewer::showContents checks the file, makes the window on the first call, loads the
 * page, and places the window only while it is hidden, so a window the user moved stays where it
 * is. The window has no parent, so the viewer deletes it. A QPointer holds it, so a window
 * destroyed elsewhere reads as null and is made again.
 */
#include "platform/HelpWindow.h"

#include "platform/DialogPlacement.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Kelvaraのヘルプ"));
    // Left out of the windows whose closing ends the program, so closing the last editor window
    // still quits while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kPreferredSize);

    browser = new QTextBrowser(this);
    // Links to outside pages go to the desktop browser, while local links stay in this browser and
    // its history.
    browser->setOpenExternalLinks(true);

    auto *bar = new QToolBar(this);
    back = bar->addAction(QStringLiteral("戻る"), browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    // Stays disabled until the browser reports history through the backwardAvailable and
    // forwardAvailable connections below.
    back->setEnabled(false);
    forward = bar->addAction(QStringLiteral("進む"), browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    // home returns to the first source set, the help file's contents page.
    contents = bar->addAction(QStringLiteral("目次"), browser, &QTextBrowser::home);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    bar->addSeparator();

    searchField = new QLineEdit(bar);
    searchField->setPlaceholderText(QStringLiteral("ページ内を検索"));
    searchField->setClearButtonEnabled(true);
    searchField->setMaximumWidth(260);
    bar->addWidget(searchField);
    auto *next = new QPushButton(QStringLiteral("次を検索"), bar);
    bar->addWidget(next);
    // Kept as the toolbar action that wraps the label, because a widget added to a toolbar is
    // shown and hidden through that action.
    notFound_ = bar->addWidget(new QLabel(QStringLiteral("  見つかりません"), bar));
    notFound_->setVisible(false);
    connect(searchField, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(next, &QPushButton::clicked, this, &HelpWindow::findNext);
    auto *find = new QAction(this);
    find->setShortcuts({QKeySequence::Find, QKeySequence::FindNext});
    // If the field has focus or is empty, Find only puts the caret in the field, where Enter
    // searches. If the field holds text and focus is in the page, Find searches for the next match
    // at once.
    connect(find, &QAction::triggered, this, [this] {
        if (searchField->hasFocus() || searchField->text().isEmpty())
            searchField->setFocus();
        else
            findNext();
    });
    // Added to the window so its shortcuts work wherever focus is inside it.
    addAction(find);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser);
}

void HelpWindow::showPage(const QString &file)
{
    // Made absolute so the page's relative links and images resolve against the help file's
    // folder, whatever the working directory.
    browser->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

bool HelpWindow::findNext()
{
    const QString text = searchField->text();
    // An empty search counts as found, which only hides the not-found label; other text is
    // searched after the current selection.
    bool found = text.isEmpty() || browser->find(text);
    if (!found) {
        // With no match below the cursor, the search moves to the start and tries once more, so it
        // wraps; a second miss means the page has no match.
        QTextCursor top = browser->textCursor();
        top.movePosition(QTextCursor::Start);
        browser->setTextCursor(top);
        found = browser->find(text);
    }
    notFound_->setVisible(!found);
    return found;
}

namespace
{

// The window's frame, or before it has one, the frame of a window like it.
QMargins frameOf(const QWidget &window, const QWidget *like)
{
    // A window not yet created has no frame to measure, so the asking window's frame stands in for
    // it; with no asking window, the help window's own frame is used.
    const QWidget &framed = window.testAttribute(Qt::WA_WState_Created) || !like ? window : *like;
    const QRect outer = framed.frameGeometry();
    const QRect inner = framed.geometry();
    // Margins are left, top, right, bottom: outer 100,70 to 900,710 around inner 108,100 to
    // 892,702 gives 8, 30, 8, 8.
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

// Help opens whole on the screen of the window it was asked from, over it,
// at the size it last had where the screen has room.
void HelpWindowViewer::placeBesideActiveWindow(HelpWindow &help)
{
    // When help itself is active it is not its own anchor, and the primary screen is used instead.
    const QWidget *asking = QApplication::activeWindow();
    if (asking == &help)
        asking = nullptr;
    QScreen *screen = asking ? asking->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // With no asking window, help is centred over the screen's whole free area.
    const QRect anchor = asking ? asking->frameGeometry() : available;
    help.setGeometry(placeWhole(help.size(), frameOf(help, asking), anchor, available));
}

HelpWindowViewer::~HelpWindowViewer()
{
    // window_ is null if the window was already destroyed, and deleting null does nothing.
    delete window_;
}

bool HelpWindowViewer::showContents(const QString &helpFile)
{
    if (!QFileInfo(helpFile).isFile())
        return false;
    // Made without a parent on first use and kept; closing only hides it for later calls.
    if (!window_)
        window_ = new HelpWindow;
    window_->showPage(helpFile);
    // Placed only when hidden, so a window already showing keeps its place.
    if (!window_->isVisible())
        placeBesideActiveWindow(*window_);
    window_->show();
    // raise and activateWindow bring an open window in front of the editor that asked for it.
    window_->raise();
    window_->activateWindow();
    return true;
}
