/*
 * Turns the form panel's settings into HTML text for the editor, and reads a form start tag back
 * into settings. buildFormTag picks the element's text by kind and puts the selection only inside
 * a text area. When a new form is asked for, it wraps the result in a form whose action mails to
 * the recipient. The third value of each TagPair is how far back from the end of the text the
 * caret lands. readForm works the other way, giving the mode, the kind and the attributes that
 * kind carries.
 */
#include "panels/FormTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

#include <algorithm>

#include <array>

namespace
{

// Indexed by FormElement, so this list and the enum must keep the same order: the kind is cast
// straight between the Combo4 index and the enum.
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

// Three options give "<select>", then three "\r\n  <option value=\"\">" lines, then
// "\r\n</select>"; zero options give an empty select.
QString pullDown(int options)
{
    return QStringLiteral("<select>") +
           QStringLiteral("\r\n  <option value=\"\">").repeated(options) +
           QStringLiteral("\r\n</select>");
}

QString textArea(const FormSettings &s, const QString &content)
{
    // One unit text serves both the rows and the cols attribute.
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
        // A text area holds the selection as content, so textArea builds it and this switch gives
        // an empty text.
        break;
    }
    return {};
}

QString formOpen(const FormSettings &s)
{
    return QStringLiteral("<form action=\"mailto:") + s.recipient +
           QStringLiteral("\" method=\"post\">");
}

// Nine characters: the two of the line break and the seven of "</form>". This is why
// kBackOffsetInNewForm is 9.
const QString kFormClose = QStringLiteral("\r\n</form>");

} // namespace

std::optional<TagPair> buildFormTag(const FormSettings &s, const QString &sel)
{
    // Kind -1, nothing chosen in Combo4, gives no pair at all.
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
        // Going back 11 + 9 = 20 characters puts the caret before "</textarea>\r\n</form>".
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

std::optional<FormSettings> readForm(const StartTag &tag)
{
    FormSettings s;
    if (tag.is(u"form")) {
        // The panel writes a bare "<form>" only around a pull-down menu.
        if (!tag.has(u"action"))
            s.kind = int(FormElement::PullDown);
        const QString action = tag.text(u"action");
        // "mailto:" is seven characters long; an action without it is kept whole.
        s.recipient = action.startsWith(u"mailto:", Qt::CaseInsensitive) ? action.mid(7) : action;
        return s;
    }
    // Every tag but form reads as an element to add, which selects the "追加" mode.
    s.newForm = false;
    if (tag.is(u"select")) {
        s.kind = int(FormElement::PullDown);
        // Only the start tag is read, so the option count stays at its default of 1.
        return s;
    }
    if (tag.is(u"textarea")) {
        s.kind = int(FormElement::TextArea);
        s.rows = numberAttribute(tag, "rows");
        s.cols = numberAttribute(tag, "cols");
        // The unit is read from rows, or from cols when rows is 0.
        s.percent = isPercentAttribute(tag, s.rows ? "rows" : "cols");
        return s;
    }
    if (!tag.is(u"input"))
        return std::nullopt;
    const struct {
        const char16_t *type;
        FormElement kind;
    } types[] = {{u"button", FormElement::Button},     {u"submit", FormElement::Submit},
                 {u"reset", FormElement::Reset},       {u"radio", FormElement::Radio},
                 {u"password", FormElement::Password}, {u"text", FormElement::Text},
                 {u"checkbox", FormElement::CheckBox}};
    // A missing type is a text field, as in browsers.
    const QString type = tag.value(u"type").value_or(QStringLiteral("text")).trimmed();
    const auto found = std::find_if(std::begin(types), std::end(types), [&](const auto &t) {
        return type.compare(QStringView(t.type), Qt::CaseInsensitive) == 0;
    });
    // Input types the panel never builds, such as hidden, give nothing.
    if (found == std::end(types))
        return std::nullopt;
    s.kind = int(found->kind);
    // Only buttons and text fields are written with their value.
    if (found->kind != FormElement::Radio && found->kind != FormElement::CheckBox &&
        found->kind != FormElement::Password)
        s.value = tag.text(u"value");
    // Read for every kind, though only a radio button or a check box writes it.
    s.checked = tag.has(u"checked");
    if (found->kind == FormElement::Text) {
        s.size = numberAttribute(tag, "size");
        s.maxLength = numberAttribute(tag, "maxlength");
    }
    return s;
}
