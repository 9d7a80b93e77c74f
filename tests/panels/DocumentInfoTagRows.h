/*
 * Supplies the rows for Qt's data-driven tests of the document information builders: the meta
 * information tag, the refresh tag and the script pair. Each add function declares its columns and
 * then adds its rows, so it has to be called from a test's data function before the test fetches
 * the columns. Expected results are std::optional<TagPair>, and an empty optional marks a row
 * where no tag should be built.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/DocumentInfoTags.h"

#include <QTest>

// Registers the optional pair with Qt's meta-type system, which QTest::addColumn needs for every
// column type.
Q_DECLARE_METATYPE(std::optional<TagPair>)

inline std::optional<TagPair> metaTag(const QString &name, const QString &content)
{
    // Name and content are pasted in as given, e.g. ("refresh", "1") gives <meta
    // http-equiv="refresh" content="1"> as a single tag.
    return singleTag("<meta http-equiv=\"" + name + "\" content=\"" + content + "\">");
}

// The information builder's cases: Combo15's item, the information and the
// tag built (none without an item).
inline void addInformationRows()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("info");
    QTest::addColumn<std::optional<TagPair>>("expected");

    QTest::newRow("expires") << 0 << "Tue, 01 Dec 2026" << metaTag("expires", "Tue, 01 Dec 2026");
    QTest::newRow("keyword") << 1 << "html,エディタ" << metaTag("keyword", "html,エディタ");
    QTest::newRow("reply-to") << 2 << "a@b.jp" << metaTag("reply-to", "a@b.jp");
    QTest::newRow("index type, empty info") << 3 << QString() << metaTag("index type", {});
    // Item -1 means no item is chosen, so no tag is expected even though info text is present.
    QTest::newRow("information, nothing chosen") << -1 << "x" << std::optional<TagPair>();
    // The quote, angle brackets and %1 come back unchanged in the expected tag, so this row checks
    // that the info is neither escaped nor passed through QString::arg.
    QTest::newRow("information, typed text unchanged")
        << 1 << "a\"b<%1>" << metaTag("keyword", "a\"b<%1>");
}

// The refresh builder's cases: delay, file and the tag built.
inline void addRefreshRows()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::optional<TagPair>>("expected");

    QTest::newRow("refresh, delay alone") << 1 << QString() << metaTag("refresh", "1");
    // A zero delay is still written as content "0" and is not dropped.
    QTest::newRow("refresh, delay 0 written") << 0 << QString() << metaTag("refresh", "0");
    // With a file the content becomes delay;url=path, e.g. 99 and the path give
    // "99;url=/home/u/web/next page.html", with the spaces left as typed.
    QTest::newRow("refresh, with file") << 99 << "/home/u/web/next page.html"
                                        << metaTag("refresh", "99;url=/home/u/web/next page.html");
}

// The script builder's cases: Combo16's item, the selection and the pair
// built (none without an item).
inline void addScriptRows()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("sel");
    QTest::addColumn<std::optional<TagPair>>("expected");

    // In every row here the third value is the length of the text after the selection's place:
    // "\r\n-->\r\n</script>" is 2+3+2+9 = 16.
    QTest::newRow("javascript")
        << 0 << "alert(1);"
        << std::optional(
               TagPair{"<script language=\"javascript\">\r\n<!--\r\nalert(1);\r\n-->\r\n</script>",
                       "<script language=\"javascript\">\r\n<!--\r\n\r\n-->\r\n</script>", 16});
    QTest::newRow("vbscript")
        << 1 << "a\r\nb"
        << std::optional(
               TagPair{"<script language=\"vbscript\">\r\n<!--\r\na\r\nb\r\n-->\r\n</script>",
                       "<script language=\"vbscript\">\r\n<!--\r\n\r\n-->\r\n</script>", 16});
    // Item 2 has no script language in these rows, and no pair is expected.
    QTest::newRow("script, nothing chosen") << 2 << "x" << std::optional<TagPair>();
}
