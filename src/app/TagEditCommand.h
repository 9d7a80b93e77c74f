#pragma once

#include "app/TagPanels.h"
#include "editor/TagInsertionRoute.h"
#include "panels/StartTag.h"

#include <optional>

class AppWindow;
class EditorWindow;
class QShortcut;
struct TagFamily;

// "タグを編集" (mniEditTag, Ctrl+E, also in the text box's context menu):
// the start tag at the caret, or the one whose end tag holds the caret,
// comes up in the panel that builds it. While it is being edited, the text
// that panel builds replaces the start tag (the element's content and end
// tag stay) as one undo step. Esc, moving the caret out of the tag, editing
// the text or the replacement itself end the editing; the status bar says
// what is being edited.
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
    struct Editing {
        int start; // the start tag's '<', in the text box's positions
        int end;   // after its '>'
        std::optional<std::pair<int, int>> endTag; // the end tag the command was given in
        StartTag tag;
        const TagFamily *family;
    };

    void caretMoved();
    // The end tag of the edited element, for renaming it with its start tag.
    std::optional<std::pair<int, int>> endTagOf(const Editing &editing) const;
    void replace(const QString &tag, const QString &elementName);
    void say(const QString &message, int timeout = 0);

    AppWindow &form_;
    // The panels that show the tags; they stand as long as the window.
    TagPanels panels_;
    QShortcut *escape_;
    std::optional<Editing> editing_;
    bool replacing_ = false;
};
