#include "search/ReplaceAllInDocument.h"

#include "editor/TextBox.h"
#include "search/SearchEngine.h"

namespace
{

using Sci = QsciScintillaBase;

// An edit of the text box costs about as much as rewriting this many bytes
// in a long one (measured on 20 MB documents), so occurrences closer than
// this share an edit: a sparse search text gives many short edits, a dense
// one a few long ones.
constexpr qsizetype kMergeGap = 96;

} // namespace

// Works on the text box's own UTF-8 bytes, so a big document is neither
// decoded nor copied, and edits only the occurrences in place.
qsizetype replaceAllInDocument(TextBox &document, const QString &search, const QString &replacement)
{
    document.finishComposition();
    const long length = document.SendScintilla(Sci::SCI_GETLENGTH);
    const auto *bytes =
        reinterpret_cast<const char *>(document.SendScintilla(Sci::SCI_GETCHARACTERPOINTER));
    const SearchEngine::ReplaceAllEdits plan = SearchEngine::replaceAllEdits(
        QByteArrayView(bytes, length), search.toUtf8(), replacement.toUtf8(), kMergeGap);
    if (plan.edits.empty()) {
        document.setCaret(0);
        return 0;
    }

    // Change notifications are held back until the last edit, so that
    // whoever follows the content hears of it once, when the text is final.
    const long eventMask = document.SendScintilla(Sci::SCI_GETMODEVENTMASK);
    document.SendScintilla(Sci::SCI_SETMODEVENTMASK, 0L);
    document.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    long shift = 0;
    long caret = 0;
    for (const SearchEngine::ReplaceAllEdits::Edit &edit : plan.edits) {
        if (&edit == &plan.edits.back())
            document.SendScintilla(Sci::SCI_SETMODEVENTMASK, eventMask);
        document.SendScintilla(Sci::SCI_SETTARGETRANGE, long(edit.from) + shift,
                               long(edit.to) + shift);
        document.SendScintilla(Sci::SCI_REPLACETARGET, long(edit.textSize),
                               plan.texts.constData() + edit.textStart);
        shift += long(edit.textSize - (edit.to - edit.from));
        caret = long(edit.to) + shift;
    }
    document.SendScintilla(Sci::SCI_ENDUNDOACTION);
    document.SendScintilla(Sci::SCI_GOTOPOS, caret);
    return plan.count;
}
