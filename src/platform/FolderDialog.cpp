/*
 * Wraps Qt's existing-folder dialog; an empty string means cancelled.
 */
#include "platform/FolderDialog.h"

#include <QFileDialog>

QString chooseFolderWithDialog(QWidget *owner, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(owner, title, start);
}
