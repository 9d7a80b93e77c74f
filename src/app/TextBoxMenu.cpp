/*
 * Shows a context menu on the text box, built afresh on each request from the window's Edit
 * commands, which it finds by object name. Each entry copies its command's enabled state and
 * shortcut at that moment and triggers the command when chosen; the menu is deleted once it
 * closes.
 */
#include "app/TextBoxMenu.h"

#include "editor/EditorWindow.h"
#include "editor/TextBox.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace
{

struct Item {
    const char *caption; // nullptr for a separator line
    const char *editItem;
};

// clang-format off
const Item kItems[] = {
    {"元に戻す(&U)", "mniUndo"},
    {"やり直し(&R)", "mniRedo"},
    {nullptr, nullptr},
    {"切り取り(&T)", "mniCut"},
    {"コピー(&C)", "mniCopy"},
    {"貼り付け(&P)", "mniPest"},
    {"削除(&D)", "mniElase"},
    {nullptr, nullptr},
    {"すべて選択(&A)", "mniAll"},
    {nullptr, nullptr},
    {"タグを編集(&E)", "mniEditTag"},
};
// clang-format on

} // namespace

TextBoxMenu::TextBoxMenu(EditorWindow &form) : QObject(&form.textBox()), form_(form)
{
    // The mouse's context menu comes to the viewport, the keyboard's to the
    // text box itself.
    form.textBox().installEventFilter(this);
    form.textBox().viewport()->installEventFilter(this);
}

QMenu *TextBoxMenu::build(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnuText1"));
    for (const Item &item : kItems) {
        if (!item.caption) {
            menu->addSeparator();
            continue;
        }
        QAction *command = form_.action(QString::fromLatin1(item.editItem));
        QAction *entry = menu->addAction(QString::fromUtf8(item.caption));
        entry->setEnabled(command->isEnabled());
        // Shown beside the entry, as in the Edit menu.
        entry->setShortcut(command->shortcut());
        // WidgetShortcut keeps the shortcut live only while the menu has focus, so it does not
        // clash with the command that carries the same keys.
        entry->setShortcutContext(Qt::WidgetShortcut);
        connect(entry, &QAction::triggered, command, &QAction::trigger);
    }
    return menu;
}

bool TextBoxMenu::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    QMenu *menu = build(&form_.textBox());
    menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
    delete menu;
    // Consuming the event keeps the text box's own context menu from showing as well.
    return true;
}
