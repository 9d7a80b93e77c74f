/*
 * Runs one forward search from a position in the editor's text box, then selects the occurrence
 * found or shows an information box.
 */
#include "search/FindNext.h"

#include "editor/EditorWindow.h"
#include "editor/TextBox.h"
#include "platform/MessageBox.h"
#include "search/DocumentSearch.h"

void selectNextOccurrence(EditorWindow &window, const QString &pattern, qsizetype start,
                          SearchEngine::Comparison comparison)
{
    TextBox &document = window.textBox();
    const qsizetype found = findInDocument(document, pattern, start, comparison);
    if (found < 0) {
        window.services().messageBox->show(QStringLiteral("文書の検索が終わりました。"),
                                           MsgIcon::Information, MsgButtons::OK,
                                           QStringLiteral("検索"));
    } else {
        // The selection starts at the occurrence and spans pattern.size() UTF-16 units.
        document.setSelection(int(found), int(pattern.size()));
    }
}
