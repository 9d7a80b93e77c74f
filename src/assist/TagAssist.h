#pragma once

#include "assist/AddedText.h"
#include "assist/CompletionLists.h"
#include "assist/LinkedRename.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QKeyEvent;
class TextBox;

// The writing help as the user types in the text box: completion lists that
// narrow with each key, end tags, typing over what it added, and the end
// tag's name following the start tag's. None of it acts while an input
// method composes, nor on characters an input method committed, nor on a
// document kept in the large-file mode.
class TagAssist : public QObject
{
    Q_OBJECT
public:
    // recentColours gives the colours a colour list starts with.
    TagAssist(TextBox &box, std::function<QStringList()> recentColours);

    void setCompletionEnabled(bool enabled);
    void setClosingEnabled(bool enabled);
    void setLinkedRenameEnabled(bool enabled);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A list shown: what it offers, what it shows now, and where the word
    // it completes starts (in bytes).
    struct ShownList {
        CompletionLists::List list;
        QStringList shown;
        long start = 0;
    };

    bool keyPressed(const QKeyEvent &key);
    void charAdded(int ch);
    bool closeTag(char typed, long caret);
    void offerList(char typed, long caret);
    void showList(const CompletionLists::List &list, long start);
    // Shows the entries that begin with what was typed since the list's
    // start, or closes the list when none does.
    void narrowList();
    bool continuesWord(char typed) const;
    bool caretOnAScreen() const;
    // Writes the chosen entry in place of what was typed of it.
    void choose(const QString &chosen, bool offerValuesNow);
    void listSelected(const char *chosen);
    bool listActive() const;
    void closeList();
    long caret() const;
    // Typing, or the help itself, left the caret here.
    void caretSettled();

    TextBox &box_;
    std::function<QStringList()> recentColours_;
    AddedText added_;
    LinkedRenamer renamer_;
    bool completion_ = true;
    bool closing_ = true;
    bool linkedRename_ = true;
    // The characters added since the last key press came from an input
    // method.
    bool fromInputMethod_ = false;
    std::optional<ShownList> list_;
    // Where typing left the caret; a caret found elsewhere at the next key
    // has left what the help added.
    long settledCaret_ = -1;
    // The last key deleted at the caret, which moves it.
    bool deletedAtCaret_ = false;
};
