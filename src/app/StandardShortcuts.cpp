/*
 * Gives each listed menu item its shortcut keys and strips those keys from the text box's command
 * set, so that a key pressed in the text box reaches the item. addStandardShortcuts walks the
 * table once, setting all of a row's keys on its item and then unbinding each key separately, so
 * that both Ctrl+Y and Ctrl+Shift+Z leave the text box for redo.
 */
#include "app/StandardShortcuts.h"

#include "editor/EditorWindow.h"
#include "editor/TextBox.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAction>

namespace
{

struct ItemKeys {
    const char *item;
    QList<QKeySequence> keys;
};

// A row may carry several keys; all are set on the item, and the first becomes its primary
// shortcut.
const ItemKeys kShortcuts[] = {
    {"mniNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
    {"mniOpen", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
    {"mniSave", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
    {"mniNameSave", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
    {"mniPrint", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    {"mniUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
    {"mniRedo",
     {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
    {"mniCut", {QKeySequence(Qt::CTRL | Qt::Key_X)}},
    {"mniCopy", {QKeySequence(Qt::CTRL | Qt::Key_C)}},
    {"mniPest", {QKeySequence(Qt::CTRL | Qt::Key_V)}},
    {"mniAll", {QKeySequence(Qt::CTRL | Qt::Key_A)}},
    {"mniFind", {QKeySequence(Qt::CTRL | Qt::Key_F)}},
    {"mniTikan", {QKeySequence(Qt::CTRL | Qt::Key_H)}},
    {"mniGrep", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}},
    {"mniFindNext", {QKeySequence(Qt::Key_F3)}},
};

// The text box claims every key its key map binds before a window shortcut
// can see it; without the binding the key reaches the menu item.
void unbindFromTextBox(TextBox &textBox, const QKeySequence &keys)
{
    // Only the first key of the sequence is looked at; every sequence in the table holds a single
    // key.
    const int key = keys[0].toCombined();
    QsciCommand *command = textBox.standardCommands()->boundTo(key);
    if (!command)
        return;
    // A command can hold the key as its main or its alternate key; only the matching slot is
    // cleared, so the command's other binding stays.
    if (command->key() == key)
        command->setKey(0);
    if (command->alternateKey() == key)
        command->setAlternateKey(0);
}

} // namespace

void addStandardShortcuts(EditorWindow &form)
{
    for (const ItemKeys &row : kShortcuts) {
        QAction *item = form.action(QString::fromUtf8(row.item));
        item->setShortcuts(row.keys);
        for (const QKeySequence &keys : row.keys)
            unbindFromTextBox(form.textBox(), keys);
    }
}
