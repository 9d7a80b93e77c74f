/*
 * Checks checkPage on UTF-8 page bytes by reading the Finding list it returns: each finding's
 * place (line and column), kind, Japanese message and tidy code. Several cases compare a finding's
 * place with expectedPlace, which recounts the line and column of the first "<blonk>" directly in
 * the QString the bytes came from. Other cases build TidyReport values by hand and pass them to
 * checkMessage, isOwnExtension and findingKind, with no page involved. Valid pages are read from
 * the fixtures folder, and listed turns findings into text so that a failing QVERIFY2 prints every
 * one of them.
 */
#include "check/CheckMessages.h"
#include "check/OwnExtensions.h"
#include "check/PageCheck.h"

#include <tidy/tidy.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The page check's engine: where tidy's findings are placed in the
// editor's lines and columns, the message table and the own extensions.
class TestPageCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findingsArePlacedAsTheEditorCounts_data();
    void findingsArePlacedAsTheEditorCounts();
    void manyPlacesOnOneLongLine();
    void japaneseTextsUseOnlyTheArgumentsTidyGives();
    void ownExtensionsAreThePanelsWords_data();
    void ownExtensionsAreThePanelsWords();
    void emptyPageIsChecked();
    void validPagesHaveNoErrorOrWarning_data();
    void validPagesHaveNoErrorOrWarning();
    void mistakesAreFoundAtTheirPlace_data();
    void mistakesAreFoundAtTheirPlace();
    void messagesTellNoRepairAndAreJapanese();
    void pointerJoinsItsFinding();
};

// QCOMPARE calls this overload to print two differing TextPlace values as "line:column". The
// string comes from qstrdup because QTest takes ownership of it and frees it with delete[].
char *toString(const TextPlace &place)
{
    return qstrdup(qPrintable(QStringLiteral("%1:%2").arg(place.line).arg(place.column)));
}

namespace
{

// The editor's place of the text's first "<blonk>": CR, LF and CR LF each end
// a line; columns count characters.
TextPlace expectedPlace(const QString &text)
{
    const qsizetype at = text.indexOf(QStringLiteral("<blonk>"));
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if ((text[i] == u'\r' && !crlf) || text[i] == u'\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    // The column counts code points rather than UTF-16 units, plus one. For a line "あ𠮷<blonk>",
    // the QString holds three units before the tag but two code points, so the column is 3.
    return {line, int(text.mid(lineStart, at - lineStart).toUcs4().size()) + 1};
}

// Returns the place of the first UNKNOWN_ELEMENT finding. Without one it returns a
// value-initialized TextPlace, which cannot match the place of a real tag.
TextPlace placeOfUnknownElement(const std::vector<Finding> &findings)
{
    for (const Finding &finding : findings)
        if (finding.code == "UNKNOWN_ELEMENT")
            return finding.place;
    return {};
}

} // namespace

void TestPageCheck::findingsArePlacedAsTheEditorCounts_data()
{
    QTest::addColumn<QString>("between");
    // Put between two lines of a page, ahead of "<blonk>".
    const QStringList pieces = {
        QStringLiteral("x"),
        QStringLiteral("\t\tx\t"),
        QStringLiteral("日本語"),
        QStringLiteral("𠮷𠮷a"),
        QStringLiteral("\r\n"),
        QStringLiteral("\n"),
        QStringLiteral("\r"),
        QStringLiteral("\r\r"),
        QStringLiteral("\r\r\r"),
        QStringLiteral("\r\r\n"),
        QStringLiteral("\n\r"),
        QStringLiteral("a\rb\rc"),
        QStringLiteral("\r\r\t"),
        QStringLiteral("\r\r\r\r\n\r\r"),
        // Control characters tidy drops without counting a column.
        QStringLiteral("\x01\x0c\x1b"),
        QString(QChar(0)) + QStringLiteral("x"),
    };
    // Control characters in the piece would make unreadable row names. CR, LF and TAB are spelled
    // out, and any other character below a space becomes '^'; for example "\r\n" is named "CR LF "
    // and the NUL piece "^x".
    for (const QString &piece : pieces) {
        QString name = piece;
        name.replace(u'\r', QStringLiteral("CR ")).replace(u'\n', QStringLiteral("LF "));
        name.replace(u'\t', QStringLiteral("TAB "));
        for (QChar &c : name)
            if (c < u' ')
                c = u'^';
        QTest::newRow(qPrintable(name)) << piece;
    }
}

void TestPageCheck::findingsArePlacedAsTheEditorCounts()
{
    QFETCH(QString, between);
    // Each piece is tried under both CR LF and bare CR page line ends, because a CR or LF inside
    // the piece can join with the page's own line end to make a different count.
    for (const QString &lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        // The piece sits on the third line between "あ" and "い", so there are multibyte characters
        // on both sides of it and "<blonk>" follows on the same line.
        const QString text = QStringLiteral("<!DOCTYPE html>") + lineEnd +
                             QStringLiteral("<html><head><title>t</title></head><body>") + lineEnd +
                             QStringLiteral("<p>あ") + between + QStringLiteral("い<blonk></p>") +
                             lineEnd + QStringLiteral("</body></html>") + lineEnd;
        // checkPage sees only UTF-8 bytes, while expectedPlace counts the QString. The place tidy
        // reports must therefore be carried back to the editor's line and column counting.
        QCOMPARE(placeOfUnknownElement(checkPage(text.toUtf8())), expectedPlace(text));
    }
}

void TestPageCheck::manyPlacesOnOneLongLine()
{
    // A minified page: every finding on one line of some megabytes.
    QString text = QStringLiteral("<!DOCTYPE html><html><head><title>t</title></head><body>");
    const QString cell = QStringLiteral("<p>日本語のテキスト<blonk>x</blonk></p>");
    // Each cell is 31 characters, or 47 bytes in UTF-8, so the single line reaches about 940000
    // bytes and holds 20000 unknown elements.
    text += cell.repeated(20000) + QStringLiteral("</body></html>");
    const std::vector<Finding> findings = checkPage(text.toUtf8());
    QCOMPARE(placeOfUnknownElement(findings), expectedPlace(text));
    // The last finding must sit at the last "<blonk>", which checks columns far into the line as
    // well as near its start.
    const TextPlace last = std::prev(findings.end())->place;
    QCOMPARE(last.line, 1);
    // lastIndexOf counts UTF-16 units. Every character in the page is in the BMP, so units equal
    // code points here and the index plus one is the editor's column.
    QCOMPARE(last.column, int(text.lastIndexOf(QStringLiteral("<blonk>"))) + 1);
}

void TestPageCheck::japaneseTextsUseOnlyTheArgumentsTidyGives()
{
    // Matches printf-style conversions such as %s, %-12s, %u, %d, %c and %X in tidy's localized
    // format. Counting them gives the number of arguments tidy itself would pass for that code.
    const QRegularExpression directive(QStringLiteral("%[-0-9]*[sudcX]"));
    const QList<unsigned> codes = japaneseMessageCodes();
    // A lower bound, so that an empty or shrunken table fails instead of passing with nothing
    // checked.
    QVERIFY(codes.size() > 60);
    for (const unsigned code : codes) {
        const QString format = QString::fromUtf8(tidyLocalizedString(code));
        const qsizetype given = format.count(directive);
        TidyReport report;
        report.code = code;
        // Each argument is a distinct marker, "〔1〕", "〔2〕" and so on, supplied in the same number
        // as the directives tidy's format holds.
        for (qsizetype i = 0; i < given; ++i)
            report.arguments << QStringLiteral("〔%1〕").arg(i + 1);
        // A placeholder beyond the arguments stays as it is and shows here.
        const QString message = checkMessage(report);
        // Any "%" still followed by a digit means the Japanese text used a numbered placeholder
        // with no argument to fill it. The failure prints tidy's format and the produced text side
        // by side.
        QVERIFY2(!message.contains(QRegularExpression(QStringLiteral("%[0-9]"))),
                 qPrintable(format + QStringLiteral(" → ") + message));
    }
}

void TestPageCheck::ownExtensionsAreThePanelsWords_data()
{
    // Each row pairs a tidy code and its arguments with the answer isOwnExtension must give. The
    // same code can go either way depending on the element or attribute named.
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("own");
    QTest::newRow("marquee") << unsigned(PROPRIETARY_ELEMENT) << QStringList{"<marquee>"} << true;
    QTest::newRow("font in HTML5") << unsigned(REMOVED_HTML5) << QStringList{"<font>"} << true;
    // Same code as the font row but a different element: <font> counts as an own extension, <tt>
    // does not.
    QTest::newRow("tt in HTML5") << unsigned(REMOVED_HTML5) << QStringList{"<tt>"} << false;
    QTest::newRow("body bgcolor") << unsigned(MISMATCHED_ATTRIBUTE_WARN)
                                  << QStringList{"<body>", "bgcolor", "HTML5"} << true;
    QTest::newRow("table bordercolor")
        << unsigned(PROPRIETARY_ATTRIBUTE) << QStringList{"<table>", "bordercolor"} << true;
    QTest::newRow("img dynsrc start")
        << unsigned(BAD_ATTRIBUTE_VALUE) << QStringList{"<img>", "start", "mouseover"} << true;
    QTest::newRow("p clas") << unsigned(PROPRIETARY_ATTRIBUTE) << QStringList{"<p>", "clas"}
                            << false;
    QTest::newRow("unknown blonk") << unsigned(UNKNOWN_ELEMENT) << QStringList{"<blonk>"} << false;
    // The element is font again, but a missing end tag is a mistake in the markup, not a use of
    // the extension.
    QTest::newRow("missing end of font")
        << unsigned(MISSING_ENDTAG_FOR) << QStringList{"font"} << false;
}

void TestPageCheck::ownExtensionsAreThePanelsWords()
{
    QFETCH(unsigned, code);
    QFETCH(QStringList, arguments);
    QFETCH(bool, own);
    TidyReport report;
    report.code = code;
    report.arguments = arguments;
    // isOwnExtension decides from the report's code and arguments alone, with no page text.
    QCOMPARE(isOwnExtension(report), own);
}

void TestPageCheck::emptyPageIsChecked()
{
    // Empty input still produces findings; at least one must say the page has no title element.
    const std::vector<Finding> findings = checkPage(QByteArray());
    QVERIFY(std::any_of(findings.begin(), findings.end(),
                        [](const Finding &f) { return f.code == "MISSING_TITLE_ELEMENT"; }));
}

namespace
{

const QString kHead =
    QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">"
                   "<title>t</title></head><body>\n");
const QString kFoot = QStringLiteral("\n</body></html>\n");

// One row per finding, as "line|column|kind|message (CODE)", joined with LF. It serves as
// QVERIFY2's failure text and, in pointerJoinsItsFinding, as the whole expected result.
QString listed(const std::vector<Finding> &findings)
{
    QStringList rows;
    for (const Finding &f : findings)
        rows << QStringLiteral("%1|%2|%3|%4 (%5)")
                    .arg(f.place.line)
                    .arg(f.place.column)
                    .arg(kindText(f.kind), f.message, QString::fromLatin1(f.code));
    return rows.join(u'\n');
}

} // namespace

void TestPageCheck::validPagesHaveNoErrorOrWarning_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(KELVARA_FIXTURES "/check/valid"));
    const QStringList pages = folder.entryList({QStringLiteral("*.html")});
    // Requiring at least eight pages makes a missing or misnamed folder fail here rather than
    // produce no rows at all.
    QVERIFY(pages.size() >= 8);
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << folder.filePath(page);
}

void TestPageCheck::validPagesHaveNoErrorOrWarning()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::vector<Finding> findings = checkPage(file.readAll());
    // Valid pages may still carry Information findings; only errors and warnings make them fail.
    std::erase_if(findings, [](const Finding &f) { return f.kind == FindingKind::Information; });
    QVERIFY2(findings.empty(), qPrintable(listed(findings)));
}

void TestPageCheck::mistakesAreFoundAtTheirPlace_data()
{
    QTest::addColumn<QString>("body");
    // The expected row is "line|column|kind|message", without the tidy code that listed appends.
    QTest::addColumn<QString>("row");
    // The body goes on line 3 of a valid page.
    QTest::newRow("li in body") << QStringLiteral("<p>x</p><li>項目</li>")
                                << QStringLiteral(
                                       "3|9|エラー|<li> が <ul>、<ol>、<menu> の外にあります。"
                                       "リストの項目は <ul> か <ol> の中に書いてください");
    QTest::newRow("td in body") << QStringLiteral("<td>x</td>")
                                << QStringLiteral(
                                       "3|1|エラー|<td> が <tr> の外にあります。"
                                       "表のセルは <table> の中の <tr> の中に書いてください");
    QTest::newRow("dd in body") << QStringLiteral("<div><dd>x</dd></div>")
                                << QStringLiteral("3|6|エラー|<dd> が <dl> の外にあります。"
                                                  "用語と説明は <dl> の中に書いてください");
    QTest::newRow("option in body")
        << QStringLiteral("<option>x</option>")
        << QStringLiteral("3|1|エラー|<option> が <select> と <datalist> の外にあります。"
                          "選択肢は <select> か <datalist> の中に書いてください");
    QTest::newRow("end tag br") << QStringLiteral("<p>a</br>b</p>")
                                << QStringLiteral(
                                       "3|5|警告|</br> という終了タグはありません（ブラウザは <br> "
                                       "として扱います）。改行は <br> と書いてください");
    QTest::newRow("text in ul") << QStringLiteral("<ul>\n  文字<li>x</li></ul>")
                                << QStringLiteral(
                                       "4|3|警告|<ul> の中に文字を直接書くことはできません。"
                                       "文字は <li> の中に書いてください");
    QTest::newRow("text in table")
        << QStringLiteral("<table>文字<tr><td>x</td></tr></table>")
        << QStringLiteral(
               "3|8|エラー|<table> の中に文字を直接書くことはできません（ブラウザは表の外に"
               "出します）。文字はセル（<td> か <th>）か <caption> の中に書いてください");
    QTest::newRow("end tag with attribute")
        << QStringLiteral("<p><span class=\"x\">a</span class=\"x\"></p>")
        << QStringLiteral(
               "3|21|警告|終了タグ </span> には属性を書けません。属性は開始タグに書いてください");
    QTest::newRow("reference to zero")
        << QStringLiteral("<p>a&#0;b</p>")
        << QStringLiteral("3|5|警告|数値文字参照 &#0; は使えません（0 番は文字ではありません）");
    // 𠮷 is two UTF-16 units but one column, so "&" is at column 5 after "<p>" and 𠮷.
    QTest::newRow("reference beyond Unicode")
        << QStringLiteral("<p>𠮷&#x110000;</p>")
        << QStringLiteral(
               "3|5|警告|数値文字参照 &#x110000; は Unicode にない番号です（U+10FFFF まで）");
    QTest::newRow("reference to a surrogate")
        << QStringLiteral("<p>&#xD800;</p>")
        << QStringLiteral("3|4|警告|数値文字参照 &#xD800; はサロゲートの番号で、文字を表しません。"
                          "U+10000 以上の文字は、その文字の番号で書いてください");
    QTest::newRow("reference 128")
        << QStringLiteral("<p>&#128;</p>")
        << QStringLiteral(
               "3|4|警告|数値文字参照 &#128; は制御文字の番号です（ブラウザは別の文字に読み替え"
               "ます）。表したい文字そのものか、その文字の番号を書いてください");
    QTest::newRow("reference without semicolon")
        << QStringLiteral("<p>&#12354 x</p>")
        << QStringLiteral(
               "3|4|警告|数値文字参照 &#12354 が ; で終わっていません。&#12354; と書いてください");
    QTest::newRow("old name without semicolon")
        << QStringLiteral("<p>&copy2</p>")
        << QStringLiteral(
               "3|4|警告|文字参照 &copy が ; で終わっていません。&copy; と書いてください");
    QTest::newRow("unknown name") << QStringLiteral("<p>&blonk;</p>")
                                  << QStringLiteral("3|4|警告|&blonk; は未知の文字参照です。& "
                                                    "そのものを書くなら &amp; と書いてください");
    QTest::newRow("control character")
        << QStringLiteral("<p>ab\x01</p>")
        << QStringLiteral("3|6|警告|使えない制御文字 U+0001 があります。消してください");
    // An empty expected row marks the empty-title case. Its page and row are built in the test
    // function, because the fault lies in the head, not the body.
    QTest::newRow("empty title") << QStringLiteral("") << QString();
    QTest::newRow("repeated attribute")
        << QStringLiteral("<input type=\"text\" type=\"checkbox\">")
        << QStringLiteral(
               "3|1|警告|<input> に属性 \"type\" が二つ以上あります。ブラウザは最初の値を使い、"
               "後の値 \"checkbox\" は使いません。要らない方を消してください");
    // The finding is placed at <i>, the element opened inside <b>: "<p>" covers columns 1 to 3,
    // "<b>" 4 to 6, "a" is 7, so <i> starts at column 8.
    QTest::newRow("misnested") << QStringLiteral("<p><b>a<i>b</b></i></p>")
                               << QStringLiteral("3|8|エラー|タグの入れ子が正しくありません。</b> "
                                                 "の前に、その中で開いた要素を閉じてください");
    QTest::newRow("unclosed div")
        << QStringLiteral("<div><p>x</p>")
        << QStringLiteral("3|1|エラー|<div> が閉じられていません。</div> を書いてください");
    QTest::newRow("duplicate id") << QStringLiteral("<p id=\"a\">x</p><p id=\"a\">y</p>")
                                  << QStringLiteral(
                                         "3|16|エラー|<p> の名前 \"a\" は前にも使われています。"
                                         "id と name の値は文書の中で重ならないようにしてください");
    QTest::newRow("obsolete xmp")
        << QStringLiteral("<xmp>a</xmp>")
        << QStringLiteral(
               "3|1|警告|<xmp> は古い要素で、今の HTML では使えません。<pre> を使ってください");
    QTest::newRow("picture without alt")
        << QStringLiteral("<img src=\"a.png\">")
        << QStringLiteral(
               "3|1|警告|<img> に代わりの文字（alt 属性）がありません。画像の内容を表す文字を "
               "alt=\"...\" と書いてください（例: alt=\"会社のロゴ\"。飾りだけの画像なら "
               "alt=\"\"）");
    QTest::newRow("custom element left open")
        << QStringLiteral("<div><my-card>x</div>")
        << QStringLiteral("3|6|エラー|<my-card> が閉じられていません。</my-card> を書いてください");
    QTest::newRow("custom element closed twice")
        << QStringLiteral("<my-card>x</my-card></my-card>")
        << QStringLiteral("3|21|エラー|</my-card> に対応する開始タグがありません。"
                          "</my-card> を消すか、開始タグ <my-card> を書いてください");
    QTest::newRow("space in address")
        << QStringLiteral("<a href=\"a b.html\">x</a>")
        << QStringLiteral(
               "3|4|警告|<a> の href のアドレスに空白があります。空白は %20 と書いてください");
    QTest::newRow("unknown element")
        << QStringLiteral("<blonk>x</blonk>")
        << QStringLiteral(
               "3|1|警告|<blonk> は HTML にない要素です。要素名の書き間違いではありませんか"
               "（独自の要素なら、名前にハイフンを入れてください）");
}

void TestPageCheck::mistakesAreFoundAtTheirPlace()
{
    QFETCH(QString, body);
    QFETCH(QString, row);
    QString page = kHead + body + kFoot;
    if (row.isEmpty()) {
        page.replace(QStringLiteral("<title>t</title>"), QStringLiteral("<title> </title>"));
        row = QStringLiteral(
            "2|45|警告|title 要素が空です。<title> と </title> の間にページの題名を書いてください");
    }
    const std::vector<Finding> findings = checkPage(page.toUtf8());
    QStringList rows;
    for (const Finding &f : findings)
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(f.place.line)
                    .arg(f.place.column)
                    .arg(kindText(f.kind), f.message);
    // Other findings may appear on the same page; the expected row only has to be among them.
    QVERIFY2(rows.contains(row), qPrintable(listed(findings)));
}

void TestPageCheck::messagesTellNoRepairAndAreJapanese()
{
    // Tidy's codes about files, options and its own output need no text.
    const QList<unsigned> notAboutPages = {
        FILE_CANT_OPEN,       FILE_CANT_OPEN_CFG,     FILE_NOT_FILE,
        OPTION_REMOVED,       OPTION_REMOVED_APPLIED, OPTION_REMOVED_UNAPPLIED,
        STRING_ARGUMENT_BAD,  STRING_DOCTYPE_GIVEN,   STRING_MISSING_MALFORMED,
        STRING_MUTING_TYPE,   STRING_NO_SYSID,        STRING_UNKNOWN_OPTION,
        STRING_CONTENT_LOOKS, ENCODING_MISMATCH};
    // Past-tense Japanese verbs of repairing (fixed, added, removed, replaced, escaped, ignored,
    // used). A message must not read as if the page had been changed.
    const QRegularExpression repair(QStringLiteral(
        "直しました|補いました|取り除|置き換えました|エスケープしました|無視しました|使いました"));
    // Walks every report code strictly between tidy's first and last markers, so each code tidy
    // can report is either given a text or skipped on purpose.
    for (unsigned code = REPORT_MESSAGE_FIRST + 1; code < REPORT_MESSAGE_LAST; ++code) {
        if (notAboutPages.contains(code))
            continue;
        TidyReport report;
        report.code = code;
        // If checkMessage fell back to tidy's own text, "ENGLISH" would appear in the message.
        report.text = QStringLiteral("ENGLISH");
        // Three arguments cover every format with up to three directives, so no placeholder is
        // left unfilled.
        for (int i = 0; i < 3; ++i)
            report.arguments << QStringLiteral("<a>");
        // Codes for which findingKind yields nothing are never shown as findings, so their text is
        // not required.
        if (!findingKind(report))
            continue; // left out
        const QString message = checkMessage(report);
        // The failure names the code by its tidy key, so the missing text can be found.
        QVERIFY2(!message.contains(QStringLiteral("ENGLISH")), tidyErrorCodeAsKey(code));
        QVERIFY2(!message.contains(repair), qPrintable(message));
    }
}

void TestPageCheck::pointerJoinsItsFinding()
{
    const std::vector<Finding> findings = checkPage(
        (kHead + QStringLiteral("<table><tr><td>x</td></tr><p>y</p></table>") + kFoot).toUtf8());
    QCOMPARE(
        listed(findings),
        QStringLiteral("3|27|エラー|<p> は <table> の中に直接書けません（<table> は 3 行 1 列） "
                       "(TAG_NOT_ALLOWED_IN)"));
}

QTEST_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
