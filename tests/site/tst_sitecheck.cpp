/*
 * Tests the site scanner on fixture folders and on a temporary folder, along with two helpers it
 * relies on. readLinkTarget sorts a written link into a form with its decoded path and fragment.
 * relativeLink gives the path from one site file to another. checkSite results are flattened by
 * rowText into single lines, so a whole run compares as one ordered list. The expected messages
 * are the program's own texts, so they must change when the program's texts change.
 */
#include "check/CheckMessages.h"
#include "site/LinkTarget.h"
#include "site/SiteCheck.h"

#include <QTemporaryDir>
#include <QTest>

namespace
{

// Both fixture folders are found under a path given to the build as a macro.
const QString kFaults = QStringLiteral(KELVARA_FIXTURES "/site-faults");
const QString kClean = QStringLiteral(KELVARA_FIXTURES "/site-clean");

// One row as "page line:column kind target -> fix | message".
QString rowText(const SiteFinding &row)
{
    // The place is printed as line:column, and the kind through kindText. " -> fix" is added only
    // when fixedTarget is non-empty. For an orphan row the place is 0:0 and the target is empty,
    // which leaves two spaces before " | ".
    QString text = row.page + u' ' + QString::number(row.place.line) + u':' +
                   QString::number(row.place.column) + u' ' + kindText(row.kind) + u' ' +
                   row.target;
    if (!row.fixedTarget.isEmpty())
        text += QStringLiteral(" -> ") + row.fixedTarget;
    return text + QStringLiteral(" | ") + row.message;
}

} // namespace

class TestSiteCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plantedFaults();
    void cleanSite();
    void fullPathsInsideTheSite();
    void targets_data();
    void targets();
    void relativeLinks_data();
    void relativeLinks();
};

// Every kind of fault, in UTF-8, CP932 and EUC-JP pages and a style sheet:
// the rows in their order, each place counted in characters.
void TestSiteCheck::plantedFaults()
{
    // The order matters. Findings come page by page in the order checkSite returns them, and the
    // unlinked-page and unused-file rows come last with place 0:0. Columns in the CP932 and EUC-JP
    // pages are counted in decoded characters, not bytes.
    QStringList rows;
    for (const SiteFinding &row : checkSite(kFaults))
        rows << rowText(row);
    const QStringList expected = {
        u"euc.html 2:23 警告 sjis.html#section2 | 「section2」という id や name の要素がページにありません"_qs,
        u"index.html 5:30 エラー Missing.css | スタイルシートが見つかりません"_qs,
        u"index.html 9:10 警告 about.html#nowhere | 「nowhere」という id や name の要素がページにありません"_qs,
        u"index.html 10:11 エラー images/Logo.GIF -> images/logo.gif | サーバーでは見つかりません（大文字と小文字が違います）"_qs,
        u"index.html 11:11 エラー C:\\Users\\taro\\site\\images\\photo.jpg -> images/photo.jpg | このパソコンの中のフルパスです。サーバーでは見つかりません（相対パスでは images/photo.jpg）"_qs,
        u"index.html 12:10 エラー news/2024.html | リンク先が見つかりません"_qs,
        u"index.html 13:10 情報 https://example.com/ | 外部リンク（まだ確かめていません）"_qs,
        u"index.html 14:10 警告 #gone | 「gone」という id や name の要素がページにありません"_qs,
        u"index.html 15:10 警告 my page.html | 空白を含む名前です。サーバーによっては使えません（空白は %20 と書きます）"_qs,
        u"index.html 17:15 エラー cgi/send.cgi | フォームの送信先が見つかりません"_qs,
        u"index.html 21:28 エラー images/missing.png | url() のファイルが見つかりません"_qs,
        u"sjis.html 2:23 エラー Index.html -> index.html | サーバーでは見つかりません（大文字と小文字が違います）"_qs,
        u"sjis.html 4:11 警告 画像/写真.gif | 半角英数字以外の文字を含む名前です。サーバーによっては使えません（% で符号化して書きます）"_qs,
        u"sjis.html 4:32 エラー file:///home/taro/site/about.html -> about.html | このパソコンの中のフルパスです。サーバーでは見つかりません（相対パスでは about.html）"_qs,
        u"sub/index.html 1:54 エラー ../IMAGES/logo.gif -> ../images/logo.gif | サーバーでは見つかりません（大文字と小文字が違います）"_qs,
        u"style.css 2:25 エラー images/Back.png -> images/back.png | サーバーでは見つかりません（大文字と小文字が違います）"_qs,
        u"style.css 4:10 エラー print.css | スタイルシートが見つかりません"_qs,
        u"orphan.html 0:0 情報  | どのページからもリンクされていません"_qs,
        u"images/unused.png 0:0 情報  | どのページからも使われていません"_qs,
    };
    QCOMPARE(rows, expected);
}

// Pages in three encodings, folders linked as "news/", anchors, url() and
// @import, a name written with %20: nothing but the external link to list.
void TestSiteCheck::cleanSite()
{
    // Only Information rows about external links are dropped, so any other finding in the clean
    // fixture fails the comparison.
    QStringList rows;
    for (const SiteFinding &row : checkSite(kClean))
        if (row.kind != FindingKind::Information || row.topic != SiteFinding::Topic::External)
            rows << rowText(row);
    QCOMPARE(rows, QStringList());
}

// "/home/me/site/img/a.gif" in a page of /home/me/site is a path on this
// computer; the fix is the path from the page.
void TestSiteCheck::fullPathsInsideTheSite()
{
    // Builds img/a.gif and pages/p.html in a fresh folder, with p.html pointing to the picture by
    // its absolute path.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(u"img"_qs));
    QVERIFY(QDir(dir.path()).mkpath(u"pages"_qs));
    QFile picture(dir.filePath(u"img/a.gif"_qs));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    QFile page(dir.filePath(u"pages/p.html"_qs));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<img src=\"" + dir.filePath(u"img/a.gif"_qs).toUtf8() + "\">");
    page.close();
    const std::vector<SiteFinding> rows = checkSite(dir.path());
    // Two rows are expected in this order: the full-path finding, then the orphan row for p.html.
    QCOMPARE(rows.size(), std::size_t(2)); // and p.html is linked from nowhere
    QCOMPARE(rows[0].topic, SiteFinding::Topic::FullPath);
    // The fix is worked out from the page's folder: pages/ up one level to img/ gives
    // ../img/a.gif.
    QCOMPARE(rows[0].fixedTarget, u"../img/a.gif"_qs);
    // The offset 10 is the length of the characters before the path in the written tag.
    QCOMPARE(rows[0].offset, 10);
    QCOMPARE(rows[1].topic, SiteFinding::Topic::Orphan);
}

// Each row gives a written link and what readLinkTarget must make of it: its form, its path
// without query or fragment, its fragment, and whether the name is unsafe (a blank or a non-ASCII
// character).
void TestSiteCheck::targets_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("unsafeName");
    using F = LinkTarget::Form;
    QTest::newRow("relative") << u"img/a.gif"_qs << int(F::Local) << u"img/a.gif"_qs << QString()
                              << false;
    // Percent escapes are decoded in both the path and the fragment. An escaped blank does not
    // make the name unsafe, but a blank written as-is (the "blank" row) does.
    QTest::newRow("escaped") << u"a%20b.html#x%E3%81%82"_qs << int(F::Local) << u"a b.html"_qs
                             << u"xあ"_qs << false;
    QTest::newRow("query") << u"cgi/a.cgi?x=1#y"_qs << int(F::Local) << u"cgi/a.cgi"_qs << u"y"_qs
                           << false;
    QTest::newRow("blank") << u"a b.html"_qs << int(F::Local) << u"a b.html"_qs << QString()
                           << true;
    QTest::newRow("kanji") << u"写真.gif"_qs << int(F::Local) << u"写真.gif"_qs << QString()
                           << true;
    // A leading slash stays Local and keeps the slash.
    QTest::newRow("root") << u"/top.html"_qs << int(F::Local) << u"/top.html"_qs << QString()
                          << false;
    QTest::newRow("fragment") << u"#name"_qs << int(F::SamePage) << QString() << u"name"_qs
                              << false;
    // The scheme is matched without regard to case, and a link starting with // counts as External
    // too. External and None forms carry no path.
    QTest::newRow("http") << u"HTTP://example.com/"_qs << int(F::External) << QString() << QString()
                          << false;
    QTest::newRow("no scheme") << u"//example.com/a"_qs << int(F::External) << QString()
                               << QString() << false;
    // Full paths are normalised to forward slashes: drive paths keep their drive letter, a UNC
    // path becomes //server/share, and file: URLs become decoded local paths (a file URL with a
    // drive letter loses the slash before it).
    QTest::newRow("drive") << u"C:\\My Site\\a.gif"_qs << int(F::FullPath) << u"C:/My Site/a.gif"_qs
                           << QString() << false;
    QTest::newRow("drive slash") << u"d:/site/a.gif"_qs << int(F::FullPath) << u"d:/site/a.gif"_qs
                                 << QString() << false;
    QTest::newRow("network") << u"\\\\server\\share\\a.gif"_qs << int(F::FullPath)
                             << u"//server/share/a.gif"_qs << QString() << false;
    QTest::newRow("file") << u"file:///home/me/a%20b.gif"_qs << int(F::FullPath)
                          << u"/home/me/a b.gif"_qs << QString() << false;
    QTest::newRow("file drive") << u"file:///C:/site/a.gif"_qs << int(F::FullPath)
                                << u"C:/site/a.gif"_qs << QString() << false;
    QTest::newRow("mail") << u"mailto:a@example.com"_qs << int(F::None) << QString() << QString()
                          << false;
    QTest::newRow("script") << u"javascript:void(0)"_qs << int(F::None) << QString() << QString()
                            << false;
    // A target of only blanks is None, like mailto: and javascript: links.
    QTest::newRow("empty") << u"  "_qs << int(F::None) << QString() << QString() << false;
}

void TestSiteCheck::targets()
{
    QFETCH(QString, written);
    QFETCH(int, form);
    QFETCH(QString, path);
    QFETCH(QString, fragment);
    QFETCH(bool, unsafeName);
    const LinkTarget target = readLinkTarget(written);
    QCOMPARE(int(target.form), form);
    QCOMPARE(target.path, path);
    QCOMPARE(target.fragment, fragment);
    QCOMPARE(target.hasBlank || target.hasNonAscii, unsafeName);
}

// Paths are relative to the site root, and the link goes up one ".." for each folder of from that
// to does not share. "shared": s/t/a.html and s/u/x.gif share s, so one step up gives ../u/x.gif.
// A folder as the target still gets a path (../img), never an empty string.
void TestSiteCheck::relativeLinks_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("link");
    QTest::newRow("same folder") << u"a.html"_qs << u"b.html"_qs << u"b.html"_qs;
    QTest::newRow("down") << u"a.html"_qs << u"img/x.gif"_qs << u"img/x.gif"_qs;
    QTest::newRow("up") << u"sub/a.html"_qs << u"img/x.gif"_qs << u"../img/x.gif"_qs;
    QTest::newRow("shared") << u"s/t/a.html"_qs << u"s/u/x.gif"_qs << u"../u/x.gif"_qs;
    QTest::newRow("same name folder") << u"img/a.html"_qs << u"img"_qs << u"../img"_qs;
}

void TestSiteCheck::relativeLinks()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, link);
    QCOMPARE(relativeLink(from, to), link);
}

QTEST_GUILESS_MAIN(TestSiteCheck)
#include "tst_sitecheck.moc"
