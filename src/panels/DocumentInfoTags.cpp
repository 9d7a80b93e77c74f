#include "panels/DocumentInfoTags.h"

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
    const QString url = file.isEmpty() ? QString() : QStringLiteral(";url=") + file;
    return singleTag(QStringLiteral("<meta http-equiv=\"refresh\" content=\"%1%2\">")
                         .arg(QString::number(seconds), url));
}

std::optional<TagPair> buildScriptTag(int item, const QString &sel)
{
    const auto language = valueOf(kScriptLanguages, item);
    if (!language)
        return std::nullopt;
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
