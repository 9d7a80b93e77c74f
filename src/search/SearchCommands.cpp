/*
 * Wires the find, replace and find-next menu items, creates each dialog on first use, and keeps
 * the last search the find dialog reports.
 */
#include "search/SearchCommands.h"

#include "editor/EditorWindow.h"
#include "editor/TextBox.h"
#include "search/Form7.h"
#include "search/SearchDialogWindow.h"
#include "search/frmFind.h"

SearchCommands::SearchCommands(EditorWindow &window) : QObject(&window.widget()), window_(window)
{
    window.connectItem("mniFind", this, &SearchCommands::mniFind_Click);
    window.connectItem("mniTikan", this, &SearchCommands::mniTikan_Click);
    window.connectItem("mniFindNext", this, &SearchCommands::mniFindNext_Click);
}

void SearchCommands::mniFind_Click()
{
    // find_ is a QPointer, so once the dialog is destroyed it reads null and a new one is made.
    if (!find_) {
        find_ = new frmFind(window_);
        connect(find_, &frmFind::searched, this,
                [this](const LastSearch &search) { last_ = search; });
    }
    showSearchDialog(*find_);
}

void SearchCommands::mniFindNext_Click()
{
    if (last_.pattern.isEmpty()) {
        mniFind_Click();
        return;
    }
    TextBox &document = window_.textBox();
    // The search starts at the selection's end, which passes over the selected text.
    selectNextOccurrence(window_, last_.pattern,
                         qsizetype(document.selStart()) + document.selLength(), last_.comparison);
    document.takeFocus();
}

void SearchCommands::mniTikan_Click()
{
    if (!replace_)
        replace_ = new Form7(window_);
    showSearchDialog(*replace_);
}

frmFind *SearchCommands::findDialog() const
{
    return find_;
}

Form7 *SearchCommands::replaceDialog() const
{
    return replace_;
}
