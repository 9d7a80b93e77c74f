#pragma once

#include <QString>

class QWidget;

// The desktop's folder dialog, opened at start; the folder chosen, empty
// when cancelled. Dialogs that ask for a folder take it as a function, so
// that tests hand them another.
QString chooseFolderWithDialog(QWidget *owner, const QString &title, const QString &start);
