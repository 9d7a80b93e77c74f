#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// One attribute of a start tag as written: its name in the tag's spelling,
// its value without the quotes (empty for a valueless attribute), and the
// whole text from the name to the end of the value, with the blanks or line
// breaks that led to it, so it can be written back untouched.
struct TagAttribute {
    QString name;
    QString value;
    bool hasValue = false;
    QString leading; // the blanks (and stray slashes) before the name
    QString text;    // name, '=', and the value with its quotes
    QChar quote;     // '"', '\'' or none for an unquoted value

    bool operator==(const TagAttribute &) const = default;
};

// A start tag read as browsers read it: element and attribute names in any
// letter case, values in double quotes, single quotes or none, attributes
// without a value, in any order, with line breaks between them. A repeated
// attribute stays in the list (it is written back) but only the first one
// counts.
struct StartTag {
    QString name; // as written
    QList<TagAttribute> attributes;
    QString trailing;         // what stands between the last attribute and '>'
    bool selfClosing = false; // written "<name ... />"

    // Names compare without regard to letter case.
    bool is(QStringView element) const;
    // The first attribute of that name, or null.
    const TagAttribute *find(QStringView attribute) const;
    bool has(QStringView attribute) const { return find(attribute) != nullptr; }
    // The value of the first attribute of that name, or nothing.
    std::optional<QString> value(QStringView attribute) const;
    // The value, or an empty text when the attribute is missing.
    QString text(QStringView attribute) const;
    // The tag written back: its text as read, with whatever was changed.
    QString written() const;
};

// Reads a start tag from its '<' to its '>' (the text holds exactly that).
// Nothing for an end tag, a comment, a declaration or text that is no tag.
std::optional<StartTag> parseStartTag(QStringView tag);

// Reads the attributes in an attribute text such as ` bgcolor="#FFFFFF"`
// or `text="#000000"`; nothing when it is not made of attributes only.
std::optional<QList<TagAttribute>> parseAttributes(QStringView text);

// Whether c may stand in a tag or attribute name.
bool isTagNameStart(QChar c);
