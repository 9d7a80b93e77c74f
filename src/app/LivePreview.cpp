/*
 * Runs the live preview for one window. The item's toggled signal starts or stops a
 * LivePreviewServer, which reads the document through this object's LiveDocument overrides, and a
 * LiveLauncher writes the file the browser opens. Text edits, a new or opened document, and a save
 * all notify a running server; the file path it reports is kept here. The status-bar label shows
 * the address and opens the page again when clicked. Stopping clears the item's data, hides the
 * label and unchecks the item.
 */
#include "app/LivePreview.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"
#include "app/PreviewCommands.h"
#include "document/DocumentMessages.h"
#include "editor/TextBox.h"
#include "panels/Module1.h"
#include "preview/BrowserCommand.h"
#include "preview/Form3.h"
#include "preview/LiveLauncher.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

LivePreview *LivePreview::attach(AppWindow &form, PreviewCommands &preview)
{
    // The lambdas capture preview by reference, so it must outlive this object. The object is
    // parented to the window widget.
    return new LivePreview(Parts{
                               .item = *form.action(QStringLiteral("mniLivePreview")),
                               .text = form.textBox(),
                               .documents = form.documentCommands(),
                               .module1 = form.module1(),
                               .statusBar = *form.mainWindow().statusBar(),
                               .processes = *form.services().processes,
                               .browserPath = [&preview] { return preview.form3().Text1->text(); },
                               .browserFailed = [&preview] { preview.showBrowserError(); },
                           },
                           form.widget());
}

LivePreview::LivePreview(Parts parts, QWidget &window)
    : QObject(&window), parts_(std::move(parts)), window_(window), address_(new QLabel)
{
    QAction &item = parts_.item;
    item.setCheckable(true);
    item.setShortcut(Qt::CTRL | Qt::Key_F5);
    connect(&item, &QAction::toggled, this, &LivePreview::toggled);

    // The address opens the page again, for a reader who closed it.
    address_->setObjectName(QStringLiteral("StatusLivePreview"));
    address_->setToolTip(QStringLiteral("ライブプレビューのアドレス（クリックでブラウザに表示）"));
    address_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    address_->setContentsMargins(8, 0, 8, 0);
    address_->hide();
    connect(address_, &QLabel::linkActivated, this, &LivePreview::openPage);
    parts_.statusBar.addWidget(address_);

    connect(&parts_.text, &TextBox::contentChanged, this, [this] {
        if (server_)
            server_->textChanged();
    });
    connect(&parts_.documents, &DocumentCommands::formatChanged, this,
            &LivePreview::documentReplaced);
    connect(&parts_.documents, &DocumentCommands::fileUsed, this, &LivePreview::documentSaved);
    window.installEventFilter(this);
}

LivePreview::~LivePreview() = default;

void LivePreview::toggled(bool on)
{
    // This guard stops re-entry. Both stop and a failed start call setChecked(false), which emits
    // toggled(false) while server_ is already null, so that call returns here.
    if (on == bool(server_))
        return;
    if (!on)
        return stop();
    if (!start())
        parts_.item.setChecked(false);
}

namespace
{

const QString kCannotStart = QStringLiteral("ライブプレビューを始められませんでした。");

} // namespace

bool LivePreview::start()
{
    // The server reads the document's text, format and path through this object, seen as a
    // LiveDocument.
    server_ = std::make_unique<LivePreviewServer>(static_cast<LiveDocument &>(*this));
    if (!server_->start()) {
        server_.reset();
        parts_.statusBar.showMessage(kCannotStart, 10000);
        return false;
    }
    // The launcher is created only after the server has started, because openPage needs both of
    // them.
    launcher_ = std::make_unique<LiveLauncher>();
    connect(server_.get(), &LivePreviewServer::pageUrlChanged, this, &LivePreview::showAddress);
    showAddress(server_->pageUrl());
    // When the browser fails, stop clears everything, so no server runs with the item unchecked.
    if (!openPage()) {
        stop();
        return false;
    }
    return true;
}

void LivePreview::stop()
{
    server_.reset();
    launcher_.reset();
    parts_.item.setData(QVariant());
    address_->hide();
    parts_.item.setChecked(false);
}

void LivePreview::showAddress(const QUrl &url)
{
    parts_.item.setData(url);
    // The link target is fully encoded, while the shown text is the readable form. Both are
    // HTML-escaped before going into the label.
    address_->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), url.toString().toHtmlEscaped()));
    address_->show();
}

bool LivePreview::openPage()
{
    if (!server_)
        return false;
    // The launcher file's path comes back empty when the file could not be written.
    const QString launcher = launcher_->write(server_->pageUrl());
    if (launcher.isEmpty()) {
        parts_.statusBar.showMessage(kCannotStart, 10000);
        return false;
    }
    if (!openInBrowser(parts_.processes, parts_.browserPath(), launcher)) {
        parts_.browserFailed();
        return false;
    }
    return true;
}

// New, Open or a restored document: it has a file once it has a caption
// of its own, as Save judges.
void LivePreview::documentReplaced()
{
    // A window still showing the untitled caption is treated as having no file, so any name left
    // in module1 is ignored.
    filePath_ = window_.windowTitle() == DocumentMessages::kUntitledCaption
                    ? QString()
                    : parts_.module1.sFileName;
    if (server_)
        server_->documentChanged();
}

void LivePreview::documentSaved(const QString &path)
{
    filePath_ = path;
    if (server_)
        server_->documentChanged();
}

// A window that has closed stops the server; a close the user cancelled
// leaves it running.
bool LivePreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::Close)
        QTimer::singleShot(0, this, [this] {
            if (!window_.isVisible())
                stop();
        });
    return QObject::eventFilter(watched, event);
}

QByteArrayView LivePreview::utf8Text() const
{
    // This returns a view of the text box's UTF-8 text rather than a copy made here.
    return parts_.text.wholeUtf8();
}

DocumentFormat LivePreview::format() const
{
    return parts_.documents.format();
}

QString LivePreview::filePath() const
{
    return filePath_;
}
