#pragma once

#include <QObject>
#include <QStringList>

class DocumentCommands;
class EditorWindow;
class QMenu;

// The submenu "最近使ったファイル" at the foot of the File menu: the last ten
// documents opened or saved, newest first, kept in the settings store
// (section "RecentFiles", keys "File1" to "File10") and so shared by every
// window and run. Picking one opens it as Open does; a file that is gone
// is said and taken off the list.
class RecentFiles : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 10;

    RecentFiles(EditorWindow &form, DocumentCommands &documents);

    QStringList files() const;
    // Puts path first, dropping an older entry of it and the eleventh.
    void add(const QString &path);
    void open(const QString &path);

    QMenu *menu() const { return menu_; }

private:
    void store(const QStringList &files);
    void rebuildMenu();

    EditorWindow &form_;
    DocumentCommands &documents_;
    QMenu *menu_ = nullptr;
};
