#include "editor/InsertTag.h"

#include "editor/TagInsertionRoute.h"
#include "editor/TextBox.h"

namespace
{

// Writes a CR LF template's breaks in the document's style. `keep` is an
// offset into the template; it returns the same spot in the written text.
QString adaptLineEnds(const QString &text, TextBox::LineEnd style, qsizetype &keep)
{
    if (style == TextBox::LineEnd::CrLf || !text.contains(QLatin1String("\r\n")))
        return text;
    const QChar lineBreak = style == TextBox::LineEnd::Lf ? u'\n' : u'\r';
    QString out;
    out.reserve(text.size());
    qsizetype kept = keep;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += lineBreak;
            if (i + 1 < keep)
                --kept;
            ++i;
        } else {
            out += text[i];
        }
    }
    keep = kept;
    return out;
}

} // namespace

TagInsertionRoute::TagInsertionRoute(TextBox &box) : QObject(&box) {}

TagInsertionRoute *TagInsertionRoute::of(TextBox &box)
{
    return box.findChild<TagInsertionRoute *>(QString(), Qt::FindDirectChildrenOnly);
}

void InsertTag(TextBox &Text1, const TagPair &pair)
{
    // The tag goes where the composed text ends once it is committed.
    Text1.finishComposition();
    if (TagInsertionRoute *route = TagInsertionRoute::of(Text1); route && route->take(pair))
        return;
    const QString &tag = Text1.selLength() != 0 ? pair.withSelection : pair.withoutSelection;

    // The caret's spot, counted from the start of the template; a back-offset
    // beyond the template reaches into the text before it, a negative one
    // into the text after it.
    qsizetype spot = tag.size() - pair.backOffset;
    const qsizetype beyond = spot < 0 ? spot : std::max<qsizetype>(spot - tag.size(), 0);
    spot = std::clamp<qsizetype>(spot, 0, tag.size());
    const QString text = adaptLineEnds(tag, Text1.lineEnd(), spot);

    const int start = Text1.selStart();
    Text1.replaceSelection(text);
    const qsizetype caret = start + spot + beyond;
    // A caret before the start of the document stays after the inserted
    // text; one past its end stops at the end.
    if (caret >= 0)
        Text1.setCaret(int(caret));

    Text1.takeFocus();
}

void InsertTag(TextBox &Text1, const QString &withSelection, const QString &withoutSelection,
               int backOffset)
{
    InsertTag(Text1, TagPair{withSelection, withoutSelection, backOffset});
}
