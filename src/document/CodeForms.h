#pragma once

#include <QHash>
#include <QList>

#include <algorithm>

// Some characters have two codes in an encoding (CP932's NEC and IBM
// duplicates, a character of both JIS X 0208 and JIS X 0212 in EUC-JP).
// Writing gives each the code Windows gives it, unless the file it came
// from used another code for it throughout: then that code, so the file
// keeps its form. A file that used two codes for the same character cannot
// keep both; it is written with the usual code, and the user is told so
// when the file is opened.
struct CodeForms {
    // Characters and the code the file used for them, where that is not
    // the usual one. The value is the character's bytes, first byte
    // highest.
    QHash<char16_t, quint32> kept;

    bool operator==(const CodeForms &) const = default;
};

// Collects the codes a decoder met for characters with two codes.
class CodeFormsRecorder
{
public:
    void seen(char16_t c, quint32 code)
    {
        const auto it = first_.constFind(c);
        if (it == first_.cend())
            first_.insert(c, code);
        else if (*it != code && !mixed_.contains(c))
            mixed_.append(c);
    }
    // An occurrence that is written back in the code the file has there
    // whatever the others use (in EUC-JP, right after kept bytes that the
    // usual code would join).
    void heldBack(char16_t c)
    {
        if (!heldBack_.contains(c))
            heldBack_.append(c);
    }
    // Characters met with two codes, in the order first met.
    const QList<char16_t> &mixed() const { return mixed_; }
    // Some character met with two codes keeps its file's code in places.
    bool mixedHeldBack() const
    {
        return std::any_of(mixed_.cbegin(), mixed_.cend(),
                           [&](char16_t c) { return heldBack_.contains(c); });
    }
    // usualCode gives the code a character is written as by default.
    template <typename UsualCode> CodeForms result(UsualCode usualCode) const
    {
        CodeForms forms;
        for (auto it = first_.cbegin(); it != first_.cend(); ++it) {
            if (!mixed_.contains(it.key()) && it.value() != usualCode(it.key()))
                forms.kept.insert(it.key(), it.value());
        }
        return forms;
    }

private:
    QHash<char16_t, quint32> first_;
    QList<char16_t> mixed_;
    QList<char16_t> heldBack_;
};
