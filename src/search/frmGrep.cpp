/*
 * Builds the dialog for a search across files from a Start value, lays out its fields, options,
 * error line and buttons with Qt layouts, and reads what was entered back as a GrepQuery and a
 * GrepScope. Both 検索 and 置換... go through finish(), which makes the pattern with GrepPattern::make
 * and then checks the folder and the file name patterns. On the first problem it shows the message
 * in the red label and focuses the field at fault; otherwise it keeps the pattern and the action
 * and accepts. 参照 asks the FolderChooser given to the constructor, starting from the folder now
 * entered.
 */
#include "search/frmGrep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

QCheckBox *newCheckBox(QWidget *parent, const char *name, const QString &caption, bool checked)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

// With auto-default off, a focused button does not take over Enter; only GrepFind is made the
// default, so Enter in any field runs a find.
QPushButton *newButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

frmGrep::frmGrep(QWidget *owner, const Start &start, FolderChooser chooseFolder)
    : QDialog(owner), chooseFolder_(std::move(chooseFolder))
{
    setObjectName(QStringLiteral("frmGrep"));
    setWindowTitle(QStringLiteral("ファイルから検索"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    GrepText = new QLineEdit(start.text, this);
    GrepText->setObjectName(QStringLiteral("GrepText"));
    GrepText->selectAll();
    GrepFolder = new QComboBox(this);
    GrepFolder->setObjectName(QStringLiteral("GrepFolder"));
    GrepFolder->setEditable(true);
    // A folder typed in is not added to the list, which holds only start.keptFolders.
    GrepFolder->setInsertPolicy(QComboBox::NoInsert);
    GrepFolder->addItems(start.keptFolders);
    // Set after addItems so that start.folder is shown rather than the first kept folder. It is
    // shown with native separators, and scope() turns it back to '/'.
    GrepFolder->setEditText(QDir::toNativeSeparators(start.folder));
    GrepFolder->setMinimumContentsLength(40);
    GrepBrowse = newButton(this, "GrepBrowse", QStringLiteral("参照(&B)..."));
    GrepFiles = new QLineEdit(start.namePatterns, this);
    GrepFiles->setObjectName(QStringLiteral("GrepFiles"));

    GrepSubfolders = newCheckBox(this, "GrepSubfolders", QStringLiteral("下位フォルダも検索(&S)"),
                                 start.subfolders);
    GrepCase = newCheckBox(this, "GrepCase", QStringLiteral("大文字と小文字を区別しない(&C)"),
                           start.options.looseCase);
    GrepKana = newCheckBox(this, "GrepKana", QStringLiteral("ひらがなとカタカナを区別しない(&K)"),
                           start.options.looseKana);
    GrepWidth = newCheckBox(this, "GrepWidth", QStringLiteral("全角と半角を区別しない(&W)"),
                            start.options.looseWidth);
    GrepRegex = newCheckBox(this, "GrepRegex", QStringLiteral("正規表現(&X)"), start.options.regex);

    // Hidden until finish() finds a problem. Nothing here hides it again, so it keeps the latest
    // message until the dialog closes.
    GrepError = new QLabel(this);
    GrepError->setObjectName(QStringLiteral("GrepError"));
    GrepError->setWordWrap(true);
    GrepError->setStyleSheet(QStringLiteral("color: #c00000;"));
    GrepError->hide();

    GrepFind = newButton(this, "GrepFind", QStringLiteral("検索(&F)"));
    GrepFind->setDefault(true);
    GrepReplace = newButton(this, "GrepReplace", QStringLiteral("置換(&R)..."));
    GrepClose = newButton(this, "GrepClose", QStringLiteral("閉じる"));

    auto *fields = new QGridLayout;
    // The buddy makes the '&' shortcut in the label's caption move the focus to its field.
    const auto addLabel = [&](const QString &caption, QWidget *buddy, int row) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(buddy);
        fields->addWidget(label, row, 0);
    };
    addLabel(QStringLiteral("検索する文字列(&N):"), GrepText, 0);
    fields->addWidget(GrepText, 0, 1, 1, 2);
    addLabel(QStringLiteral("フォルダー(&D):"), GrepFolder, 1);
    fields->addWidget(GrepFolder, 1, 1);
    fields->addWidget(GrepBrowse, 1, 2);
    addLabel(QStringLiteral("ファイル名(&M):"), GrepFiles, 2);
    fields->addWidget(GrepFiles, 2, 1, 1, 2);
    fields->setColumnStretch(1, 1);

    auto *options = new QGridLayout;
    options->addWidget(GrepSubfolders, 0, 0);
    options->addWidget(GrepRegex, 0, 1);
    options->addWidget(GrepCase, 1, 0);
    options->addWidget(GrepKana, 1, 1);
    options->addWidget(GrepWidth, 2, 0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(GrepFind);
    buttons->addWidget(GrepReplace);
    buttons->addWidget(GrepClose);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(options);
    layout->addWidget(GrepError);
    layout->addLayout(buttons);

    connect(GrepFind, &QPushButton::clicked, this, &frmGrep::GrepFind_Click);
    connect(GrepReplace, &QPushButton::clicked, this, &frmGrep::GrepReplace_Click);
    connect(GrepBrowse, &QPushButton::clicked, this, &frmGrep::GrepBrowse_Click);
    // Closing rejects, so action() stays None and pattern() stays empty.
    connect(GrepClose, &QPushButton::clicked, this, &QDialog::reject);
}

GrepQuery frmGrep::query() const
{
    GrepQuery query;
    query.text = GrepText->text();
    query.looseCase = GrepCase->isChecked();
    query.looseKana = GrepKana->isChecked();
    query.looseWidth = GrepWidth->isChecked();
    query.regex = GrepRegex->isChecked();
    return query;
}

GrepScope frmGrep::scope() const
{
    GrepScope scope;
    // Trimmed, turned to '/' separators and cleaned of "." and ".." parts and doubled separators.
    // An empty entry stays empty, and finish() reports it as a missing folder.
    scope.folder = QDir::cleanPath(QDir::fromNativeSeparators(GrepFolder->currentText().trimmed()));
    scope.namePatterns = GrepFiles->text().trimmed();
    scope.subfolders = GrepSubfolders->isChecked();
    return scope;
}

void frmGrep::GrepFind_Click()
{
    finish(Action::Find);
}

void frmGrep::GrepReplace_Click()
{
    finish(Action::Replace);
}

void frmGrep::GrepBrowse_Click()
{
    // The chooser starts from the cleaned folder. An empty result, a cancel, leaves the field as
    // it was.
    const QString chosen = chooseFolder_(scope().folder);
    if (!chosen.isEmpty())
        GrepFolder->setEditText(QDir::toNativeSeparators(chosen));
}

void frmGrep::finish(Action action)
{
    QString error;
    // When make gives no pattern, the folder and file name checks below are skipped, so only the
    // pattern's error is shown. The order is the pattern first, then the folder, then the names.
    std::optional<GrepPattern> pattern = GrepPattern::make(query(), error);
    QWidget *wrong = GrepText;
    const GrepScope where = scope();
    // An empty folder is tested first because QFileInfo of an empty path is not a folder anyway;
    // both cases give the same message.
    if (pattern && (where.folder.isEmpty() || !QFileInfo(where.folder).isDir())) {
        error = QStringLiteral("フォルダーが見つかりません。");
        wrong = GrepFolder;
    } else if (pattern && NamePatterns(where.namePatterns).isEmpty()) {
        error = QStringLiteral("ファイル名を入れてください。");
        wrong = GrepFiles;
    }
    if (!error.isEmpty()) {
        GrepError->setText(error);
        GrepError->show();
        wrong->setFocus();
        return;
    }
    // Set only on success, so after a rejected dialog the action stays None.
    pattern_ = std::move(pattern);
    action_ = action;
    accept();
}
