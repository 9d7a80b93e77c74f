/*
 * Splits a style declaration list at its top-level semicolons and parses each piece.
 * splitDeclarations scans once, skipping quotes, comments and parenthesised text, and hands each
 * non-blank slice to declarationOf.
 */
#include "panels/StyleText.h"

#include <algorithm>

namespace
{

StyleDeclaration declarationOf(QStringView text, qsizetype at)
{
    StyleDeclaration declaration;
    declaration.text = text.trimmed().toString();
    // at points past leading blanks, where the trimmed text begins: " color:red" starting at 0
    // gives at 1.
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks].isSpace())
        ++blanks;
    declaration.at = at + blanks;
    // Only the first colon splits, so "background:url(a:b)" keeps "url(a:b)" as its value.
    const qsizetype colon = declaration.text.indexOf(u':');
    if (colon < 0) {
        declaration.property = declaration.text;
        return declaration;
    }
    declaration.property = declaration.text.left(colon).trimmed();
    declaration.value = declaration.text.mid(colon + 1).trimmed();
    return declaration;
}

} // namespace

QList<StyleDeclaration> splitDeclarations(QStringView list)
{
    QList<StyleDeclaration> declarations;
    qsizetype start = 0;
    int depth = 0; // parentheses
    const auto add = [&](qsizetype end) {
        const QStringView text = list.mid(start, end - start);
        if (!text.trimmed().isEmpty())
            declarations.append(declarationOf(text, start));
        // The next declaration starts after the semicolon.
        start = end + 1;
    };
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = list.indexOf(c, i + 1);
            // An unclosed quote or comment ends the scan, so the final add takes everything from
            // start to the end.
            if (close < 0)
                break; // an open string runs to the end
            i = close;
        } else if (c == u'/' && i + 1 < list.size() && list[i + 1] == u'*') {
            const qsizetype close = list.indexOf(u"*/", i + 2);
            if (close < 0)
                break;
            i = close + 1;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            // Clamped so a stray ")" cannot stop later semicolons from splitting.
            depth = std::max(0, depth - 1);
        } else if (c == u';' && depth == 0) {
            add(i);
        }
    }
    // Takes the last declaration, which has no semicolon after it.
    add(list.size());
    return declarations;
}
