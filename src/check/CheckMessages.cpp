#include "check/CheckMessages.h"

#include <tidy/tidyenum.h>

#include <QHash>

namespace
{

// %1, %2, ... stand for the message's arguments in tidy's order.
struct JapaneseMessage {
    tidyStrings code;
    const char16_t *text;
};

constexpr JapaneseMessage kJapaneseMessages[] = {
    // End tags, start tags and nesting
    {MISSING_ENDTAG_FOR, u"</%1> がありません"},
    {MISSING_ENDTAG_BEFORE, u"%2 の前に </%1> がありません"},
    {MISSING_ENDTAG_OPTIONAL, u"省略できる終了タグ </%1> がありません"},
    {MISSING_STARTTAG, u"<%1> がありません"},
    {UNEXPECTED_ENDTAG, u"対応する開始タグのない </%1> があります"},
    {UNEXPECTED_ENDTAG_ERR, u"対応する開始タグのない </%1> があります"},
    {UNEXPECTED_ENDTAG_IN, u"<%2> の中に対応する開始タグのない </%1> があります"},
    {NON_MATCHING_ENDTAG,
     u"タグの入れ子が正しくありません（</%2> より前に閉じていない要素があります）"},
    {COERCE_TO_ENDTAG, u"<%1> は </%2> の書き間違いのようです"},
    {INSERTING_TAG, u"<%1> が省略されているものとして補いました"},
    {DISCARDING_UNEXPECTED, u"ここに書けない %1 を無視しました"},
    {TAG_NOT_ALLOWED_IN, u"%1 は <%2> の中に書けません"},
    {CANT_BE_NESTED, u"%1 は入れ子にできません"},
    {ILLEGAL_NESTING, u"%1 を入れ子にするべきではありません"},
    {NESTED_EMPHASIS, u"%1 が二重になっています"},
    {NESTED_QUOTATION, u"q 要素が入れ子になっています（書き間違いではありませんか）"},
    {ELEMENT_NOT_EMPTY, u"%1 要素が空でないか、閉じられていません"},
    {UNEXPECTED_END_OF_FILE, u"%1 の途中で文書が終わっています"},
    {CONTENT_AFTER_BODY, u"body の終わりより後に内容があります"},
    {TOO_MANY_ELEMENTS, u"%1 要素が多すぎます"},
    {TOO_MANY_ELEMENTS_IN, u"<%2> の中の %1 要素が多すぎます"},
    {DUPLICATE_FRAMESET, u"frameset 要素が重複しています"},
    {NOFRAMES_CONTENT, u"%1 が noframes 要素の中にありません"},
    {REPLACING_ELEMENT, u"%1 を %2 に置き換えました"},
    {REPLACING_UNEX_ELEMENT, u"ここに書けない %1 を %2 に置き換えました"},
    {OBSOLETE_ELEMENT, u"古い要素 %1 を %2 に置き換えました"},
    {USING_BR_INPLACE_OF, u"%1 の代わりに <br> を使いました"},
    {PREVIOUS_LOCATION, u"<%1> は前にもあります"},
    {FOUND_STYLE_IN_BODY, u"<body> の中に <style> があります"},
    {TRIM_EMPTY_ELEMENT, u"空の %1 要素は取り除かれます"},
    // Elements and attributes unknown or outside the page's HTML version
    {UNKNOWN_ELEMENT, u"%1 は未知の要素です"},
    {UNKNOWN_ELEMENT_LOOKS_CUSTOM, u"%1 は未知の要素です"},
    {PROPRIETARY_ELEMENT, u"%1 は標準にない要素です"},
    {PROPRIETARY_ATTRIBUTE, u"%1 の属性 \"%2\" は未知の属性です"},
    {PROPRIETARY_ATTR_VALUE, u"%1 の属性値 \"%2\" は標準にない値です"},
    {REMOVED_HTML5, u"%1 要素は HTML5 で廃止されました"},
    {ELEMENT_VERS_MISMATCH_WARN, u"%1 要素は %2 では使えません"},
    {ELEMENT_VERS_MISMATCH_ERROR, u"%1 要素は %2 では使えません"},
    {MISMATCHED_ATTRIBUTE_WARN, u"%1 の属性 \"%2\" は %3 では使えません"},
    {MISMATCHED_ATTRIBUTE_ERROR, u"%1 の属性 \"%2\" は %3 では使えません"},
    {BAD_SUMMARY_HTML5, u"%1 要素の summary 属性は HTML5 で廃止されました"},
    // The document
    {MISSING_DOCTYPE, u"<!DOCTYPE> 宣言がありません"},
    {MALFORMED_DOCTYPE, u"正しくない <!DOCTYPE> を無視しました"},
    {DOCTYPE_AFTER_TAGS, u"<!DOCTYPE> が要素より後にあります"},
    {XML_DECLARATION_DETECTED, u"XML 宣言があります（HTML として読みました）"},
    {MISSING_TITLE_ELEMENT, u"title 要素がありません"},
    // Attributes
    {MISSING_ATTRIBUTE, u"%1 に \"%2\" 属性がありません"},
    {MISSING_ATTR_VALUE, u"%1 の属性 \"%2\" に値がありません"},
    {BAD_ATTRIBUTE_VALUE, u"%1 の属性 \"%2\" の値 \"%3\" は正しくありません"},
    {BAD_ATTRIBUTE_VALUE_REPLACED, u"%1 の属性 \"%2\" の値 \"%3\" は正しくありません"},
    {ATTRIBUTE_VALUE_REPLACED, u"%1 の属性 \"%2\" の値 \"%3\" は正しくありません"},
    {INVALID_ATTRIBUTE, u"%1 の属性名 \"%2\"（値 \"%3\"）は正しくありません"},
    {REPEATED_ATTRIBUTE, u"%1 の属性 \"%3\" が重複しています（値 \"%2\" は使われません）"},
    {JOINING_ATTRIBUTE, u"%1 の属性 \"%2\" が重複しています"},
    {ANCHOR_NOT_UNIQUE, u"%1 のアンカー \"%2\" はすでに使われています"},
    {ID_NAME_MISMATCH, u"%1 の id と name の値が違います"},
    {MISSING_QUOTEMARK, u"%1 の属性値を閉じる引用符がありません"},
    {MISSING_QUOTEMARK_OPEN, u"属性 \"%1\" の値が引用符で囲まれていません"},
    {SUSPECTED_MISSING_QUOTE, u"属性値を閉じる引用符が抜けているようです"},
    {UNEXPECTED_QUOTEMARK, u"%1 に余分な引用符があります"},
    {UNEXPECTED_END_OF_FILE_ATTR, u"%1 の属性の途中で文書が終わっています"},
    {UNEXPECTED_GT, u"%1 を閉じる '>' がありません"},
    {UNEXPECTED_EQUALSIGN, u"%1 に属性名のない '=' があります"},
    // Character references
    {UNESCAPED_AMPERSAND, u"& は &amp; と書いてください"},
    {UNKNOWN_ENTITY, u"\"%1\" は未知の文字参照です（& は &amp; と書いてください）"},
    {MISSING_SEMICOLON, u"文字参照 \"%1\" が ; で終わっていません"},
    {MISSING_SEMICOLON_NCR, u"数値文字参照 \"%1\" が ; で終わっていません"},
    {INVALID_NCR, u"%1 に正しくない数値文字参照 %2 があります"},
    {APOS_UNDEFINED, u"&apos; は XML と XHTML でしか使えません"},
    {INVALID_SGML_CHARS, u"%1 に使えない文字 %2 があります"},
    {VENDOR_SPECIFIC_CHARS, u"%1 に機種依存の文字 %2 があります"},
    // Comments
    {MALFORMED_COMMENT, u"コメントの中の続いたハイフンを = に置き換えました"},
    {MALFORMED_COMMENT_WARN, u"コメントの中にハイフンが続いています（--）"},
    {MALFORMED_COMMENT_DROPPING, u"ハイフンが足りないため、コメントらしい部分を無視しました"},
    {MALFORMED_COMMENT_EOS, u"コメントが閉じないまま文書が終わっています"},
    {BAD_CDATA_CONTENT, u"'</' に続く英字はここに書けません"},
    // Addresses
    {BACKSLASH_IN_URI, u"%1 の URI に \\ があります（/ の書き間違いではありませんか）"},
    {FIXED_BACKSLASH, u"%1 の URI の \\ を / に直しました"},
    {ILLEGAL_URI_REFERENCE, u"%1 の URI に正しくエスケープされていない文字があります"},
    {ESCAPED_ILLEGAL_URI, u"%1 の URI の正しくない文字をエスケープしました"},
    {ILLEGAL_URI_CODEPOINT, u"%1 の URI に使えない文字があります"},
    {NEWLINE_IN_URI, u"%1 の URI の中に改行があります"},
    {WHITE_IN_URI, u"%1 の URI の中に空白があります"},
};

// Replaces %1 to %9 in one pass, so that an argument holding "%2" stays as it
// is; a placeholder without its argument is kept.
QString filledIn(QStringView text, const QStringList &arguments)
{
    QString result;
    result.reserve(text.size() + 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const qsizetype index = text[i + 1].unicode() - u'1';
            if (index < arguments.size()) {
                result += arguments[index];
                ++i;
            } else
                result += c;
        } else
            result += c;
    }
    return result;
}

const QHash<unsigned, const char16_t *> &japaneseByCode()
{
    static const QHash<unsigned, const char16_t *> byCode = [] {
        QHash<unsigned, const char16_t *> table;
        for (const JapaneseMessage &message : kJapaneseMessages)
            table.insert(message.code, message.text);
        return table;
    }();
    return byCode;
}

} // namespace

QList<unsigned> japaneseMessageCodes()
{
    return japaneseByCode().keys();
}

QString checkMessage(const TidyReport &report)
{
    if (const char16_t *text = japaneseByCode().value(report.code))
        return filledIn(QStringView(text), report.arguments);
    return report.text + QStringLiteral(" (") + QString::fromLatin1(report.key) + u')';
}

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
