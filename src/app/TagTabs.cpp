#include "app/TagTabs.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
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

const QRect kTabStrip = twipsRect(6675, 450, 5265, 7965);
// The text box's usual width; the wide text box takes the client width
// beyond it too.
constexpr int kUsualRight = twips(11940);
constexpr int kTextToTabs = twips(60);
// The text box and the pages end this far above the client area's bottom.
constexpr int kBottomMargin = twips(50);

// Tops with the toolbar shown and hidden; the fifth page rises 75 twips
// higher than the others.
int tabStripTop(bool toolbar)
{
    return twips(toolbar ? 450 : 75);
}

int pageTop(int tab, bool toolbar)
{
    return twips(toolbar ? 825 : tab == 4 ? 375 : 450);
}

} // namespace

TagTabWidgets createTagTabs(QWidget &client)
{
    TagTabWidgets tabs;
    tabs.TabStrip1 = new QTabWidget(&client);
    tabs.TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    tabs.TabStrip1->setGeometry(kTabStrip);

    for (int i = 0; i < 5; ++i) {
        const Tab &tab = kTabs[i];
        // The tab widget's own pages stay empty; the tag pages lie over them.
        tabs.TabStrip1->addTab(new QWidget, QString::fromUtf8(tab.caption));
        tabs.TabStrip1->setTabToolTip(i, QString::fromUtf8(tab.tooltip));
        auto *area = new QScrollArea(&client);
        area->setObjectName(QString::fromUtf8(tab.page) + QStringLiteral("Area"));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setGeometry(tab.pageRect);
        auto *page = new QWidget;
        page->setObjectName(QString::fromUtf8(tab.page));
        page->resize(tab.pageRect.size());
        area->setWidget(page);
        tabs.pageAreas[std::size_t(i)] = area;
        tabs.pages[std::size_t(i)] = page;
    }
    for (const Frame &frame : kFrames) {
        auto *box =
            new QGroupBox(QString::fromUtf8(frame.caption), tabs.pages[std::size_t(frame.tab)]);
        box->setObjectName(QStringLiteral("Frame1(%1)").arg(frame.index));
        box->setGeometry(frame.rect);
        tabs.Frame1[std::size_t(frame.index)] = box;
    }
    // A control that takes the keyboard scrolls into view.
    QObject::connect(qApp, &QApplication::focusChanged, tabs.TabStrip1,
                     [areas = tabs.pageAreas](QWidget *, QWidget *now) {
                         for (QScrollArea *area : areas)
                             if (now && area->isAncestorOf(now))
                                 area->ensureWidgetVisible(now, 0, twips(75));
                     });
    return tabs;
}

// The usual places, shifted right by the client width beyond the usual
// layout while the text box is wide. A client area lower than the pages
// makes them scroll: the tab strip and the pages then move left by the
// scroll bar's width, the text box gives it up, and no control is hidden
// under the bar or below the window's edge.
void layOutTagTabs(const QWidget &client, const ClientLayout &shown, QTabWidget &tabStrip,
                   const std::array<QScrollArea *, 5> &pageAreas, QWidget &textBox)
{
    const auto [toolbar, tags, wide] = shown;
    const int clientWidth = client.width();
    const int bottom = client.height() - kBottomMargin;

    int tallest = 0;
    for (const Tab &tab : kTabs)
        tallest = std::max(tallest, tab.pageRect.height());
    const bool scrolling = tags && bottom - pageTop(0, toolbar) < tallest;
    const int bar = scrolling ? pageAreas[0]->verticalScrollBar()->sizeHint().width() : 0;
    const int shift = (wide ? std::max(0, clientWidth - kUsualRight) : 0) - bar;

    tabStrip.setGeometry(kTabStrip.x() + shift, tabStripTop(toolbar), kTabStrip.width() + bar,
                         kTabStrip.height());
    for (int i = 0; i < int(pageAreas.size()); ++i) {
        const QRect &page = kTabs[i].pageRect;
        const int top = pageTop(i, toolbar);
        QScrollArea &area = *pageAreas[std::size_t(i)];
        area.setVerticalScrollBarPolicy(scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        area.setGeometry(page.x() + shift, top, page.width() + bar,
                         std::clamp(bottom - top, 0, page.height()));
    }

    const int textTop = tabStripTop(toolbar);
    const int width = tags   ? tabStrip.x() - kTextToTabs
                      : wide ? std::max(clientWidth, kUsualRight)
                             : kUsualRight;
    // The resize rule: the text box ends 500 twips above the client area's
    // bottom below the toolbar, and takes the toolbar's room without it;
    // a window too low for it keeps the height it had.
    const int height = bottom - textTop;
    textBox.setGeometry(0, textTop, width, height >= 0 ? height : textBox.height());
}
