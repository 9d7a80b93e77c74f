/*
 * Keeps the recent-file list only in the settings store, which files() reads afresh on every call,
 * and rebuilds the submenu whenever the list is stored or the menu is about to show. Files that
 * are opened or saved reach add through DocumentCommands::fileUsed. A picked item goes to open,
 * which either passes the path to DocumentCommands or takes a missing file off the list.
 */
#include "app/RecentFiles.h"

#include "app/DocumentCommands.h"
#include "editor/EditorWindow.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QMenu>

namespace
{

const QString kSection = QStringLiteral("RecentFiles");

QString keyFor(int index)
{
    // Index 0 maps to "File1", so the stored keys run from "File1" to "File10".
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFiles::RecentFiles(EditorWindow &form, DocumentCommands &documents)
    : QObject(&form.widget()), form_(form), documents_(documents)
{
    auto *fileMenu = form.widget().findChild<QMenu *>(QStringLiteral("mnuFile"));
    // Above the separator before 終了, where desktop programs keep it.
    menu_ = new QMenu(QStringLiteral("最近使ったファイル"), fileMenu);
    fileMenu->insertMenu(form.action(QStringLiteral("mniBar3")), menu_);
    menu_->setObjectName(QStringLiteral("mnuRecent"));
    menu_->menuAction()->setObjectName(QStringLiteral("mnuRecent"));
    // Another window may have changed the list since.
    connect(menu_, &QMenu::aboutToShow, this, &RecentFiles::rebuildMenu);
    connect(&documents, &DocumentCommands::fileUsed, this, &RecentFiles::add);
    rebuildMenu();
}

QStringList RecentFiles::files() const
{
    SettingsStore &settings = *form_.services().settings;
    QStringList files;
    for (int i = 0; i < kMaxFiles; ++i) {
        const QString path = settings.GetSetting(settingsAppName(), kSection, keyFor(i));
        // Empty entries are skipped, so a gap in the stored keys does not end the list; the list
        // comes back closed up.
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

void RecentFiles::store(const QStringList &files)
{
    SettingsStore &settings = *form_.services().settings;
    for (int i = 0; i < kMaxFiles; ++i)
        settings.SaveSetting(settingsAppName(), kSection, keyFor(i),
                             i < files.size() ? files[i] : QString());
    rebuildMenu();
}

void RecentFiles::add(const QString &path)
{
    QStringList list = files();
    // removeAll compares the strings exactly, so one file spelled in two ways is kept as two
    // entries.
    list.removeAll(path);
    list.prepend(path);
    store(list.mid(0, kMaxFiles));
}

void RecentFiles::open(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        form_.services().messageBox->show(
            QStringLiteral("「%1」が見つかりません。最近使ったファイルの一覧から削除します。")
                .arg(path),
            MsgIcon::Exclamation);
        QStringList list = files();
        list.removeAll(path);
        // store rebuilds the menu, so the missing file's item goes at once.
        store(list);
        return;
    }
    documents_.openAfterPrompt(path);
}

void RecentFiles::rebuildMenu()
{
    // deleteLater: this may run inside the triggered signal of an item.
    for (QAction *old : menu_->actions()) {
        menu_->removeAction(old);
        old->deleteLater();
    }
    const QStringList list = files();
    menu_->setEnabled(!list.isEmpty());
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        QString caption = path;
        caption.replace(u'&', QStringLiteral("&&"));
        // The accelerator is (i + 1) % 10, which gives &1 to &9 and &0 for the tenth entry.
        // Ampersands in the path are doubled so that they are shown and not taken as accelerators.
        QAction *item = menu_->addAction(QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(caption));
        item->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
        // The path is captured by value, so the item opens the path it showed even if the list
        // changes later.
        connect(item, &QAction::triggered, this, [this, path] { open(path); });
    }
}
