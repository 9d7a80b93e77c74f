#include "search/FindNext.h"

#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/MessageBox.h"
#include "search/DocumentSearch.h"

void selectNextOccurrence(Form1 &form, const QString &pattern, qsizetype start,
                          SearchEngine::Comparison comparison)
{
    TextBox &document = *form.Text1;
    const qsizetype found = findInDocument(document, pattern, start, comparison);
    if (found < 0) {
        form.services().messageBox->show(QStringLiteral("文書の検索が終わりました。"),
                                         MsgIcon::Information, MsgButtons::OK,
                                         QStringLiteral("検索"));
    } else {
        document.setSelection(int(found), int(pattern.size()));
    }
}
