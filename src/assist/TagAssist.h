#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class TextBox;

// Completion lists and end tags as the user types in the text box, on the
// editor's character-added notification. Neither acts while an input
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void charAdded(int ch);
    bool closeTag(char typed, long caret);
    void offerList(char typed, long caret);
    bool listActive() const;

    TextBox &box_;
    std::function<QStringList()> recentColours_;
    bool completion_ = true;
    bool closing_ = true;
    // The characters added since the last key press came from an input
    // method.
    bool fromInputMethod_ = false;
};
