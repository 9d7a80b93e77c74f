#pragma once

#include <QFileSystemModel>
#include <QWidget>

#include <functional>

class MessageBoxService;
class ProcessStarter;
class QLabel;
class QTreeView;

// The site's files as a model: pictures carry their size in pixels as a
// tool tip, and names can be changed in place.
class SiteFileModel : public QFileSystemModel
{
    Q_OBJECT
public:
    using QFileSystemModel::QFileSystemModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

// The site panel: the site folder as a tree (object name "SiteTree"),
// hidden files left out. Double-click or Enter on a file asks to open it;
// the context menu makes a new page, renames, moves to the trash, opens the
// folder in the file manager and chooses another site folder.
class SitePanel : public QWidget
{
    Q_OBJECT
public:
    // `newPage` gives the bytes of a new page as the program saves one.
    SitePanel(MessageBoxService &messages, ProcessStarter &processes,
              std::function<QByteArray()> newPage, QWidget *parent = nullptr);

    // An empty folder: none yet (a new document, nothing chosen).
    void setRoot(const QString &folder);
    QString root() const { return root_; }
    QTreeView *tree() const { return tree_; }
    SiteFileModel *model() const { return model_; }

    // The context menu's commands, on the file or folder at `index` (the
    // site folder when it is not valid).
    // A page named 新しいページ.html (or ...2.html) with the new-document
    // text, its name then open for editing; the new file's path.
    QString newPage(const QModelIndex &index);
    void rename(const QModelIndex &index);
    // Asks, then moves the file or folder to the desktop's trash.
    bool moveToTrash(const QModelIndex &index);
    void openFolder(const QModelIndex &index);

Q_SIGNALS:
    void openAsked(const QString &path);
    void chooseFolderAsked();

private:
    void showMenu(const QPoint &at);
    // The folder a new file goes in: the folder at index, or the one that
    // holds the file at index.
    QString folderAt(const QModelIndex &index) const;

    MessageBoxService &messages_;
    ProcessStarter &processes_;
    std::function<QByteArray()> newPageBytes_;
    SiteFileModel *model_;
    QTreeView *tree_;
    // Stands for the tree while there is no site folder.
    QLabel *noFolder_;
    QString root_;
};
