// The tab strip and its five pages of tag panels.
#include "app/Form1.h"

#include "platform/Twips.h"

#include <QGroupBox>
#include <QTabWidget>

namespace
{

struct Tab {
    const char *caption;
    const char *tooltip;
    const char *page;
    QRect pageRect;
};

const Tab kTabs[5] = {
    {"基本", "基本タブ", "Picture1", twipsRect(6750, 825, 5040, 7440)},
    {"ﾌｫ-ﾑ＆ﾃｰﾌﾞﾙ", "フォ-ムタブ", "Picture2", twipsRect(6750, 825, 5115, 7440)},
    {"ｽﾀｲﾙ", "スタイルタブ", "Picture9", twipsRect(6750, 825, 5115, 7365)},
    {"IE＆NN", "IEとNNタブ", "picNN", twipsRect(6750, 825, 5115, 7365)},
    {"その他", "その他タブ", "Picture18", twipsRect(6825, 825, 4965, 7365)},
};

struct Frame {
    int index;
    int tab; // 0-based
    const char *caption;
    QRect rect; // on its page
};

// Each page stacks its panels from the top, in the order the tab lists them.
const Frame kFrames[] = {
    {0, 0, "色や画像に関するタグ", twipsRect(75, 75, 4965, 1215)},
    {1, 0, "フォントに関するタグ", twipsRect(75, 1350, 4965, 2655)},
    {2, 0, "リストに関するタグ", twipsRect(75, 4065, 4965, 1215)},
    {3, 0, "リンクに関するタグ", twipsRect(75, 5340, 4965, 2025)},
    {5, 1, "フォ－ムに関するタグ", twipsRect(75, 75, 4965, 2715)},
    {4, 1, "テ－ブルに関するタグ", twipsRect(75, 2850, 4965, 3525)},
    {9, 2, "スタイルシ－トに関するタグ", twipsRect(75, 75, 4965, 7215)},
    {6, 3, "IE専用タグ", twipsRect(75, 75, 4965, 3600)},
    {10, 3, "NN専用タグ", twipsRect(75, 3735, 4965, 3555)},
    {8, 4, "その他のタグ", twipsRect(75, 75, 4815, 3800)},
    {7, 4, "プラグインに関するタグ", twipsRect(75, 3950, 4815, 3300)},
};

} // namespace

void Form1::createTagTabs()
{
    TabStrip1 = new QTabWidget(centralWidget());
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(twipsRect(6675, 450, 5265, 7965));

    QWidget **pageMembers[5] = {&Picture1, &Picture2, &Picture9, &picNN, &Picture18};
    for (int i = 0; i < 5; ++i) {
        const Tab &tab = kTabs[i];
        // The tab widget's own pages stay empty; the tag pages lie over them.
        TabStrip1->addTab(new QWidget, QString::fromUtf8(tab.caption));
        TabStrip1->setTabToolTip(i, QString::fromUtf8(tab.tooltip));
        auto *page = new QWidget(centralWidget());
        page->setObjectName(QString::fromUtf8(tab.page));
        page->setGeometry(tab.pageRect);
        *pageMembers[i] = page;
    }
    for (const Frame &frame : kFrames) {
        auto *box = new QGroupBox(QString::fromUtf8(frame.caption), *pageMembers[frame.tab]);
        box->setObjectName(QStringLiteral("Frame1(%1)").arg(frame.index));
        box->setGeometry(frame.rect);
        Frame1[frame.index] = box;
    }
    connect(TabStrip1, &QTabWidget::currentChanged, this, &Form1::TabStrip1_Click);
}
