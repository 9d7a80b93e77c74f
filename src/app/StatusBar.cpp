/*
 * Fills the three permanent labels of the window's status bar and keeps them current. Editor
 * updates and format changes only call refreshSoon, which queues a single refresh on the event
 * loop however many signals arrive before it runs. refresh then reads the caret, the document's
 * stored format and the overtype state, and does no work while the bar is hidden. setShown shows
 * or hides the bar, refreshes it and lays the window out again.
 */
#include "app/StatusBar.h"

#include "app/DocumentCommands.h"
#include "app/Form1.h"
#include "editor/TextPieces.h"

#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>

namespace
{

const QString kLargeFileMode = QStringLiteral("大きな文書のため、色分けせずに表示しています。");

} // namespace

QString StatusTexts::position(long line, long column)
{
    return QStringLiteral("行 %1、列 %2").arg(line).arg(column);
}

QString StatusTexts::format(const DocumentFormat &format, TextBox::LineEnd lineEnd)
{
    QString encoding = encodingDisplayName(format.encoding);
    // Cp932 gets its code page added after the encoding's display name, and a BOM is noted after
    // that.
    if (format.encoding == TextEncoding::Cp932)
        encoding += QStringLiteral(" (CP932)");
    if (format.hasBom)
        encoding += QStringLiteral(" (BOM付き)");
    // The index is the LineEnd value, so these entries must keep that enum's order.
    static const char *const kLineEnds[] = {"CR+LF", "LF", "CR"};
    return encoding + QStringLiteral(" / ") + QString::fromLatin1(kLineEnds[int(lineEnd)]);
}

QString StatusTexts::typingMode(bool overwrite)
{
    return overwrite ? QStringLiteral("上書き") : QStringLiteral("挿入");
}

long caretColumn(const TextBox &box)
{
    const long caret = box.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    const long line = box.SendScintilla(TextBox::SCI_LINEFROMPOSITION, caret);
    const long lineStart = box.SendScintilla(TextBox::SCI_POSITIONFROMLINE, line);
    // Every byte but a UTF-8 continuation byte starts a character.
    long characters = 0;
    // Counts characters from the line's start to the caret. For example, with the caret after "aあ"
    // (1 + 3 bytes), 'a' and the lead byte count and the two continuation bytes do not, giving 2
    // and so column 3.
    readTextPieces(box, lineStart, caret, [&characters](std::string_view piece) {
        for (const char byte : piece)
            characters += (byte & 0xC0) != 0x80;
    });
    return characters + 1;
}

DocumentStatusBar::DocumentStatusBar(Form1 &form)
    : QObject(&form), form_(form), position_(new QLabel), format_(new QLabel), mode_(new QLabel)
{
    QStatusBar *bar = form.statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    position_->setObjectName(QStringLiteral("StatusPosition"));
    format_->setObjectName(QStringLiteral("StatusFormat"));
    mode_->setObjectName(QStringLiteral("StatusMode"));
    for (QLabel *label : {position_, format_, mode_}) {
        label->setContentsMargins(8, 0, 8, 0);
        bar->addPermanentWidget(label);
    }

    connect(form.Text1, &QsciScintillaBase::SCN_UPDATEUI, this, &DocumentStatusBar::refreshSoon);
    connect(form.Text1, &TextBox::documentReplaced, bar, [bar](bool largeFile) {
        if (largeFile)
            bar->showMessage(kLargeFileMode, 10000);
    });
    connect(form.documents, &DocumentCommands::formatChanged, this,
            &DocumentStatusBar::refreshSoon);
    refresh();
}

void DocumentStatusBar::setShown(bool shown)
{
    form_.statusBar()->setVisible(shown);
    refresh();
    // The client area changes height: lay it out now and let the text box
    // follow it, as a resize of the window would.
    form_.layout()->activate();
    form_.Form_Resize();
}

void DocumentStatusBar::refreshSoon()
{
    // A refresh already queued will read this change too.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, &DocumentStatusBar::refresh);
}

void DocumentStatusBar::refresh()
{
    // Cleared first, so a change that arrives after this point queues another refresh. A hidden
    // bar is left stale; setShown refreshes it when it shows it again.
    refreshPending_ = false;
    const TextBox &box = *form_.Text1;
    if (form_.statusBar()->isHidden())
        return;
    const long caret = box.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    position_->setText(StatusTexts::position(
        box.SendScintilla(TextBox::SCI_LINEFROMPOSITION, caret) + 1, caretColumn(box)));
    format_->setText(StatusTexts::format(form_.documents->format(), box.lineEnd()));
    mode_->setText(StatusTexts::typingMode(box.SendScintilla(TextBox::SCI_GETOVERTYPE)));
}
