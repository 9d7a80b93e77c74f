#include "app/FileDrop.h"

#include "app/DocumentWindows.h"
#include "app/Form1.h"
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
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

} // namespace

FileDrop::FileDrop(Form1 &form) : QObject(&form), form_(form)
{
    form.setAcceptDrops(true);
    form.installEventFilter(this);
    form.Text1->viewport()->installEventFilter(this);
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
        QTimer::singleShot(0, &form_, [form = &form_, files] { openFiles(*form, files); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
