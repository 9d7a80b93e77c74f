#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "platform/scripted/ScriptedServices.h"

#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtTest>
#include <memory>

// The Tools menu's writing help through the window: keys typed into the
// text box, the completion list, the menu items and their undo.
class TestWritingHelp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void typingEndsTags_data();
    void typingEndsTags();
    void endTagIsOneUndoStepWithTheTypedCharacter();
    void listFromElementToValue();
    void noListOrEndTagInCommentScriptOrStyle();
    void itemsTurnHelpOffAndAreRemembered();
    void compositionIsNeverDisturbed();
    void compositionInsideNewTags();
    void charactersAnInputMethodCommitsAreLeftAlone();
    void referencesOfTheSelection();
    void referencesOfTheWholeDocument();
    void colourAtTheCaret_data();
    void colourAtTheCaret();
    void colourItemNeedsAColourAtTheCaret();
    void colourListOffersThePalettesColours();
    void panelsWriteRelativeLinks_data();
    void panelsWriteRelativeLinks();
    void codeCaptionedButtonsHaveTooltips();

private:
    void makeForm();
    void type(const QString &keys);
    void setText(const QString &text, int caret);
    QString marked() const; // the text with '|' at the caret
    bool listActive() const;
    void compose(const QString &preedit, const QString &commit = {});
    QAction *item(const char *name) { return form_->action(QString::fromLatin1(name)); }

    ScriptedServices scripted_;
    std::unique_ptr<Form1> form_;
    TextBox *text_ = nullptr;
};

void TestWritingHelp::init()
{
    QStandardPaths::setTestModeEnabled(true);
    scripted_ = ScriptedServices();
    makeForm();
}

void TestWritingHelp::cleanup()
{
    form_.reset();
}

void TestWritingHelp::makeForm()
{
    form_.reset();
    form_ = std::make_unique<Form1>(scripted_.services());
    form_->show();
    text_ = form_->Text1;
    text_->setWholeText(QString());
    text_->setFocus();
}

void TestWritingHelp::type(const QString &keys)
{
    for (const QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, text_, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TestWritingHelp::setText(const QString &text, int caret)
{
    text_->setWholeText(text);
    text_->setCaret(caret);
}

QString TestWritingHelp::marked() const
{
    return text_->wholeText().insert(text_->caret(), u'|');
}

bool TestWritingHelp::listActive() const
{
    return text_->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0;
}

void TestWritingHelp::compose(const QString &preedit, const QString &commit)
{
    using Attribute = QInputMethodEvent::Attribute;
    QInputMethodEvent event(preedit,
                            {Attribute(QInputMethodEvent::Cursor, int(preedit.size()), 1)});
    event.setCommitString(commit);
    QApplication::sendEvent(text_, &event);
}

void TestWritingHelp::typingEndsTags_data()
{
    QTest::addColumn<QString>("start"); // the caret at its end
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("start tag") << ""
                               << "<p>"
                               << "<p>|</p>";
    QTest::newRow("with attributes") << ""
                                     << "<td align=\"left\">"
                                     << "<td align=\"left\">|</td>";
    QTest::newRow("void element") << ""
                                  << "<br>"
                                  << "<br>|";
    QTest::newRow("img") << ""
                         << "<img src=\"a.gif\">"
                         << "<img src=\"a.gif\">|";
    QTest::newRow("typed on inside") << ""
                                     << "<ul><li>a"
                                     << "<ul><li>a|</li></ul>";
    QTest::newRow("end tag already follows") << ""
                                             << "<i>a</"
                                             << "<i>a</|</i>";
    QTest::newRow("end of an end tag") << "<div><p>abc</p>x"
                                       << "</"
                                       << "<div><p>abc</p>x</div>|";
    QTest::newRow("end of an end tag, case") << "<B>x"
                                             << "</"
                                             << "<B>x</B>|";
    QTest::newRow("start tag before its end tag") << "\r\nabc</p>"
                                                  << "<p>"
                                                  << "<p>|\r\nabc</p>";
}

void TestWritingHelp::typingEndsTags()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    setText(start, QTest::currentDataTag() == QByteArray("start tag before its end tag")
                       ? 0
                       : int(start.size()));
    type(keys);
    QTEST(marked(), "result");
}

void TestWritingHelp::endTagIsOneUndoStepWithTheTypedCharacter()
{
    setText(QStringLiteral("abc "), 4);
    type(QStringLiteral("<b>"));
    QCOMPARE(marked(), QStringLiteral("abc <b>|</b>"));
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("abc "));
    item("mniRedo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("abc <b></b>"));

    setText(QStringLiteral("<p>x"), 4);
    type(QStringLiteral("</"));
    QCOMPARE(marked(), QStringLiteral("<p>x</p>|"));
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("<p>x"));
}

void TestWritingHelp::listFromElementToValue()
{
    type(QStringLiteral("<"));
    QVERIFY(!listActive());
    type(QStringLiteral("t"));
    QVERIFY(listActive());
    type(QStringLiteral("ab"));
    QVERIFY(listActive());
    QTest::keyClick(text_, Qt::Key_Return);
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<table|"));

    type(QStringLiteral(" "));
    QVERIFY(listActive());
    type(QStringLiteral("al"));
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<table align|"));

    type(QStringLiteral("=\""));
    QVERIFY(listActive());
    type(QStringLiteral("c"));
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<table align=\"center|"));

    type(QStringLiteral("\" bgc"));
    QVERIFY(listActive());
    QTest::keyClick(text_, Qt::Key_Tab);
    type(QStringLiteral("=\""));
    QVERIFY(listActive());
    QTest::keyClick(text_, Qt::Key_Escape);
    QVERIFY(!listActive());
    type(QStringLiteral("#FFFFFF\">"));
    QCOMPARE(marked(), QStringLiteral("<table align=\"center\" bgcolor=\"#FFFFFF\">|</table>"));

    // A value typed that no item starts puts the list away.
    setText(QString(), 0);
    type(QStringLiteral("<xq"));
    QVERIFY(!listActive());
}

void TestWritingHelp::noListOrEndTagInCommentScriptOrStyle()
{
    const QString contexts[] = {QStringLiteral("<!-- "), QStringLiteral("<script>a = "),
                                QStringLiteral("<style type=\"text/css\">")};
    for (const QString &start : contexts) {
        setText(start, int(start.size()));
        type(QStringLiteral("<b"));
        QVERIFY2(!listActive(), qPrintable(start));
        type(QStringLiteral(" c>x</"));
        QVERIFY2(!listActive(), qPrintable(start));
        QCOMPARE(marked(), start + QStringLiteral("<b c>x</|"));
    }
}

void TestWritingHelp::itemsTurnHelpOffAndAreRemembered()
{
    for (const char *name : {"mniComplete", "mniAutoClose"}) {
        QVERIFY(item(name)->isCheckable());
        QVERIFY(item(name)->isChecked());
    }
    QVERIFY(item("mniRelativeLinks")->isCheckable());
    QVERIFY(!item("mniRelativeLinks")->isChecked());

    item("mniComplete")->trigger();
    type(QStringLiteral("<b"));
    QVERIFY(!listActive());
    type(QStringLiteral(">"));
    QCOMPARE(marked(), QStringLiteral("<b>|</b>"));
    item("mniAutoClose")->trigger();
    setText(QString(), 0);
    type(QStringLiteral("<p>x</"));
    QCOMPARE(marked(), QStringLiteral("<p>x</|"));
    item("mniRelativeLinks")->trigger();

    makeForm();
    QVERIFY(!item("mniComplete")->isChecked());
    QVERIFY(!item("mniAutoClose")->isChecked());
    QVERIFY(item("mniRelativeLinks")->isChecked());
    type(QStringLiteral("<p>"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<p>|"));
}

// A list open when composing begins goes away and leaves the composed text
// alone; composing never opens one.
void TestWritingHelp::compositionIsNeverDisturbed()
{
    type(QStringLiteral("<p"));
    QVERIFY(listActive());
    compose(QStringLiteral("ぴ"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<pぴ|"));
    compose(QStringLiteral("ぴー"));
    QVERIFY(!listActive());
    compose(QString(), QStringLiteral("ピー"));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<pピー|"));

    setText(QStringLiteral("<table "), 7);
    compose(QStringLiteral("あ"));
    compose(QStringLiteral("あい"));
    QVERIFY(!listActive());
    compose(QString(), QStringLiteral("愛"));
    QCOMPARE(marked(), QStringLiteral("<table 愛|"));
    QVERIFY(!listActive());
}

void TestWritingHelp::compositionInsideNewTags()
{
    type(QStringLiteral("<p>"));
    QCOMPARE(marked(), QStringLiteral("<p>|</p>"));
    compose(QStringLiteral("に"));
    compose(QStringLiteral("にほん"));
    QCOMPARE(marked(), QStringLiteral("<p>にほん|</p>"));
    compose(QString(), QStringLiteral("日本"));
    QCOMPARE(marked(), QStringLiteral("<p>日本|</p>"));
    type(QStringLiteral("<b>"));
    compose(QStringLiteral("ご"));
    compose(QString(), QStringLiteral("語"));
    QCOMPARE(marked(), QStringLiteral("<p>日本<b>語|</b></p>"));
    QVERIFY(!listActive());
    item("mniUndo")->trigger();
    QVERIFY(!text_->wholeText().contains(QStringLiteral("語")));
}

// Characters an input method commits are the user's text as it is.
void TestWritingHelp::charactersAnInputMethodCommitsAreLeftAlone()
{
    type(QStringLiteral("<b"));
    compose(QString(), QStringLiteral(">"));
    QCOMPARE(marked(), QStringLiteral("<b>|"));
    compose(QString(), QStringLiteral("<i "));
    QVERIFY(!listActive());
    QCOMPARE(marked(), QStringLiteral("<b><i |"));
    // Typing goes on as usual afterwards.
    type(QStringLiteral(">"));
    QCOMPARE(marked(), QStringLiteral("<b><i >|</i>"));
}

void TestWritingHelp::referencesOfTheSelection()
{
    const QString text = QString::fromUtf8("<p>\"A&B\" é😀</p>");
    setText(text, 0);
    text_->setSelection(3, 9);
    item("mniToEntity")->trigger();
    const QString converted = QStringLiteral("<p>&quot;A&amp;B&quot; &#xE9;&#x1F600;</p>");
    QCOMPARE(text_->wholeText(), converted);
    QCOMPARE(text_->selText(), QStringLiteral("&quot;A&amp;B&quot; &#xE9;&#x1F600;"));
    item("mniFromEntity")->trigger();
    // é and 😀 stay references: the document is written in CP932.
    QCOMPARE(text_->wholeText(), QStringLiteral("<p>\"A&B\" &#xE9;&#x1F600;</p>"));
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), converted);
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), text);
}

void TestWritingHelp::referencesOfTheWholeDocument()
{
    QString text;
    for (int line = 0; line < 200; ++line)
        text += QStringLiteral("<p>行%1 &lt;b&gt; &amp; &eacute; ①</p>\r\n").arg(line);
    setText(text, 0);
    text_->setCaret(text.indexOf(QStringLiteral("行150")));
    item("mniFromEntity")->trigger();
    QString expected = text;
    expected.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QCOMPARE(text_->wholeText(), expected);
    // The caret keeps its line.
    QCOMPARE(text_->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                  text_->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)),
             150L);
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), text);

    setText(QStringLiteral("<b>x</b>"), 0);
    item("mniToEntity")->trigger();
    QCOMPARE(text_->wholeText(), QStringLiteral("&lt;b&gt;x&lt;/b&gt;"));
}

void TestWritingHelp::colourAtTheCaret_data()
{
    QTest::addColumn<QString>("text"); // '|' marks the caret
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QString>("afterOk"); // with green at 128

    QTest::newRow("#RRGGBB") << "<body bgcolor=\"#ff|0000\">" << QColor(255, 0, 0)
                             << "<body bgcolor=\"#FF8000\">";
    QTest::newRow("caret before #")
        << "<font color=|#0000FF>" << QColor(0, 0, 255) << "<font color=#0080FF>";
    QTest::newRow("#RGB") << "<td bgcolor='#0f0|'>" << QColor(0, 255, 0)
                          << "<td bgcolor='#008000'>";
    QTest::newRow("name") << "p { color: Na|vy; }" << QColor(0, 0, 128) << "p { color: #008080; }";
}

void TestWritingHelp::colourAtTheCaret()
{
    QFETCH(QString, text);
    QFETCH(QColor, shown);
    const int caret = int(text.indexOf(u'|'));
    text.remove(caret, 1);
    setText(text, caret);
    QColor seen;
    onNextModal([&seen](QDialog &dialog) {
        auto &palette = static_cast<Form2 &>(dialog);
        seen = palette.currentColor();
        palette.sldGreen->setValue(128);
        QTest::mouseClick(palette.Command1, Qt::LeftButton);
    });
    item("mniEditColour")->trigger();
    QCOMPARE(seen, shown);
    QTEST(text_->wholeText(), "afterOk");
    item("mniUndo")->trigger();
    QCOMPARE(text_->wholeText(), text);

    onNextModal([](QDialog &dialog) {
        auto &palette = static_cast<Form2 &>(dialog);
        palette.sldBlue->setValue(7);
        QTest::mouseClick(palette.Command2, Qt::LeftButton);
    });
    item("mniEditColour")->trigger();
    QCOMPARE(text_->wholeText(), text);
}

void TestWritingHelp::colourItemNeedsAColourAtTheCaret()
{
    auto *menu = form_->findChild<QMenu *>(QStringLiteral("mnuTool"));
    setText(QStringLiteral("<p align=\"center\" title=\"#12345\">"), 12);
    Q_EMIT menu->aboutToShow();
    QVERIFY(!item("mniEditColour")->isEnabled());
    text_->setCaret(28);
    Q_EMIT menu->aboutToShow();
    QVERIFY(!item("mniEditColour")->isEnabled());
    setText(QStringLiteral("<hr color=\"silver\">"), 13);
    Q_EMIT menu->aboutToShow();
    QVERIFY(item("mniEditColour")->isEnabled());
}

void TestWritingHelp::colourListOffersThePalettesColours()
{
    const auto take = [this](int red, int green, int blue) {
        onNextModal([=](QDialog &dialog) {
            auto &palette = static_cast<Form2 &>(dialog);
            palette.showColor(QColor(red, green, blue));
            QTest::mouseClick(palette.Command1, Qt::LeftButton);
        });
        form_->palette->request(ColorRequests::CaretColor);
    };
    take(0x12, 0x34, 0x56);
    take(0xAB, 0xCD, 0xEF);
    QCOMPARE(text_->wholeText(), QString());
    type(QStringLiteral("<font color=\""));
    QVERIFY(listActive());
    QTest::keyClick(text_, Qt::Key_Return);
    QCOMPARE(marked(), QStringLiteral("<font color=\"#ABCDEF|"));
    type(QStringLiteral("\" size=\""));
    QVERIFY(!listActive());
}

void TestWritingHelp::panelsWriteRelativeLinks_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("document"); // under the temporary folder; "" for unsaved
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("written"); // "{dir}" stands for the folder

    QTest::newRow("off: full path") << false << "site/index.html"
                                    << "site/img/a.gif"
                                    << "{dir}/site/img/a.gif";
    QTest::newRow("below the document") << true << "site/index.html"
                                        << "site/img/a.gif"
                                        << "img/a.gif";
    QTest::newRow("beside it") << true << "site/index.html"
                               << "site/b.gif"
                               << "b.gif";
    QTest::newRow("above it") << true << "site/pages/p.html"
                              << "site/img/c d.gif"
                              << "../img/c d.gif";
    QTest::newRow("unsaved: full path") << true << ""
                                        << "site/img/a.gif"
                                        << "{dir}/site/img/a.gif";
}

void TestWritingHelp::panelsWriteRelativeLinks()
{
    QFETCH(bool, relative);
    QFETCH(QString, document);
    QFETCH(QString, picked);
    QFETCH(QString, written);
    QTemporaryDir dir;
    if (relative)
        item("mniRelativeLinks")->trigger();
    form_->module1().sFileName = document.isEmpty() ? QString() : dir.filePath(document);
    written.replace(QStringLiteral("{dir}"), dir.path());

    // The background picture of the colour and image panel, and the
    // download link of the link panel.
    scripted_.commonDialog->answerPath(dir.filePath(picked));
    auto *colourFrame = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(0)"));
    click(*colourFrame, QStringLiteral("Command13"));
    QCOMPARE(text_->wholeText(), QStringLiteral("background=\"%1\"").arg(written));

    setText(QString(), 0);
    scripted_.commonDialog->answerPath(dir.filePath(picked));
    auto *linkFrame = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(3)"));
    click(*linkFrame, QStringLiteral("Command33"));
    QVERIFY2(text_->wholeText().startsWith(QStringLiteral("<a href=\"%1\"").arg(written)),
             qPrintable(text_->wholeText()));
    // The dialog itself still offers the full path next time.
    QCOMPARE(scripted_.commonDialog->FileName, dir.filePath(picked));
}

void TestWritingHelp::codeCaptionedButtonsHaveTooltips()
{
    const QStringList codes{"B", "T>", "H", "F>", "S>", "B>", "T", ""};
    int tipped = 0;
    for (int frame = 0; frame <= 10; ++frame) {
        auto *box = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(%1)").arg(frame));
        QVERIFY(box);
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            if (!codes.contains(button->text()))
                continue;
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            ++tipped;
        }
    }
    QVERIFY(tipped >= 40);
    auto *font = form_->findChild<QGroupBox *>(QStringLiteral("Frame1(1)"));
    auto *bold = font->findChild<QPushButton *>(QStringLiteral("Command7"));
    QCOMPARE(bold->text(), QStringLiteral("B"));
    // As the tooltip shows it.
    QCOMPARE(QTextDocumentFragment::fromHtml(bold->toolTip()).toPlainText(),
             QStringLiteral("<b>…</b> を挿入（選択範囲を囲む）"));
}

QTEST_MAIN(TestWritingHelp)
#include "tst_writinghelp.moc"
