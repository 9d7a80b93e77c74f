#include "app/Form1.h"
#include "app/ViewOptions.h"
#include "editor/HtmlColouring.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A document above the large-file size, opened as the user opens it: kept
// without styles and shown plain, with editing, positions and saving as for
// any other document.
class TestLargeFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void opensPlainWithoutStyles();
    void editsUndoesAndCountsPositions();
    void savesTheBytesItRead();
    void aSmallDocumentIsColouredAgain();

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
    const QByteArray line = QByteArray("<p class=\"a-b\">日本語のテキスト abc</p>\r\n");
    bytes_ = "<html>\r\n<body>\r\n" + line.repeated(TextBox::kLargeFileBytes / line.size() + 1) +
             "</body>\r\n</html>\r\n";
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
    QVERIFY(box.wholeUtf8() == QByteArrayView(bytes_));
    QCOMPARE(wordChars(box), wordChars_);
}

void TestLargeFile::editsUndoesAndCountsPositions()
{
    TextBox &box = *form_->Text1;
    const int length = box.textLength();
    // Characters, not bytes: each line holds eight Japanese characters.
    QVERIFY(length < bytes_.size());
    QCOMPARE(box.position(int(bytes_.size())), length);

    QSignalSpy changes(&box, &TextBox::contentChanged);
    box.setCaret(length);
    QTest::keyClicks(&box, QStringLiteral("xy"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(box.textLength(), length + 2);
    QCOMPARE(box.caret(), length + 2);
    box.undo();
    QCOMPARE(box.textLength(), length);
    QVERIFY(box.wholeUtf8() == QByteArrayView(bytes_));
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

QTEST_MAIN(TestLargeFile)
#include "tst_largefile.moc"
