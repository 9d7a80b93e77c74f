/*
 * Builds the Japanese texts of the document messages. Each function fills a fixed template with a
 * path, an encoding's display name and counts. joinedLines turns line numbers into one list
 * without repeats. describeChar names a character by its glyph and its code, or by its code alone.
 * A message about bytes or characters adds a trailing marker, or a summary line, when the total is
 * larger than the entries it lists.
 */
#include "document/DocumentMessages.h"

#include <QStringList>

namespace
{

// Keeps the first occurrence of each number in input order and joins them with the Japanese comma,
// so {3, 3, 7} gives "3、7".
QString joinedLines(const QList<qsizetype> &lines)
{
    QStringList numbers;
    for (qsizetype line : lines) {
        const QString number = QString::number(line);
        if (!numbers.contains(number))
            numbers << number;
    }
    return numbers.join(QStringLiteral("、"));
}

// A character as the user can find it: itself where it is visible, and its
// code, which also names the invisible ones.
QString describeChar(char32_t codePoint)
{
    // Pads to at least four hex digits and then upper-cases, so 0x3000 gives "U+3000" and 0x1F600
    // gives "U+1F600".
    const QString code =
        QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
    // Format characters and surrogate codes get only their code, even where isPrint accepts them,
    // because they show nothing that can be found on screen.
    const bool visible = QChar::isPrint(codePoint) && !QChar::isSurrogate(codePoint) &&
                         QChar::category(codePoint) != QChar::Other_Format;
    if (!visible)
        return code;
    // A visible character is shown in corner brackets followed by its code, so the user can search
    // for either.
    return QStringLiteral("「%1」 %2").arg(QString::fromUcs4(&codePoint, 1), code);
}

} // namespace

QString DocumentMessages::titledCaption(const QString &path)
{
    return QStringLiteral("Kelvara - [%1]").arg(path);
}

QString DocumentMessages::readFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("ファイル「%1」を読み込めませんでした。\n%2").arg(path, reason);
}

QString DocumentMessages::writeFailed(const QString &path, const QString &reason)
{
    // The closing sentence says the file was left untouched. That holds only for a failure that
    // came before the file changed, which is what separates this message from writeFailedInPlace.
    return QStringLiteral("ファイル「%1」に保存できませんでした。\n%2\n\n"
                          "ファイルは書き換えていません。文書は保存されていません。")
        .arg(path, reason);
}

// Used when an in-place save failed after the file began to change. It warns that the content may
// be half rewritten and asks for a save under another name.
QString DocumentMessages::writeFailedInPlace(const QString &path, const QString &reason)
{
    return QStringLiteral(
               "ファイル「%1」に保存できませんでした。\n%2\n\n"
               "このファイルは名前が複数あるか、フォルダーに新しいファイルを作れないため、"
               "その場で書き換えていました。ファイルの内容は途中まで書き換わっている"
               "おそれがあります。文書は保存されていません。別の名前で保存してください。")
        .arg(path, reason);
}

QString DocumentMessages::readOutOfMemory(const QString &path)
{
    // Reuses readFailed's template, with an out-of-memory sentence as the reason.
    return readFailed(path, QStringLiteral("メモリーが足りません。"));
}

QString DocumentMessages::saveOutOfMemory()
{
    return QStringLiteral("メモリーが足りないため保存できませんでした。"
                          "ファイルは書き換えていません。文書は保存されていません。");
}

QString DocumentMessages::pasteNeedsEscapeBlock()
{
    return QStringLiteral("この文書と貼り付けるファイルは、読めないバイトを残すための私用領域の"
                          "文字をすべて使っているため、貼り付けられません。");
}

QString DocumentMessages::printFailed()
{
    return QStringLiteral("印刷できませんでした。プリンターの設定を確かめてください。");
}

QString DocumentMessages::invalidBytesKept(const QString &path, TextEncoding encoding,
                                           const InvalidBytes &invalid)
{
    QString lines = joinedLines(invalid.firstLines);
    // The comparison uses the raw size of firstLines, not the number of deduplicated lines. So
    // count 12 with firstLines {2, 2, 5} gives "2、5 ほか".
    if (invalid.count > invalid.firstLines.size())
        lines += QStringLiteral(" ほか");
    return QStringLiteral(
               "ファイル「%1」には %2 として読めないバイトが %3 個あります（%4 行目）。\n"
               "これらのバイトは変えずに残し、保存するとそのまま書き戻します。")
        .arg(path, encodingDisplayName(encoding), QString::number(invalid.count), lines);
}

QString DocumentMessages::escapeSequencesKept(const QString &path, const InvalidBytes &kept)
{
    QString lines = joinedLines(kept.firstLines);
    if (kept.count > kept.firstLines.size())
        lines += QStringLiteral(" ほか");
    // Here %2 is the line list and %3 the byte count, which covers the kept escape-sequence bytes
    // together with the invalid bytes.
    return QStringLiteral(
               "ファイル「%1」の ISO-2022-JP は、文字の切り替え（エスケープシーケンス）を"
               "文字だけからは同じ形に書き戻せない使い方をしています（%2 行目）。\n"
               "切り替えのバイトと読めないバイト、合わせて %3 バイトを文書の中に"
               "そのまま残し（x1B のような箱で表示します）、保存すると変えずに書き戻します。")
        .arg(path, lines, QString::number(kept.count));
}

QString DocumentMessages::mixedFormsNormalised(const QString &path, TextEncoding encoding,
                                               const QList<char16_t> &chars, bool heldBack)
{
    QStringList list;
    // Lists at most kReportedIssues characters, one per line and indented two spaces. When chars
    // holds three more than that limit, a final line counts the 3 left out.
    for (qsizetype i = 0; i < chars.size() && i < kReportedIssues; ++i)
        list << QStringLiteral("  %1").arg(describeChar(chars[i]));
    if (chars.size() > kReportedIssues)
        list << QStringLiteral("  ほか %1 文字").arg(chars.size() - kReportedIssues);
    // With heldBack, %4 adds the sentence about characters that stay in the file's own code after
    // unreadable bytes. Otherwise %4 is empty and the last sentence follows directly.
    return QStringLiteral("ファイル「%1」では、次の文字が %2 の二つの異なるコード"
                          "（NEC と IBM の重複コードなど）で書かれています。\n%3\n"
                          "保存すると、これらの文字はそれぞれ一つのコード（Windows が書くコード）に"
                          "そろえて書き込みます。%4そのほかのバイトは変わりません。")
        .arg(path, encodingDisplayName(encoding), list.join(u'\n'),
             heldBack ? QStringLiteral("ただし、読めないバイトのすぐ後ろにあって、そのコードでは"
                                       "前のバイトとつながって別の文字に読めてしまう所は、"
                                       "ファイルのとおりのコードのまま書き込みます。")
                      : QString());
}

QString DocumentMessages::unencodableChars(TextEncoding encoding, const UnencodableChars &chars)
{
    QStringList list;
    // Each listed entry pairs a character with its line. chars.count is the total, so any excess
    // over the listed entries becomes a summary line.
    for (const UnencodableChar &c : chars.first)
        list << QStringLiteral("  %1 行目: %2")
                    .arg(QString::number(c.line), describeChar(c.codePoint));
    if (chars.count > chars.first.size())
        list << QStringLiteral("  ほか %1 文字").arg(chars.count - chars.first.size());
    return QStringLiteral("次の文字は %1 で保存できません。\n%2\n\n"
                          "［OK］を押すと、この文書を UTF-8 で保存します。\n"
                          "［キャンセル］を押すと、保存をやめます。")
        .arg(encodingDisplayName(encoding), list.join(u'\n'));
}
