#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The six whole-document conversions of the Edit menu. Each works per UTF-16
// code unit through tables built once; characters outside the BMP and every
// character without a counterpart pass unchanged. A character that the
// Japanese code page can store is never turned into one it cannot store.
enum class LetterConversion {
    LowerCase, // simple one-to-one case mapping, full-width Latin included
    UpperCase,
    Hiragana,  // full-width katakana to hiragana
    Katakana,  // hiragana to full-width katakana
    HalfWidth, // full-width Latin, signs and katakana to half-width (voiced letters split)
    FullWidth, // ASCII and half-width katakana to full-width (voiced letters composed)
};

QString convertLetters(const QString &text, LetterConversion conversion);

// The same conversion over UTF-8 text: the result equals converting the
// decoded text and encoding it again. Bytes that are not a character of the
// BMP (four-byte sequences, stray bytes) are copied unchanged. The result is
// allocated for the largest possible growth (three to six times the input),
// so this suits pieces of a document, as the text box hands them over.
QByteArray convertLettersUtf8(QByteArrayView utf8, LetterConversion conversion);
