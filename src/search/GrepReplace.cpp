/*
 * Carries out the replacements chosen after a search across files. A file open in a window is
 * changed through its TextBox on the calling thread; the rest go to rewriteFile on several threads
 * inside a progress scope. Both paths add to one ReplaceSummary, shared with the background work
 * through a shared pointer, and summaryText turns it into the closing message.
 */
#include "search/GrepReplace.h"

#include "document/DocumentCodec.h"
#include "editor/TextBox.h"
#include "platform/ProgressService.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace
{

constexpr qsizetype kListedSkips = 20;
constexpr int kWriters = 8;

const QString kReplacingProgress = QStringLiteral("ファイルの中を置換しています...");

} // namespace

std::optional<QString> replaceInDocument(TextBox &textBox, const DocumentFormat &format,
                                         const QList<TextReplacement> &replacements)
{
    const QByteArrayView utf8 = textBox.wholeUtf8();
    std::vector<QByteArray> afters;
    std::vector<TextBox::ByteEdit> edits;
    afters.reserve(size_t(replacements.size()));
    // Byte end of the last accepted replacement; a replacement starting before it is refused with
    // the same message as a moved match, so replacements must come in order of position.
    long lastEnd = 0;
    for (const TextReplacement &r : replacements) {
        if (!unencodablePositions(r.after, format).isEmpty())
            return QStringLiteral(
                       "置換後の文字列に、この文書の文字コード（%1）で書けない文字があります。")
                .arg(encodingDisplayName(format.encoding));
        // Every replacement is checked before anything changes. Its character positions become
        // byte positions in the UTF-8 text, and the bytes there must be exactly the UTF-8 of the
        // text it replaces, six bytes for two kanji, say.
        const long from = textBox.bytePosition(int(r.start));
        const long to = textBox.bytePosition(int(r.start + r.before.size()));
        const QByteArray before = r.before.toUtf8();
        if (from < lastEnd || to - from != before.size() ||
            utf8.sliced(from, to - from) != QByteArrayView(before))
            return QStringLiteral("開いている文書が検索のあとで変更されています。");
        // The edits point into the byte arrays in afters, which must live until replaceEach;
        // afters was reserved to the count, so pushing never moves them.
        afters.push_back(r.after.toUtf8());
        edits.push_back({from, to, {afters.back().constData(), size_t(afters.back().size())}});
        lastEnd = to;
    }
    textBox.replaceEach(edits);
    return std::nullopt;
}

ReplaceSummary replaceAcrossFiles(const QList<FileReplacements> &files, GrepDocuments &documents,
                                  ProgressService &progress)
{
    auto summary = std::make_shared<ReplaceSummary>();
    QList<FileReplacements> onDisk;
    for (const FileReplacements &file : files) {
        // A file with nothing checked is neither changed nor counted.
        if (file.replacements.isEmpty())
            continue;
        const std::optional<GrepDocuments::Document> open = documents.documentFor(file.file.path);
        if (!open) {
            // A file that was in a window when searched but is no longer held by one is skipped
            // rather than rewritten on disk.
            if (file.file.inWindow)
                summary->skipped << ReplaceSummary::Skipped{
                    file.file.path, QStringLiteral("検索のあとで文書が閉じられました。")};
            else
                onDisk << file;
            continue;
        }
        if (const std::optional<QString> refused =
                replaceInDocument(*open->textBox, open->format, file.replacements)) {
            summary->skipped << ReplaceSummary::Skipped{file.file.path, *refused};
            continue;
        }
        ++summary->filesChanged;
        summary->replaced += file.replacements.size();
    }
    if (onDisk.isEmpty())
        return *summary;
    ProgressScope scope(progress, kReplacingProgress);
    scope.inBackground(false, [summary, onDisk] {
        // Files are written several at once: most of the time of each goes
        // to waiting for the disk to take its bytes, and the disk takes
        // several files' bytes in one go.
        std::vector<RewriteResult> results(size_t(onDisk.size()));
        // Each thread takes the next unclaimed index from the counter, so every file is rewritten
        // once by one thread, which writes only that file's slot of results; with 3 files, five of
        // the eight threads find nothing left and end at once.
        std::atomic<qsizetype> next{0};
        const auto rewriteNext = [&] {
            for (qsizetype i = next++; i < onDisk.size(); i = next++)
                results[size_t(i)] =
                    rewriteFile(onDisk[i].file.path, onDisk[i].replacements, onDisk[i].file.stamp);
        };
        std::vector<std::thread> writers;
        for (int i = 0; i < kWriters; ++i)
            writers.emplace_back(rewriteNext);
        for (std::thread &writer : writers)
            writer.join();
        // Files rewritten on disk are counted after the window documents, and their skips are
        // listed after those of the windows.
        for (qsizetype i = 0; i < onDisk.size(); ++i) {
            const RewriteResult &result = results[size_t(i)];
            if (result.outcome != RewriteOutcome::Rewritten) {
                summary->skipped << ReplaceSummary::Skipped{onDisk[i].file.path, result.reason};
                continue;
            }
            ++summary->filesChanged;
            summary->replaced += onDisk[i].replacements.size();
        }
    });
    return *summary;
}

QString summaryText(const ReplaceSummary &summary)
{
    QString text = QStringLiteral("%1 ファイルの %2 箇所を置換しました。")
                       .arg(summary.filesChanged)
                       .arg(summary.replaced);
    if (summary.skipped.isEmpty())
        return text;
    text +=
        QStringLiteral("\n\n次の %1 ファイルは置換しませんでした。").arg(summary.skipped.size());
    // With 25 skipped files, 20 are named and the last line says 5 more.
    for (qsizetype i = 0; i < summary.skipped.size() && i < kListedSkips; ++i)
        text += QStringLiteral("\n%1: %2").arg(summary.skipped[i].path, summary.skipped[i].reason);
    if (summary.skipped.size() > kListedSkips)
        text += QStringLiteral("\nほか %1 ファイル").arg(summary.skipped.size() - kListedSkips);
    return text;
}
