/*
 * Drives the page check through a real Form1 built over ScriptedServices: text goes into the Text1
 * box, the "mniCheck" action is triggered, and results are read from the CheckResults tree inside
 * the CheckResultsPanel dock, with columns for line, column, kind and message. init creates a
 * fresh, shown window for every case and cleanup destroys it. Some cases build a second Form1 over
 * the same scripted_ services to see what carries over to the next window: the own-extension
 * checkbox and the panel height. Results that arrive later, after a typing pause or an opened
 * file, are awaited with QTRY macros, and PageCheckCommands::recheckNow starts a recheck at once.
 */
#include "app/Form1.h"
#include "app/StatusBar.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include "app/PageCheckCommands.h"
#include "check/CheckMarks.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace
{

const QString kHead =
    QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n");
const QString kFoot = QStringLiteral("\r\n</body></html>\r\n");

} // namespace

// The page check through the main window: Tools > "文書のチェック(&K)" lists
// tidy's findings in Japanese under the text box, and a row leads to its place.
class TestPageCheckWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void faultsAreListedInJapanese_data();
    void faultsAreListedInJapanese();
    void pagesOfTheProgramAreJudgedTruly();
    void cleanPageSaysSo();
    void rowLeadsToItsPlace_data();
    void rowLeadsToItsPlace();
    void unsavedTextIsCheckedAndKept();
    void ownExtensionsAreInformationOrLeftOut();
    void closedPanelComesBackWithTheNextCheck();
    void cancelledCheckListsNothing();
    void listFollowsTheDocument();
    void checksAgainOnceTypingPauses();
    void rowsThatStayStayInPlace();
    void errorsAndWarningsAreMarkedInTheText();
    void panelOpensAtAThirdAndKeepsItsHeight();

private:
    void check(const QString &text);
    QStringList rows() const;
    QTreeView *list() const;
    QDockWidget *dock() const;

    ScriptedServices scripted_;
    std::unique_ptr<Form1> form_;
};

void TestPageCheckWindow::init()
{
    // A freshly assigned ScriptedServices means progress labels and cancelNext left by an earlier
    // case do not carry over.
    scripted_ = ScriptedServices();
    form_ = std::make_unique<Form1>(scripted_.services());
    form_->show();
    // Later checks depend on a shown window: the dock's visibility, widget heights and keyboard
    // focus.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestPageCheckWindow::cleanup()
{
    // The modified flag is cleared before the window goes; other cases clear it the same way
    // before mniNew and openFile.
    form_->module1().bModified = false;
    form_.reset();
}

void TestPageCheckWindow::check(const QString &text)
{
    // No wait follows the trigger: the cases read rows right after check, so the list must be
    // filled by the time trigger returns.
    form_->Text1->setWholeText(text);
    form_->action(QStringLiteral("mniCheck"))->trigger();
}

QTreeView *TestPageCheckWindow::list() const
{
    return form_->findChild<QTreeView *>(QStringLiteral("CheckResults"));
}

QDockWidget *TestPageCheckWindow::dock() const
{
    return form_->findChild<QDockWidget *>(QStringLiteral("CheckResultsPanel"));
}

// Each row as "line|column|kind|message".
QStringList TestPageCheckWindow::rows() const
{
    // Reads the display text of every cell. A clean page's single row has empty line, column and
    // kind cells, which gives "|||" followed by the message.
    QStringList result;
    const QAbstractItemModel *model = list()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        result << cells.join(u'|');
    }
    return result;
}

void TestPageCheckWindow::faultsAreListedInJapanese_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("row");
    QTest::newRow("missing end tag")
        << QStringLiteral("<div>\r\n<p>本文</p>")
        << QStringLiteral("3|1|エラー|<div> が閉じられていません。</div> を書いてください");
    // The finding is placed at <i>: "<p>" and "日本語" take columns 1 to 6, "<b>" 7 to 9, "太字" 10 to
    // 11, so <i> starts at column 12.
    QTest::newRow("misnested tags")
        << QStringLiteral("<p>日本語<b>太字<i>斜体</b></i></p>")
        << QStringLiteral("3|12|エラー|タグの入れ子が正しくありません。</b> "
                          "の前に、その中で開いた要素を閉じてください");
    QTest::newRow("stray end tag")
        << QStringLiteral("<p>x</p></span>")
        << QStringLiteral(
               "3|9|エラー|</span> はここに書けません。消すか、正しい場所に移してください");
    QTest::newRow("unknown attribute")
        << QStringLiteral("<p clas=\"a\">y</p>")
        << QStringLiteral(
               "3|1|警告|<p> に属性 \"clas\" は書けません（標準の HTML にない属性です）");
    QTest::newRow("unterminated entity")
        << QStringLiteral("<p>&amp a</p>")
        << QStringLiteral("3|4|警告|文字参照 &amp が ; で終わっていません。&amp; と書いてください");
    QTest::newRow("unquoted value")
        << QStringLiteral("<p title=x>y</p>")
        << QStringLiteral("3|1|情報|属性 \"title\" の値が引用符で囲まれていません（\"...\" "
                          "で囲むと安全です）");
    // The unclosed quote runs on to the end of the page, and the CR LF before "</body>" shows in
    // the message as a single space.
    QTest::newRow("unterminated quote")
        << QStringLiteral("<p>x</p>\r\n<p id=\"a>y</p>")
        << QStringLiteral(
               "4|1|警告|<p> の属性 \"id\" に値 \"a>y</p> </body></html>\" は使えません");
    QTest::newRow("li outside a list")
        << QStringLiteral("<p>x</p><li>項目</li>")
        << QStringLiteral("3|9|エラー|<li> が <ul>、<ol>、<menu> の外にあります。"
                          "リストの項目は <ul> か <ol> の中に書いてください");
}

void TestPageCheckWindow::faultsAreListedInJapanese()
{
    QFETCH(QString, body);
    QFETCH(QString, row);
    check(kHead + body + kFoot);
    QVERIFY2(rows().contains(row), qPrintable(rows().join(u'\n')));
}

void TestPageCheckWindow::pagesOfTheProgramAreJudgedTruly()
{
    // The template of a new document: no DOCTYPE, an empty title, and the
    // panels' bgcolor.
    form_->action(QStringLiteral("mniNew"))->trigger();
    form_->action(QStringLiteral("mniCheck"))->trigger();
    // The new-document template must give exactly these three rows, in this order.
    QCOMPARE(rows(),
             QStringList({QStringLiteral("1|1|警告|<!DOCTYPE> 宣言がありません。文書の先頭に "
                                         "<!DOCTYPE html> と書いてください"),
                          QStringLiteral("3|1|警告|title 要素が空です。<title> と </title> の間に"
                                         "ページの題名を書いてください"),
                          QStringLiteral("5|1|情報|独自拡張: <body> の属性 \"bgcolor\" は HTML5 "
                                         "では使えません")}));

    check(QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head></head>\r\n<body>x</body></html>"));
    QVERIFY2(rows().contains(QStringLiteral("3|1|警告|title 要素がありません。<head> の中に "
                                            "<title>ページの題名</title> を書いてください")),
             qPrintable(rows().join(u'\n')));

    check(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                         "<html><head><title>t</title></head><body>\r\n"
                         "<a href=\"a.map\"><img src=\"a.gif\" alt=\"a\" ismap></a>") +
          kFoot);
    // "<a href=\"a.map\">" is 16 characters, so <img> is at column 17.
    QVERIFY2(rows().contains(QStringLiteral("3|17|情報|<img> はサーバー側のイメージマップ（ismap）"
                                            "です。usemap 属性と <map> を使うこともできます")),
             qPrintable(rows().join(u'\n')));
}

void TestPageCheckWindow::cleanPageSaysSo()
{
    check(kHead + QStringLiteral("<p>問題のない本文</p>") + kFoot);
    QVERIFY(dock()->isVisible());
    QCOMPARE(dock()->windowTitle(), QStringLiteral("チェック結果"));
    QCOMPARE(rows(), QStringList{QStringLiteral("|||問題は見つかりませんでした。")});
    // The row of a clean page leads nowhere; the text box gets the keyboard.
    form_->Text1->setCaret(5);
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(form_->Text1->caret(), 5);
}

void TestPageCheckWindow::rowLeadsToItsPlace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // Tidy counts a tab as one column only when told to; a character outside
    // the BMP is one column, as in the status bar.
    QTest::newRow("tabs and Japanese, double-click")
        << kHead + QStringLiteral("\t\t<p>日本語\t𠮷<blonk>x</blonk></p>") + kFoot << false << 3
        << 11;
    QTest::newRow("CR LF, Enter") << kHead + QStringLiteral("<p>x</p>\r\n\r\n<blonk>") + kFoot
                                  << true << 5 << 1;
    // In a CR document two CRs in a row make a blank line, though tidy
    // counts the second one as a character of the next line.
    QTest::newRow("CR, blank lines")
        << QStringLiteral("<!DOCTYPE html>\r<html><head><title>t</title></head><body>\r\r\r"
                          "<p>あ\r\r\rい<blonk></p>\r</body></html>\r")
        << false << 8 << 2;
}

void TestPageCheckWindow::rowLeadsToItsPlace()
{
    QFETCH(QString, text);
    QFETCH(bool, byEnter);
    QFETCH(int, line);
    QFETCH(int, column);
    // Makes the window active, so the focus check at the end can succeed.
    QApplication::setActiveWindow(form_.get());
    check(text);
    QTreeView *view = list();
    const QString wanted =
        QStringLiteral("<blonk> は HTML にない要素です。要素名の書き間違いではありませんか"
                       "（独自の要素なら、名前にハイフンを入れてください）");
    const QAbstractItemModel *model = view->model();
    QModelIndex found;
    // Finds the row by its message column instead of by row number, because the other findings in
    // the list vary with the page.
    for (int row = 0; row < model->rowCount() && !found.isValid(); ++row)
        if (model->index(row, 3).data().toString() == wanted)
            found = model->index(row, 3);
    QVERIFY(found.isValid());
    QCOMPARE(model->index(found.row(), 0).data().toInt(), line);
    QCOMPARE(model->index(found.row(), 1).data().toInt(), column);

    // The caret starts at 0, so landing on the expected line and column can only come from the
    // row.
    form_->Text1->setCaret(0);
    view->setCurrentIndex(found);
    view->scrollTo(found);
    if (byEnter) {
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        const QPoint centre = view->visualRect(found).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        // A single click selects the row; only the double-click that follows must move the caret.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    }
    TextBox &box = *form_->Text1;
    const long caret = box.SendScintilla(TextBox::SCI_GETCURRENTPOS);
    // Scintilla counts lines from 0, hence the added one, to compare with the row's line.
    QCOMPARE(box.SendScintilla(TextBox::SCI_LINEFROMPOSITION, caret) + 1, long(line));
    QCOMPARE(caretColumn(box), long(column));
    // After leading to the place, the keyboard belongs to the text box again.
    QVERIFY(box.hasFocus());
}

void TestPageCheckWindow::unsavedTextIsCheckedAndKept()
{
    form_->Text1->setWholeText(kHead + QStringLiteral("<p>x</p>") + kFoot);
    form_->Text1->setCaret(form_->Text1->textLength());
    // The typed "<blonk>" is a separate undo step after the text that was set.
    form_->Text1->replaceSelection(QStringLiteral("<blonk>"));
    const QString before = form_->Text1->wholeText();
    form_->module1().bModified = true;
    QVERIFY(form_->Text1->isUndoAvailable());

    form_->action(QStringLiteral("mniCheck"))->trigger();
    QVERIFY(rows().filter(QStringLiteral("<blonk> は HTML にない要素です")).size() == 1);
    // Checking must not touch the text, the modified flag or the undo history. Undo then removes
    // exactly the typed tag, as the next comparisons show.
    QCOMPARE(form_->Text1->wholeText(), before);
    QVERIFY(form_->module1().bModified);
    form_->Text1->undo();
    QCOMPARE(form_->Text1->wholeText(), kHead + QStringLiteral("<p>x</p>") + kFoot);
    // A check shows one progress label and nothing more.
    QCOMPARE(scripted_.progress->labels,
             QStringList{QStringLiteral("文書をチェックしています...")});
    QCOMPARE(form_->action(QStringLiteral("mniCheck"))->shortcut(), QKeySequence(Qt::Key_F7));
}

void TestPageCheckWindow::ownExtensionsAreInformationOrLeftOut()
{
    // The page has no DOCTYPE. "<font color=\"#FF0000\">" is 22 characters, and with "赤" and
    // "</font>" the <marquee> lands at column 31.
    const QString page = QStringLiteral("<html><head><title>t</title></head>\r\n"
                                        "<body bgcolor=\"#FFFFFF\">\r\n"
                                        "<font color=\"#FF0000\">赤</font><marquee>m</marquee>\r\n"
                                        "<p clas=\"x\">y</p></body></html>");
    check(page);
    const QStringList shown = rows();
    for (const QString &row :
         {QStringLiteral("2|1|情報|独自拡張: <body> の属性 \"bgcolor\" は HTML5 では使えません"),
          QStringLiteral("3|1|情報|独自拡張: <font> は今の HTML では廃止された要素です"),
          QStringLiteral("3|31|情報|独自拡張: <marquee> は標準の HTML にない要素です"),
          QStringLiteral(
              "4|1|警告|<p> に属性 \"clas\" は書けません（標準の HTML にない属性です）")})
        QVERIFY2(shown.contains(row), qPrintable(shown.join(u'\n')));

    auto *box = form_->findChild<QCheckBox *>(QStringLiteral("CheckShowOwnExtensions"));
    QVERIFY(box->isChecked());
    box->click();
    // Unchecking the box removes every "独自拡張" row at once, without a new check, while the unknown
    // attribute "clas" stays as a warning.
    QCOMPARE(rows().filter(QStringLiteral("独自拡張")), QStringList());
    QVERIFY(rows().contains(
        QStringLiteral("4|1|警告|<p> に属性 \"clas\" は書けません（標準の HTML にない属性です）")));

    // Remembered: the next window starts with them left out.
    form_ = std::make_unique<Form1>(scripted_.services());
    check(page);
    QVERIFY(!form_->findChild<QCheckBox *>(QStringLiteral("CheckShowOwnExtensions"))->isChecked());
    QCOMPARE(rows().filter(QStringLiteral("独自拡張")), QStringList());
}

void TestPageCheckWindow::closedPanelComesBackWithTheNextCheck()
{
    check(kHead + QStringLiteral("<blonk>") + kFoot);
    QVERIFY(dock()->isVisible());
    const int shownHeight = form_->Text1->height();
    QVERIFY(dock()->features() & QDockWidget::DockWidgetClosable);
    dock()->close();
    QVERIFY(!dock()->isVisible());
    // The text box takes back the room the panel leaves.
    QTRY_VERIFY(form_->Text1->height() > shownHeight);
    check(kHead + QStringLiteral("<p>x</p>") + kFoot);
    QVERIFY(dock()->isVisible());
    QCOMPARE(rows(), QStringList{QStringLiteral("|||問題は見つかりませんでした。")});
}

void TestPageCheckWindow::cancelledCheckListsNothing()
{
    check(kHead + QStringLiteral("<blonk>") + kFoot);
    const QStringList before = rows();
    // The progress dialog reports a cancel for the next check, so that check lists nothing and the
    // earlier rows remain.
    scripted_.progress->cancelNext = true;
    form_->Text1->replaceWholeText(kHead + QStringLiteral("<p>x</p>") + kFoot);
    form_->action(QStringLiteral("mniCheck"))->trigger();
    QCOMPARE(rows(), before);
}

void TestPageCheckWindow::listFollowsTheDocument()
{
    // Findings of a page, then a new document: the list is cleared at once
    // and a row of the old page can lead nowhere; the new one is checked.
    check(kHead + QStringLiteral("\r\n\r\n<blonk>") + kFoot);
    QVERIFY(!rows().filter(QStringLiteral("<blonk>")).isEmpty());
    form_->module1().bModified = false;
    form_->action(QStringLiteral("mniNew"))->trigger();
    // The list must already be empty right after mniNew, before the new document's own check
    // arrives.
    QVERIFY2(rows().isEmpty(), qPrintable(rows().join(u'\n')));
    QTRY_VERIFY(!rows().filter(QStringLiteral("<!DOCTYPE> 宣言がありません")).isEmpty());
    QVERIFY(rows().filter(QStringLiteral("<blonk>")).isEmpty());

    // Opened from a file: the same.
    check(kHead + QStringLiteral("<blonk>") + kFoot);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<!DOCTYPE html>\r\n<html><head><title>t</title></head><body><p>x</p></body></html>");
    file.close();
    form_->module1().bModified = false;
    form_->openFile(path);
    QTRY_COMPARE(rows(), QStringList{QStringLiteral("|||問題は見つかりませんでした。")});

    // With the panel closed a new document only clears it.
    check(kHead + QStringLiteral("<blonk>") + kFoot);
    dock()->close();
    form_->module1().bModified = false;
    form_->openFile(path);
    // The panel is closed, so opening the file clears the list but shows no new results.
    QCOMPARE(rows(), QStringList());
}

void TestPageCheckWindow::checksAgainOnceTypingPauses()
{
    check(kHead + QStringLiteral("<p>x</p>") + kFoot);
    QCOMPARE(rows(), QStringList{QStringLiteral("|||問題は見つかりませんでした。")});
    form_->Text1->setCaret(kHead.size());
    form_->Text1->replaceSelection(QStringLiteral("<blonk>"));
    // Not at once: after the pause, away from the window.
    QCOMPARE(rows(), QStringList{QStringLiteral("|||問題は見つかりませんでした。")});
    QTRY_VERIFY(
        !rows().filter(QStringLiteral("3|1|警告|<blonk> は HTML にない要素です")).isEmpty());
    // The findings of a text since changed are never shown.
    form_->Text1->setCaret(kHead.size());
    form_->Text1->replaceSelection(QStringLiteral("\r\n"));
    auto *commands = form_->findChild<PageCheckCommands *>();
    commands->recheckNow();
    form_->Text1->replaceSelection(QStringLiteral("\r\n"));
    QTRY_VERIFY2(!rows().filter(QStringLiteral("5|1|警告|<blonk>")).isEmpty(),
                 qPrintable(rows().join(u'\n')));
    QVERIFY(rows().filter(QStringLiteral("4|1|警告|<blonk>")).isEmpty());
}

void TestPageCheckWindow::rowsThatStayStayInPlace()
{
    const QString page =
        kHead + QStringLiteral("<blonk>\r\n<p clas=\"a\">x</p>\r\n<blink2>") + kFoot;
    check(page);
    const QStringList before = rows();
    QAbstractItemModel *model = list()->model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    // A change on the line of the second finding only.
    form_->Text1->setCaret(form_->Text1->wholeText().indexOf(QStringLiteral("clas")));
    // Turns "clas" into "xclas". Only the middle finding's text changes.
    form_->Text1->replaceSelection(QStringLiteral("x"));
    form_->findChild<PageCheckCommands *>()->recheckNow();
    QTRY_COMPARE(inserted.size(), 1);
    // The model must be updated with exactly one row insertion and no reset. The unchanged first
    // and last rows stay as they were, which keeps a selection or scroll position on them.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(rows().first(), before.first());
    QCOMPARE(rows().last(), before.last());
    QVERIFY(rows().contains(QStringLiteral(
        "4|1|警告|<p> に属性 \"xclas\" は書けません（標準の HTML にない属性です）")));
}

void TestPageCheckWindow::errorsAndWarningsAreMarkedInTheText()
{
    check(kHead + QStringLiteral("<li>項目</li><blonk>") + kFoot);
    TextBox &box = *form_->Text1;
    const auto valueAt = [&box](int indicator, const QString &text) {
        // Scintilla indicators are looked up by byte position, so the character index in the text
        // is converted first.
        const long at = box.bytePosition(int(box.wholeText().indexOf(text)));
        return box.SendScintilla(TextBox::SCI_INDICATORVALUEAT, indicator, at);
    };
    QVERIFY(valueAt(CheckMarks::kErrorIndicator, QStringLiteral("<li>")) > 0);
    QCOMPARE(valueAt(CheckMarks::kWarningIndicator, QStringLiteral("<li>")), 0L);
    QVERIFY(valueAt(CheckMarks::kWarningIndicator, QStringLiteral("<blonk>")) > 0);
    // The whole tag is marked, not what follows it.
    QVERIFY(valueAt(CheckMarks::kErrorIndicator, QStringLiteral("li>項目")) > 0);
    QCOMPARE(valueAt(CheckMarks::kErrorIndicator, QStringLiteral("項目")), 0L);
    // Its message is the mark's tooltip.
    const CheckMarks &marks = *form_->findChild<PageCheckCommands *>()->marks();
    QVERIFY(
        marks.messageAt(box.bytePosition(int(box.wholeText().indexOf(QStringLiteral("<blonk>")))))
            .startsWith(QStringLiteral("<blonk> は HTML にない要素です")));
    // Closing the panel takes the marks away.
    dock()->close();
    QCOMPARE(valueAt(CheckMarks::kWarningIndicator, QStringLiteral("<blonk>")), 0L);
}

void TestPageCheckWindow::panelOpensAtAThirdAndKeepsItsHeight()
{
    form_->resize(1200, 900);
    check(kHead + QStringLiteral("<blonk>") + kFoot);
    // The panel opens at about a third of the 900-pixel window, 300 pixels, within 40 pixels
    // either way.
    QTRY_VERIFY(qAbs(dock()->height() - form_->height() / 3) < 40);
    form_->resizeDocks({dock()}, {200}, Qt::Vertical);
    QTRY_VERIFY(qAbs(dock()->height() - 200) < 20);
    dock()->close();
    // The next window opens it at that height.
    form_ = std::make_unique<Form1>(scripted_.services());
    form_->show();
    form_->resize(1200, 900);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    check(kHead + QStringLiteral("<blonk>") + kFoot);
    // The new window opens the panel at the height last set, 200 pixels, not at a third of the
    // window.
    QTRY_VERIFY(qAbs(dock()->height() - 200) < 20);
}

QTEST_MAIN(TestPageCheckWindow)
#include "tst_pagecheckwindow.moc"
