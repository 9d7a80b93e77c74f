/*
 * Finds the program's windows among the application's top-level widgets and links each window's
 * document to its file by canonical path. Commands that work across files use this to reach the
 * text of a file that is open in a window, unsaved edits included, instead of the copy on disk. An
 * untitled document has no file, so it never matches a path and gives no text.
 */
#include "app/OpenDocuments.h"

#include "app/AppWindow.h"
#include "app/DocumentCommands.h"
#include "document/DocumentMessages.h"
#include "editor/TextBox.h"
#include "panels/Module1.h"

#include <QApplication>
#include <QFileInfo>

QList<AppWindow *> openWindows()
{
    QList<AppWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = dynamic_cast<AppWindow *>(widget))
            windows << window;
    }
    return windows;
}

QString documentFile(AppWindow &window)
{
    // A window still captioned as untitled holds no file yet, whatever file name module1 keeps.
    if (window.widget().windowTitle() == DocumentMessages::kUntitledCaption)
        return {};
    return window.module1().sFileName;
}

AppWindow *windowHolding(const QString &path)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing file matches no
    // window.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    for (AppWindow *window : openWindows()) {
        const QString file = documentFile(*window);
        if (!file.isEmpty() && QFileInfo(file).canonicalFilePath() == wanted)
            return window;
    }
    return nullptr;
}

QHash<QString, QByteArray> openDocumentTexts()
{
    QHash<QString, QByteArray> texts;
    for (AppWindow *window : openWindows()) {
        const QString file = documentFile(*window);
        // When two windows hold the same file, the text of the later one in the widget order
        // replaces the earlier, because insert overwrites.
        const QString canonical = file.isEmpty() ? QString() : QFileInfo(file).canonicalFilePath();
        if (!canonical.isEmpty())
            texts.insert(canonical, window->textBox().wholeUtf8().toByteArray());
    }
    return texts;
}

std::optional<GrepDocuments::Document> WindowDocuments::documentFor(const QString &path)
{
    AppWindow *window = windowHolding(path);
    if (!window)
        return std::nullopt;
    // The document pairs the window's text box with the format its document commands keep.
    return Document{&window->textBox(), window->documentCommands().format()};
}
