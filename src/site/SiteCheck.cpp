/*
 * Checks a site's local references in two phases. First every page and style sheet is read on
 * several threads into a FileLinks, with each reference placed by line, column and UTF-16
 * position. Then a single-threaded Checker walks those results in path order, resolving each
 * target against the site's files and turning problems into SiteFinding rows. Through use(), the
 * Checker also records which files are reached, so the rows about unlinked pages and unused
 * pictures can only be made after every file has been checked. Rows reach the caller in batches
 * through SiteCheckCalls, and a set cancel flag ends the check early, dropping the rows not yet
 * sent.
 */
#include "site/SiteCheck.h"

#include "document/DocumentCodec.h"
#include "document/DocumentFile.h"
#include "site/LinkTarget.h"
#include "site/PageReferences.h"
#include "site/SiteFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <new>
#include <thread>

namespace
{

// Shown, with a respelled target as the fix, when a target matches a site file only if letter case
// is ignored.
const QString kLetterCase =
    QStringLiteral("サーバーでは見つかりません（大文字と小文字が違います）");

// Picks the missing-target message from the reference's kind; a value outside the listed kinds
// gets an empty message.
QString missingMessage(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::Link:
        return QStringLiteral("リンク先が見つかりません");
    case ReferenceKind::Picture:
        return QStringLiteral("画像が見つかりません");
    case ReferenceKind::Frame:
        return QStringLiteral("フレームのページが見つかりません");
    case ReferenceKind::Script:
        return QStringLiteral("スクリプトが見つかりません");
    case ReferenceKind::StyleSheet:
        return QStringLiteral("スタイルシートが見つかりません");
    case ReferenceKind::StyleUrl:
        return QStringLiteral("url() のファイルが見つかりません");
    case ReferenceKind::FormAction:
        return QStringLiteral("フォームの送信先が見つかりません");
    case ReferenceKind::Media:
        return QStringLiteral("ファイルが見つかりません");
    }
    return {};
}

// A reference with the line and column where its value starts, both counted from 1, and the same
// start counted in UTF-16 code units.
struct PlacedReference {
    PageReference reference;
    TextPlace place;
    qsizetype position = 0; // UTF-16
};

// What the check needs of one page or style sheet once it has been read.
struct FileLinks {
    std::vector<PlacedReference> references;
    QSet<QString> anchors;
    // Empty when the file was read; otherwise it holds the reason, and the references are left
    // empty.
    QString failure; // why it could not be read
    // Filled by readWholeFile and copied into each row made for one of this file's references.
    FileStamp stamp;
};

// The places of the references, whose offsets rise through the text: lines
// end at CR, LF or CR LF, and a column counts characters; and where each
// starts in UTF-16.
void placeReferences(QByteArrayView text, FileLinks &file)
{
    // The walk resumes where the previous reference stopped, so a text with rising offsets is read
    // only once; at, units and place always describe the byte at `at`.
    qsizetype at = 0;
    qsizetype units = 0;
    TextPlace place{1, 1};
    for (PlacedReference &placed : file.references) {
        // An offset past the end is clipped to the end of the text; an offset below the previous
        // one restarts the count from the beginning.
        const qsizetype to = std::min(placed.reference.offset, text.size());
        if (to < at) {
            at = 0;
            units = 0;
            place = {1, 1};
        }
        for (; at < to; ++at) {
            const auto c = static_cast<unsigned char>(text[at]);
            if (c == '\n') {
                if (at == 0 || text[at - 1] != '\r') {
                    ++place.line;
                    place.column = 1;
                }
            } else if (c == '\r') {
                ++place.line;
                place.column = 1;
            } else if ((c & 0xC0) != 0x80) {
                ++place.column;
            }
            // A character of four bytes takes two code units.
            if ((c & 0xC0) != 0x80)
                units += c >= 0xF0 ? 2 : 1;
        }
        placed.place = place;
        placed.position = units;
    }
}

// A read failure or running out of memory is stored as the file's failure instead of being thrown,
// so one bad file does not stop the worker reading the others.
FileLinks readFile(const QString &root, const QString &path)
{
    FileLinks file;
    QString reason;
    try {
        const std::optional<QByteArray> bytes =
            readWholeFile(root + u'/' + path, reason, &file.stamp);
        if (!bytes) {
            file.failure = reason;
            return file;
        }
        // The readers give byte offsets into this decoded text, which is why placeReferences walks
        // the same text.
        const DecodedDocument document = decodeDocument(*bytes);
        std::vector<PageReference> references;
        // Only pages give anchors; a style sheet's text is read for url() and @import alone, with
        // offsets counted from 0.
        if (SiteFiles::isPage(path)) {
            PageLinks links = readPageLinks(document.text);
            references = std::move(links.references);
            file.anchors = std::move(links.anchors);
        } else {
            readStyleSheetLinks(document.text, 0, references);
        }
        file.references.reserve(references.size());
        for (PageReference &reference : references)
            file.references.push_back({std::move(reference), {}});
        placeReferences(document.text, file);
    } catch (const std::bad_alloc &) {
        // A file with a failure yields only the unreadable row, so any references already
        // collected are dropped.
        file.references.clear();
        file.failure = QStringLiteral("メモリが足りません");
    }
    return file;
}

// The whole path is compared, ignoring case, so only a front page at the top of the site is spared
// the unlinked-page row; "sub/index.html" is not.
bool isSiteIndex(const QString &page)
{
    static const QStringList names = {QStringLiteral("index.html"), QStringLiteral("index.htm"),
                                      QStringLiteral("index.shtml"), QStringLiteral("default.htm"),
                                      QStringLiteral("default.html")};
    return names.contains(page, Qt::CaseInsensitive);
}

// A row about a whole file, with no place in it.
SiteFinding wholeFileRow(SiteFinding::Topic topic, FindingKind kind, const QString &path,
                         const QString &message)
{
    SiteFinding row;
    row.topic = topic;
    row.kind = kind;
    row.page = path;
    row.message = message;
    return row;
}

// "a/b/c.html" gives "a/b"; a path with no slash gives an empty folder.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Runs after all reading has finished and holds pointers into the FileLinks vector, which must
// outlive it and must not be resized. used_ fills as references are checked, so unusedFiles is
// meaningful only after checkFile has run for every path.
class Checker
{
public:
    Checker(const SiteFiles &files, const QStringList &paths, const std::vector<FileLinks> &links)
        : files_(files)
    {
        // paths and links are parallel: the results for the i-th path are links[i].
        for (qsizetype i = 0; i < paths.size(); ++i)
            byPath_.insert(paths[i], &links[std::size_t(i)]);
    }

    std::vector<SiteFinding> checkFile(const QString &path)
    {
        std::vector<SiteFinding> rows;
        // path must be one of the paths given to the constructor; any other path gives a null
        // pointer here.
        const FileLinks &file = *byPath_.value(path);
        if (!file.failure.isEmpty()) {
            rows.push_back(wholeFileRow(SiteFinding::Topic::Unreadable, FindingKind::Error, path,
                                        QStringLiteral("読み込めません: ") + file.failure));
            return rows;
        }
        for (const PlacedReference &placed : file.references)
            checkReference(path, file, placed, rows);
        return rows;
    }

    // Pages no other page links to, the site's front page aside, and
    // pictures nothing uses.
    std::vector<SiteFinding> unusedFiles() const
    {
        std::vector<SiteFinding> rows;
        // A page counts as used when some other file reaches it, either directly or through a
        // folder's index name.
        for (const QString &page : files_.pages())
            if (!used_.contains(page) && !isSiteIndex(page))
                rows.push_back(
                    wholeFileRow(SiteFinding::Topic::Orphan, FindingKind::Information, page,
                                 QStringLiteral("どのページからもリンクされていません")));
        for (const QString &picture : files_.pictures())
            if (!used_.contains(picture))
                rows.push_back(wholeFileRow(SiteFinding::Topic::UnusedPicture,
                                            FindingKind::Information, picture,
                                            QStringLiteral("どのページからも使われていません")));
        return rows;
    }

private:
    enum class Found { Exactly, OtherCase, Missing };

    // Turns one reference into zero or more rows: a Local target can give a name warning followed
    // by a missing, letter-case or full-path row, and a target outside the site is reported only
    // when it does not exist on disk.
    void checkReference(const QString &page, const FileLinks &file, const PlacedReference &placed,
                        std::vector<SiteFinding> &rows)
    {
        const PageReference &reference = placed.reference;
        const LinkTarget target = readLinkTarget(reference.target);
        // Every row for this reference carries its target, byte offset, length, UTF-16 position
        // and the file's stamp; the fix stays empty unless a corrected target is known.
        auto row = [&](SiteFinding::Topic topic, FindingKind kind, const QString &message,
                       const QString &fix = {}) {
            rows.push_back({topic, kind, page, placed.place, message, reference.target, fix,
                            reference.offset, reference.length, placed.position, file.stamp});
        };
        switch (target.form) {
        case LinkTarget::Form::None:
            return;
        case LinkTarget::Form::External:
            row(SiteFinding::Topic::External, FindingKind::Information,
                QStringLiteral("外部リンク（まだ確かめていません）"));
            return;
        case LinkTarget::Form::SamePage:
            // A "#name" in a style sheet is not checked, since only pages have anchors.
            if (target.hasFragment && SiteFiles::isPage(page))
                checkAnchor(file, target.fragment, row);
            return;
        case LinkTarget::Form::FullPath:
            fullPath(page, target.path, row);
            return;
        case LinkTarget::Form::Local:
            break;
        }

        if (target.hasBlank)
            row(SiteFinding::Topic::ServerName, FindingKind::Warning,
                QStringLiteral("空白を含む名前です。サーバーによっては使えません"
                               "（空白は %20 と書きます）"));
        else if (target.hasNonAscii)
            row(SiteFinding::Topic::ServerName, FindingKind::Warning,
                QStringLiteral("半角英数字以外の文字を含む名前です。サーバーによっては"
                               "使えません（% で符号化して書きます）"));

        const bool fromRoot = target.path.startsWith(u'/');
        // A path from the root counts as a path on this computer when it begins with the site's
        // own folder, or when it names no site file in any letter case yet exists on disk as
        // written; otherwise it is read relative to the top of the site.
        if (fromRoot &&
            (target.path.startsWith(files_.root() + u'/') ||
             (!files_.contains(target.path.mid(1)) &&
              files_.otherCase(target.path.mid(1)).isEmpty() && QFileInfo::exists(target.path)))) {
            fullPath(page, target.path, row);
            return;
        }
        // From "a/p.html", "../img/x.gif" becomes "img/x.gif", and "../../x" becomes "../x", which
        // lies outside the site.
        QString resolved =
            QDir::cleanPath(fromRoot ? target.path.mid(1) : folderOf(page) + u'/' + target.path);
        // For a page at the top, the folder is empty, so "x.gif" becomes "/x.gif"; the slash is
        // stripped here.
        while (resolved.startsWith(u'/'))
            resolved.remove(0, 1);
        if (resolved == u"." || resolved.isEmpty())
            return; // the site's folder
        // A target above the site's folder cannot be in the site's list, so it is looked up on
        // disk instead; when it exists, no row is made and nothing is marked used.
        if (resolved == u".." || resolved.startsWith(u"../")) {
            if (!QFileInfo::exists(files_.root() + u'/' + resolved))
                row(SiteFinding::Topic::Missing, FindingKind::Error,
                    missingMessage(reference.kind));
            return;
        }
        if (files_.contains(resolved)) {
            use(page, resolved);
            // The fragment is looked up among the linked page's own anchors, when that page has
            // read results.
            if (target.hasFragment && SiteFiles::isPage(resolved))
                if (const FileLinks *linked = byPath_.value(resolved))
                    checkAnchor(*linked, target.fragment, row);
            return;
        }
        // The target exists only with other letter case: it still counts as used, and the row
        // offers the target respelled the way the site spells it.
        const QString spelled = files_.otherCase(resolved);
        if (spelled.isEmpty()) {
            row(SiteFinding::Topic::Missing, FindingKind::Error, missingMessage(reference.kind));
            return;
        }
        use(page, spelled);
        row(SiteFinding::Topic::LetterCase, FindingKind::Error, kLetterCase,
            caseFixed(page, reference.target, target.pathEnd));
    }

    template <typename Row>
    void checkAnchor(const FileLinks &file, const QString &name, Row &row) const
    {
        // An empty name and "top" in any letter case are accepted without an anchor, and a page
        // that could not be read is not judged.
        if (name.isEmpty() || name.compare(u"top", Qt::CaseInsensitive) == 0 ||
            !file.failure.isEmpty() || file.anchors.contains(name))
            return;
        row(SiteFinding::Topic::MissingAnchor, FindingKind::Warning,
            QStringLiteral("「%1」という id や name の要素がページにありません").arg(name),
            QString());
    }

    // A path on this computer: the fix is the relative path to the same
    // file in the site, found from the end of the path when the site's
    // folder is not in it ("C:/home/site/img/a.gif" -> "img/a.gif").
    template <typename Row> void fullPath(const QString &page, const QString &path, Row &row)
    {
        // Longer suffixes come first, so the first one found in the site wins: for
        // "C:/home/site/img/a.gif" the candidates run "home/site/img/a.gif", "site/img/a.gif",
        // "img/a.gif", then "a.gif".
        QStringList candidates;
        const QString inside = files_.root() + u'/';
        if (path.startsWith(inside)) {
            candidates << path.mid(inside.size());
        } else {
            const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
            for (qsizetype from = 1; from < parts.size(); ++from)
                candidates << parts.mid(from).join(u'/');
        }
        for (const QString &candidate : candidates) {
            const QString spelled =
                files_.contains(candidate) ? candidate : files_.otherCase(candidate);
            if (spelled.isEmpty())
                continue;
            use(page, spelled);
            // The same text goes into both the message and the fix.
            const QString link = encodedLinkPath(relativeLink(page, spelled));
            row(SiteFinding::Topic::FullPath, FindingKind::Error,
                QStringLiteral("このパソコンの中のフルパスです。サーバーでは見つかりません"
                               "（相対パスでは %1）")
                    .arg(link),
                link);
            return;
        }
        row(SiteFinding::Topic::FullPath, FindingKind::Error,
            QStringLiteral("このパソコンの中のフルパスです。サーバーでは見つかりません"));
    }

    // The target with each name of its path spelled as the site spells it;
    // what follows the path (a query, a fragment) is kept.
    QString caseFixed(const QString &page, const QString &written, qsizetype pathEnd) const
    {
        // Only the path part, before pathEnd, is split. Each part is decoded before lookup and
        // walked like a path, from the page's folder, or from the top when the target starts with
        // a slash.
        QStringList parts = written.left(pathEnd).split(u'/');
        QStringList folder;
        if (!written.trimmed().startsWith(u'/'))
            folder = folderOf(page).split(u'/', Qt::SkipEmptyParts);
        for (QString &part : parts) {
            const QString name = decodedLinkText(part.trimmed());
            if (name.isEmpty() || name == u".")
                continue;
            if (name == u"..") {
                // ".." moves up one folder; past the top it stays at the top.
                if (!folder.isEmpty())
                    folder.removeLast();
                continue;
            }
            const QString path = (folder + QStringList{name}).join(u'/');
            const QString spelled = files_.contains(path) ? path : files_.otherCase(path);
            // From the first name not found in any case onward, the remaining parts are kept as
            // written.
            if (spelled.isEmpty())
                break;
            const QString spelledName = spelled.section(u'/', -1);
            if (spelledName != name)
                part = part.contains(u'%') ? encodedLinkPath(spelledName) : spelledName;
            // Later names are looked up under the site's spelling of the folders found so far.
            folder = spelled.split(u'/');
        }
        return parts.join(u'/') + written.mid(pathEnd);
    }

    // A page or picture in use; a folder stands for its front page.
    void use(const QString &from, const QString &path)
    {
        // A page linking to itself does not make it used.
        if (path == from)
            return;
        used_.insert(path);
        // Three index names are added for every path, so a link to a folder marks its front page
        // as used; for a file path these extra names match nothing.
        for (const char *index : {"index.html", "index.htm", "index.shtml"})
            used_.insert(path + u'/' + QLatin1StringView(index));
    }

    const SiteFiles &files_;
    // Every read file by path, pointing into the vector given to the constructor.
    QHash<QString, const FileLinks *> byPath_;
    // Site paths reached by some reference, plus the index names use() adds.
    QSet<QString> used_;
};

} // namespace

// All files are read before any is checked, since a reference in one file may need another file's
// anchors.
void checkSite(const QString &root, const SiteCheckCalls &calls)
{
    const SiteFiles files(root);
    const QStringList paths = files.pages() + files.styleSheets();
    // One slot per path, written only by the worker that took that index, so no lock is needed.
    std::vector<FileLinks> links(std::size_t(paths.size()));
    const auto cancelled = [&calls] {
        return calls.cancel && calls.cancel->load(std::memory_order_relaxed);
    };

    std::atomic<qsizetype> next{0};
    std::atomic<int> done{0};
    // Each worker takes the next unread index from the shared counter until the paths run out or
    // the check is cancelled. progress is called from whichever thread read the file, so it may
    // run on several threads at once.
    auto work = [&] {
        for (qsizetype i = next++; i < paths.size() && !cancelled(); i = next++) {
            links[std::size_t(i)] = readFile(files.root(), paths[i]);
            const int count = ++done;
            if (calls.progress)
                calls.progress(count, int(paths.size()));
        }
    };
    {
        std::vector<std::jthread> workers;
        // The calling thread reads files too, so one thread fewer than the ideal count is started,
        // and none at all when that count is one.
        const int threads = std::max(1, QThread::idealThreadCount()) - 1;
        for (int i = 0; i < threads; ++i)
            workers.emplace_back(work);
        // Leaving this block joins every jthread, so all reading has finished before links is
        // used.
        work();
    }
    // A check cancelled while reading sends no rows at all.
    if (cancelled())
        return;

    Checker checker(files, paths, links);
    std::vector<SiteFinding> batch;
    // Rows of a page that nothing links to come after every page has been
    // read, since any page may link to any other.
    for (const QString &path : paths) {
        // When the check is cancelled here, the rows still held in batch are not sent.
        if (cancelled())
            return;
        std::vector<SiteFinding> rows = checker.checkFile(path);
        batch.insert(batch.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
        // Rows go out in batches of at least 500; the last batch, with the unused-file rows, is
        // sent even when it is empty.
        if (batch.size() >= 500 && calls.findings)
            calls.findings(std::exchange(batch, {}));
    }
    std::vector<SiteFinding> unused = checker.unusedFiles();
    batch.insert(batch.end(), std::make_move_iterator(unused.begin()),
                 std::make_move_iterator(unused.end()));
    if (calls.findings)
        calls.findings(std::move(batch));
}

// Collects every batch into one list; with no cancel flag and no progress call, the check always
// runs to the end.
std::vector<SiteFinding> checkSite(const QString &root)
{
    std::vector<SiteFinding> all;
    SiteCheckCalls calls;
    calls.findings = [&all](std::vector<SiteFinding> rows) {
        all.insert(all.end(), std::make_move_iterator(rows.begin()),
                   std::make_move_iterator(rows.end()));
    };
    checkSite(root, calls);
    return all;
}
