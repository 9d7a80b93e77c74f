/*
 * Checks how plain characters and character references convert into each other for a document's
 * encoding. It works in three directions: text to references, references back to text, and a whole
 * HTML page where only the content text gets references. Each case builds a DocumentFormat that
 * carries only an encoding, calls a static CharacterReferences function or a PageReferences
 * object, and compares the result with the expected string. The page test also feeds one
 * PageReferences object the same page line by line, so that object must carry its scanning state
 * from one call to the next.
 */
#include "assist/CharacterReferences.h"
#include "document/DocumentFormat.h"

#include <QtTest>

// Character references in and out of a text, by the encoding of the document.
class TestCharacterReferences : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toReferences_data();
    void toReferences();
    void fromReferences_data();
    void fromReferences();
    void roundTrip();
    void pageReferences_data();
    void pageReferences();
};

// Lets TextEncoding values sit in a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(TextEncoding)

namespace
{

// Builds a format that differs from the default only in its encoding, so every row tests the
// encoding alone.
DocumentFormat formatOf(TextEncoding encoding)
{
    DocumentFormat format;
    format.encoding = encoding;
    return format;
}

} // namespace

void TestCharacterReferences::toReferences_data()
{
    // Each row gives the encoding, the text, and what toReferences must make of it: markup
    // characters become named references, and other characters become hexadecimal references only
    // when the encoding cannot hold them.
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    QTest::newRow("markup characters") << TextEncoding::Cp932 << "<a href=\"x?a=1&b=2\">"
                                       << "&lt;a href=&quot;x?a=1&amp;b=2&quot;&gt;";
    QTest::newRow("Japanese stays") << TextEncoding::Cp932 << "日本語ｶﾅ①"
                                    << "日本語ｶﾅ①";
    // CP932 has no code for é, the emoji or ©, so each becomes an upper-case hexadecimal
    // reference; the emoji shows that a code point above U+FFFF is written whole, not as two
    // surrogates.
    QTest::newRow("outside CP932")
        << TextEncoding::Cp932 << QString::fromUtf8("é 😀 ©") << "&#xE9; &#x1F600; &#xA9;";
    QTest::newRow("UTF-8 holds all")
        << TextEncoding::Utf8 << QString::fromUtf8("é 😀 <") << QString::fromUtf8("é 😀 &lt;");
    // EUC-JP holds the kanji but not the euro sign, which becomes &#x20AC;.
    QTest::newRow("EUC-JP") << TextEncoding::EucJp << QString::fromUtf8("漢字€") << "漢字&#x20AC;";
    // CR, LF and CR LF pass through unchanged; only the '&' between them changes.
    QTest::newRow("line ends kept") << TextEncoding::Cp932 << "a\r\n&\nb\r"
                                    << "a\r\n&amp;\nb\r";
}

void TestCharacterReferences::toReferences()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    // QTEST fetches the converted column itself and compares it with the call's result.
    QTEST(CharacterReferences::toReferences(text, formatOf(encoding)), "converted");
}

void TestCharacterReferences::fromReferences_data()
{
    // A reference is read back only when it is well formed, its name is known, it stands for a
    // character, and the target encoding can hold that character; in every other case it stays as
    // written.
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    QTest::newRow("markup characters") << TextEncoding::Cp932 << "&lt;b&gt; &amp; &quot;"
                                       << "<b> & \"";
    QTest::newRow("named HTML 4.01")
        << TextEncoding::Utf8 << "&eacute;&Eacute;&nbsp;&hearts;&thetasym;&euro;"
        << QString::fromUtf8("éÉ\u00A0♥ϑ€");
    QTest::newRow("numeric") << TextEncoding::Utf8 << "&#233;&#xE9;&#XE9;&#x1F600;"
                             << QString::fromUtf8("ééé😀");
    // In CP932 the references for é and the emoji stay because CP932 cannot hold them, while あ and
    // & are read back; &yen; also stays.
    QTest::newRow("kept where CP932 cannot hold them")
        << TextEncoding::Cp932 << "&eacute;&#x3042;&#x1F600;&amp;&yen;"
        << QString::fromUtf8("&eacute;あ&#x1F600;&&yen;");
    // An unknown name, a missing ';', an empty or non-hex numeric body, and &apos; all stay
    // unchanged.
    QTest::newRow("unknown and unfinished")
        << TextEncoding::Utf8 << "&foo; &amp &#; &#xZZ; AT&T &apos;"
        << "&foo; &amp &#; &#xZZ; AT&T &apos;";
    // Zero, a surrogate, a value past U+10FFFF, and the control codes 150 and 0x1B are not read
    // back.
    QTest::newRow("no character") << TextEncoding::Utf8 << "&#0;&#xD800;&#x110000;&#150;&#x1B;"
                                  << "&#0;&#xD800;&#x110000;&#150;&#x1B;";
    // Names match with letter case, so &AMP; and &Amp; are not &amp;.
    QTest::newRow("letter case of names counts") << TextEncoding::Utf8 << "&AMP;&Amp;"
                                                 << "&AMP;&Amp;";
    // Adjacent references are each read, so scanning resumes right after each ';'.
    QTest::newRow("next to each other") << TextEncoding::Cp932 << "&lt;&lt;&gt;x&gt;"
                                        << "<<>x>";
}

void TestCharacterReferences::fromReferences()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QTEST(CharacterReferences::fromReferences(text, formatOf(encoding)), "converted");
}

// What one command writes, the other reads back.
void TestCharacterReferences::roundTrip()
{
    // The text mixes markup, an ampersand, kanji and characters that some of these encodings
    // cannot hold, so each encoding writes a different set of references.
    const QString text = QString::fromUtf8("<p class=\"x\">A&B 日本 é😀</p>\r\n");
    for (const TextEncoding encoding :
         {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::EucJp, TextEncoding::Iso2022Jp}) {
        const DocumentFormat format = formatOf(encoding);
        const QString referenced = CharacterReferences::toReferences(text, format);
        // No '<' may survive toReferences, whatever the encoding.
        QVERIFY(!referenced.contains(u'<'));
        // Reading back as UTF-8 turns every reference that toReferences wrote into a character,
        // whichever encoding wrote it, so the text must come back exactly.
        QCOMPARE(CharacterReferences::fromReferences(referenced, formatOf(TextEncoding::Utf8)),
                 text);
    }
}

void TestCharacterReferences::pageReferences_data()
{
    // Each row gives a page and the expected result: text between tags gets &, <, > and "
    // referenced, while tags, attribute values, comments, declarations and script and style bodies
    // stay as written.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("converted");

    QTest::newRow("skeleton")
        << "<!DOCTYPE html>\r\n<HTML lang=ja>\r\n<head><title>A & B</title></head>\r\n"
           "<body>\r\n<p class=\"x\">1 < 2 > 0 \"q\"</p>\r\n</body></html>\r\n"
        << "<!DOCTYPE html>\r\n<HTML lang=ja>\r\n<head><title>A &amp; B</title></head>\r\n"
           "<body>\r\n<p class=\"x\">1 &lt; 2 &gt; 0 &quot;q&quot;</p>\r\n</body></html>\r\n";
    // Quotes of either kind, and unquoted values, keep a '>' inside the tag, so only the 'b>c' in
    // the content changes.
    QTest::newRow("attributes in every spelling")
        << "<a href=\"x?a=1&b=2\" title='>\"<' data-x=a>b>c</a><IMG SRC=a.gif ALT = \"1>0\">"
        << "<a href=\"x?a=1&b=2\" title='>\"<' data-x=a>b&gt;c</a><IMG SRC=a.gif ALT = \"1>0\">";
    QTest::newRow("tags over several lines")
        << "<img\r\n  src = \"a.gif\"\r\n  alt=\"<x>\r\n&\"\r\n>&\n<p\nid=a\n>\"</p\r\n>"
        << "<img\r\n  src = \"a.gif\"\r\n  alt=\"<x>\r\n&\"\r\n>&amp;\n<p\nid=a\n>&quot;</p\r\n>";
    // A comment ends only at '-->', while '<!-->' and '<!--->' each count as a complete comment,
    // so the text after them is content.
    QTest::newRow("comments") << "<!-- <b> & \"x\"\r\n -- > -->a&b<!-->c>d<!--->e>"
                              << "<!-- <b> & \"x\"\r\n -- > -->a&amp;b<!-->c&gt;d<!--->e&gt;";
    // Script and style end only at their own end tag, in any letter case, even with a line break
    // before '>'; a self-closed <Script/> still starts raw text up to </sCRIPT>, so 'a<b' stays.
    QTest::newRow("script and style")
        << "<SCRIPT type=\"text/javascript\">\r\nif (a < b && c > \"</p>\") {}\r\n</script>x>y"
           "<style>\np > a { content: \"&\"; }\n</STYLE\n>\"<Script/>a<b</sCRIPT>&"
        << "<SCRIPT type=\"text/javascript\">\r\nif (a < b && c > \"</p>\") {}\r\n</script>x&gt;y"
           "<style>\np > a { content: \"&\"; }\n</STYLE\n>&quot;<Script/>a<b</sCRIPT>&amp;";
    // References that are already well formed stay even when the name is unknown, while an '&'
    // that begins no reference, as in 'AT&T', '&#;', '&#12a;' or '&amp' without ';', is
    // referenced.
    QTest::newRow("references stay")
        << "&amp; &lt; &#233; &#xE9; &#XE9; &hellip; &CounterClockwiseContourIntegral; &foo; "
           "AT&T &#; &#x; &; & ; &#12a; &amp"
        << "&amp; &lt; &#233; &#xE9; &#XE9; &hellip; &CounterClockwiseContourIntegral; &foo; "
           "AT&amp;T &amp;#; &amp;#x; &amp;; &amp; ; &amp;#12a; &amp;amp";
    // A '<' before a digit, '=', a blank or the end of the page is text and is referenced; '</',
    // '<?' and '<!' start markup and stay, even in '</ x>' and '</>'.
    QTest::newRow("a '<' that opens no tag")
        << "3<4, a <= b, 1 < 2, </ x>, </>, <?xml version=\"1.0\"?>, <![CDATA[<]]>, <"
        << "3&lt;4, a &lt;= b, 1 &lt; 2, </ x>, </>, <?xml version=\"1.0\"?>, <![CDATA[<]]>, &lt;";
    QTest::newRow("empty and self-closing tags")
        << "<br/>&<br />&<hr\n/>&<TABLE BORDER=1><TR><TD>a&b</TD></TR></TABLE>"
        << "<br/>&amp;<br />&amp;<hr\n/>&amp;<TABLE BORDER=1><TR><TD>a&amp;b</TD></TR></TABLE>";
    // Characters that CP932 cannot hold get hexadecimal references in content only; inside the
    // attribute, the comment and the script they stay as written.
    QTest::newRow("characters CP932 cannot hold, in content only")
        << QString::fromUtf8("<p title=\"é\">é 日本 😀</p><!-- é --><script>'é'</script>")
        << QString::fromUtf8(
               "<p title=\"é\">&#xE9; 日本 &#x1F600;</p><!-- é --><script>'é'</script>");
    QTest::newRow("a referenced page stays") << "<p>&lt;b&gt; &amp; &quot;x&quot;</p>"
                                             << "<p>&lt;b&gt; &amp; &quot;x&quot;</p>";
    // An unfinished tag at the end of the page stays as written, line break included.
    QTest::newRow("a tag the page ends in") << "a&b<p class=\"x>\r\ny"
                                            << "a&amp;b<p class=\"x>\r\ny";
}

// A whole page changes in its content text only, read at once or piece by
// piece, each piece ending after a line break.
void TestCharacterReferences::pageReferences()
{
    QFETCH(QString, page);
    QFETCH(QString, converted);
    const DocumentFormat format = formatOf(TextEncoding::Cp932);
    // A fresh object given the whole page at once must produce the expected result.
    QCOMPARE(CharacterReferences::PageReferences(format).convert(page), converted);

    // A second object gets the page one line at a time, and must keep the state of a tag, comment
    // or script that spans lines.
    CharacterReferences::PageReferences pieces(format);
    QString joined;
    qsizetype start = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        // A CR followed by LF is not itself a line end, so CR LF stays in one piece; 'a\r\nb'
        // splits as 'a\r\n' and 'b'.
        const bool lineEnd = page[i] == u'\n' ||
                             (page[i] == u'\r' && (i + 1 == page.size() || page[i + 1] != u'\n'));
        // The last piece ends at the end of the page even when no line break comes before it.
        if (lineEnd || i + 1 == page.size()) {
            joined += pieces.convert(QStringView(page).sliced(start, i + 1 - start));
            start = i + 1;
        }
    }
    QCOMPARE(joined, converted);
}

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestCharacterReferences)
#include "tst_characterreferences.moc"
