/*
 * Builds the benchmark text by cycling through a fixed list of lines, each followed by CR LF,
 * until the running UTF-8 size reaches the requested byte count. The result depends only on that
 * count, so every call with the same size gets the same text.
 */
#include "BenchDocument.h"

#include <QStringList>

QString benchDocument(qsizetype bytes)
{
    static const QStringList lines = {
        QStringLiteral("<p>ホームページの作成には<b>タグ</b>を使います。</p>"),
        QStringLiteral("<table border=\"1\" cellpadding=\"2\"><tr><td>セル</td></tr></table>"),
        QStringLiteral("<font color=\"#FF0000\">赤い文字</font> and some ASCII text here."),
        QStringLiteral("<a href=\"http://www.example.com/index.html\">リンク先へ移動</a>"),
        QStringLiteral("カタカナとひらがな、ｶﾀｶﾅ、ＡＢＣ全角英数字１２３。"),
        QStringLiteral("<img src=\"images/photo.jpg\" width=\"320\" height=\"240\" alt=\"写真\">"),
        QStringLiteral(""),
        QStringLiteral("<!-- comment: The quick brown fox jumps over the lazy dog -->"),
    };
    QString text;
    // Reserves half the byte count in UTF-16 units. Japanese lines need about a third and ASCII
    // lines the whole count, so the string may still grow.
    text.reserve(bytes / 2);
    qsizetype utf8Size = 0;
    // The loop stops once the count reaches or passes bytes, so the text may run over by up to one
    // line. A count of zero or less gives an empty string.
    for (int i = 0; utf8Size < bytes; ++i) {
        const QString &line = lines[i % lines.size()];
        text += line;
        text += QStringLiteral("\r\n");
        // The 2 counts the CR LF. The empty line adds only those 2 bytes.
        utf8Size += line.toUtf8().size() + 2;
    }
    return text;
}
