/*
 * Shows each match of the search as a checkable row with its line before and after the
 * replacement, and hands back the checked ones. The model keeps a copy of the files and one Row
 * per match. Typing in the field sets the model's replacement and repaints the After column, and a
 * click on a check box goes through setData. Every dataChanged from the model reruns
 * showCheckedCount, which keeps the count and the Execute button current; once the dialog is
 * accepted, chosen gives the replacements grouped by file.
 */
#include "search/GrepReplaceDialog.h"

#include "search/GrepPattern.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <vector>

// One row a match: checked or not, its file and line, the line before and
// after the replacement, worked out as the replacement is typed.
class ReplaceRowsModel : public QAbstractTableModel
{
public:
    // Columns is the number of columns, not a column.
    enum Column { File, Line, Before, After, Columns };

    // Rows go file by file and, within a file, match by match, all checked at first; a row holds
    // indices into files_, not the match itself.
    ReplaceRowsModel(const QList<GrepFile> &files, bool regex, QObject *parent)
        : QAbstractTableModel(parent), files_(files), regex_(regex)
    {
        for (qsizetype f = 0; f < files_.size(); ++f) {
            for (qsizetype m = 0; m < files_[f].matches.size(); ++m)
                rows_.push_back({f, m, true});
        }
    }

    void setReplacement(const QString &replacement)
    {
        replacement_ = replacement;
        // With no rows there is no valid index to report, so nothing is emitted.
        if (!rows_.empty())
            Q_EMIT dataChanged(index(0, After), index(rowCount() - 1, After));
    }

    void checkAll(bool checked)
    {
        for (Row &row : rows_)
            row.checked = checked;
        // The check boxes live in the File column, so only that column is reported as changed.
        if (!rows_.empty())
            Q_EMIT dataChanged(index(0, File), index(rowCount() - 1, File));
    }

    qsizetype checkedCount() const
    {
        return std::count_if(rows_.cbegin(), rows_.cend(), [](const Row &r) { return r.checked; });
    }

    QList<FileReplacements> chosen() const
    {
        QList<FileReplacements> result;
        qsizetype lastFile = -1;
        for (const Row &row : rows_) {
            if (!row.checked)
                continue;
            const GrepFile &file = files_[row.file];
            // Rows of one file lie next to each other, so a new entry starts only when the file
            // changes and each file appears once; a file with no checked row is left out.
            if (row.file != lastFile) {
                result << FileReplacements{file, {}};
                // The copied file keeps its path and its other fields, but not its matches.
                result.back().file.matches.clear();
                lastFile = row.file;
            }
            const GrepMatch &match = file.matches[row.match];
            // The position and the text before come from the search, so replaceInDocument can
            // check them against the document.
            result.back().replacements << TextReplacement{match.start, match.matched, after(match)};
        }
        return result;
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Only the invisible root has children, which keeps the tree view a flat list.
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : Columns;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Indexed by section, with one caption for each column before Columns.
        static const char *const captions[] = {"ファイル", "行", "置換前", "置換後"};
        return QString::fromUtf8(captions[section]);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Only the File column holds a check box; no cell can be edited as text.
        return index.column() == File ? flags | Qt::ItemIsUserCheckable : flags;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const Row &row = rows_[size_t(index.row())];
        const GrepFile &file = files_[row.file];
        const GrepMatch &match = file.matches[row.match];
        // The check state and the full path as a tooltip are on the File column; every other
        // column shows only display text.
        if (role == Qt::CheckStateRole && index.column() == File)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::ToolTipRole && index.column() == File)
            return file.path;
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case File:
            return file.relativePath;
        case Line:
            return QStringLiteral("%1:%2").arg(match.line).arg(match.column);
        case Before:
            return match.lineText;
        case After: {
            QString line = match.lineText;
            // The match is cut out of its line at lineOffset and the expanded replacement is put
            // in its place: "foo bar" with the match at 4, length 3 and replacement "baz" shows
            // "foo baz".
            return line.replace(match.lineOffset, match.length, after(match));
        }
        default:
            return {};
        }
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role != Qt::CheckStateRole || index.column() != File)
            return false;
        // Any value other than Qt::Checked unchecks the row; the signal also updates the dialog's
        // count.
        rows_[size_t(index.row())].checked = value.toInt() == Qt::Checked;
        Q_EMIT dataChanged(index, index);
        return true;
    }

private:
    struct Row {
        qsizetype file;
        qsizetype match;
        bool checked;
    };

    // The match's groups go into a GrepHit so that expandReplacement can fill in \1 and $1; after
    // a plain search the replacement comes back unchanged.
    QString after(const GrepMatch &match) const
    {
        return expandReplacement(replacement_, {match.start, match.length, match.captures}, regex_);
    }

    const QList<GrepFile> files_;
    const bool regex_;
    QString replacement_;
    std::vector<Row> rows_;
};

GrepReplaceDialog::GrepReplaceDialog(QWidget *owner, const QList<GrepFile> &files, bool regex)
    : QDialog(owner), rows_(new ReplaceRowsModel(files, regex, this))
{
    setObjectName(QStringLiteral("GrepReplaceDialog"));
    setWindowTitle(QStringLiteral("ファイルから置換"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    GrepReplaceText = new QLineEdit(this);
    GrepReplaceText->setObjectName(QStringLiteral("GrepReplaceText"));
    auto *label = new QLabel(QStringLiteral("置換後の文字列(&P):"), this);
    label->setBuddy(GrepReplaceText);

    GrepReplaceRows = new QTreeView(this);
    GrepReplaceRows->setObjectName(QStringLiteral("GrepReplaceRows"));
    GrepReplaceRows->setModel(rows_);
    GrepReplaceRows->setRootIsDecorated(false);
    GrepReplaceRows->setUniformRowHeights(true);
    GrepReplaceRows->header()->setStretchLastSection(true);
    GrepReplaceRows->setColumnWidth(ReplaceRowsModel::File, 220);
    GrepReplaceRows->setColumnWidth(ReplaceRowsModel::Line, 70);
    GrepReplaceRows->setColumnWidth(ReplaceRowsModel::Before, 330);

    auto *checkAllButton = new QPushButton(QStringLiteral("すべて選択(&A)"), this);
    auto *uncheckAllButton = new QPushButton(QStringLiteral("すべて解除(&U)"), this);
    GrepChecked = new QLabel(this);
    GrepChecked->setObjectName(QStringLiteral("GrepChecked"));
    GrepExecute = new QPushButton(QStringLiteral("実行"), this);
    GrepExecute->setObjectName(QStringLiteral("GrepExecute"));
    GrepCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    GrepCancel->setObjectName(QStringLiteral("GrepCancel"));
    // No button is an auto-default, so pressing Enter while typing the replacement presses no
    // button.
    for (QPushButton *button : {checkAllButton, uncheckAllButton, GrepExecute, GrepCancel})
        button->setAutoDefault(false);

    auto *field = new QHBoxLayout;
    field->addWidget(label);
    field->addWidget(GrepReplaceText, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(checkAllButton);
    buttons->addWidget(uncheckAllButton);
    buttons->addWidget(GrepChecked, 1);
    buttons->addWidget(GrepExecute);
    buttons->addWidget(GrepCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(GrepReplaceRows, 1);
    layout->addLayout(buttons);
    resize(960, 560);

    // Each keystroke changes the After column, and through dataChanged it also reruns
    // showCheckedCount.
    connect(GrepReplaceText, &QLineEdit::textChanged, rows_, &ReplaceRowsModel::setReplacement);
    connect(checkAllButton, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(uncheckAllButton, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(rows_, &QAbstractItemModel::dataChanged, this, &GrepReplaceDialog::showCheckedCount);
    connect(GrepExecute, &QPushButton::clicked, this, &QDialog::accept);
    connect(GrepCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sets the label and the Execute button once, before any signal has arrived.
    showCheckedCount();
    GrepReplaceText->setFocus();
}

GrepReplaceDialog::~GrepReplaceDialog() = default;

QList<FileReplacements> GrepReplaceDialog::chosen() const
{
    return rows_->chosen();
}

void GrepReplaceDialog::checkAll(bool checked)
{
    rows_->checkAll(checked);
}

void GrepReplaceDialog::showCheckedCount()
{
    const qsizetype checked = rows_->checkedCount();
    GrepChecked->setText(
        QStringLiteral("%1 / %2 箇所を置換します").arg(checked).arg(rows_->rowCount()));
    // Execute is off while nothing is checked, so it never accepts the dialog with nothing chosen;
    // with three of ten rows checked, the label reads "3 / 10 箇所を置換します".
    GrepExecute->setEnabled(checked > 0);
}
