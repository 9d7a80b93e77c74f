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
};

Q_DECLARE_METATYPE(TextEncoding)

namespace
{

DocumentFormat formatOf(TextEncoding encoding)
{
    DocumentFormat format;
    format.encoding = encoding;
    return format;
}

} // namespace

void TestCharacterReferences::toReferences_data()
{
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");

    QTest::newRow("markup characters") << TextEncoding::Cp932 << "<a href=\"x?a=1&b=2\">"
                                       << "&lt;a href=&quot;x?a=1&amp;b=2&quot;&gt;";
    QTest::newRow("Japanese stays") << TextEncoding::Cp932 << "日本語ｶﾅ①"
                                    << "日本語ｶﾅ①";
    QTest::newRow("outside CP932")
        << TextEncoding::Cp932 << QString::fromUtf8("é 😀 ©") << "&#xE9; &#x1F600; &#xA9;";
    QTest::newRow("UTF-8 holds all")
        << TextEncoding::Utf8 << QString::fromUtf8("é 😀 <") << QString::fromUtf8("é 😀 &lt;");
    QTest::newRow("EUC-JP") << TextEncoding::EucJp << QString::fromUtf8("漢字€") << "漢字&#x20AC;";
    QTest::newRow("line ends kept") << TextEncoding::Cp932 << "a\r\n&\nb\r"
                                    << "a\r\n&amp;\nb\r";
}

void TestCharacterReferences::toReferences()
{
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, text);
    QTEST(CharacterReferences::toReferences(text, formatOf(encoding)), "converted");
}

void TestCharacterReferences::fromReferences_data()
{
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
    QTest::newRow("kept where CP932 cannot hold them")
        << TextEncoding::Cp932 << "&eacute;&#x3042;&#x1F600;&amp;&yen;"
        << QString::fromUtf8("&eacute;あ&#x1F600;&&yen;");
    QTest::newRow("unknown and unfinished")
        << TextEncoding::Utf8 << "&foo; &amp &#; &#xZZ; AT&T &apos;"
        << "&foo; &amp &#; &#xZZ; AT&T &apos;";
    QTest::newRow("no character") << TextEncoding::Utf8 << "&#0;&#xD800;&#x110000;&#150;&#x1B;"
                                  << "&#0;&#xD800;&#x110000;&#150;&#x1B;";
    QTest::newRow("letter case of names counts") << TextEncoding::Utf8 << "&AMP;&Amp;"
                                                 << "&AMP;&Amp;";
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
    const QString text = QString::fromUtf8("<p class=\"x\">A&B 日本 é😀</p>\r\n");
    for (const TextEncoding encoding :
         {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::EucJp, TextEncoding::Iso2022Jp}) {
        const DocumentFormat format = formatOf(encoding);
        const QString referenced = CharacterReferences::toReferences(text, format);
        QVERIFY(!referenced.contains(u'<'));
        QCOMPARE(CharacterReferences::fromReferences(referenced, formatOf(TextEncoding::Utf8)),
                 text);
    }
}

QTEST_GUILESS_MAIN(TestCharacterReferences)
#include "tst_characterreferences.moc"
