/*
 * Turns tidy's reports into the kind and the Japanese message of a finding. kJapaneseMessages is
 * the only table: messagesByCode indexes it by code once, and findingKind, checkMessage and
 * japaneseMessageCodes all read it. A code missing from the table keeps the kind tidy gave it and
 * tidy's own words. checkMessage fills each text's placeholders through filledIn and handles two
 * cases specially: a missing alt attribute and plain text where it is not allowed.
 */
#include "check/CheckMessages.h"

#include <tidy/tidyenum.h>

#include <QHash>

namespace
{

// How findings of a code are judged: what changes the page's structure in
// a browser is an error, what is invalid but harmless a warning, advice
// on style information; some reports are left out, because today's HTML
// allows what they report, because they only tell of tidy's own repairs
// of what another finding reports, or because the page check's own rules
// report the case more exactly.
enum Verdict { Error, Warning, Information, LeftOut };

// %1, %2, ... stand for the message's arguments in tidy's order. Each text
// says what is wrong at that place and what to write instead.
struct JapaneseMessage {
    // The tidy code the entry is for. If a code were listed twice, messagesByCode would keep only
    // the later entry.
    tidyStrings code;
    // LeftOut makes findingKind return nothing, so no finding is made from such a report.
    Verdict verdict;
    // Null where there is no Japanese text; checkMessage then falls back to tidy's words, and
    // japaneseMessageCodes skips the entry.
    const char16_t *text;
};

// The order only groups the entries for the reader, because every lookup goes through the hash
// that messagesByCode builds. Related codes often share one text, so the user sees the same advice
// for each of them.
constexpr JapaneseMessage kJapaneseMessages[] = {
    // End tags, start tags and nesting
    {MISSING_ENDTAG_FOR, Error, u"<%1> が閉じられていません。</%1> を書いてください"},
    {MISSING_ENDTAG_BEFORE, Error,
     u"%2 より前で <%1> が閉じられていません。%2 の前に </%1> を書いてください"},
    {MISSING_ENDTAG_OPTIONAL, LeftOut, nullptr},
    {MISSING_STARTTAG, Error,
     u"<%1> の開始タグがありません。<%1> を書くか、</%1> を消してください"},
    {UNEXPECTED_ENDTAG, Error, u"</%1> に対応する開始タグがありません。</%1> を消してください"},
    {UNEXPECTED_ENDTAG_ERR, Error, u"</%1> に対応する開始タグがありません。</%1> を消してください"},
    {UNEXPECTED_ENDTAG_IN, Error,
     u"<%2> の中の </%1> に対応する開始タグがありません。</%1> を消してください"},
    {NON_MATCHING_ENDTAG, Error,
     u"タグの入れ子が正しくありません。</%2> の前に、その中で開いた要素を閉じてください"},
    {COERCE_TO_ENDTAG, Error,
     u"<%1> は </%2> の書き間違いのようです。終了タグは </%2> と書いてください"},
    {INSERTING_TAG, Error,
     u"ここには <%1> の中にしか書けないものがありますが、<%1> が開いていません"
     u"（開始タグが抜けているか、前で閉じています）"},
    {DISCARDING_UNEXPECTED, Error, u"%1 はここに書けません。消すか、正しい場所に移してください"},
    {TAG_NOT_ALLOWED_IN, Error, u"%1 は <%2> の中に直接書けません"},
    {CANT_BE_NESTED, Error, u"%1 の中に %1 は書けません。先の %1 を閉じてから書いてください"},
    {ILLEGAL_NESTING, Error, u"%1 の中に %1 は書けません。先の %1 を閉じてから書いてください"},
    {NESTED_EMPHASIS, Information, u"%1 の中に同じ %1 があります（見た目は変わりません）"},
    {NESTED_QUOTATION, Information, u"q 要素の中に q 要素があります（書き間違いではありませんか）"},
    {ELEMENT_NOT_EMPTY, Error, u"%1 が閉じられていないか、中身を持てないのに中身があります"},
    {UNEXPECTED_END_OF_FILE, Error, u"%1 が閉じられないまま文書が終わっています"},
    {CONTENT_AFTER_BODY, Warning,
     u"</body> より後に内容があります。内容は </body> の前に書いてください"},
    {TOO_MANY_ELEMENTS, Warning, u"%1 は一つしか書けません。余分な %1 を消してください"},
    {TOO_MANY_ELEMENTS_IN, Warning,
     u"<%2> の中に %1 は一つしか書けません。余分な %1 を消してください"},
    {DUPLICATE_FRAMESET, Error, u"frameset 要素が二つあります。一つにしてください"},
    {NOFRAMES_CONTENT, Warning, u"%1 は noframes 要素の中に書いてください"},
    {REPLACING_ELEMENT, Warning, u"%1 はここでは正しくありません。%2 を使ってください"},
    {REPLACING_UNEX_ELEMENT, Error, u"%1 はここに書けません。消すか、正しい場所に移してください"},
    {OBSOLETE_ELEMENT, Warning, u"%1 は古い要素で、今の HTML では使えません。%2 を使ってください"},
    {USING_BR_INPLACE_OF, Warning, u"%1 はここに書けません。改行なら <br> と書いてください"},
    {PREVIOUS_LOCATION, LeftOut, nullptr}, // told in the finding before it
    {FOUND_STYLE_IN_BODY, Warning, u"<style> は <head> の中に書いてください"},
    {MOVED_STYLE_TO_HEAD, Warning, u"<style> は <head> の中に書いてください"},
    {TRIM_EMPTY_ELEMENT, LeftOut, nullptr}, // an empty element is allowed
    // Elements and attributes unknown or outside the page's HTML version
    {UNKNOWN_ELEMENT, Warning,
     u"%1 は HTML にない要素です。要素名の書き間違いではありませんか"
     u"（独自の要素なら、名前にハイフンを入れてください）"},
    {UNKNOWN_ELEMENT_LOOKS_CUSTOM, LeftOut, nullptr},
    {CUSTOM_TAG_DETECTED, LeftOut, nullptr},
    {ATTRIBUTE_IS_NOT_ALLOWED, Warning, u"独自の要素 %1 には is 属性を書けません"},
    {PROPRIETARY_ELEMENT, Warning, u"%1 は標準の HTML にない要素です"},
    {PROPRIETARY_ATTRIBUTE, Warning,
     u"%1 に属性 \"%2\" は書けません（標準の HTML にない属性です）"},
    {PROPRIETARY_ATTR_VALUE, Warning, u"%1 の属性値 \"%2\" は標準の HTML にない値です"},
    {REMOVED_HTML5, Warning, u"%1 は今の HTML では廃止された要素です"},
    {ELEMENT_VERS_MISMATCH_WARN, Warning, u"%1 は %2 では使えない要素です"},
    {ELEMENT_VERS_MISMATCH_ERROR, Warning, u"%1 は %2 では使えない要素です"},
    {MISMATCHED_ATTRIBUTE_WARN, Warning, u"%1 の属性 \"%2\" は %3 では使えません"},
    {MISMATCHED_ATTRIBUTE_ERROR, Warning, u"%1 の属性 \"%2\" は %3 では使えません"},
    {BAD_SUMMARY_HTML5, Warning,
     u"%1 の summary 属性は今の HTML では使えません。表の説明は <caption> に書いてください"},
    // The document
    {MISSING_DOCTYPE, Warning,
     u"<!DOCTYPE> 宣言がありません。文書の先頭に <!DOCTYPE html> と書いてください"},
    {MALFORMED_DOCTYPE, Warning,
     u"<!DOCTYPE> 宣言が正しくありません。<!DOCTYPE html> と書いてください"},
    {DOCTYPE_AFTER_TAGS, Warning, u"<!DOCTYPE> 宣言は文書の先頭に書いてください"},
    {XML_DECLARATION_DETECTED, Information, u"XML 宣言があります（HTML の文書には要りません）"},
    {SPACE_PRECEDING_XMLDECL, Information, u"XML 宣言の前に空白があります"},
    {MISSING_TITLE_ELEMENT, Warning,
     u"title 要素がありません。<head> の中に <title>ページの題名</title> を書いてください"},
    {ADDED_MISSING_CHARSET, LeftOut, nullptr},
    // Attributes
    {MISSING_ATTRIBUTE, Warning, u"%1 に \"%2\" 属性がありません。%2=\"...\" を書いてください"},
    {MISSING_ATTR_VALUE, Warning, u"%1 の属性 \"%2\" に値がありません。%2=\"値\" と書いてください"},
    {BAD_ATTRIBUTE_VALUE, Warning, u"%1 の属性 \"%2\" に値 \"%3\" は使えません"},
    {BAD_ATTRIBUTE_VALUE_REPLACED, Warning, u"%1 の属性 \"%2\" に値 \"%3\" は使えません"},
    {ATTRIBUTE_VALUE_REPLACED, Warning, u"%1 の属性 \"%2\" に値 \"%3\" は使えません"},
    {INVALID_ATTRIBUTE, Warning, u"%1 の属性名 \"%2\" は正しくありません"},
    {REPEATED_ATTRIBUTE, Warning,
     u"%1 に属性 \"%3\" が二つ以上あります。ブラウザは最初の値を使い、後の値 \"%2\" は使いません。"
     u"要らない方を消してください"},
    {JOINING_ATTRIBUTE, Warning,
     u"%1 に属性 \"%2\" "
     u"が二つ以上あります。ブラウザは最初の値だけを使います。一つにまとめてください"},
    {ANCHOR_NOT_UNIQUE, Error,
     u"%1 の名前 \"%2\" は前にも使われています。id と name "
     u"の値は文書の中で重ならないようにしてください"},
    {ID_NAME_MISMATCH, Warning, u"%1 の id と name に違う値が書かれています。同じ値にしてください"},
    {INVALID_XML_ID, LeftOut, nullptr},
    {XML_ID_SYNTAX, LeftOut, nullptr},
    {ATTR_VALUE_NOT_LCASE, LeftOut, nullptr},
    {INSERTING_AUTO_ATTRIBUTE, LeftOut, nullptr},
    {MISSING_QUOTEMARK, Error, u"%1 の属性値を閉じる引用符がありません"},
    {MISSING_QUOTEMARK_OPEN, Information,
     u"属性 \"%1\" の値が引用符で囲まれていません（\"...\" で囲むと安全です）"},
    {SUSPECTED_MISSING_QUOTE, Error, u"属性値を閉じる引用符が抜けているようです"},
    {UNEXPECTED_QUOTEMARK, Warning, u"%1 に余分な引用符があります。消してください"},
    {UNEXPECTED_END_OF_FILE_ATTR, Error, u"%1 の属性の途中で文書が終わっています"},
    {UNEXPECTED_GT, Error, u"%1 を閉じる > がありません"},
    {UNEXPECTED_EQUALSIGN, Warning,
     u"%1 に属性名のない = があります。消すか、属性名を書いてください"},
    // Characters and character references; numeric references are the
    // page check's own
    {UNESCAPED_AMPERSAND, LeftOut, nullptr},
    {UNKNOWN_ENTITY, Warning,
     u"%1; は未知の文字参照です。& そのものを書くなら &amp; と書いてください"},
    {MISSING_SEMICOLON, Warning, u"文字参照 %1 が ; で終わっていません。%1; と書いてください"},
    {MISSING_SEMICOLON_NCR, LeftOut, nullptr},
    {INVALID_NCR, LeftOut, nullptr},
    {BAD_SURROGATE_LEAD, LeftOut, nullptr},
    {BAD_SURROGATE_TAIL, LeftOut, nullptr},
    {BAD_SURROGATE_PAIR, LeftOut, nullptr},
    {APOS_UNDEFINED, LeftOut, nullptr},
    {INVALID_SGML_CHARS, Warning, u"使えない文字（文字コード %2）があります。消してください"},
    {VENDOR_SPECIFIC_CHARS, Information, u"機種に依存する文字（文字コード %2）があります"},
    {INVALID_UTF8, Warning, u"UTF-8 として正しくない文字（%2）があります"},
    {INVALID_UTF16, Warning, u"UTF-16 として正しくない文字（%2）があります"},
    // Comments and script
    {MALFORMED_COMMENT, Information, u"コメントの中にハイフンが続いています（--）"},
    {MALFORMED_COMMENT_WARN, Information, u"コメントの中にハイフンが続いています（--）"},
    {MALFORMED_COMMENT_DROPPING, Warning,
     u"ハイフンが足りず、コメントになっていません。コメントは <!-- で始めてください"},
    {MALFORMED_COMMENT_EOS, Error,
     u"コメントが閉じないまま文書が終わっています。--> を書いてください"},
    {BAD_CDATA_CONTENT, LeftOut, nullptr},
    // Addresses; spaces in them are the page check's own
    {BACKSLASH_IN_URI, Warning, u"%1 のアドレスに \\ があります。区切りは / で書いてください"},
    {FIXED_BACKSLASH, Warning, u"%1 のアドレスに \\ があります。区切りは / で書いてください"},
    {ILLEGAL_URI_REFERENCE, LeftOut, nullptr},
    {ESCAPED_ILLEGAL_URI, LeftOut, nullptr},
    {ILLEGAL_URI_CODEPOINT, LeftOut, nullptr},
    {NEWLINE_IN_URI, LeftOut, nullptr},
    {WHITE_IN_URI, LeftOut, nullptr},
    {MISSING_IMAGEMAP, Information,
     u"%1 はサーバー側のイメージマップ（ismap）です。usemap 属性と <map> を使うこともできます"},
};

// Replaces %1 to %9 in one pass, so that an argument holding "%2" stays as it
// is; a placeholder without its argument is kept.
QString filledIn(QStringView text, const QStringList &arguments)
{
    // The extra 32 is only a first guess at how much the arguments add; the string grows further
    // as needed.
    QString result;
    result.reserve(text.size() + 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a digit from 1 to 9 right after '%' is a placeholder. A trailing '%', "%0" or "%a"
        // is copied as it is. For example, "<%1>" with the arguments {"p"} becomes "<p>".
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            // '1' gives index 0, so %1 reads the first argument.
            const qsizetype index = text[i + 1].unicode() - u'1';
            // With too few arguments the '%' is copied here and the digit is copied on the next
            // turn. For example, "%3" with two arguments stays "%3".
            if (index < arguments.size()) {
                result += arguments[index];
                // Skips the digit as well. The argument is appended without being scanned again,
                // which is why an argument holding "%2" stays as it is.
                ++i;
            } else
                result += c;
        } else
            result += c;
    }
    return result;
}

// Built on the first call and kept for the program's life. The pointers point into the constexpr
// table, which lives just as long.
const QHash<unsigned, const JapaneseMessage *> &messagesByCode()
{
    static const QHash<unsigned, const JapaneseMessage *> byCode = [] {
        QHash<unsigned, const JapaneseMessage *> table;
        // QHash::insert replaces an existing value, so a later entry for the same code wins.
        for (const JapaneseMessage &message : kJapaneseMessages)
            table.insert(message.code, &message);
        return table;
    }();
    return byCode;
}

// What a picture lacking its alternative text needs.
const QString kMissingAlt = QStringLiteral(
    "%1 に代わりの文字（alt 属性）がありません。画像の内容を表す文字を alt=\"...\" と書いてください"
    "（例: alt=\"会社のロゴ\"。飾りだけの画像なら alt=\"\"）");

} // namespace

// In table order, leaving out entries without a text.
QList<unsigned> japaneseMessageCodes()
{
    QList<unsigned> codes;
    for (const JapaneseMessage &message : kJapaneseMessages)
        if (message.text)
            codes << message.code;
    return codes;
}

std::optional<FindingKind> findingKind(const TidyReport &report)
{
    // value() gives nullptr for a code that is not in the table.
    const JapaneseMessage *message = messagesByCode().value(report.code);
    // An unlisted code keeps the kind tidy reported.
    if (!message)
        return report.kind;
    switch (message->verdict) {
    case Error:
        return FindingKind::Error;
    case Warning:
        return FindingKind::Warning;
    case Information:
        return FindingKind::Information;
    // LeftOut falls through to the empty result below.
    case LeftOut:
        break;
    }
    return std::nullopt;
}

// The special cases are checked before the general table lookup. Only when no table entry has a
// text does tidy's own text plus its key make the message.
QString checkMessage(const TidyReport &report)
{
    // value(1) gives an empty string when there are fewer than two arguments, so a short list does
    // not match. For example, {"<img>", "alt"} gives kMissingAlt with %1 filled as "<img>".
    if (report.code == MISSING_ATTRIBUTE && report.arguments.value(1) == QStringLiteral("alt"))
        return filledIn(kMissingAlt, report.arguments);
    // The table entry's text is used without a null check here, so TAG_NOT_ALLOWED_IN must keep a
    // text in kJapaneseMessages.
    if (report.code == TAG_NOT_ALLOWED_IN &&
        report.arguments.value(0) == QStringLiteral("plain text")) {
        QStringList arguments = report.arguments;
        // Only the first argument is replaced, by a Japanese word; the rest are passed on as tidy
        // gave them.
        arguments[0] = QStringLiteral("文字");
        return filledIn(messagesByCode().value(report.code)->text, arguments);
    }
    const JapaneseMessage *message = messagesByCode().value(report.code);
    if (message && message->text)
        return filledIn(QStringView(message->text), report.arguments);
    // Reached for codes missing from the table and for entries whose text is null. The key is read
    // as Latin-1.
    return report.text + QStringLiteral(" (") + QString::fromLatin1(report.key) + u')';
}

// Returns an empty string for a value outside the three kinds.
QString kindText(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Error:
        return QStringLiteral("エラー");
    case FindingKind::Warning:
        return QStringLiteral("警告");
    case FindingKind::Information:
        return QStringLiteral("情報");
    }
    return {};
}
