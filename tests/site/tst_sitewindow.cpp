/*
 * Drives the main window's site features through Form1, with scripted services that record and
 * answer settings, message boxes and file dialogs. Before each test builds its window, it copies
 * the faults fixture into its own folder and saves that folder as the kept site folder. Tests
 * reach SiteCommands by findChild and act through its check panel, site panel and fix call, then
 * compare widgets, settings, recorded boxes and file bytes. runCheck must come before any rowOf
 * call, since rowOf reads the rows the finished run put in the model.
 */
#include "app/DocumentCommands.h"
#include "app/Form1.h"
#include "app/SiteCommands.h"
#include "editor/TextBox.h"
#include "platform/SettingsStore.h"
#include "platform/scripted/ScriptedServices.h"
#include "site/SiteCheckModel.h"
#include "site/SiteCheckPanel.h"
#include "site/SiteCheckRun.h"
#include "site/SitePanel.h"

#include <QDirIterator>
#include <QDockWidget>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace
{

// A copy of a fixture site, so that fixes and new pages leave the fixture
// alone.
bool copySite(const QString &from, const QString &to)
{
    // Walks every file under from, recreating each one's relative path under to, and stops with
    // false at the first folder or copy that fails.
    QDirIterator files(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The cut keeps the slash that starts the relative part, so to + "/sub/index.html" comes
        // out.
        const QString copy = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(path, copy))
            return false;
    }
    return true;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, so it compares as empty rather than
    // failing here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The site panel and the site check through the main window.
class TestSiteWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void checkListsRowsUnderTheTextBox();
    void rowOpensThePageAtItsPlace();
    void fixInTheOpenDocumentIsOneUndoStep();
    void fixOnDiskKeepsEveryOtherByte();
    void fixOnDiskRefusesAChangedFile();
    void noFolderAsksForOne();
    void panelIsOffByDefaultAndKept();
    void panelOpensPagesAndFollowsTheDocument();
    void newPageHasTheNewDocumentText();
    void deleteMovesToTheTrash();

private:
    // Takes the first SiteCommands child of the window and dereferences it.
    SiteCommands &site() const { return *form_->findChild<SiteCommands *>(); }
    void runCheck();
    int rowOf(const QString &page, SiteFinding::Topic topic) const;
    QString setting(const QString &section, const QString &key) const;

    QTemporaryDir dir_;
    QString root_;
    ScriptedServices scripted_;
    std::unique_ptr<Form1> form_;
};

void TestSiteWindow::initTestCase()
{
    // The trash of the test mode's data folder, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

void TestSiteWindow::init()
{
    // dir_ is shared by all tests, so a counter gives each test a fresh site1, site2, … folder.
    // Fixes, trashed files and new pages from one test therefore never reach another.
    static int n = 0;
    root_ = dir_.filePath(QStringLiteral("site%1").arg(++n));
    QVERIFY(copySite(QStringLiteral(KELVARA_FIXTURES "/site-faults"), root_));
    // A fresh ScriptedServices drops the boxes, answers and settings recorded by the previous
    // test. The site folder is saved before Form1 is built so that the window starts with it.
    scripted_ = ScriptedServices();
    scripted_.settings->SaveSetting(settingsAppName(), u"Site"_qs, u"Folder"_qs, root_);
    form_ = std::make_unique<Form1>(scripted_.services());
    form_->show();
    // Waiting for exposure lets the dock visibility checks see a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestSiteWindow::cleanup()
{
    // Several tests leave the document edited, so the modified flag is cleared before the form is
    // destroyed.
    form_->module1().bModified = false;
    form_.reset();
}

void TestSiteWindow::runCheck()
{
    // run() must exist as soon as the action returns. QTRY_VERIFY then keeps the event loop
    // turning until the run reports it has stopped.
    form_->action(u"mniSiteCheck"_qs)->trigger();
    QVERIFY(site().run());
    QTRY_VERIFY(!site().run()->isRunning());
}

QString TestSiteWindow::setting(const QString &section, const QString &key) const
{
    return scripted_.settings->GetSetting(settingsAppName(), section, key, {});
}

// Returns the position in the model's findings of the first row with this page and topic, or -1 if
// there is none.
int TestSiteWindow::rowOf(const QString &page, SiteFinding::Topic topic) const
{
    const auto &rows = site().checkPanel()->model().findings();
    for (int i = 0; i < int(rows.size()); ++i)
        if (rows[std::size_t(i)].page == page && rows[std::size_t(i)].topic == topic)
            return i;
    return -1;
}

void TestSiteWindow::checkListsRowsUnderTheTextBox()
{
    QCOMPARE(form_->action(u"mniSiteCheck"_qs)->text(), u"サイトのチェック(&K)"_qs);
    runCheck();
    auto *dock = form_->findChild<QDockWidget *>(u"SiteCheckResults"_qs);
    QVERIFY(dock->isVisible());
    QCOMPARE(form_->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    auto *list = form_->findChild<QTreeView *>(u"SiteCheckList"_qs);
    // The 19 rows are the same findings plantedFaults lists, including the external link row.
    QCOMPARE(list->model()->rowCount(), 19);
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), u"ページ"_qs);
    // The text box gives room to the panel.
    QVERIFY(form_->Text1->geometry().bottom() <= form_->centralWidget()->height());
    auto *external = form_->findChild<QPushButton *>(u"SiteCheckExternal"_qs);
    QVERIFY(external->isEnabled());
}

void TestSiteWindow::rowOpensThePageAtItsPlace()
{
    runCheck();
    // The sjis.html letter-case row is the Index.html link. Emitting rowChosen opens that page and
    // moves the caret to the finding's place.
    const int row = rowOf(u"sjis.html"_qs, SiteFinding::Topic::LetterCase);
    QVERIFY(row >= 0);
    Q_EMIT site().checkPanel()->rowChosen(row);
    QCOMPARE(form_->documentCommands().ownFileName(), root_ + u"/sjis.html"_qs);
    // Line 2, column 23 of a CP932 page: the caret stands before the target.
    const QString text = form_->Text1->wholeText();
    // The closing quote ties the caret to the start of the attribute value, not merely somewhere
    // before it.
    QVERIFY(text.mid(form_->Text1->caret()).startsWith(u"Index.html\"", Qt::CaseSensitive));

    // A changed document is asked about first; Cancel keeps it.
    form_->Text1->replaceSelection(u"x"_qs);
    scripted_.messageBox->answer(MsgAnswer::Cancel);
    Q_EMIT site().checkPanel()->rowChosen(rowOf(u"euc.html"_qs, SiteFinding::Topic::MissingAnchor));
    QCOMPARE(form_->documentCommands().ownFileName(), root_ + u"/sjis.html"_qs);
    QCOMPARE(scripted_.messageBox->boxes.back().text,
             u"ファイルの内容が変更されています。保存しますか？"_qs);
}

void TestSiteWindow::fixInTheOpenDocumentIsOneUndoStep()
{
    runCheck();
    const int row = rowOf(u"sjis.html"_qs, SiteFinding::Topic::LetterCase);
    Q_EMIT site().checkPanel()->rowChosen(row);
    const QString before = form_->Text1->wholeText();
    site().checkPanel()->list()->setCurrentIndex(site().checkPanel()->model().index(row, 0));
    auto *fix = form_->findChild<QPushButton *>(u"SiteCheckFix"_qs);
    QVERIFY(fix->isEnabled());
    fix->click();
    QString expected = before;
    // Only the href value changes; every other character of the page must match.
    expected.replace(u"href=\"Index.html\""_qs, u"href=\"index.html\""_qs);
    QCOMPARE(form_->Text1->wholeText(), expected);
    // Once a row is fixed its button is disabled, and the document counts as modified.
    QVERIFY(!fix->isEnabled());
    QVERIFY(form_->module1().bModified);
    // A single undo has to bring back the whole earlier text, so the fix must land as one edit.
    form_->Text1->undo();
    QCOMPARE(form_->Text1->wholeText(), before);
    // The text at the place is no longer the target: nothing is written.
    form_->Text1->setWholeText(u"<p>changed</p>"_qs);
    const int other = rowOf(u"sjis.html"_qs, SiteFinding::Topic::FullPath);
    // The full-path row of the same page now points at text that no longer holds its target, so
    // fix returns false and leaves the document as it is.
    QVERIFY(!site().fix(other));
    QCOMPARE(form_->Text1->wholeText(), u"<p>changed</p>"_qs);
}

// Pages not open in the window are mended in their files: CP932 and UTF-8,
// CR LF and LF, two fixes in one page, a style sheet; every other byte stays.
void TestSiteWindow::fixOnDiskKeepsEveryOtherByte()
{
    const QStringList pages = {u"sjis.html"_qs, u"index.html"_qs, u"style.css"_qs,
                               u"sub/index.html"_qs};
    QHash<QString, QByteArray> expected;
    for (const QString &page : pages)
        expected[page] = fileBytes(root_ + u'/' + page);
    // Each expected file is the original bytes with only the quoted target replaced. The quotes,
    // including the single quotes in index.html, keep each replacement to the attribute value, and
    // line endings and encodings stay as they were.
    expected[u"sjis.html"_qs].replace("\"Index.html\"", "\"index.html\"");
    expected[u"sjis.html"_qs].replace("\"file:///home/taro/site/about.html\"", "\"about.html\"");
    expected[u"index.html"_qs].replace("\"images/Logo.GIF\"", "\"images/logo.gif\"");
    expected[u"index.html"_qs].replace("'C:\\Users\\taro\\site\\images\\photo.jpg'",
                                       "'images/photo.jpg'");
    expected[u"style.css"_qs].replace("\"images/Back.png\"", "\"images/back.png\"");
    expected[u"sub/index.html"_qs].replace("\"../IMAGES/logo.gif\"", "\"../images/logo.gif\"");

    runCheck();
    int fixes = 0;
    for (const SiteFinding::Topic topic :
         {SiteFinding::Topic::LetterCase, SiteFinding::Topic::FullPath})
        for (const QString &page : pages)
            if (const int row = rowOf(page, topic); row >= 0) {
                QVERIFY2(site().fix(row), qPrintable(page));
                ++fixes;
            }
    // Six fixes: two in sjis.html, two in index.html, and one each in style.css and
    // sub/index.html. No recorded box means none of them asked or failed.
    QCOMPARE(fixes, 6);
    QVERIFY(scripted_.messageBox->boxes.empty());
    for (const QString &page : pages)
        QCOMPARE(fileBytes(root_ + u'/' + page), expected[page]);
    // The window's document was not touched.
    QVERIFY(form_->documentCommands().ownFileName().isEmpty());
}

void TestSiteWindow::fixOnDiskRefusesAChangedFile()
{
    runCheck();
    // The file is appended to after the check, so the fix must notice the change, write nothing,
    // and name the target in its message.
    const QString path = root_ + u"/style.css"_qs;
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("/* edited elsewhere */\r\n");
    file.close();
    const QByteArray edited = fileBytes(path);
    QVERIFY(!site().fix(rowOf(u"style.css"_qs, SiteFinding::Topic::LetterCase)));
    QCOMPARE(fileBytes(path), edited);
    QCOMPARE(
        scripted_.messageBox->boxes.back().text,
        u"「images/Back.png」を直せませんでした。\nページが変わっています。もう一度チェックしてください。"_qs);
}

void TestSiteWindow::noFolderAsksForOne()
{
    // With no kept folder and the dialog set to cancel, the action shows a folder dialog and
    // starts no run. Choosing a path then starts a run rooted there and keeps the path in
    // settings.
    scripted_.settings->SaveSetting(settingsAppName(), u"Site"_qs, u"Folder"_qs, QString());
    scripted_.commonDialog->answerCancel();
    form_->action(u"mniSiteCheck"_qs)->trigger();
    QCOMPARE(scripted_.commonDialog->shows.back().kind, ScriptedCommonDialog::Kind::Folder);
    QCOMPARE(scripted_.commonDialog->shows.back().DialogTitle, u"サイトのフォルダを選ぶ"_qs);
    QVERIFY(!site().run());
    scripted_.commonDialog->answerPath(root_);
    runCheck();
    QCOMPARE(site().run()->root(), root_);
    QCOMPARE(setting(u"Site"_qs, u"Folder"_qs), root_);
}

void TestSiteWindow::panelIsOffByDefaultAndKept()
{
    // The panel item is checkable and unchecked by default. Turning it on shows the dock on the
    // left and stores "1" under View/SitePanel, and closing the dock stores "0".
    QAction *item = form_->action(u"mniSitePanel"_qs);
    QCOMPARE(item->text(), u"サイト(&I)"_qs);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    auto *dock = form_->findChild<QDockWidget *>(u"SitePanel"_qs);
    QVERIFY(!dock->isVisible());
    item->trigger();
    QVERIFY(dock->isVisible());
    QCOMPARE(form_->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    QCOMPARE(setting(u"View"_qs, u"SitePanel"_qs), u"1"_qs);
    // Its close button unticks the item.
    dock->close();
    QVERIFY(!item->isChecked());
    QCOMPARE(setting(u"View"_qs, u"SitePanel"_qs), u"0"_qs);
}

void TestSiteWindow::panelOpensPagesAndFollowsTheDocument()
{
    SitePanel &panel = *site().panel();
    QCOMPARE(panel.root(), root_);
    auto *tree = form_->findChild<QTreeView *>(u"SiteTree"_qs);
    QVERIFY(tree);
    // openAsked opens the file in the window's document.
    Q_EMIT panel.openAsked(root_ + u"/about.html"_qs);
    QCOMPARE(form_->documentCommands().ownFileName(), root_ + u"/about.html"_qs);
    // Hidden files are left out.
    QFile hidden(root_ + u"/.secret.html"_qs);
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    SiteFileModel &model = *panel.model();
    QTRY_VERIFY(model.rowCount(model.index(root_)) > 0);
    // Passes either when the hidden file has no index or when the model's filter leaves out
    // QDir::Hidden.
    QVERIFY(!model.index(root_ + u"/.secret.html"_qs).isValid() ||
            model.filter().testFlag(QDir::Hidden) == false);
    // Pictures tell their size.
    const QModelIndex logo = model.index(root_ + u"/images/logo.gif"_qs);
    // The tooltip gives the picture's width × height in pixels.
    QCOMPARE(model.data(logo, Qt::ToolTipRole).toString(), u"24 × 16 ピクセル"_qs);

    // With no folder kept, the panel shows the document's folder.
    scripted_.settings->SaveSetting(settingsAppName(), u"Site"_qs, u"Folder"_qs, QString());
    // With the kept folder cleared, opening a page in a subfolder moves the panel's root to that
    // page's folder.
    Q_EMIT panel.openAsked(root_ + u"/sub/index.html"_qs);
    QCOMPARE(panel.root(), root_ + u"/sub"_qs);
}

void TestSiteWindow::newPageHasTheNewDocumentText()
{
    SitePanel &panel = *site().panel();
    // Given a folder's index, newPage creates the default name inside that folder. Given a file's
    // index (sub/index.html) it uses the file's folder, and because the name is now taken, it
    // appends 2.
    const QString path = panel.newPage(panel.model()->index(root_ + u"/sub"_qs));
    QCOMPARE(path, root_ + u"/sub/新しいページ.html"_qs);
    // Written as a new document is saved: in CP932.
    QCOMPARE(fileBytes(path), QByteArray("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
                                         "<body bgcolor=\"#FFFFFF\">\r\n\r\n<!--"
                                         "\x96\x7b\x95\xb6\x82\xf0\x8f\x91\x82\xab\x8d\x9e"
                                         "\x82\xf1\x82\xc5\x89\xba\x82\xb3\x82\xa2"
                                         "-->\r\n\r\n</body>\r\n</html>"));
    QCOMPARE(panel.newPage(panel.model()->index(root_ + u"/sub/index.html"_qs)),
             root_ + u"/sub/新しいページ2.html"_qs);
}

void TestSiteWindow::deleteMovesToTheTrash()
{
    SitePanel &panel = *site().panel();
    const QString orphan = root_ + u"/orphan.html"_qs;
    const QModelIndex index = panel.model()->index(orphan);
    // Answering No leaves the file in place and returns false. Only the Yes answer moves it, and
    // the first recorded box is the question naming the file.
    scripted_.messageBox->answer(MsgAnswer::No);
    QVERIFY(!panel.moveToTrash(index));
    QVERIFY(QFile::exists(orphan));
    scripted_.messageBox->answer(MsgAnswer::Yes);
    QVERIFY(panel.moveToTrash(index));
    QVERIFY(!QFile::exists(orphan));
    QCOMPARE(scripted_.messageBox->boxes.front().text, u"「orphan.html」をごみ箱に移しますか？"_qs);
    // In a trash folder, whole.
    bool found = false;
    // Two trash locations are searched: Trash under the test-mode data folder, and a per-user
    // .Trash-<uid> under the temp folder. The pattern orphan*.html lets a renamed copy match, and
    // the content check shows the whole file arrived.
    for (const QString &trashes :
         {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Trash"_qs,
          QDir::tempPath() + u"/.Trash-"_qs + QString::number(getuid())}) {
        QDirIterator trash(trashes + u"/files"_qs, {u"orphan*.html"_qs}, QDir::Files);
        while (trash.hasNext())
            found = found || fileBytes(trash.next()).contains("迷子");
    }
    QVERIFY(found);
}

// QTEST_MAIN rather than the GUI-less form, because this test shows real widgets.
QTEST_MAIN(TestSiteWindow)
#include "tst_sitewindow.moc"
