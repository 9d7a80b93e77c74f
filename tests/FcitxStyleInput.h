#pragma once

#include "platform/InputMethod.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPalette>
#include <QTextCharFormat>

#include <cstdlib>

// An input method for tests that talks to the focused box as fcitx5's Qt
// module does with mozc behind it: it knows of the text around the caret
// only what the box last told it through update(), turns the engine's
// deletions into replacement requests with fcitx5's arithmetic (which leaves
// a selection out, as Qt's boxes expect), and sends compositions dash-
// underlined with the segment being converted highlighted. While it lives it
// stands in for the desktop's input method.
class FcitxStyleInput final : public InputMethod
{
public:
    // What the Qt module does when a box asks it to finish: the 5.0 series
    // commits its unfinished text only on reset, later ones (and IBus) on
    // commit; some input methods forget it without committing.
    enum class Finish { OnReset, OnCommit, Forgets };

    explicit FcitxStyleInput(Finish finish = Finish::OnReset) : finish_(finish)
    {
        InputMethod::replace(this);
    }
    ~FcitxStyleInput() override { InputMethod::replace(nullptr); }
    FcitxStyleInput(const FcitxStyleInput &) = delete;
    FcitxStyleInput &operator=(const FcitxStyleInput &) = delete;

    void commit() override
    {
        if (finish_ == Finish::OnCommit)
            commitPreedit();
    }
    void reset() override
    {
        if (finish_ == Finish::OnReset)
            commitPreedit();
        preedit_.clear();
    }
    void update() override
    {
        ++updates;
        QObject *box = QGuiApplication::focusObject();
        if (!box)
            return;
        QInputMethodQueryEvent query(Qt::ImSurroundingText | Qt::ImCursorPosition |
                                     Qt::ImAnchorPosition);
        QApplication::sendEvent(box, &query);
        surrounding = query.value(Qt::ImSurroundingText).toString();
        cursor = query.value(Qt::ImCursorPosition).toInt();
        anchor = query.value(Qt::ImAnchorPosition).toInt();
    }

    // ---- what the engine does ----

    // Shows `text` unfinished, the cursor at its end; `converting` characters
    // from `segment` on are the segment being converted.
    void compose(const QString &text, int segment = 0, int converting = 0)
    {
        preedit_ = text;
        QTextCharFormat underlined;
        underlined.setUnderlineStyle(QTextCharFormat::DashUnderline);
        QTextCharFormat current;
        current.setBackground(QGuiApplication::palette().highlight());
        current.setForeground(QGuiApplication::palette().highlightedText());
        using Attribute = QInputMethodEvent::Attribute;
        QList<Attribute> attributes;
        if (segment > 0)
            attributes << Attribute(QInputMethodEvent::TextFormat, 0, segment, underlined);
        if (converting > 0)
            attributes << Attribute(QInputMethodEvent::TextFormat, segment, converting, current);
        const int rest = int(text.size()) - segment - converting;
        if (rest > 0)
            attributes << Attribute(QInputMethodEvent::TextFormat, segment + converting, rest,
                                    underlined);
        attributes << Attribute(QInputMethodEvent::Cursor, int(text.size()), 1);
        QInputMethodEvent event(text, attributes);
        send(event);
    }
    // Shows `kana` growing one character a key, as romaji keys build it.
    void typeKana(const QString &kana)
    {
        for (qsizetype size = 1; size <= kana.size(); ++size)
            compose(kana.first(size));
    }
    void commitString(QString text)
    {
        preedit_.clear();
        QInputMethodEvent event;
        event.setCommitString(text);
        send(event);
    }
    // Deletes around the caret as the engine asks; nothing when what the box
    // told does not hold that much text.
    void deleteSurroundingText(int offset, int count)
    {
        int from = cursor;
        if (anchor < cursor) {
            count -= cursor - anchor;
            offset += cursor - anchor;
            from = anchor;
        } else if (anchor > cursor) {
            count -= anchor - cursor;
        }
        if (count < 0 || from + offset < 0 || from + offset + count > surrounding.size())
            return;
        QInputMethodEvent event;
        event.setCommitString(QString(), offset, count);
        send(event);
    }
    // The reconversion key: the selection the box told of is taken out and
    // shown converted as `candidate`. False when the box told of none.
    bool reconvert(const QString &candidate)
    {
        const int selected = cursor - anchor;
        if (cursor < 0 || selected == 0)
            return false;
        deleteSurroundingText(selected > 0 ? -selected : 0, std::abs(selected));
        compose(candidate, 0, int(candidate.size()));
        return true;
    }
    // The undo-commit key right after `committed` went in: it is taken back
    // and its reading shown unfinished again.
    void undoCommit(const QString &committed, const QString &reading)
    {
        deleteSurroundingText(-int(committed.size()), int(committed.size()));
        compose(reading);
    }

    // What the box told last, and how often it told.
    QString surrounding;
    int cursor = -1;
    int anchor = -1;
    int updates = 0;

private:
    void commitPreedit()
    {
        if (!preedit_.isEmpty())
            commitString(preedit_);
    }
    static void send(QInputMethodEvent &event)
    {
        if (QObject *box = QGuiApplication::focusObject())
            QApplication::sendEvent(box, &event);
    }

    Finish finish_;
    QString preedit_;
};
