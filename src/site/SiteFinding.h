#pragma once

#include "check/TidyPlaces.h"
#include "check/TidyRun.h"
#include "document/DocumentFile.h"

#include <QString>

#include <optional>

// One row of the site check.
struct SiteFinding {
    enum class Topic {
        Missing,       // the target does not exist (エラー)
        LetterCase,    // it exists only in other letter case (エラー)
        ServerName,    // a name some servers refuse (警告)
        FullPath,      // a path on this computer (エラー)
        MissingAnchor, // no element of that name in the target page (警告)
        Unreadable,    // the page could not be read (エラー)
        Orphan,        // no page links to this page (情報)
        UnusedPicture, // no page uses this picture (情報)
        External,      // an http(s) link, listed or checked
    };
    Topic topic = Topic::Missing;
    FindingKind kind = FindingKind::Error;
    // The file, relative to the site folder with '/' separators.
    QString page;
    // Line 0 for a row about a whole file.
    TextPlace place;
    QString message;
    // The target as written in the page.
    QString target;
    // What the fix writes in place of the target; empty when there is none.
    QString fixedTarget;
    // Where the target stands in the page's text (UTF-8 bytes) and how
    // many bytes it takes there.
    qsizetype offset = -1;
    qsizetype length = 0;
    // Where the target starts in the page's text in UTF-16 code units, as
    // the file rewrite counts.
    qsizetype position = -1;
    // The page's file as the check read it: a fix on disk writes only over
    // that very file.
    std::optional<FileStamp> stamp;
};
