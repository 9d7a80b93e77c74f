/*
 * Tests the View menu's toggles and the status bar through a Form1 built on scripted services.
 * init makes a new window for each test and cleanup destroys it. A test that needs a stored
 * setting destroys the window, writes the setting under View and builds a new window, because the
 * toggles take their state from the store when the window is made. The data-driven tests pair each
 * menu item with its settings key and a probe of its visible effect. The layout tests compare
 * widget geometry with constants divided by 15 that also appear in the expected rectangles.
 * openText writes bytes to a file and opens it, so format and line-end detection run on real file
 * contents.
 */
#include "app/Form1.h"
#include "app/StatusBar.h"
#include "app/ViewOptions.h"
#include "app/WideEditor.h"
#include "app/WordWrap.h"
#include "editor/HtmlColouring.h"
#include "editor/LineNumberMargin.h"
#include "editor/TagMatch.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The editor comforts of the View menu, through their menu items.
class TestViewOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void togglesStartAsStoredOrByDefault_data();
    void togglesStartAsStoredOrByDefault();
    void togglesReadFlagsAsPeopleWriteThem_data();
    void togglesReadFlagsAsPeopleWriteThem();
    void eachToggleChangesItsWidgetAndTheStore_data();
    void eachToggleChangesItsWidgetAndTheStore();
    void lineNumberMarginFollowsTheLineCount();
    void statusBarShowsFormatAndLineEnds_data();
    void statusBarShowsFormatAndLineEnds();
    void statusBarCountsColumnsInCharacters_data();
    void statusBarCountsColumnsInCharacters();
    void statusBarShowsTypingMode();
    void statusBarToggleKeepsTheResizeRule();
    void wrapIsRefusedOnABigDocument();
    void wrapIsSuspendedForABigDocumentOpened();
    void wideEditorFillsTheWindow_data();
    void wideEditorFillsTheWindow();
    void wideEditorOffRestoresTheUsualLayout();

private:
    std::unique_ptr<Form1> makeForm();
    void setWide(bool wide);
    QPoint placeOf(QWidget *page) const;
    void openText(const QByteArray &bytes);
    // The status bar is refreshed first so that the label shows the current text and caret, not
    // what it held at its last update.
    QString statusText(const char *label);

    ScriptedServices scripted_;
    std::unique_ptr<Form1> form_;
    // One temporary folder lasts for the whole test object; openText rewrites document.html in it
    // each time.
    QTemporaryDir dir_;
};

void TestViewOptions::init()
{
    scripted_ = ScriptedServices();
    form_ = makeForm();
}

void TestViewOptions::cleanup()
{
    form_.reset();
}

std::unique_ptr<Form1> TestViewOptions::makeForm()
{
    return std::make_unique<Form1>(scripted_.services());
}

void TestViewOptions::openText(const QByteArray &bytes)
{
    const QString path = dir_.filePath(QStringLiteral("document.html"));
    QFile file(path);
    // The file is truncated so that a shorter document does not keep the tail of a longer one
    // written there earlier.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    form_->openFile(path);
}

QString TestViewOptions::statusText(const char *label)
{
    form_->viewOptions->statusBar->refresh();
    return form_->statusBar()->findChild<QLabel *>(QString::fromUtf8(label))->text();
}

// Each row gives the menu item, its settings key under View, and whether it is checked when
// nothing is stored.
void TestViewOptions::togglesStartAsStoredOrByDefault_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("byDefault");
    QTest::newRow("colouring") << "mniColor"
                               << "HtmlColouring" << true;
    QTest::newRow("line numbers") << "mniLineNumber"
                                  << "LineNumbers" << true;
    QTest::newRow("status bar") << "mniStatusBar"
                                << "StatusBar" << true;
    QTest::newRow("wrap") << "mniWrap"
                          << "WordWrap" << false;
    QTest::newRow("wide") << "mniWide"
                          << "WideEditor" << true;
    QTest::newRow("tag match") << "mniTagMatch"
                               << "TagMatch" << true;
}

void TestViewOptions::togglesStartAsStoredOrByDefault()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(bool, byDefault);
    QVERIFY(form_->action(item)->isCheckable());
    // Storing the opposite of the default and building a new window shows that the stored value,
    // not the default, decides the checked state.
    QCOMPARE(form_->action(item)->isChecked(), byDefault);

    form_.reset();
    scripted_.settings->SaveSetting(settingsAppName(), "View", key, byDefault ? "0" : "1");
    form_ = makeForm();
    QCOMPARE(form_->action(item)->isChecked(), !byDefault);
}

void TestViewOptions::togglesReadFlagsAsPeopleWriteThem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    // Example rows: WordWrap="maybe" expects unchecked, the wrap default, while HtmlColouring=""
    // expects checked, the colouring default.
    QTest::addColumn<bool>("checked");
    // Each spelling is listed with its meaning and whether it is understood at all. TRUE, False
    // and " Yes " show that case and surrounding spaces are ignored, while an empty value, maybe
    // and 2 are not understood.
    const struct {
        const char *stored;
        bool meaning;
        bool understood;
    } spellings[] = {{"1", true, true},       {"0", false, true},   {"true", true, true},
                     {"false", false, true},  {"TRUE", true, true}, {"False", false, true},
                     {"yes", true, true},     {"no", false, true},  {" Yes ", true, true},
                     {"on", true, true},      {"off", false, true}, {"", false, false},
                     {"maybe", false, false}, {"2", false, false}};
    // Colouring is on by default, wrapping off: an unknown spelling keeps
    // each toggle's default.
    for (const auto &[item, key, byDefault] :
         {std::tuple{"mniColor", "HtmlColouring", true}, std::tuple{"mniWrap", "WordWrap", false}})
        for (const auto &spelling : spellings)
            QTest::addRow("%s=\"%s\"", key, spelling.stored)
                << QString::fromUtf8(spelling.stored) << item << key
                << (spelling.understood ? spelling.meaning : byDefault);
}

// A settings file edited by hand, or written by a program that stores
// booleans as words, is understood; the program itself keeps writing 1 or 0.
void TestViewOptions::togglesReadFlagsAsPeopleWriteThem()
{
    QFETCH(QString, stored);
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(bool, checked);
    form_.reset();
    scripted_.settings->SaveSetting(settingsAppName(), "View", key, stored);
    form_ = makeForm();
    QCOMPARE(form_->action(item)->isChecked(), checked);
    // Triggering flips the toggle, and the store then holds the flipped state as 1 or 0, whatever
    // spelling was read.
    form_->action(item)->trigger();
    QCOMPARE(scripted_.settings->GetSetting(settingsAppName(), "View", key, {}),
             checked ? "0" : "1");
}

void TestViewOptions::eachToggleChangesItsWidgetAndTheStore_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    using Effect = std::function<bool(Form1 &)>;
    QTest::addColumn<Effect>("effect");
    QTest::newRow("colouring") << "mniColor"
                               << "HtmlColouring" << Effect([](Form1 &f) {
                                      return f.viewOptions->colouring->isColouring();
                                  });
    QTest::newRow("line numbers") << "mniLineNumber"
                                  << "LineNumbers"
                                  << Effect([](Form1 &f) { return f.Text1->marginWidth(0) > 0; });
    QTest::newRow("status bar") << "mniStatusBar"
                                << "StatusBar"
                                << Effect([](Form1 &f) { return !f.statusBar()->isHidden(); });
    QTest::newRow("wrap") << "mniWrap"
                          << "WordWrap" << Effect([](Form1 &f) {
                                 return f.Text1->wrapMode() == QsciScintilla::WrapCharacter;
                             });
    QTest::newRow("wide") << "mniWide"
                          << "WideEditor"
                          << Effect([](Form1 &f) { return f.TabStrip1->x() != 6675 / 15; });
    QTest::newRow("tag match") << "mniTagMatch"
                               << "TagMatch" << Effect([](Form1 &f) {
                                      // The caret goes inside <html> and marking runs at once. The
                                      // indicator value at position 1 is then nonzero only if tag
                                      // matching marked the tag.
                                      f.Text1->setCaret(1); // in <html>
                                      f.viewOptions->tagMatch->mark();
                                      f.Text1->SendScintilla(TextBox::SCI_SETINDICATORCURRENT,
                                                             TagMatchHighlight::kIndicator);
                                      return f.Text1->SendScintilla(TextBox::SCI_INDICATORVALUEAT,
                                                                    TagMatchHighlight::kIndicator,
                                                                    1L) != 0;
                                  });
}

void TestViewOptions::eachToggleChangesItsWidgetAndTheStore()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    using Effect = std::function<bool(Form1 &)>;
    QFETCH(Effect, effect);
    // The window is shown and sized so that effects that depend on layout, such as the status
    // bar's visibility and the tab strip's place, can be measured.
    form_->show();
    form_->resize(1400, 900);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QAction *toggle = form_->action(item);
    // Two clicks cover both directions from the default. Each time, the probe and the stored 1 or
    // 0 must agree with the checked state.
    for (int click = 0; click < 2; ++click) {
        toggle->trigger();
        const bool on = toggle->isChecked();
        QCOMPARE(effect(*form_), on);
        QCOMPARE(scripted_.settings->GetSetting(settingsAppName(), "View", key, "unset"),
                 on ? "1" : "0");
    }
}

// 50 lines and a single line give the same margin width, while 20000 lines give a wider one. So
// the width grows with the number of digits and never drops below what two digits need.
void TestViewOptions::lineNumberMarginFollowsTheLineCount()
{
    TextBox &box = *form_->Text1;
    // The margin may be resized after the text is set, so the checks are polled.
    box.setWholeText(QString("x\r\n").repeated(50));
    QTRY_VERIFY(box.marginWidth(0) > 0);
    const int twoDigits = box.marginWidth(0);
    box.setWholeText(QString("x\r\n").repeated(20000));
    QTRY_VERIFY(box.marginWidth(0) > twoDigits);
    box.setWholeText(QStringLiteral("x"));
    QTRY_COMPARE(box.marginWidth(0), twoDigits);
}

void TestViewOptions::statusBarShowsFormatAndLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // Each row holds raw file bytes and the format and line-end label expected after opening them.
    QTest::newRow("CP932 CR LF") << QByteArray("<p>\x93\xfa\x96\x7b</p>\r\n<p></p>\r\n")
                                 << "Shift_JIS (CP932) / CR+LF";
    QTest::newRow("UTF-8 LF") << QByteArray("<p>日本語</p>\n<p></p>\n") << "UTF-8 / LF";
    QTest::newRow("UTF-8 with BOM, CR")
        << QByteArray("\xef\xbb\xbf<p>日本</p>\r<p></p>\r") << "UTF-8 (BOM付き) / CR";
}

void TestViewOptions::statusBarShowsFormatAndLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    openText(bytes);
    QCOMPARE(statusText("StatusFormat"), expected);
    // New starts a CP932 document with CR LF again.
    form_->action("mniNew")->trigger();
    QCOMPARE(statusText("StatusFormat"), QStringLiteral("Shift_JIS (CP932) / CR+LF"));
}

void TestViewOptions::statusBarCountsColumnsInCharacters_data()
{
    QTest::addColumn<QString>("text");
    // The caret position counts UTF-16 units; the expected column counts characters.
    QTest::addColumn<int>("caret"); // UTF-16 position
    QTest::addColumn<QString>("expected");
    QTest::newRow("start") << "abc" << 0 << "行 1、列 1";
    // U+20BB7 takes two UTF-16 units, so caret 3 lies after a and that character, which puts it at
    // column 3.
    QTest::newRow("after a surrogate pair") << "a\U00020BB7b" << 3 << "行 1、列 3";
    QTest::newRow("after a CR LF") << "ab\r\ncd" << 4 << "行 2、列 1";
    QTest::newRow("Japanese after a CR LF") << "x\r\n日本語" << 5 << "行 2、列 3";
    QTest::newRow("after LF and CR") << "a\nb\rc" << 5 << "行 3、列 2";
}

void TestViewOptions::statusBarCountsColumnsInCharacters()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    form_->Text1->setWholeText(text);
    form_->Text1->setCaret(caret);
    QCOMPARE(statusText("StatusPosition"), expected);
}

void TestViewOptions::statusBarShowsTypingMode()
{
    QCOMPARE(statusText("StatusMode"), QStringLiteral("挿入"));
    // Insert switches the editor between insert and overwrite typing.
    QTest::keyClick(form_->Text1, Qt::Key_Insert);
    QCOMPARE(statusText("StatusMode"), QStringLiteral("上書き"));
}

void TestViewOptions::statusBarToggleKeepsTheResizeRule()
{
    form_->show();
    form_->resize(1000, 800);
    // The text box's height stays the client height less 500 / 15, with or without the status bar.
    // So hiding the bar gives the freed height to the box.
    QTRY_COMPARE(form_->Text1->height(), form_->centralWidget()->height() - 500 / 15);
    const int withBar = form_->Text1->height();
    form_->action("mniStatusBar")->trigger();
    QVERIFY(form_->Text1->height() > withBar);
    QCOMPARE(form_->Text1->height(), form_->centralWidget()->height() - 500 / 15);
}

void TestViewOptions::wrapIsRefusedOnABigDocument()
{
    // A text of exactly kLargestWrapped characters is already refused.
    form_->Text1->setWholeText(QString(WordWrap::kLargestWrapped, u'x'));
    form_->action("mniWrap")->trigger();
    QVERIFY(!form_->action("mniWrap")->isChecked());
    QCOMPARE(form_->Text1->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(scripted_.messageBox->boxes.size(), std::size_t(1));
    // The refusal stores 0, so the next window does not start with wrapping on.
    QCOMPARE(scripted_.settings->GetSetting(settingsAppName(), "View", "WordWrap", {}), "0");

    // One line too long to lay out in pieces is refused as well.
    form_->Text1->setWholeText(QString(HtmlColouring::kLongestColouredLine + 1, u'x'));
    form_->action("mniWrap")->trigger();
    QVERIFY(!form_->action("mniWrap")->isChecked());
    QCOMPARE(scripted_.messageBox->boxes.size(), std::size_t(2));
}

void TestViewOptions::wrapIsSuspendedForABigDocumentOpened()
{
    form_->action("mniWrap")->trigger();
    QCOMPARE(form_->Text1->wrapMode(), QsciScintilla::WrapCharacter);
    // kLargestWrapped / 10 + 1 copies of a 10-character line go past the limit. A limit of 1000,
    // for example, gives 101 lines and 1010 characters.
    openText(QByteArray("<p>x</p>\r\n").repeated(WordWrap::kLargestWrapped / 10 + 1));
    // Wrapping is suspended without a box and the item stays checked. A small document opened
    // afterwards wraps again.
    QCOMPARE(form_->Text1->wrapMode(), QsciScintilla::WrapNone);
    QVERIFY(form_->action("mniWrap")->isChecked());
    QVERIFY(scripted_.messageBox->boxes.empty());
    openText(QByteArray("<p>x</p>\r\n"));
    QCOMPARE(form_->Text1->wrapMode(), QsciScintilla::WrapCharacter);
}

void TestViewOptions::wideEditorFillsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("toolbar");
    QTest::addColumn<bool>("tags");
    // Each width is tried with every combination of toolbar and tags shown or hidden.
    for (const QSize size : {QSize(1280, 900), QSize(1600, 1000)}) {
        const QByteArray name = QByteArray::number(size.width());
        QTest::newRow(name + " all shown") << size << true << true;
        QTest::newRow(name + " no toolbar") << size << false << true;
        QTest::newRow(name + " no tags") << size << true << false;
        QTest::newRow(name + " neither") << size << false << false;
    }
}

void TestViewOptions::setWide(bool wide)
{
    if (form_->action("mniWide")->isChecked() != wide)
        form_->action("mniWide")->trigger();
    QCOMPARE(form_->viewOptions->wideEditor->isWide(), wide);
}

// Where a page stands in the client area while it is not scrolled: at the
// top left of the scroll area that holds it.
QPoint TestViewOptions::placeOf(QWidget *page) const
{
    // This order of pages must match the order of pageAreas, since the page's position in the
    // array picks its scroll area.
    const auto all = std::array{form_->Picture1, form_->Picture2, form_->Picture9, form_->picNN,
                                form_->Picture18};
    const auto index = std::size_t(std::find(all.begin(), all.end(), page) - all.begin());
    return form_->pageAreas.at(index)->pos();
}

void TestViewOptions::wideEditorFillsTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(bool, toolbar);
    QFETCH(bool, tags);
    form_->show();
    form_->resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The usual tab strip geometry is taken with wide off, so the test can check that wide mode
    // keeps the strip's size.
    setWide(false);
    const QRect usualTabs = form_->TabStrip1->geometry();
    setWide(true);
    if (!toolbar)
        form_->action("mniT")->trigger();
    if (!tags)
        form_->action("mniTag")->trigger();

    const int clientWidth = form_->centralWidget()->width();
    QTabWidget &tabs = *form_->TabStrip1;
    QCOMPARE(tabs.size(), usualTabs.size());
    QCOMPARE(tabs.geometry().right(), clientWidth - 1);
    // The tabs' top is 450 / 15 with the toolbar shown and 75 / 15 without it.
    QCOMPARE(tabs.y(), toolbar ? 450 / 15 : 75 / 15);
    // shift is how far wide mode moved the tab strip right. It equals the client width beyond
    // 11940 / 15, so a client 1280 wide gives 1280 − 796 = 484.
    const int shift = tabs.x() - 6675 / 15;
    QCOMPARE(shift, clientWidth - 11940 / 15);
    // The pages move right by the same shift as the tabs.
    QCOMPARE(placeOf(form_->Picture1).x(), 6750 / 15 + shift);
    QCOMPARE(placeOf(form_->Picture18), QPoint(6825 / 15 + shift, toolbar ? 825 / 15 : 375 / 15));
    TextBox &box = *form_->Text1;
    QCOMPARE(box.x(), 0);
    QCOMPARE(box.y(), toolbar ? 450 / 15 : 75 / 15);
    // With tags shown, the text box stops 4 pixels left of the tabs; with them hidden, it takes
    // the whole client width.
    QCOMPARE(box.width(), tags ? tabs.x() - 4 : clientWidth);

    // Resizing keeps the tabs at the right edge, and the text box ends
    // where the resize rule puts it.
    form_->resize(size - QSize(200, 100));
    QTRY_COMPARE(tabs.geometry().right(), form_->centralWidget()->width() - 1);
    QCOMPARE(box.width(), tags ? tabs.x() - 4 : form_->centralWidget()->width());
    // The box's bottom edge stays 50 / 15 above the bottom of the client area.
    QCOMPARE(box.geometry().bottom() + 1, form_->centralWidget()->height() - 50 / 15);
}

// Wide is the start state; in a window no wider than the usual layout it
// changes nothing, and off it gives the usual layout back at any width.
void TestViewOptions::wideEditorOffRestoresTheUsualLayout()
{
    QVERIFY(form_->action("mniWide")->isChecked());
    form_->show();
    // 11940 / 15 = 796 is where the usual tab strip ends (445 + 351), so a client this wide leaves
    // wide mode nothing to move.
    form_->resize(11940 / 15, 900);
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const auto geometries = [this] {
        QList<QRect> all{form_->Text1->geometry(), form_->TabStrip1->geometry()};
        for (QWidget *page :
             {form_->Picture1, form_->Picture2, form_->Picture9, form_->picNN, form_->Picture18})
            all << QRect(placeOf(page), page->size());
        return all;
    };
    // The resize reaches the layout asynchronously, so the check is polled.
    QTRY_COMPARE(form_->centralWidget()->width(), 11940 / 15);
    const QList<QRect> narrow = geometries();
    setWide(false);
    QCOMPARE(geometries(), narrow);

    form_->resize(1600, 1000);
    QTRY_COMPARE(form_->centralWidget()->width(), 1600);
    const QList<QRect> usual = geometries();
    setWide(true);
    QVERIFY(geometries() != usual);
    setWide(false);
    QCOMPARE(geometries(), usual);

    // The window's own toggles while wide, then wide off: their usual result.
    setWide(true);
    form_->action("mniTag")->trigger();
    form_->action("mniT")->trigger();
    setWide(false);
    // With tags and toolbar hidden, the box spans the full 796-pixel usual width from y 75 / 15
    // down to 50 / 15 above the bottom. The tab strip is back at x 445 and the pages sit where the
    // usual layout puts them.
    const int bottom = form_->centralWidget()->height() - 50 / 15;
    QCOMPARE(form_->Text1->geometry(), QRect(0, 75 / 15, 11940 / 15, bottom - 75 / 15));
    QCOMPARE(form_->TabStrip1->geometry(), QRect(6675 / 15, 75 / 15, 5265 / 15, 7965 / 15));
    QCOMPARE(placeOf(form_->Picture18), QPoint(6825 / 15, 375 / 15));
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewoptions.moc"
