#pragma once

#include <QByteArrayView>
#include <QSet>
#include <QString>

#include <vector>

// What a reference in a page or a style sheet points at, which decides what
// a missing target is called.
enum class ReferenceKind {
    Link,       // <a href>, <area href>, <link href> other than a style sheet
    Picture,    // <img src>, background="...", <input type=image src>, poster
    Frame,      // <frame src>, <iframe src>
    Script,     // <script src>
    StyleSheet, // <link rel=stylesheet href>, @import
    StyleUrl,   // url(...) in a style sheet, a <style> element or a style attribute
    FormAction, // <form action>
    Media,      // <embed src>, <object data>, <source src>, <audio src>, <video src>
};

// One reference: the target as written (the attribute's or url()'s value,
// character references left as they are, so that a fix can write it back)
// and where that value starts in the text, in bytes.
struct PageReference {
    ReferenceKind kind = ReferenceKind::Link;
    QString target;
    qsizetype offset = 0;
    // The bytes the value takes in the text, as written.
    qsizetype length = 0;
};

struct PageLinks {
    std::vector<PageReference> references; // in the order of the text
    // The names a "#name" can reach: every id, and the name of every <a>.
    QSet<QString> anchors;
};

// The references of a page (its text as UTF-8), read as browsers read the
// markup: comments and script content are skipped; style elements and style
// attributes are read as style sheets.
PageLinks readPageLinks(QByteArrayView utf8);

// The url(...) and @import targets of a style sheet's text. `base` is added
// to the offsets (for a style sheet inside a page).
void readStyleSheetLinks(QByteArrayView css, qsizetype base, std::vector<PageReference> &out);
