#pragma once

#include <QString>
#include <QStringView>

// A link's target as the site check reads it.
struct LinkTarget {
    enum class Form {
        None,     // nothing to check: empty, "mailto:", "javascript:", "data:", ...
        SamePage, // "#name" or "?query" alone
        External, // "http:", "https:" or "//host/..."
        FullPath, // "file:", a drive letter ("C:\..."), a network path ("\\host\...")
                  // or an absolute path ("/home/...")
        Local,    // a path on the site: relative, or from the site's root ("/...")
    };
    Form form = Form::None;
    // Local: the path with percent escapes decoded, as written otherwise
    // ("img/a b.gif", "/top.html"). FullPath: the file's path with '/'
    // separators ("C:/site/a.gif", "/home/me/site/a.gif").
    QString path;
    // The text after '#', percent escapes decoded; hasFragment tells an
    // empty one ("page.html#") from none.
    QString fragment;
    bool hasFragment = false;
    // Where the written path ends: the '?' or '#' after it, or the end.
    qsizetype pathEnd = 0;
    // The written path holds a blank, or a character outside ASCII, that is
    // not percent-encoded: some servers and browsers refuse such a name.
    bool hasBlank = false;
    bool hasNonAscii = false;
};

LinkTarget readLinkTarget(QStringView target);

// Percent escapes decoded as UTF-8; text that is no escape stays as it is.
QString decodedLinkText(QStringView text);

// A path from one file's folder to a file, both relative to the site's
// folder with '/' separators: "img/a.gif" from "sub/page.html" is
// "../img/a.gif".
QString relativeLink(const QString &fromFile, const QString &toFile);

// A path as written in a link: blanks, '%', '#', '?', characters outside
// ASCII and the few others a URL cannot hold percent-encoded as UTF-8.
QString encodedLinkPath(const QString &path);
