#pragma once

#include <QString>

// What a tag button or dialog hands to InsertTag: the text that replaces a
// selection, the text inserted at the caret when nothing is selected, and how
// many characters the caret moves back afterwards (a CR LF counts two).
struct TagPair {
    QString withSelection;
    QString withoutSelection;
    int backOffset = 0;

    bool operator==(const TagPair &) const = default;
};

// A single tag or text that is the same with and without a selection.
inline TagPair singleTag(const QString &text, int backOffset = 0)
{
    return {text, text, backOffset};
}

// open + sel + close, or open + close, with the caret before the close tag.
inline TagPair wrapTag(const QString &open, const QString &sel, const QString &close)
{
    return {open + sel + close, open + close, int(close.size())};
}
