#include "app/Form1.h"
#include "app/ViewOptions.h"
#include "document/Cp932Codec.h"
#include "document/DocumentMessages.h"
#include "editor/HtmlColouring.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A CP932 document above the large-file size, opened as the user opens it:
// decoded and loaded in pieces, kept without styles and shown plain, with
// editing, positions and saving as for any other document.
class TestLargeFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void opensPlainWithoutStyles();
    void editsUndoesAndCountsPositions();
    void asksForNoStylingTwice();
    void savesTheBytesItRead();
    void aSmallDocumentIsColouredAgain();
    void aCancelledOpenLeavesTheDocument();
    void oneMessageSaysWhatIsSuspended();

private:
    ScriptedServices scripted_;
    std::unique_ptr<Form1> form_;
    QTemporaryDir dir_;
    QString path_;
    QByteArray bytes_;
    QByteArray wordChars_;
};

namespace
{

// The characters a double click selects as a word: a setting of the
// editor's document, carried over when the document is a new one.
QByteArray wordChars(const TextBox &box)
{
    QByteArray chars(
        box.SendScintilla(TextBox::SCI_GETWORDCHARS, 0UL, static_cast<void *>(nullptr)), '\0');
    box.SendScintilla(TextBox::SCI_GETWORDCHARS, 0UL, static_cast<void *>(chars.data()));
    return chars;
}

} // namespace

void TestLargeFile::initTestCase()
{
    const QByteArray line = QByteArray("<p class=\"a-b\">日本語のテキスト、ｶﾀｶﾅ abc</p>\r\n");
    const QByteArray cp932Line = *Cp932Codec::encode(line, 0, {});
    const QByteArray lines =
        cp932Line.repeated(TextBox::kLargeFileBytes / cp932Line.size() / 2 + 1);
    // A lead byte without its trail byte, kept as it is, between the pieces.
    bytes_ = "<html>\r\n<body>\r\n" + lines + "\x81\r\n" + lines + "</body>\r\n</html>\r\n";
    path_ = dir_.filePath(QStringLiteral("large.html"));
    QFile file(path_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes_), bytes_.size());
    file.close();

    form_ = std::make_unique<Form1>(scripted_.services());
    form_->show();
    QVERIFY(form_->viewOptions->colouring->isEnabled());
    wordChars_ = wordChars(*form_->Text1);
    form_->openFile(path_);
    QCoreApplication::processEvents();
}

void TestLargeFile::cleanupTestCase()
{
    form_.reset();
}

void TestLargeFile::opensPlainWithoutStyles()
{
    TextBox &box = *form_->Text1;
    QVERIFY(box.isLargeFileMode());
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETDOCUMENTOPTIONS),
             long(TextBox::SC_DOCUMENTOPTION_STYLES_NONE));
    QVERIFY(form_->viewOptions->colouring->isEnabled());
    QVERIFY(!form_->viewOptions->colouring->isColouring());
    QCOMPARE(form_->statusBar()->currentMessage(),
             QStringLiteral("大きな文書のため、色分けせずに表示しています。"));
    QCOMPARE(scripted_.messageBox->boxes.size(), size_t(1));
    QCOMPARE(scripted_.messageBox->boxes[0].text,
             DocumentMessages::invalidBytesKept(path_, TextEncoding::Cp932,
                                                {1, {bytes_.count('\n') / 2 + 1}}));
    QCOMPARE(wordChars(box), wordChars_);
}

void TestLargeFile::editsUndoesAndCountsPositions()
{
    TextBox &box = *form_->Text1;
    const int length = box.textLength();
    // Characters, not bytes: each line holds eight Japanese characters.
    const QByteArrayView text = box.wholeUtf8();
    QCOMPARE(box.position(int(text.size())), length);
    QCOMPARE(length, int(QString::fromUtf8(text).size()));
    const QByteArray before = text.toByteArray();

    QSignalSpy changes(&box, &TextBox::contentChanged);
    box.setCaret(length);
    QTest::keyClicks(&box, QStringLiteral("xy"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(box.textLength(), length + 2);
    QCOMPARE(box.caret(), length + 2);
    box.undo();
    QCOMPARE(box.textLength(), length);
    QVERIFY(box.wholeUtf8() == before);
}

// The editor asks for the text it shows to be styled, and goes on asking on
// every idle turn until it is: a document without styles must not be asked
// for the same text twice, or the program never goes idle.
void TestLargeFile::asksForNoStylingTwice()
{
    TextBox &box = *form_->Text1;
    struct Request {
        long styledEnd;
        long position;
    };
    std::vector<Request> requests;
    const auto noting =
        connect(&box, &QsciScintillaBase::SCN_STYLENEEDED, this, [&box, &requests](int position) {
            requests.push_back({box.SendScintilla(TextBox::SCI_GETENDSTYLED), position});
        });
    for (const int command : {TextBox::SCI_DOCUMENTEND, TextBox::SCI_PAGEUP,
                              TextBox::SCI_DOCUMENTSTART, TextBox::SCI_PAGEDOWN}) {
        box.SendScintilla(command);
        box.viewport()->repaint();
        for (int turn = 0; turn < 50; ++turn)
            QCoreApplication::processEvents();
    }
    disconnect(noting);
    QVERIFY(!requests.empty());
    std::sort(requests.begin(), requests.end(),
              [](const Request &a, const Request &b) { return a.styledEnd < b.styledEnd; });
    for (std::size_t i = 1; i < requests.size(); ++i)
        QVERIFY2(requests[i].styledEnd >= requests[i - 1].position,
                 qPrintable(QStringLiteral("asked for %1 from %2 again")
                                .arg(requests[i].position)
                                .arg(requests[i].styledEnd)));
}

void TestLargeFile::savesTheBytesItRead()
{
    QVERIFY(QFile::remove(path_));
    form_->action(QStringLiteral("mniSave"))->trigger();
    QFile file(path_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == bytes_);
}

void TestLargeFile::aSmallDocumentIsColouredAgain()
{
    TextBox &box = *form_->Text1;
    form_->action(QStringLiteral("mniNew"))->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!box.isLargeFileMode());
    QCOMPARE(box.SendScintilla(TextBox::SCI_GETDOCUMENTOPTIONS),
             long(TextBox::SC_DOCUMENTOPTION_DEFAULT));
    QVERIFY(form_->viewOptions->colouring->isColouring());
    box.viewport()->repaint();
    QVERIFY(box.SendScintilla(TextBox::SCI_GETSTYLEAT, 1L) != 0); // the tag's name
    QCOMPARE(wordChars(box), wordChars_);
}

void TestLargeFile::aCancelledOpenLeavesTheDocument()
{
    TextBox &box = *form_->Text1;
    const QByteArray before = box.wholeUtf8().toByteArray();
    const QString title = form_->windowTitle();
    scripted_.progress->cancelNext = true;
    form_->openFile(path_);
    QVERIFY(box.wholeUtf8() == before);
    QVERIFY(!box.isLargeFileMode());
    QCOMPARE(form_->windowTitle(), title);
}

// With wrapping on, the one message says both that the document is shown
// plain and that it is not wrapped.
void TestLargeFile::oneMessageSaysWhatIsSuspended()
{
    form_->action(QStringLiteral("mniWrap"))->trigger();
    QCOMPARE(form_->Text1->wrapMode(), QsciScintilla::WrapCharacter);
    form_->openFile(path_);
    QCOMPARE(form_->Text1->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(form_->statusBar()->currentMessage(),
             QStringLiteral("大きな文書のため、色分けせず、右端で折り返さずに表示しています。"));
}

QTEST_MAIN(TestLargeFile)
#include "tst_largefile.moc"
