/*
 * Builds the fixed toolbar from an eighteen-entry table. A slot with a tooltip becomes an icon
 * button whose click reports its 1-based index, and an empty slot becomes a separator. Every
 * action is named Toolbar1(n). toolbarMenuItem maps the same index back to the menu item that the
 * button's command belongs to.
 */
#include "app/MainToolbar.h"

#include "app/ToolbarIcons.h"
#include "platform/Twips.h"

#include <QAction>
#include <QToolBar>

namespace
{

// The theme name and the one-character glyph are both passed to toolbarIcon. A slot whose fields
// are all null is a separator.
struct ToolbarSlot {
    const char *tooltip; // nullptr for a separator
    const char *menuItem;
    const char *iconTheme;
    const char *fallbackGlyph;
};

const ToolbarSlot kSlots[18] = {
    {"新規作成", "mniNew", "document-new", "新"},
    {"開く", "mniOpen", "document-open", "開"},
    {"保存", "mniSave", "document-save", "保"},
    {nullptr, nullptr, nullptr, nullptr},
    {"切り取り", "mniCut", "edit-cut", "切"},
    {"コピ－", "mniCopy", "edit-copy", "写"},
    {"貼り付け", "mniPest", "edit-paste", "貼"},
    {"ファイルから貼り付け", "mniFail", "insert-text", "挿"},
    {"削除", "mniElase", "edit-delete", "削"},
    {"元に戻す", "mniUndo", "edit-undo", "戻"},
    {nullptr, nullptr, nullptr, nullptr},
    {"検索", "mniFind", "edit-find", "検"},
    {"置換", "mniTikan", "edit-find-replace", "置"},
    {nullptr, nullptr, nullptr, nullptr},
    {"日付と時刻", "mniNow", "x-office-calendar", "日"},
    {"白紙", "mniHakusi", "edit-clear", "白"},
    {nullptr, nullptr, nullptr, nullptr},
    {"プレビュ－", "mniWWW", "internet-web-browser", "閲"},
};

} // namespace

QToolBar *createToolbar(QWidget &parent, const std::function<void(int index)> &clicked)
{
    auto *toolbar = new QToolBar(&parent);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(20, 20));
    toolbar->setGeometry(twipsRect(0, 0, 11880, 420));
    // Slots are numbered from 1, so slot n reads kSlots[n - 1]. For example, slot 4 is the first
    // separator, named Toolbar1(4).
    for (int index = 1; index <= 18; ++index) {
        const ToolbarSlot &slot = kSlots[index - 1];
        QAction *button;
        if (!slot.tooltip) {
            button = toolbar->addSeparator();
        } else {
            button = toolbar->addAction(toolbarIcon(QString::fromUtf8(slot.iconTheme),
                                                    QString::fromUtf8(slot.fallbackGlyph)),
                                        QString());
            button->setToolTip(QString::fromUtf8(slot.tooltip));
            // The lambda holds its own copy of clicked, so the caller's function object need not
            // outlive the toolbar. The connection ends when the toolbar is destroyed.
            QObject::connect(button, &QAction::triggered, toolbar,
                             [clicked, index] { clicked(index); });
        }
        button->setObjectName(QStringLiteral("Toolbar1(%1)").arg(index));
    }
    return toolbar;
}

QString toolbarMenuItem(int index)
{
    // For example, slot 18 gives "mniWWW", while slot 4 (a separator), slot 0 and slot 19 all give
    // an empty string.
    if (index < 1 || index > 18 || !kSlots[index - 1].menuItem)
        return QString();
    return QString::fromUtf8(kSlots[index - 1].menuItem);
}
