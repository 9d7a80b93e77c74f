#pragma once

#include <QString>

class QDialog;
class MessageBoxService;

// What the find and replace dialogs share: a fixed-size modeless window owned
// by the main window, centred on the screen, and destroyed when closed.
void setUpSearchDialog(QDialog &dialog, const QString &caption, int widthTwips, int heightTwips);

// Shows a search dialog that may already be open (then only brought forward).
void showSearchDialog(QDialog &dialog);

// The message of a search or replace click with an empty search text.
void showNoSearchText(MessageBoxService &messages);
