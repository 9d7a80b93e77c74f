#pragma once

#include "document/DocumentFormat.h"
#include "editor/TextBox.h"

#include <QObject>

class AppWindow;
class QLabel;

// The texts the status bar shows.
namespace StatusTexts
{
// "行 3、列 7": line and column of the caret, from 1, columns in characters.
QString position(long line, long column);
// "Shift_JIS (CP932) / CR+LF": how the document is stored.
QString format(const DocumentFormat &format, TextBox::LineEnd lineEnd);
// "挿入" or "上書き": what typing does.
QString typingMode(bool overwrite);
} // namespace StatusTexts

// The caret's column in characters, counted from 1: a character outside the
// BMP counts one, like any other.
long caretColumn(const TextBox &box);

// The status bar of the main window: where the caret is, how the document is
// stored, and whether typing inserts or overwrites. It is brought up to date
// once the editor has settled after a change, a caret move or a load.
class DocumentStatusBar : public QObject
{
    Q_OBJECT
public:
    explicit DocumentStatusBar(AppWindow &form);

    void setShown(bool shown);
    void refresh();

private:
    void refreshSoon();

    AppWindow &form_;
    QLabel *position_;
    QLabel *format_;
    QLabel *mode_;
    bool refreshPending_ = false;
};
