#pragma once

#include "preview/LivePreviewServer.h"

#include <QObject>
#include <functional>
#include <memory>

class AppWindow;
class DocumentCommands;
class PreviewCommands;
class QAction;
class QLabel;
class QStatusBar;
class ProcessStarter;
class TextBox;
struct Module1;

// The live preview as the window offers it. The Tools menu's checkable
// item "ライブプレビュー" (Ctrl+F5) starts a web server on the document and
// opens its page in the user's browser, or the desktop's default one, by
// way of a private launcher file, so that the address with its token stands
// on no command line; while it runs, the item's data() is the page's
// address, which the status bar shows too. Unchecking the item or closing
// the window stops it.
class LiveLauncher;

class LivePreview : public QObject, private LiveDocument
{
    Q_OBJECT
public:
    struct Parts {
        QAction &item;
        TextBox &text;
        DocumentCommands &documents;
        const Module1 &module1;
        QStatusBar &statusBar;
        ProcessStarter &processes;
        // The browser the user has set, as the preview uses it.
        std::function<QString()> browserPath;
        // Tells the user that the browser could not be started.
        std::function<void()> browserFailed;
    };

    // The live preview of the window's document, wired to its menu item,
    // opening the page in the browser the preview uses.
    static LivePreview *attach(AppWindow &form, PreviewCommands &preview);

    LivePreview(Parts parts, QWidget &window);
    ~LivePreview() override;

    // The server while the live preview runs, else null.
    LivePreviewServer *server() const { return server_.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggled(bool on);
    bool start();
    void stop();
    void showAddress(const QUrl &url);
    // Opens the page in the browser; false when that failed, the user told.
    bool openPage();
    void documentReplaced();
    void documentSaved(const QString &path);

    QByteArrayView utf8Text() const override;
    DocumentFormat format() const override;
    QString filePath() const override;

    Parts parts_;
    QWidget &window_;
    QLabel *address_;
    QString filePath_;
    std::unique_ptr<LivePreviewServer> server_;
    std::unique_ptr<LiveLauncher> launcher_;
};
