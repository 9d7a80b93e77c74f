#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

// What the search across files looks for: a text or a regular expression
// (Qt's, PCRE2), with case, hiragana and katakana, and full-width and
// half-width forms each compared alike or not.
struct GrepQuery {
    QString text;
    bool looseCase = false;
    bool looseKana = false;
    bool looseWidth = false;
    bool regex = false;

    // The FoldTable folds of the loose options.
    unsigned folds() const;
};

struct GrepHit {
    qsizetype start = 0; // UTF-16 positions in the searched text
    qsizetype length = 0;
    // A regular expression's groups, \0 the whole match, as the text has
    // them (not folded).
    QStringList captures;
};

class GrepPattern
{
public:
    // Nothing for an empty text or an invalid regular expression; error
    // then says why, in Japanese.
    static std::optional<GrepPattern> make(const GrepQuery &query, QString &error);

    const GrepQuery &query() const { return query_; }
    // An exact text, which stands in the file's bytes as it is written.
    bool isPlain() const { return !query_.regex && query_.folds() == 0; }

    // Every match in text, left to right, none overlapping another; a
    // regular expression's empty matches are not matches.
    void findAll(QStringView text, const std::function<void(GrepHit &&)> &found) const;

private:
    explicit GrepPattern(const GrepQuery &query) : query_(query) {}

    GrepQuery query_;
    unsigned textFolds_ = 0; // what the text is folded by before searching
    QString foldedText_;     // the search text, folded
    QRegularExpression regex_;
};

// The replacement of one match: the text itself, or, after a regular
// expression, with \0 to \9 and $0 to $9 standing for its groups (\\ and $$
// for a backslash and a dollar sign).
QString expandReplacement(const QString &replacement, const GrepHit &hit, bool regex);
