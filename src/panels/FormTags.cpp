#include "panels/FormTags.h"

#include "panels/TagAttributes.h"

#include <array>

namespace
{

constexpr std::array<const char16_t *, 9> kItems{
    u"ボタン",     u"送信ボタン",     u"ﾘｾｯﾄﾎﾞﾀﾝ",
    u"ラジオﾎﾞﾀﾝ", u"パスワ－ド",     u"プルダウンメニュ－",
    u"テキスト",   u"複数行テキスト", u"チェックボックス",
};

QString input(const char *type, const QString &attributes = {})
{
    return QStringLiteral("<input type=\"") + QLatin1String(type) + u'"' + attributes + u'>';
}

// The value attribute is written also when the text is empty.
QString valueAttribute(const QString &text)
{
    return QStringLiteral(" value=\"") + text + u'"';
}

QString tick(const FormSettings &s)
{
    return s.checked ? QStringLiteral(" checked") : QString();
}

QString pullDown(int options)
{
    return QStringLiteral("<select>") +
           QStringLiteral("\r\n  <option value=\"\">").repeated(options) +
           QStringLiteral("\r\n</select>");
}

QString textArea(const FormSettings &s, const QString &content)
{
    const QString unit = unitText(s.percent);
    return QStringLiteral("<textarea") + sizeAttribute("rows", s.rows, unit) +
           sizeAttribute("cols", s.cols, unit) + u'>' + content + QStringLiteral("</textarea>");
}

// Every kind but the text area: one text, the same with and without a
// selection.
QString element(FormElement kind, const FormSettings &s)
{
    switch (kind) {
    case FormElement::Button:
        return input("button", valueAttribute(s.value));
    case FormElement::Submit:
        return input("submit", valueAttribute(s.value));
    case FormElement::Reset:
        return input("reset", valueAttribute(s.value));
    case FormElement::Radio:
        return input("radio", tick(s));
    case FormElement::Password:
        return input("password");
    case FormElement::PullDown:
        return pullDown(s.options);
    case FormElement::Text:
        return input("text",
                     QStringLiteral(" size=\"%1\" maxlength=\"%2\"").arg(s.size).arg(s.maxLength) +
                         valueAttribute(s.value));
    case FormElement::CheckBox:
        return input("checkbox", tick(s));
    case FormElement::TextArea:
        break;
    }
    return {};
}

QString formOpen(const FormSettings &s)
{
    return QStringLiteral("<form action=\"mailto:") + s.recipient +
           QStringLiteral("\" method=\"post\">");
}

const QString kFormClose = QStringLiteral("\r\n</form>");

} // namespace

std::optional<TagPair> buildFormTag(const FormSettings &s, const QString &sel)
{
    if (s.kind < 0 || s.kind >= int(kItems.size()))
        return std::nullopt;
    const auto kind = FormElement(s.kind);
    const QString close = QStringLiteral("</textarea>");

    if (!s.newForm) {
        if (kind == FormElement::TextArea)
            return TagPair{textArea(s, sel), textArea(s, {}), int(close.size())};
        return singleTag(element(kind, s));
    }

    const QString crlf = QStringLiteral("\r\n");
    if (kind == FormElement::TextArea) {
        const QString open = formOpen(s) + crlf;
        return TagPair{open + textArea(s, sel) + kFormClose, open + textArea(s, {}) + kFormClose,
                       int(close.size() + kFormClose.size())};
    }
    // The pull-down menu opens a bare form, without action and method.
    const QString open = kind == FormElement::PullDown ? QStringLiteral("<form>") : formOpen(s);
    const QString wrapped = open + crlf + element(kind, s) + kFormClose;
    // A button replacing a selection follows the form's open tag on its line.
    const QString withSelection =
        kind == FormElement::Button ? open + element(kind, s) + kFormClose : wrapped;
    return TagPair{withSelection, wrapped, kBackOffsetInNewForm};
}

QStringList formElementItems()
{
    QStringList items;
    for (const char16_t *item : kItems)
        items << QString::fromUtf16(item);
    return items;
}
