/*
 * Feeds the font panel test with rows that pair a FontButton and FontSettings with the text
 * expected around the selection abc, the text expected with no selection, and the back offset.
 * Fixed rows cover sizes, face, alignment, inline styles and the line break. Two loops then add
 * one row for each block index 0 to 13 and each special character index 0 to 3, so those index
 * fields of the settings decide which tag comes out.
 */
#pragma once

#include "panels/FontTags.h"

#include <QTest>

// Both types are registered so they can serve as column types of the QTest data table.
Q_DECLARE_METATYPE(FontButton)
Q_DECLARE_METATYPE(FontSettings)

// The font panel's cases: button, settings and the pair they build around abc.
inline void addFontRows()
{
    QTest::addColumn<FontButton>("button");
    QTest::addColumn<FontSettings>("settings");
    QTest::addColumn<QString>("withSelection");
    QTest::addColumn<QString>("withoutSelection");
    // backOffset is the length of the text after the selection's place: 7 for </font>, 6 for
    // </div>, 4 for </b>, and 0 when nothing is closed.
    QTest::addColumn<int>("backOffset");

    // start keeps FontSettings' default values; the rows built from it expect size 1 and an empty
    // face.
    const FontSettings start;
    FontSettings sizes;
    sizes.baseFontSize = 3;
    sizes.fontSize = 7;

    // A base font tag is never closed, so the selection simply follows it and the offset is 0.
    QTest::newRow("base font 1") << FontButton::BaseFont << start << "<basefont size=\"1\">abc"
                                 << "<basefont size=\"1\">" << 0;
    QTest::newRow("base font 3") << FontButton::BaseFont << sizes << "<basefont size=\"3\">abc"
                                 << "<basefont size=\"3\">" << 0;
    QTest::newRow("font size 1") << FontButton::FontSize << start << "<font size=\"1\">abc</font>"
                                 << "<font size=\"1\"></font>" << 7;
    QTest::newRow("font size 7") << FontButton::FontSize << sizes << "<font size=\"7\">abc</font>"
                                 << "<font size=\"7\"></font>" << 7;
    FontSettings face;
    face.face = QStringLiteral("ＭＳ 明朝");
    QTest::newRow("face") << FontButton::FontFace << face << "<font face=\"ＭＳ 明朝\">abc</font>"
                          << "<font face=\"ＭＳ 明朝\"></font>" << 7;
    // An empty face is still written out as face="".
    QTest::newRow("no face") << FontButton::FontFace << start << "<font face=\"\">abc</font>"
                             << "<font face=\"\"></font>" << 7;
    QTest::newRow("left") << FontButton::AlignLeft << start << "<div align=\"left\">abc</div>"
                          << "<div align=\"left\"></div>" << 6;
    QTest::newRow("center") << FontButton::AlignCenter << start << "<div align=\"center\">abc</div>"
                            << "<div align=\"center\"></div>" << 6;
    QTest::newRow("right") << FontButton::AlignRight << start << "<div align=\"right\">abc</div>"
                           << "<div align=\"right\"></div>" << 6;
    QTest::newRow("italic") << FontButton::Italic << start << "<i>abc</i>"
                            << "<i></i>" << 4;
    QTest::newRow("bold") << FontButton::Bold << start << "<b>abc</b>"
                          << "<b></b>" << 4;
    QTest::newRow("underline") << FontButton::Underline << start << "<u>abc</u>"
                               << "<u></u>" << 4;
    QTest::newRow("strike") << FontButton::StrikeThrough << start << "<s>abc</s>"
                            << "<s></s>" << 4;
    // The expected text holds no abc, so the line break drops the selection.
    QTest::newRow("line break") << FontButton::LineBreak << start << "<br>"
                                << "<br>" << 0;

    // Open tag, close tag and offset for each block index, in index order; for every entry back
    // equals the close tag's length, e.g. </blockquote> is 13 and --> is 3.
    const struct {
        const char *open, *close;
        int back;
    } blocks[] = {{"<h1>", "</h1>", 5},
                  {"<h2>", "</h2>", 5},
                  {"<h3>", "</h3>", 5},
                  {"<h4>", "</h4>", 5},
                  {"<h5>", "</h5>", 5},
                  {"<h6>", "</h6>", 5},
                  {"<p>", "</p>", 4},
                  {"<!--", "-->", 3},
                  {"<address>", "</address>", 10},
                  {"<blockquote>", "</blockquote>", 13},
                  {"<pre>", "</pre>", 6},
                  {"<sup>", "</sup>", 6},
                  {"<sub>", "</sub>", 6},
                  {"<blink>", "</blink>", 8}};
    // 14 is the entry count of blocks, so each index from 0 to 13 is tried once.
    for (int index = 0; index < 14; ++index) {
        FontSettings settings;
        settings.block = index;
        const QString open = QLatin1String(blocks[index].open);
        const QString close = QLatin1String(blocks[index].close);
        // addRow builds the row name printf-style, e.g. index 7 gives "block 7 <!--".
        QTest::addRow("block %d %s", index, blocks[index].open)
            << FontButton::Block << settings << open + "abc" + close << open + close
            << blocks[index].back;
    }

    // The expected reference for each specialCharacter index from 0 to 3; the reference takes the
    // selection's place, so both texts are equal and the offset is 0.
    const char *references[] = {"&#60;", "&#62;", "&#38;", "&#34;"};
    for (int index = 0; index < 4; ++index) {
        FontSettings settings;
        settings.specialCharacter = index;
        QTest::addRow("reference %s", references[index])
            << FontButton::SpecialCharacter << settings << references[index] << references[index]
            << 0;
    }
}
