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

// Past this many bytes rewritten per edit, the edits go in as one: each edit
// that adds or removes a line also has the text box lay out its scroll bars
// again, and one edit of 20 MB costs about as much as 10,000 small ones.
constexpr qsizetype kBytesPerEdit = 2048;

// The plan's span, from its first edit to its last, as it reads afterwards.
QByteArray replacedSpan(QByteArrayView utf8, const SearchEngine::ReplaceAllEdits &plan)
{
    const qsizetype from = plan.edits.front().from;
    QByteArray span;
    span.reserve(plan.edits.back().to - from + plan.texts.size());
    qsizetype copied = from;
    for (const SearchEngine::ReplaceAllEdits::Edit &edit : plan.edits) {
        span.append(utf8.sliced(copied, edit.from - copied));
        span.append(plan.texts.constData() + edit.textStart, edit.textSize);
        copied = edit.to;
    }
    return span;
}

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

    const qsizetype spanFrom = plan.edits.front().from;
    const qsizetype spanTo = plan.edits.back().to;
    if (qsizetype(plan.edits.size()) * kBytesPerEdit >= spanTo - spanFrom) {
        const QByteArray span = replacedSpan(QByteArrayView(bytes, length), plan);
        document.replaceUtf8(long(spanFrom), long(spanTo),
                             {span.constData(), std::size_t(span.size())});
        document.SendScintilla(Sci::SCI_GOTOPOS, long(spanFrom + span.size()));
        return plan.count;
    }

    std::vector<TextBox::ByteEdit> edits;
    edits.reserve(plan.edits.size());
    for (const SearchEngine::ReplaceAllEdits::Edit &edit : plan.edits)
        edits.push_back({long(edit.from),
                         long(edit.to),
                         {plan.texts.constData() + edit.textStart, std::size_t(edit.textSize)}});
    document.replaceEach(edits);
    return plan.count;
}
