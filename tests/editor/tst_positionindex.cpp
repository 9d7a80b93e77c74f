#include "editor/PositionIndex.h"
#include "editor/TextBox.h"

#include <QRandomGenerator>
#include <QtTest>

#include <string>
#include <vector>

namespace
{

// Characters of one to four UTF-8 bytes, the last two code units long.
const char *const kCharacters[] = {"a", "\r\n", "é", "日", "ｶ", "\xF0\x9F\x98\x80"};

std::string randomText(QRandomGenerator &random, long characters)
{
    std::string text;
    for (long i = 0; i < characters; ++i)
        text += kCharacters[random.bounded(int(std::size(kCharacters)))];
    return text;
}

// Where each byte of a text stands in UTF-16 code units, worked out the
// slow way: units[b] for every byte b up to the end, a byte inside a
// character counting that character.
std::vector<long> unitsOfBytes(const std::string &text)
{
    std::vector<long> units(text.size() + 1, 0);
    long count = 0;
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        const auto lead = static_cast<unsigned char>(text[byte]);
        if ((lead & 0xC0) != 0x80)
            count += lead >= 0xF0 ? 2 : 1;
        units[byte + 1] = count;
    }
    return units;
}

// The byte where `units` code units end, from the units of every byte:
// the last start of a character with no more units before it.
long byteOfUnits(const std::string &text, const std::vector<long> &unitsOfBytes, long units)
{
    long byte = long(std::upper_bound(unitsOfBytes.begin(), unitsOfBytes.end(), units) -
                     unitsOfBytes.begin()) -
                1;
    while (byte > 0 && byte < long(text.size()) && (text[byte] & 0xC0) == 0x80)
        --byte;
    return byte;
}

// A place between characters.
long characterStart(const std::string &text, long byte)
{
    while (byte > 0 && byte < long(text.size()) && (text[byte] & 0xC0) == 0x80)
        --byte;
    return byte;
}

} // namespace

class TestPositionIndex : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsRandomEdits_data();
    void followsRandomEdits();
    void textBoxPositionsFollowEveryKindOfEdit();
    void listenersOfAChangeStillSeeTheTextBefore();
};

void TestPositionIndex::followsRandomEdits_data()
{
    QTest::addColumn<int>("largestEdit");
    // Small edits leave wide gaps between marks; large ones add and remove
    // marks by the hundred.
    QTest::newRow("typing") << 8;
    QTest::newRow("pastes") << 3000;
    QTest::newRow("blocks") << 60000;
}

// Every edit is checked against a plain string: every byte's units, and
// the byte of many unit counts, including those inside surrogate pairs and
// past the end.
void TestPositionIndex::followsRandomEdits()
{
    QFETCH(int, largestEdit);
    QRandomGenerator random(largestEdit);
    std::string text;
    PositionIndex index(
        [&text](long from, long to) { return std::string_view(text).substr(from, to - from); });
    const std::string start = randomText(random, 40000);
    text = start;
    index.append(std::string_view(start).substr(0, 70001));
    index.append(std::string_view(start).substr(70001));

    for (int step = 0; step < 300; ++step) {
        const long at = characterStart(text, long(random.bounded(quint32(text.size() + 1))));
        if (random.bounded(2) == 0 || text.size() < 1000) {
            const std::string added = randomText(random, 1 + random.bounded(largestEdit));
            text.insert(std::size_t(at), added);
            index.inserted(at, long(added.size()));
        } else {
            long end = std::min<long>(long(text.size()), at + 1 + random.bounded(largestEdit * 2));
            end = characterStart(text, end);
            index.removing(at, end - at);
            text.erase(std::size_t(at), std::size_t(end - at));
        }
        const std::vector<long> units = unitsOfBytes(text);
        QCOMPARE(index.bytes(), long(text.size()));
        QCOMPARE(index.units(), units.back());
        for (int probe = 0; probe < 40; ++probe) {
            const long byte = long(random.bounded(quint32(text.size() + 1)));
            QCOMPARE(index.unitsBefore(byte), units[std::size_t(byte)]);
            const long unit = long(random.bounded(quint32(units.back() + 3)));
            QCOMPARE(index.byteAt(unit), byteOfUnits(text, units, unit));
        }
    }
}

// The text box follows typing, deletions, undo and redo, whole-text loads
// and replacements, and edits made with the editor silent.
void TestPositionIndex::textBoxPositionsFollowEveryKindOfEdit()
{
    QRandomGenerator random(7);
    TextBox box;
    const auto check = [&box, &random] {
        const QString text = box.wholeText();
        const std::string utf8 = text.toStdString();
        QCOMPARE(box.textLength(), int(text.size()));
        const std::vector<long> units = unitsOfBytes(utf8);
        for (int probe = 0; probe < 20; ++probe) {
            const long byte = characterStart(utf8, long(random.bounded(quint32(utf8.size() + 1))));
            QCOMPARE(box.position(int(byte)), int(units[std::size_t(byte)]));
            QCOMPARE(box.bytePosition(int(units[std::size_t(byte)])), int(byte));
        }
    };
    box.setWholeUtf8(QByteArray::fromStdString(randomText(random, 30000)));
    check();
    for (int step = 0; step < 60; ++step) {
        const long length = box.SendScintilla(TextBox::SCI_GETLENGTH);
        const std::string utf8 = box.wholeText().toStdString();
        const long at = characterStart(utf8, long(random.bounded(quint32(length + 1))));
        switch (random.bounded(6)) {
        case 0:
            box.SendScintilla(TextBox::SCI_INSERTTEXT, at,
                              randomText(random, 1 + random.bounded(5000)).c_str());
            break;
        case 1:
            box.SendScintilla(TextBox::SCI_DELETERANGE, at,
                              characterStart(utf8, std::min(length, at + 20000)) - at);
            break;
        case 2:
            box.undo();
            break;
        case 3:
            box.redo();
            break;
        case 4: {
            const std::string text = randomText(random, 3);
            std::vector<TextBox::ByteEdit> edits;
            for (long from = characterStart(utf8, at / 2); from + 10 < length;
                 from = characterStart(utf8, from + 3000))
                edits.push_back({from, characterStart(utf8, from + 9), text});
            box.replaceEach(edits);
            break;
        }
        case 5:
            box.convertWholeText(
                [](QByteArrayView piece) { return piece.toByteArray().replace("a", "日"); });
            break;
        }
        check();
    }
}

// Told of a change before it is made, a listener finds positions as they
// were; right after it, as they are.
void TestPositionIndex::listenersOfAChangeStillSeeTheTextBefore()
{
    TextBox box;
    box.setWholeText(QStringLiteral("日本語"));
    int lengthHeard = -1;
    connect(&box, &TextBox::contentChanged, this,
            [&box, &lengthHeard] { lengthHeard = box.textLength(); });
    box.SendScintilla(TextBox::SCI_INSERTTEXT, 3L, "\xF0\x9F\x98\x80");
    QCOMPARE(lengthHeard, 3);
    QCOMPARE(box.textLength(), 5);
    QCOMPARE(box.bytePosition(2), 3); // inside the pair: its start
    box.SendScintilla(TextBox::SCI_DELETERANGE, 0L, 3L);
    QCOMPARE(lengthHeard, 5);
    QCOMPARE(box.textLength(), 4);
}

QTEST_MAIN(TestPositionIndex)
#include "tst_positionindex.moc"
