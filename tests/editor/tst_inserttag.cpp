/*
 * Checks InsertTag, which puts the first template into a TextBox when text is selected and the
 * second when not, then leaves the caret backOffset characters before the end of what it inserted,
 * with nothing selected. The rows cover the caret clamped at either end, negative offsets, and a
 * template's CR LF line ends turned into the document's own. One test shows the focus going back
 * to the box after a dialog.
 */
#include "editor/InsertTag.h"
#include "editor/TextBox.h"

#include <QDialog>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class TestInsertTag : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void insertsAndPlacesTheCaret_data();
    void insertsAndPlacesTheCaret();
    void focusReturnsToTheTextBoxAfterADialog();
};

void TestInsertTag::insertsAndPlacesTheCaret_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("withSelection");
    QTest::addColumn<QString>("withoutSelection");
    QTest::addColumn<int>("backOffset");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // "<b></b>" inserted at 1 ends at 8, and 8 - 4 = 4 puts the caret between the tags.
    QTest::newRow("no selection: empty pair at the caret") << "ab" << 1 << 0 << "<b>x</b>"
                                                           << "<b></b>" << 4 << "a<b></b>b" << 4;
    QTest::newRow("selection wrapped, caret before close tag")
        << "xabcy" << 1 << 3 << "<b>abc</b>"
        << "<b></b>" << 4 << "x<b>abc</b>y" << 7;
    QTest::newRow("single tag replaces the selection") << "xabcy" << 1 << 3 << "<br>"
                                                       << "<br>" << 0 << "x<br>y" << 5;
    // 7 - 20 falls before the start, so the caret stays at the end of the insertion, 7.
    QTest::newRow("back-offset before the document start") << "" << 0 << 0 << ""
                                                           << "<p></p>" << 20 << "<p></p>" << 7;
    // 10 - 9 = 1: the caret may go back into text that was there before.
    QTest::newRow("back-offset reaching into earlier text") << "abc" << 3 << 0 << ""
                                                            << "<i></i>" << 9 << "abc<i></i>" << 1;
    // A negative offset moves the caret forward: 5 + 1 = 6, while -9 stops at the end of the
    // document, 7.
    QTest::newRow("negative back-offset moves on, up to the end") << "abc" << 1 << 0 << ""
                                                                  << "<br>" << -1 << "a<br>bc" << 6;
    QTest::newRow("negative back-offset past the end") << "abc" << 1 << 0 << ""
                                                       << "<br>" << -9 << "a<br>bc" << 7;
    QTest::newRow("back-offset equal to the inserted length") << "ab" << 1 << 0 << ""
                                                              << "<u></u>" << 7 << "a<u></u>b" << 1;
    QTest::newRow("crlf template in a crlf document")
        << "a\r\nb" << 3 << 0 << ""
        << "<ul>\r\n<li></li>\r\n</ul>" << 7 << "a\r\n<ul>\r\n<li></li>\r\n</ul>b" << 18;
    // The offset counts in the template as written: 7 back is before "\r\n</ul>", which after the
    // change to LF is 2 + 20 - 6 = 16.
    QTest::newRow("crlf template in an lf document")
        << "a\nb" << 2 << 0 << ""
        << "<ul>\r\n<li></li>\r\n</ul>" << 7 << "a\n<ul>\n<li></li>\n</ul>b" << 16;
    // Likewise 6 back in "<p>\r\n\r\n</p>" is just after the first break, which in CR form is 2 +
    // 4 = 6.
    QTest::newRow("crlf template in a cr document, caret after a break")
        << "a\rb" << 2 << 0 << ""
        << "<p>\r\n\r\n</p>" << 6 << "a\r<p>\r\r</p>b" << 6;
    // The CR LF in the selection template also becomes LF, and 8 back lands right after "t", at 9.
    QTest::newRow("lf document, selection wrapped") << "s\nt" << 0 << 3 << "<pre>\r\ns\nt\r\n</pre>"
                                                    << "" << 8 << "<pre>\ns\nt\n</pre>" << 9;
}

void TestInsertTag::insertsAndPlacesTheCaret()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, withSelection);
    QFETCH(QString, withoutSelection);
    QFETCH(int, backOffset);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    TextBox box;
    box.setWholeText(text);
    box.setSelection(selStart, selLength);
    InsertTag(box, withSelection, withoutSelection, backOffset);
    QCOMPARE(box.wholeText(), expected);
    QCOMPARE(box.caret(), caret);
    QCOMPARE(box.selLength(), 0);
}

void TestInsertTag::focusReturnsToTheTextBoxAfterADialog()
{
    QWidget window;
    auto *box = new TextBox(&window);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.show();
    other->setFocus();

    QDialog dialog(&window);
    // The timer fires inside dialog.exec(), so InsertTag runs while the modal dialog is open.
    QTimer::singleShot(0, &dialog, [&] {
        InsertTag(*box, singleTag(QStringLiteral("<hr>")));
        dialog.accept();
    });
    dialog.exec();
    // After the dialog closes, the focus is on the box rather than on other, which had it before.
    QCOMPARE(window.focusWidget(), box);
    QCOMPARE(box->wholeText(), QStringLiteral("<hr>"));
}

QTEST_MAIN(TestInsertTag)
#include "tst_inserttag.moc"
