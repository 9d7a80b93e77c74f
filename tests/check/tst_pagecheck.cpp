#include "check/CheckMessages.h"
#include "check/OwnExtensions.h"
#include "check/PageCheck.h"

#include <tidy/tidy.h>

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
};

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
    return {line, int(text.mid(lineStart, at - lineStart).toUcs4().size()) + 1};
}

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
    for (const QString &lineEnd : {QStringLiteral("\r\n"), QStringLiteral("\r")}) {
        const QString text = QStringLiteral("<!DOCTYPE html>") + lineEnd +
                             QStringLiteral("<html><head><title>t</title></head><body>") + lineEnd +
                             QStringLiteral("<p>あ") + between + QStringLiteral("い<blonk></p>") +
                             lineEnd + QStringLiteral("</body></html>") + lineEnd;
        QCOMPARE(placeOfUnknownElement(checkPage(text.toUtf8())), expectedPlace(text));
    }
}

void TestPageCheck::manyPlacesOnOneLongLine()
{
    // A minified page: every finding on one line of some megabytes.
    QString text = QStringLiteral("<!DOCTYPE html><html><head><title>t</title></head><body>");
    const QString cell = QStringLiteral("<p>日本語のテキスト<blonk>x</blonk></p>");
    text += cell.repeated(20000) + QStringLiteral("</body></html>");
    const std::vector<Finding> findings = checkPage(text.toUtf8());
    QCOMPARE(placeOfUnknownElement(findings), expectedPlace(text));
    const TextPlace last = std::prev(findings.end())->place;
    QCOMPARE(last.line, 1);
    QCOMPARE(last.column, int(text.lastIndexOf(QStringLiteral("</blonk>"))) + 1);
}

void TestPageCheck::japaneseTextsUseOnlyTheArgumentsTidyGives()
{
    const QRegularExpression directive(QStringLiteral("%[-0-9]*[sudcX]"));
    const QList<unsigned> codes = japaneseMessageCodes();
    QVERIFY(codes.size() > 60);
    for (const unsigned code : codes) {
        const QString format = QString::fromUtf8(tidyLocalizedString(code));
        const qsizetype given = format.count(directive);
        TidyReport report;
        report.code = code;
        for (qsizetype i = 0; i < given; ++i)
            report.arguments << QStringLiteral("〔%1〕").arg(i + 1);
        // A placeholder beyond the arguments stays as it is and shows here.
        const QString message = checkMessage(report);
        QVERIFY2(!message.contains(QRegularExpression(QStringLiteral("%[0-9]"))),
                 qPrintable(format + QStringLiteral(" → ") + message));
    }
}

void TestPageCheck::ownExtensionsAreThePanelsWords_data()
{
    QTest::addColumn<unsigned>("code");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("own");
    QTest::newRow("marquee") << unsigned(PROPRIETARY_ELEMENT) << QStringList{"<marquee>"} << true;
    QTest::newRow("font in HTML5") << unsigned(REMOVED_HTML5) << QStringList{"<font>"} << true;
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
    QCOMPARE(isOwnExtension(report), own);
}

void TestPageCheck::emptyPageIsChecked()
{
    const std::vector<Finding> findings = checkPage(QByteArray());
    QVERIFY(std::any_of(findings.begin(), findings.end(),
                        [](const Finding &f) { return f.code == "MISSING_TITLE_ELEMENT"; }));
}

QTEST_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
