#pragma once

#include "app/PanelsHeld.h"
#include "app/TagPanels.h"
#include "editor/TagInsertionRoute.h"
#include "panels/StartTag.h"
#include "panels/StyleRuleAtCaret.h"

#include <QColor>
#include <optional>
#include <string_view>

class AppWindow;
class EditorWindow;
class QShortcut;
struct TagFamily;

// "タグを編集" (mniEditTag, Ctrl+E, also in the text box's context menu):
// the start tag at the caret, or the one whose end tag holds the caret,
// comes up in the panel that builds it. While it is being edited, the text
// that panel builds replaces the start tag (the element's content and end
// tag stay) as one undo step. A rule of a style element (the one the caret
// stands in, or the first when the caret is on the element's tags) comes
// up in the style sheet panel, whose rule replaces it in the same way. Esc,
// moving the caret out of the tag, editing the text or the replacement
// itself end the editing; the status bar says what is being edited.
class TagEditCommand : public TagInsertionRoute
{
    Q_OBJECT
public:
    explicit TagEditCommand(AppWindow &form);
    // The command of the window whose text box this is.
    static TagEditCommand *of(EditorWindow &form);

    void mniEditTag_Click();
    bool isEditing() const { return editing_.has_value(); }
    // Ends the editing without changing anything.
    void cancel();

    bool take(const TagPair &pair) override;

    static const QString kNotEditable;
    static const QString kTooLong;
    static const QString kNoTag;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Range = std::pair<int, int>; // in the text box's positions

    struct Editing {
        int start; // the start tag's '<' or the rule's selector
        int end;   // after its '>' or the rule's '}'
        // Where the command was given when that is not what is replaced:
        // an end tag, or a style element's tag for its rule.
        std::optional<Range> givenIn;
        StartTag tag;
        const TagFamily *family;
        std::optional<QString> ruleBlock; // the content of the rule's block
        QString ruleSelector;             // the rule's selector as written
        QColor paletteColor;              // where the palette stood at the start
    };

    // The tag tabs shown, on `tab`, and Esc ready to end the editing.
    void showTab(int tab);
    // The bytes [from, to) of the text box, made contiguous; valid until the
    // next call.
    std::string_view bytes(long from, long to) const;
    // A rule of a style element: the one around the caret, or the first
    // after the element's start tag ending at byte `contentStart`.
    void editRuleAtCaret(long caret);
    void editFirstRule(long contentStart, const Range &givenIn);
    void editRule(std::string_view text, long textStart, const StyleRuleAtCaret::Found &found,
                  const std::optional<Range> &givenIn);
    bool takeRule(const TagPair &pair);
    void keepUntouchedColors(QList<TagAttribute> &attributes) const;
    void caretMoved();
    // The end tag of the edited element, for renaming it with its start tag.
    std::optional<Range> endTagOf(const Editing &editing) const;
    // Replaces what is edited; an element renamed gets its end tag renamed.
    void replace(const QString &replacement, const QString &elementName = {});
    void say(const QString &message, int timeout = 0);
    void holdPanels();
    void sayEditing(const QString &what);

    AppWindow &form_;
    // The panels that show the tags; they stand as long as the window.
    TagPanels panels_;
    QShortcut *escape_;
    std::optional<Editing> editing_;
    std::optional<PanelsHeld> held_;
    bool replacing_ = false;
};
