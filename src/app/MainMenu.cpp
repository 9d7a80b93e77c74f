/*
 * Builds the menu bar from constant tables. Each Menu becomes a QMenu, and the menu's action and
 * every item take the table's names as objectNames. A caption of "-" gives a separator. An item
 * with a null caption stands for the conversion submenu, which is built in that place. The
 * window's subsystems later find these actions by objectName, so the names in the tables must
 * match the names they look up.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace
{

// A null caption marks the place where the conversion submenu goes.
struct MenuItem {
    const char *name;
    const char *caption; // "-" for a separator line
};

// One menu: its objectName, its caption with an & mnemonic, and its items in display order.
struct Menu {
    const char *name;
    const char *caption;
    std::initializer_list<MenuItem> items;
};

// The conversions form a submenu of the Edit menu.
const Menu kConversionMenu = {"mnuHenkan",
                              "文字列一括変換(&H)",
                              {{"mnuHenkanKomozi", "小文字変換(&L)"},
                               {"mnuHenkanOomozi", "大文字変換(&U)"},
                               {"mnuHenkanHira", "ひらがな変換(&H)"},
                               {"mnuHenkanKana", "カタカナ変換(&K)"},
                               {"mnuHenkanHan", "半角変換(&N)"},
                               {"mnuHenkanZen", "全角変換(&W)"}}};

// One item a line, in menu order.
// clang-format off
const Menu kMenus[] = {
    {"mnuFile",
     "ﾌｧｲﾙ(&F)",
     {{"mniNew", "新規作成(&N)"},
      {"mniOpen", "開く(&O)..."},
      {"mniBar1", "-"},
      {"mniSave", "上書き保存(&A)"},
      {"mniNameSave", "名前を付けて保存(&S)..."},
      {"mniBar2", "-"},
      {"mniPrint", "印刷(&P)..."},
      {"mniBar3", "-"},
      {"mniExit", "終了(&X)"},
      {"mniBar13", "-"}}},
    {"mnuHenshu",
     "編集(&E)",
     {{"mniUndo", "元に戻す(&U)"},
      {"mniBar4", "-"},
      {"mniCut", "切り取り(&T)"},
      {"mniCopy", "ｺﾋﾟ-(&C)"},
      {"mniPest", "貼り付け(&P)"},
      {"mniFail", "ファイルから貼り付け(&F)..."},
      {"mniElase", "削除(&S)"},
      {"mniBar5", "-"},
      {"mniFind", "検索(&I)..."},
      {"mniTikan", "置換(&E)..."},
      {"mniGrep", "ファイルから検索(&G)"},
      {"mnuHenkan", nullptr},
      {"mniBar6", "-"},
      {"mniAll", "全て選択(&A)"},
      {"mniNow", "日付と時刻(&D)"},
      {"mniHakusi", "白紙(&W)"},
      {"mniBar12", "-"},
      {"mniRedo", "やり直し(&R)"},
      {"mniFindNext", "次を検索(&N)"},
      {"mniBar16", "-"},
      {"mniEditTag", "タグを編集(&G)"}}},
    {"mniBunsyo",
     "文書構造(&W)",
     {{"mniHTML", "HTML(&HTML)"},
      {"mniBar7", "-"},
      {"mniHEAD", "ヘッダ(H&EAD)"},
      {"mniTitle", "タイトル(&TITLE)"},
      {"mniBar8", "-"},
      {"mniBODY", "本文(&BODY)"}}},
    {"mniHyouzi",
     "表示(&V)",
     {{"mniT", "ツ‐ルバ‐(&T)"},
      {"mniTag", "タグタブ(&B)"},
      {"mniBar9", "-"},
      {"mniWWW", "WWWプレビュ-"},
      {"mnuBar11", "-"},
      {"mnuWWWOption", "WWWｵﾌﾟｼｮﾝ(&O)..."}}},
    {"mnuTool",
     "ツール(&T)",
     {{"mniComplete", "入力補完(&C)"},
      {"mniAutoClose", "閉じタグを自動で入力(&A)"},
      {"mniLinkedRename", "対応するタグも書き換える(&R)"},
      {"mniBar14", "-"},
      {"mniToEntity", "実体参照に変換(&E)"},
      {"mniFromEntity", "実体参照を文字に戻す(&D)"},
      {"mniEditColour", "カーソル位置の色を編集(&P)"},
      {"mniRelativeLinks", "リンクを相対パスで書く(&R)"},
      {"mniBar15", "-"},
      {"mniCheck", "文書のチェック(&K)"},
      {"mniSiteCheck", "サイトのチェック(&K)"},
      {"mniLivePreview", "ライブプレビュー(&L)"}}},
    {"mnuHelp",
     "ﾍﾙﾌﾟ(&H)",
     {{"mniHelp", "Kelvaraのヘルプ（&H）"},
      {"mnuHomePage", "Oskelのﾎｰﾑﾍﾟｰｼﾞ(&P)..."},
      {"mniBar10", "-"},
      {"mniBarzyon", "ﾊﾞ-ｼﾞｮﾝ情報(&B)..."}}},
};
// clang-format on

QMenu *buildMenu(const Menu &menu, QWidget *parent)
{
    // Each menu is parented to the owner widget, which owns it from then on.
    auto *qmenu = new QMenu(QString::fromUtf8(menu.caption), parent);
    qmenu->setObjectName(QString::fromUtf8(menu.name));
    // The menu's own action carries the same name, so it can be found as an action as well.
    qmenu->menuAction()->setObjectName(QString::fromUtf8(menu.name));
    for (const MenuItem &item : menu.items) {
        QAction *action;
        // The submenu's action is named from kConversionMenu. The continue skips the rename below,
        // so the item's name in this table is not applied.
        if (!item.caption) {
            action = buildMenu(kConversionMenu, qmenu)->menuAction();
            qmenu->addAction(action);
            continue;
        }
        // The caption's content is compared, not the pointer. Separators are named too, for
        // example mniBar1.
        if (qstrcmp(item.caption, "-") == 0)
            action = qmenu->addSeparator();
        else
            action = qmenu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromUtf8(item.name));
    }
    return qmenu;
}

} // namespace

void addMainMenus(QMenuBar &bar, QWidget &owner)
{
    // The order of kMenus is the order of the menus on the bar.
    for (const Menu &menu : kMenus)
        bar.addMenu(buildMenu(menu, &owner));
}
