/*
 * Shows the site folder in a tree over a QFileSystemModel subclass, with a label standing in while
 * no folder is set, and runs the context menu's file commands. setRoot() switches between the tree
 * and the label and points the model at the folder. Every command takes the clicked index, and an
 * invalid index means the site folder itself, through folderAt(). New pages, renames and trashing
 * act on disk directly, the file-system model shows the result, and errors go to the injected
 * message service.
 */
#include "site/SitePanel.h"

#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "site/SiteFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QTreeView>
#include <QVBoxLayout>

QVariant SiteFileModel::data(const QModelIndex &index, int role) const
{
    // Only the name column of a picture gets the size tooltip; the image is read on each tooltip
    // request, and an unreadable image falls back to the base tooltip.
    if (role == Qt::ToolTipRole && index.column() == 0 && SiteFiles::isPicture(fileName(index))) {
        const QSize size = QImageReader(filePath(index)).size();
        if (size.isValid())
            return QStringLiteral("%1 × %2 ピクセル").arg(size.width()).arg(size.height());
    }
    return QFileSystemModel::data(index, role);
}

SitePanel::SitePanel(MessageBoxService &messages, ProcessStarter &processes,
                     std::function<QByteArray()> newPage, QWidget *parent)
    : QWidget(parent), messages_(messages), processes_(processes),
      newPageBytes_(std::move(newPage)), model_(new SiteFileModel(this)), tree_(new QTreeView),
      noFolder_(new QLabel(QStringLiteral("サイトのフォルダがまだありません。右クリックして"
                                          "「サイトのフォルダを選ぶ...」を選んでください。")))
{
    noFolder_->setWordWrap(true);
    noFolder_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    noFolder_->setMargin(8);
    noFolder_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(noFolder_, &QWidget::customContextMenuRequested, this, &SitePanel::showMenu);
    tree_->setObjectName(QStringLiteral("SiteTree"));
    model_->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::AllDirs);
    // Writable so names can be edited in place; only the edit key starts editing, and drag and
    // drop is off so the tree never moves files.
    model_->setReadOnly(false);
    tree_->setModel(model_);
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setDragDropMode(QAbstractItemView::NoDragDrop);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setUniformRowHeights(true);
    // The name alone: the panel is narrow.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_);
    layout->addWidget(noFolder_);
    tree_->hide();

    connect(tree_, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (!model_->isDir(index))
            Q_EMIT openAsked(model_->filePath(index));
    });
    connect(tree_, &QWidget::customContextMenuRequested, this, &SitePanel::showMenu);
}

void SitePanel::setRoot(const QString &folder)
{
    // Setting the same folder again returns early, so the model's root is not set a second time.
    if (folder == root_)
        return;
    root_ = folder;
    tree_->setVisible(!folder.isEmpty());
    noFolder_->setVisible(folder.isEmpty());
    // An empty folder only hides the tree; the model keeps its previous root path.
    if (!folder.isEmpty())
        tree_->setRootIndex(model_->setRootPath(folder));
}

QString SitePanel::folderAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return root_;
    return model_->isDir(index) ? model_->filePath(index)
                                : QFileInfo(model_->filePath(index)).path();
}

void SitePanel::showMenu(const QPoint &at)
{
    // While the label shows, there is no tree item, so the commands get an invalid index, which
    // stands for the site folder.
    const QModelIndex index = tree_->isVisible() ? tree_->indexAt(at) : QModelIndex();
    QMenu menu(this);
    QAction *creating =
        menu.addAction(QStringLiteral("新しいページ(&N)"), this, [this, index] { newPage(index); });
    creating->setEnabled(!root_.isEmpty());
    QAction *renaming =
        menu.addAction(QStringLiteral("名前の変更(&M)"), this, [this, index] { rename(index); });
    QAction *trash =
        menu.addAction(QStringLiteral("削除(&D)"), this, [this, index] { moveToTrash(index); });
    renaming->setEnabled(index.isValid());
    trash->setEnabled(index.isValid());
    menu.addSeparator();
    QAction *opening = menu.addAction(QStringLiteral("フォルダを開く(&O)"), this,
                                      [this, index] { openFolder(index); });
    opening->setEnabled(!root_.isEmpty());
    menu.addAction(QStringLiteral("サイトのフォルダを選ぶ(&F)..."), this,
                   &SitePanel::chooseFolderAsked);
    // The point is in the coordinates of the widget that raised the request, so it is mapped from
    // that same widget.
    const QWidget *clicked = tree_->isVisible() ? tree_->viewport() : noFolder_;
    menu.exec(clicked->mapToGlobal(at));
}

QString SitePanel::newPage(const QModelIndex &index)
{
    const QString folder = folderAt(index);
    if (folder.isEmpty())
        return {};
    QString path = folder + QStringLiteral("/新しいページ.html");
    // Counts up from 2: 新しいページ.html, then 新しいページ2.html, 新しいページ3.html and so on, until a name is
    // free.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + QStringLiteral("/新しいページ%1.html").arg(n);
    // Never over a file that came in meanwhile.
    QFile file(path);
    // NewOnly fails if a file of that name appeared after the existence check; a failed write or
    // flush is reported the same way, and an empty path is returned.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(newPageBytes_()) < 0 ||
        !file.flush()) {
        messages_.show(QStringLiteral("新しいページを作れませんでした。\n") + file.errorString(),
                       MsgIcon::Exclamation);
        return {};
    }
    file.close();
    // The model's index for the new path, so its name can be opened for editing at once.
    const QModelIndex created = model_->index(path);
    tree_->setCurrentIndex(created);
    tree_->scrollTo(created);
    tree_->edit(created);
    return path;
}

void SitePanel::rename(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    tree_->setCurrentIndex(index);
    tree_->edit(index);
}

bool SitePanel::moveToTrash(const QModelIndex &index)
{
    if (!index.isValid())
        return false;
    const QString path = model_->filePath(index);
    // Any answer but Yes leaves the file untouched and returns false.
    if (messages_.show(QStringLiteral("「%1」をごみ箱に移しますか？").arg(model_->fileName(index)),
                       MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    if (!QFile::moveToTrash(path)) {
        messages_.show(
            QStringLiteral("「%1」をごみ箱に移せませんでした。").arg(model_->fileName(index)),
            MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void SitePanel::openFolder(const QModelIndex &index)
{
    processes_.openUrl(QUrl::fromLocalFile(folderAt(index)));
}
