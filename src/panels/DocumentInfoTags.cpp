/*
 * Turns the list items of the document information panel into attribute values and back. It builds
 * the meta and script tag texts and reads them from a StartTag. Each table pairs a list caption
 * with its attribute value. itemsOf fills the list in table order, valueOf maps a chosen index to
 * its value, and itemOf maps a value read from a tag back to an index. That keeps list indices and
 * table entries in step.
 */
#include "panels/DocumentInfoTags.h"

#include "panels/StartTag.h"

#include <array>

namespace
{

struct Choice {
    const char16_t *item;
    const char *value;
};

constexpr std::array<Choice, 4> kInformation{{
    {u"有効期限", "expires"},
    {u"ｷ-ﾜ-ﾄﾞ", "keyword"},
    {u"ﾒ-ﾙの宛先", "reply-to"},
    {u"ｼﾞｬﾝﾙ名", "index type"},
}};

constexpr std::array<Choice, 2> kScriptLanguages{{
    {u"JAVAｽｸﾘﾌﾟﾄ", "javascript"},
    {u"VBｽｸﾘﾌﾟﾄ", "vbscript"},
}};

// An index outside the table, including the -1 of a list with no item, gives nothing.
template <std::size_t N>
std::optional<QLatin1String> valueOf(const std::array<Choice, N> &choices, int item)
{
    if (item < 0 || item >= int(N))
        return std::nullopt;
    return QLatin1String(choices[std::size_t(item)].value);
}

template <std::size_t N> QStringList itemsOf(const std::array<Choice, N> &choices)
{
    QStringList items;
    // The captions are char16_t literals, read as UTF-16.
    for (const Choice &choice : choices)
        items << QString::fromUtf16(choice.item);
    return items;
}

} // namespace

std::optional<TagPair> buildInformationTag(int item, const QString &info)
{
    const auto name = valueOf(kInformation, item);
    if (!name)
        return std::nullopt;
    return singleTag(QStringLiteral("<meta http-equiv=\"%1\" content=\"%2\">").arg(*name, info));
}

TagPair buildRefreshTag(int seconds, const QString &file)
{
    // For example, 10 seconds with "x.htm" gives content="10;url=x.htm"; with no file it gives
    // content="10".
    const QString url = file.isEmpty() ? QString() : QStringLiteral(";url=") + file;
    return singleTag(QStringLiteral("<meta http-equiv=\"refresh\" content=\"%1%2\">")
                         .arg(QString::number(seconds), url));
}

std::optional<TagPair> buildScriptTag(int item, const QString &sel)
{
    const auto language = valueOf(kScriptLanguages, item);
    if (!language)
        return std::nullopt;
    // wrapTag puts sel between the opening part, which ends inside the comment, and the closing
    // part; lines end with CR LF.
    return wrapTag(QStringLiteral("<script language=\"%1\">\r\n<!--\r\n").arg(*language), sel,
                   QStringLiteral("\r\n-->\r\n</script>"));
}

QStringList informationItems()
{
    return itemsOf(kInformation);
}

QStringList scriptLanguageItems()
{
    return itemsOf(kScriptLanguages);
}

namespace
{

template <std::size_t N>
std::optional<int> itemOf(const std::array<Choice, N> &choices, const QString &value)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The comparison ignores letter case, and the first match wins; callers trim the value
        // first.
        if (value.compare(QLatin1String(choices[i].value), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<InformationReading> readInformation(const StartTag &tag)
{
    if (!tag.is(u"meta"))
        return std::nullopt;
    // A name not in the table, refresh among them, gives nothing here, and readRefresh reads that
    // tag.
    const std::optional<int> item = itemOf(kInformation, tag.text(u"http-equiv").trimmed());
    if (!item)
        return std::nullopt;
    return InformationReading{*item, tag.text(u"content")};
}

std::optional<RefreshReading> readRefresh(const StartTag &tag)
{
    if (!tag.is(u"meta") ||
        tag.text(u"http-equiv").trimmed().compare(u"refresh", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString content = tag.text(u"content");
    // With no semicolon, indexOf gives -1 and left(-1) keeps the whole text. For example, "5;
    // URL=a.html" gives 5 seconds and file "a.html". Text that is not a number gives 0 seconds.
    const qsizetype semicolon = content.indexOf(u';');
    RefreshReading r{content.left(semicolon).trimmed().toInt(), {}};
    if (semicolon >= 0) {
        const QString url = content.mid(semicolon + 1).trimmed();
        r.file = url.startsWith(u"url=", Qt::CaseInsensitive) ? url.mid(4) : url;
    }
    return r;
}

std::optional<int> readScript(const StartTag &tag)
{
    if (!tag.is(u"script"))
        return std::nullopt;
    // A missing or unknown language gives nothing.
    return itemOf(kScriptLanguages, tag.text(u"language").trimmed());
}
