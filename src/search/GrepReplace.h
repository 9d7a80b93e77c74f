#pragma once

#include "document/DocumentFormat.h"
#include "document/FileRewrite.h"
#include "search/GrepResult.h"

#include <QList>
#include <QString>

#include <optional>

class ProgressService;
class TextBox;

// Replacing across files: the checked matches of each file, written into
// the file on disk byte-exact (rewriteFile), or, for a file a window holds,
// into that window's document as one undo step.

struct FileReplacements {
    GrepFile file; // its matches are not used
    QList<TextReplacement> replacements;
};

// The documents of the program's windows, by file.
class GrepDocuments
{
public:
    struct Document {
        TextBox *textBox = nullptr;
        DocumentFormat format;
    };
    virtual ~GrepDocuments() = default;
    // The document of a window holding the file at path, if one does.
    virtual std::optional<Document> documentFor(const QString &path) = 0;
};

struct ReplaceSummary {
    qsizetype filesChanged = 0;
    qsizetype replaced = 0;
    struct Skipped {
        QString path;
        QString reason;
    };
    QList<Skipped> skipped;
};

// Makes the replacements in the document, all or none: none when a match
// is no longer where the search found it or the document's encoding cannot
// hold a replacement; the reason is then returned.
std::optional<QString> replaceInDocument(TextBox &textBox, const DocumentFormat &format,
                                         const QList<TextReplacement> &replacements);

// Every file's replacements, in its window's document or on disk (on a
// worker thread, shown by progress).
ReplaceSummary replaceAcrossFiles(const QList<FileReplacements> &files, GrepDocuments &documents,
                                  ProgressService &progress);

// The message after replacing: files changed, matches replaced, and each
// file left as it was with the reason.
QString summaryText(const ReplaceSummary &summary);
