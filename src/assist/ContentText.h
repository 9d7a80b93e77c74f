#pragma once

#include <QList>
#include <QStringView>

#include <QString>

// Finds the content text of a page: what lies outside tags, comments,
// declarations and the content of script and style, read as a browser
// reads it. The page is given piece by piece in order; each piece ends
// after a line break or at the page's end, so that no look-ahead (at "<!--",
// "</script", "-->") reaches past a piece.
class ContentText
{
public:
    // A run of content text in a piece, from `start` up to `end`.
    struct Run {
        qsizetype start = 0;
        qsizetype end = 0;
        friend bool operator==(const Run &, const Run &) = default;
    };

    // The runs of content text in the next piece of the page; the rest of
    // the piece is markup.
    QList<Run> runsIn(QStringView piece);

private:
    enum class State {
        Text,
        BeforeAttribute, // in a tag, where an attribute may begin
        AttributeName,
        AfterAttributeName,
        BeforeValue,
        QuotedValue,
        UnquotedValue,
        Comment, // up to "-->"
        Bogus,   // a declaration or a malformed tag, up to '>'
        RawText, // the content of script or style, up to its end tag
    };

    // Reads the markup that begins with the '<' at `at`; gives where the
    // reading goes on, or `at` itself when the '<' is text.
    qsizetype markupAt(QStringView piece, qsizetype at);
    // Reads on to the end of a comment or declaration; gives where the
    // reading goes on.
    qsizetype skipPast(QStringView piece, qsizetype at, QStringView end);
    qsizetype tagNameAt(QStringView piece, qsizetype at, bool endTag);
    // Reads on inside a tag from `at`; gives where the tag ends, or the
    // piece's end when it goes on into the next.
    qsizetype inTag(QStringView piece, qsizetype at);

    State state_ = State::Text;
    QChar quote_;
    // The element a tag being read opens when it is a start tag, in lower
    // case; the raw-text element whose content is being read.
    QString element_;
};
