/*
 * Drives the main window's Help menu, home-page command and About dialog through scripted services
 * that stand in for the help viewer, process launcher and message boxes, then checks what each one
 * recorded. It also runs the program's own help window directly: browsing with back and forward,
 * searching inside the page, and reusing the window. Separate data-driven rows check the function
 * that fits the help window's whole frame onto a screen. init replaces the scripted services
 * before every test, so each test starts with no recorded dialogs, processes or settings.
 */
#include "app/Form1.h"
#include "app/Form4.h"
#include "app/HelpFile.h"
#include "app/Maker.h"
#include "editor/TextBox.h"
#include "platform/DialogPlacement.h"
#include "platform/HelpWindow.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QtTest>

class TestHelp : public QObject
{
    Q_OBJECT

private:
    ScriptedServices twins;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test builds its own Form1 from these services, so settings saved in a test before that
    // are what the window reads.
    void init() { twins = ScriptedServices(); }

    void helpOpensPageAtContents();
    void helpShowsNothingWhenViewerFails();
    void homePage_data();
    void homePage();
    void aboutShowsProgramAndMaker();
    void helpWindowBrowsesAndSearchesThePage();
    void helpOpensWhole_data();
    void helpOpensWhole();
    void helpNamesEveryToolsItem();
};

void TestHelp::helpOpensPageAtContents()
{
    Form1 form(twins.services());
    form.action("mniHelp")->trigger();

    // mniHelp must make exactly one help request, and the viewer is given the same file path that
    // request names.
    QCOMPARE(twins.commonDialog->shows.size(), size_t(1));
    const auto &show = twins.commonDialog->shows[0];
    QCOMPARE(show.kind, ScriptedCommonDialog::Kind::Help);
    QCOMPARE(show.HelpCommand, 3);
    QCOMPARE(twins.help->shown, QStringList{show.HelpFile});
    // Run from the build tree, the page is the source tree's.
    QCOMPARE(QFileInfo(show.HelpFile).fileName(), QString("Kelvara-Help.html"));
    QFile page(show.HelpFile);
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(show.HelpFile));
    const QString html = QString::fromUtf8(page.readAll());
    // Each topic is looked up in the page decoded as UTF-8, half-width kana included, so a renamed
    // heading fails here by name.
    for (const char *topic : {"文字コード", "改行", "ショートカットキー", "カタカナとひらがな",
                              "ﾌｫ-ﾑ＆ﾃｰﾌﾞﾙ", "WWWｵﾌﾟｼｮﾝ"})
        QVERIFY2(html.contains(QString::fromUtf8(topic)), topic);
}

void TestHelp::helpShowsNothingWhenViewerFails()
{
    // With the viewer reporting failure, the command must leave the window alone: no message box,
    // and the same text, modified flag and caption as before.
    twins.help->result = false; // no page, or no viewer
    Form1 form(twins.services());
    const QString text = form.Text1->wholeText();
    const bool modified = form.module1().bModified;
    const QString caption = form.windowTitle();

    form.action("mniHelp")->trigger();

    QVERIFY(twins.messageBox->boxes.empty());
    QCOMPARE(form.Text1->wholeText(), text);
    QCOMPARE(form.module1().bModified, modified);
    QCOMPARE(form.windowTitle(), caption);
}

void TestHelp::homePage_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("storedHomePage");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    // An empty browser setting starts nothing and shows one exclamation box, titled with the
    // program's caption.
    QTest::newRow("no browser") << ""
                                << ""
                                << "" << QStringList{};
    // The browser setting is split into the program and its options, and the home page comes last.
    // With no stored home page, the default is used.
    QTest::newRow("browser with option")
        << "/usr/bin/browser --new-window"
        << ""
        << "/usr/bin/browser" << QStringList{"--new-window", kDefaultMakerHomePage};
    // A stored home page replaces the default as the only argument.
    QTest::newRow("home page from the settings")
        << "/usr/bin/browser"
        << "https://maker.example.org/kelvara/"
        << "/usr/bin/browser" << QStringList{"https://maker.example.org/kelvara/"};
}

void TestHelp::homePage()
{
    QFETCH(QString, browser);
    QFETCH(QString, storedHomePage);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    twins.settings->SaveSetting(settingsAppName(), "Internet", "Browser", browser);
    twins.settings->SaveSetting(settingsAppName(), "Maker", "HomePage", storedHomePage);
    Form1 form(twins.services());

    form.action("mnuHomePage")->trigger();

    // An empty expected program marks the row where no process may start.
    if (program.isEmpty()) {
        QVERIFY(twins.processes->starts.empty());
        QCOMPARE(twins.messageBox->boxes.size(), size_t(1));
        QCOMPARE(twins.messageBox->boxes[0].text, QString("ブラウザの設定が正しくありません。"));
        QCOMPARE(twins.messageBox->boxes[0].icon, MsgIcon::Exclamation);
        QCOMPARE(twins.messageBox->boxes[0].title, QString("Kelvara ver1.0"));
    } else {
        QVERIFY(twins.messageBox->boxes.empty());
        QCOMPARE(twins.processes->starts.size(), size_t(1));
        QCOMPARE(twins.processes->starts[0].program, program);
        QCOMPARE(twins.processes->starts[0].arguments, arguments);
    }
}

void TestHelp::aboutShowsProgramAndMaker()
{
    Form1 form(twins.services());
    bool seen = false;
    // The zero timeout fires once the About dialog's modal loop is running, since trigger below
    // returns only after the dialog closes. The lambda therefore inspects the live dialog and
    // closes it itself.
    QTimer::singleShot(0, [&seen] {
        auto *about = qobject_cast<Form4 *>(QApplication::activeModalWidget());
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), QString("About"));
        QCOMPARE(about->Label1->text(), QString("Kelvara"));
        QVERIFY(about->Label1->font().bold());
        QCOMPARE(about->Label4->text(), QString("Version β3"));
        QCOMPARE(about->Label2->text(), QString("メ－ルアドレス： ") + kMakerEmail);
        QCOMPARE(about->Label3->text(), QString("ホ－ムペ－ジ：") + kDefaultMakerHomePage);
        QVERIFY(!about->Image1->pixmap().isNull());
        QVERIFY(about->Command1->isDefault());
        QCOMPARE(about->Command1->text(), QString("OK"));
        // No cancel button: Esc leaves it open, OK (Enter) closes it.
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(about->isVisible());
        seen = true;
        QTest::keyClick(about, Qt::Key_Return);
    });
    form.action("mniBarzyon")->trigger();

    QVERIFY(seen);
    // Once closed, the dialog is no longer among the window's children.
    QVERIFY(form.findChildren<Form4 *>().isEmpty()); // unloaded
}

// The program's own help window, used when no twin stands in for it.
void TestHelp::helpWindowBrowsesAndSearchesThePage()
{
    HelpWindowViewer viewer;
    QVERIFY(viewer.showContents(helpFilePath()));
    HelpWindow *window = viewer.window();
    QVERIFY(window && window->isVisible());
    // Closing the help window must not end the application.
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    QTextBrowser &browser = *window->browser;
    QVERIFY(browser.toPlainText().contains(QStringLiteral("ショートカットキー")));
    QVERIFY(!window->back->isEnabled());

    // Following the "#keys" anchor adds a history entry, which enables back. Going back in turn
    // enables forward.
    browser.setSource(QUrl(QStringLiteral("#keys")));
    QVERIFY(window->back->isEnabled());
    window->back->trigger();
    QVERIFY(window->forward->isEnabled());

    window->searchField->setText(QStringLiteral("文字コード"));
    // findNext selects the next occurrence after the cursor and returns false when there is none.
    // So the second call must land further on, and an absent word fails.
    QVERIFY(window->findNext());
    QCOMPARE(browser.textCursor().selectedText(), QStringLiteral("文字コード"));
    const int first = browser.textCursor().position();
    QVERIFY(window->findNext());
    QVERIFY(browser.textCursor().position() > first);
    window->searchField->setText(QStringLiteral("見当たらない語"));
    QVERIFY(!window->findNext());

    // Asked again, the same window comes forward.
    QVERIFY(viewer.showContents(helpFilePath()));
    QCOMPARE(viewer.window(), window);
}

void TestHelp::helpOpensWhole_data()
{
    // In these rows the 760×640 client needs a 768×672 frame. Centred on 1600×1000: x = (1600 −
    // 768)/2 + 4 = 420, y = (1000 − 672)/2 + 28 = 192. On 800×600 the height shrinks to 600 − 32 =
    // 568. Near the edge the frame is pushed in: 1600 − 768 + 4 = 836 and 1000 − 672 + 28 = 356.
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("anchor"); // the asking window's frame
    QTest::addColumn<QRect>("placed");

    // The window's frame is 4 pixels wide with a title bar of 28.
    QTest::newRow("room: centred over the window")
        << QRect(0, 0, 1600, 1000) << QRect(0, 0, 1600, 1000) << QRect(420, 192, 760, 640);
    QTest::newRow("1024x700 with a panel")
        << QRect(0, 0, 1024, 672) << QRect(0, 0, 1024, 672) << QRect(132, 28, 760, 640);
    QTest::newRow("too small: shrunk")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(20, 28, 760, 568);
    QTest::newRow("window near the edge: moved in")
        << QRect(0, 0, 1600, 1000) << QRect(1400, 800, 300, 200) << QRect(836, 356, 760, 640);
    // Centred on the anchor: x = 2100 − 384 + 4 = 1720 and y = 350 − 336 + 28 = 42, which stays
    // within this screen's 700-pixel height.
    QTest::newRow("second screen")
        << QRect(1600, 0, 1024, 700) << QRect(1700, 50, 800, 600) << QRect(1720, 42, 760, 640);
}

// The help window's whole frame lies on the screen of the window that asks.
void TestHelp::helpOpensWhole()
{
    QFETCH(QRect, available);
    QFETCH(QRect, anchor);
    QFETCH(QRect, placed);
    const QMargins frame(4, 28, 4, 4);
    const QRect window = placeWhole(HelpWindow::kPreferredSize, frame, anchor, available);
    QCOMPARE(window, placed);
    // The result is the client rectangle; with the margins added back, it must still lie within
    // the available area.
    QVERIFY(available.contains(window.marginsAdded(frame)));
}

// The help's page names every item of the Tools menu as the menu shows it.
void TestHelp::helpNamesEveryToolsItem()
{
    Form1 form(twins.services());
    // The page is read from the same path the program uses. Every non-separator Tools item, at
    // least 8 of them, must appear in its text as the menu shows it.
    auto *tools = form.findChild<QMenu *>(QStringLiteral("mnuTool"));
    QVERIFY(tools);
    QTextBrowser page;
    page.setSource(QUrl::fromLocalFile(helpFilePath()));
    const QString text = page.toPlainText();
    QVERIFY(text.contains(QStringLiteral("Alt+T")));
    int items = 0;
    for (const QAction *item : tools->actions()) {
        if (item->isSeparator())
            continue;
        QVERIFY2(text.contains(item->text()), qPrintable(item->text()));
        ++items;
    }
    QVERIFY(items >= 8);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
