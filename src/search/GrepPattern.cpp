/*
 * Turns a query into a pattern and finds its matches. A plain text is folded once by every loose
 * option and found with indexOf; a regular expression leaves case to PCRE2 and has kana and width
 * folded into its source. findAll folds the searched text by the same folds, and because folding
 * keeps one UTF-16 unit for each unit, a position in the folded text is the same position in the
 * original. expandReplacement fills a replacement with a hit's groups.
 */
#include "search/GrepPattern.h"

#include "search/FoldTable.h"

namespace
{

// Line ends in a regular expression are CR, LF and CR LF alike, so that ^,
// $ and . mean the same in every file whatever its line ends.
const QString kAnyLineEnd = QStringLiteral("(*ANYCRLF)");

// A regular expression's pattern folded as the text is: a character that
// folds to an ASCII sign (a full-width bracket to a bracket) stays a
// literal character, escaped.
QString foldedPattern(QStringView pattern, unsigned folds)
{
    const char16_t *table = FoldTable::tableFor(folds);
    QString result;
    result.reserve(pattern.size());
    for (const QChar c : pattern) {
        const char16_t f = table[c.unicode()];
        // Only a character that the folds turned into an ASCII sign is escaped: a full-width
        // bracket becomes \( and matches a bracket, while a bracket typed as such keeps its
        // meaning in the expression.
        if (f != c.unicode() && f < 0x80 && !QChar::isLetterOrNumber(f))
            result += QLatin1Char('\\');
        result += QChar(f);
    }
    return result;
}

QString folded(QStringView text, unsigned folds)
{
    // The result is exactly as long as the text, which lets findAll slice captures from the
    // unfolded text at the folded positions.
    QString result(text.size(), Qt::Uninitialized);
    FoldTable::foldInto(text, reinterpret_cast<char16_t *>(result.data()), folds);
    return result;
}

} // namespace

unsigned GrepQuery::folds() const
{
    unsigned folds = 0;
    if (looseCase)
        folds |= FoldTable::Case;
    if (looseKana)
        folds |= FoldTable::Kana;
    if (looseWidth)
        folds |= FoldTable::Width;
    return folds;
}

std::optional<GrepPattern> GrepPattern::make(const GrepQuery &query, QString &error)
{
    if (query.text.isEmpty()) {
        error = QStringLiteral("検索する文字が入っていません。");
        return std::nullopt;
    }
    GrepPattern pattern(query);
    if (!query.regex) {
        pattern.textFolds_ = query.folds();
        pattern.foldedText_ = folded(query.text, pattern.textFolds_);
        return pattern;
    }
    // Case is left to the expression, which knows its own escapes; kana and
    // width fold the text and the pattern alike.
    pattern.textFolds_ = query.folds() & ~unsigned(FoldTable::Case);
    QRegularExpression::PatternOptions options =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (query.looseCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    const QString source =
        pattern.textFolds_ ? foldedPattern(query.text, pattern.textFolds_) : query.text;
    pattern.regex_ = QRegularExpression(kAnyLineEnd + source, options);
    if (!pattern.regex_.isValid()) {
        // The error offset counts in the expression with the line-end prefix, so its length is
        // taken off, clamped at zero, and one added: offset 12 reads as character 3.
        error =
            QStringLiteral("正規表現が正しくありません（%1 文字目）: %2")
                .arg(qMax(qsizetype(0), pattern.regex_.patternErrorOffset() - kAnyLineEnd.size()) +
                     1)
                .arg(pattern.regex_.errorString());
        return std::nullopt;
    }
    pattern.regex_.optimize();
    return pattern;
}

void GrepPattern::findAll(QStringView text, const std::function<void(GrepHit &&)> &found) const
{
    const QString foldedStorage = textFolds_ ? folded(text, textFolds_) : QString();
    const QStringView searched = textFolds_ ? QStringView(foldedStorage) : text;
    if (!query_.regex) {
        const qsizetype size = foldedText_.size();
        // Each search starts after the whole previous hit, so "aa" in "aaaa" gives hits at 0 and
        // 2; make refuses an empty text and folding keeps its length, so size is never zero and
        // the loop ends.
        for (qsizetype at = searched.indexOf(foldedText_); at >= 0;
             at = searched.indexOf(foldedText_, at + size))
            found({at, size, {}});
        return;
    }
    QRegularExpressionMatchIterator matches = regex_.globalMatch(searched);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedLength() == 0)
            continue;
        GrepHit hit{match.capturedStart(), match.capturedLength(), {}};
        // captureCount leaves out group 0, hence <=; a group that took no part gives a null
        // string, so every group keeps its own index.
        for (int group = 0; group <= regex_.captureCount(); ++group) {
            const qsizetype start = match.capturedStart(group);
            hit.captures << (start < 0
                                 ? QString()
                                 : text.sliced(start, match.capturedLength(group)).toString());
        }
        found(std::move(hit));
    }
}

QString expandReplacement(const QString &replacement, const GrepHit &hit, bool regex)
{
    if (!regex)
        return replacement;
    QString result;
    result.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        const QChar next = i + 1 < replacement.size() ? replacement[i + 1] : QChar();
        // Only one ASCII digit is read, so "$12" is group 1 followed by "2", and a group past the
        // last capture gives nothing; a sign followed by anything else is kept as it is.
        if ((c == u'\\' || c == u'$') && next.isDigit() && next.unicode() < 0x80) {
            result += hit.captures.value(next.digitValue());
            ++i;
        } else if ((c == u'\\' || c == u'$') && next == c) {
            result += c;
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}
