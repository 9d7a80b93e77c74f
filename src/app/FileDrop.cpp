/*
 * Watches drag and drop on the window and on the text box's viewport. A drag that carries at least
 * one local file is accepted, and its drop opens those files through openFiles once the event loop
 * runs again. Any other event goes on to the watched object.
 */
#include "app/FileDrop.h"

#include "app/AppWindow.h"
#include "app/DocumentWindows.h"
#include "editor/TextBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace
{

QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    // URLs that are not local files are skipped, so a drop of only web links counts as no files.
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

FileDrop::FileDrop(AppWindow &form) : QObject(&form.widget()), form_(form)
{
    form.widget().setAcceptDrops(true);
    form.widget().installEventFilter(this);
    form.textBox().viewport()->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (localFiles(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        // Returning true keeps the text box from taking a file drag as text to insert.
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = localFiles(drop->mimeData());
        if (files.isEmpty())
            break;
        drop->acceptProposedAction();
        // The file manager waits for the drop to finish: prompts and
        // messages come once it has.
        QTimer::singleShot(0, &form_.widget(), [form = &form_, files] { openFiles(*form, files); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
