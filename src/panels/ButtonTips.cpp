/*
 * Sets a tooltip on each panel button listed in kTips. For every row, the frame named "Frame1(n)"
 * is looked up under the window, the button is found by name inside that frame, and its tooltip
 * becomes the row's Japanese text. A row whose frame or button is not found is passed over, so
 * only the tips that can be reached are set.
 */
#include "panels/ButtonTips.h"

#include <QGroupBox>
#include <QPushButton>

namespace
{

struct ButtonTip {
    // Goes into "Frame1(%1)": 0 gives "Frame1(0)", the colour and image panel.
    int frame; // index of Frame1
    const char *button;
    // UTF-8 text whose tags are written literally; it is escaped before use.
    const char *tip;
};

// One button a line, panel by panel.
// clang-format off
const ButtonTip kTips[] = {
    {0, "Command19", "左のリストで選んだ色の属性（bgcolor=\"#…\" など）を挿入（パレットで色を選ぶ）"},
    {0, "Command2", "<font color=\"#…\">…</font> を挿入（選択範囲を囲む、パレットで色を選ぶ）"},
    {0, "Command13", "背景画像の属性 background=\"…\" を挿入（画像ファイルを選ぶ）"},
    {0, "Command14", "<img src=\"…\"> を挿入（画像ファイルを選ぶ）"},
    {1, "Command8", "左のリストで選んだ要素（<h1>…</h1> など）を挿入（選択範囲を囲む）"},
    {1, "Command44", "<basefont size=\"…\"> を挿入"},
    {1, "Command9", "<font size=\"…\">…</font> を挿入（選択範囲を囲む）"},
    {1, "Command18", "<font face=\"…\">…</font> を挿入（選択範囲を囲む）"},
    {1, "Command28", "左のリストで選んだ記号を文字参照（&lt; など）で挿入"},
    {1, "Command3", "<div align=\"left\">…</div> を挿入（選択範囲を囲む）"},
    {1, "Command4", "<div align=\"center\">…</div> を挿入（選択範囲を囲む）"},
    {1, "Command5", "<div align=\"right\">…</div> を挿入（選択範囲を囲む）"},
    {1, "Command6", "<i>…</i> を挿入（選択範囲を囲む）"},
    {1, "Command11", "<hr> を挿入（パレットで色を選び、罫線を設定する）"},
    {1, "Command7", "<b>…</b> を挿入（選択範囲を囲む）"},
    {1, "Command12", "<u>…</u> を挿入（選択範囲を囲む）"},
    {1, "Command10", "<br> を挿入"},
    {1, "Command15", "<s>…</s> を挿入（選択範囲を囲む）"},
    {2, "Command24", "<ul>…</ul> を挿入（選択範囲を囲む）"},
    {2, "Command26", "<ul> と指定した数の <li> を挿入"},
    {2, "Command25", "<ol type=…> と指定した数の <li> を挿入"},
    {3, "Command32", "<a href=\"mailto:…\">…</a> を挿入（アドレスを入力する）"},
    {3, "Command64", "<a name=\"…\">…</a> を挿入（名前を入力する）"},
    {3, "Command65", "<a href=\"#…\">…</a> を挿入（リンク先の名前を入力する）"},
    {3, "Command16", "<a href=\"…\">…</a> を挿入（リンク先のファイルを選ぶ）"},
    {3, "Command22", "<a href=\"…\"><img src=\"…\"></a> を挿入（リンク先と画像を選ぶ）"},
    {3, "Command63", "<a href=\"…\">…</a> を挿入（URL を入力する）"},
    {3, "Command33", "ダウンロード用の <a href=\"…\">…</a> を挿入（ファイルを選ぶ）"},
    {4, "Command20", "<table>…</table> を挿入（設定した行と列で）"},
    {5, "Command38", "左のリストで選んだフォームの部品（<input> など）を挿入"},
    {6, "Command30", "左のリストで選んだタグ（<marquee>、<bgsound>、<iframe> など）を挿入"},
    {7, "Command54", "<embed src=\"…\"> と <noembed>…</noembed> を挿入"},
    {8, "Command56", "<meta http-equiv=\"…\" content=\"…\"> を挿入"},
    {8, "Command58", "<meta http-equiv=\"refresh\" content=\"…\"> を挿入"},
    {8, "Command57", "<script language=\"…\">…</script> を挿入（選択範囲を囲む）"},
    {9, "Command29", "左のリストで選んだ形でスタイルを挿入（style=\"…\"、<style>…</style> など）"},
    {9, "Command46", "<span title=\"…\">…</span> を挿入（選択範囲にヒントを付ける）"},
    {9, "Command48", "class=\"…\" を挿入（選択範囲をクラス名にする）"},
    {9, "Command43", "/* … */ を挿入（選択範囲を囲む）"},
    {10, "cmdNN", "左のリストで選んだタグ（<multicol>、<spacer> など）を挿入"},
};
// clang-format on

} // namespace

void addButtonTips(QWidget &window)
{
    for (const ButtonTip &row : kTips) {
        // The frame is searched first, so a button name only has to be the right one inside that
        // frame.
        auto *frame = window.findChild<QGroupBox *>(QStringLiteral("Frame1(%1)").arg(row.frame));
        if (!frame)
            continue;
        // As rich text, so that the tags in it show as written, on one line.
        if (auto *button = frame->findChild<QPushButton *>(QLatin1String(row.button)))
            button->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>")
                                   .arg(QString::fromUtf8(row.tip).toHtmlEscaped()));
    }
}
