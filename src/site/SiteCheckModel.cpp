/*
 * Presents the site check's findings as a Qt table model, one row per SiteFinding, with a parallel
 * vector of fixed flags. Rows only grow, through append as batches arrive, or are all dropped at
 * once by clear. markFixed and setExternalOutcome edit rows in place and announce the change, and
 * data() reads a row's fields per column and role, showing fixed rows greyed.
 */
#include "site/SiteCheckModel.h"

#include "check/CheckMessages.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

#include <algorithm>

// The icon for a kind is found by using the kind's value as an index, so these three must follow
// the order of FindingKind's values.
SiteCheckModel::SiteCheckModel(QObject *parent)
    : QAbstractTableModel(parent),
      kindIcons_{QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical),
                 QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
                 QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)}
{
}

void SiteCheckModel::clear()
{
    // Both vectors are emptied inside the reset, so views never see rows_ and fixed_ with
    // different sizes.
    beginResetModel();
    rows_.clear();
    fixed_.clear();
    endResetModel();
}

void SiteCheckModel::append(std::vector<SiteFinding> rows)
{
    // An empty batch returns early, since an insert range whose last row comes before its first is
    // not valid.
    if (rows.empty())
        return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    // New rows start as not fixed.
    fixed_.resize(rows_.size(), false);
    endInsertRows();
}

const SiteFinding *SiteCheckModel::findingAt(int row) const
{
    return row >= 0 && row < int(rows_.size()) ? &rows_[std::size_t(row)] : nullptr;
}

void SiteCheckModel::markFixed(int row, const std::optional<FileStamp> &newStamp)
{
    if (!findingAt(row))
        return;
    SiteFinding &done = rows_[std::size_t(row)];
    // The change in the target's length that the fix made, in UTF-16 units: a fix from
    // "C:/site/a.gif" (13) to "a.gif" (5) moves later text by -8.
    const qsizetype moved = done.fixedTarget.size() - done.target.size();
    for (SiteFinding &other : rows_) {
        // Rows of other pages and whole-file rows, whose line is 0, are left alone.
        if (&other == &done || other.page != done.page || other.place.line <= 0)
            continue;
        // Stamps and positions move only when the fix was written to the file; columns later on
        // the same line shift in either case.
        if (newStamp) {
            other.stamp = newStamp;
            if (other.position > done.position)
                other.position += moved;
        }
        if (other.place.line == done.place.line && other.place.column > done.place.column)
            other.place.column += int(moved);
    }
    fixed_[std::size_t(row)] = true;
    // Clearing the fix keeps the row from being fixed twice.
    done.fixedTarget.clear();
    // The whole table is reported as changed, since rows anywhere on the page may have moved.
    Q_EMIT dataChanged(index(0, 0), index(int(rows_.size()) - 1, ColumnCount - 1));
}

void SiteCheckModel::setExternalOutcome(const QString &target, FindingKind kind,
                                        const QString &message)
{
    // Every External row with exactly this target is updated, so a target written on several pages
    // gets one outcome.
    for (int row = 0; row < int(rows_.size()); ++row) {
        SiteFinding &finding = rows_[std::size_t(row)];
        if (finding.topic != SiteFinding::Topic::External || finding.target != target)
            continue;
        finding.kind = kind;
        finding.message = message;
        Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

int SiteCheckModel::count(FindingKind kind) const
{
    // Fixed rows are counted too.
    return int(std::count_if(rows_.begin(), rows_.end(),
                             [kind](const SiteFinding &row) { return row.kind == kind; }));
}

int SiteCheckModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int SiteCheckModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SiteCheckModel::data(const QModelIndex &index, int role) const
{
    const SiteFinding *row = findingAt(index.row());
    if (!row)
        return {};
    // Fixed rows are greyed in every column.
    if (role == Qt::ForegroundRole && fixed_[std::size_t(index.row())])
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    if (role == Qt::DecorationRole && index.column() == KindColumn)
        return kindIcons_[std::size_t(row->kind)];
    // The tooltip keeps the original message even after a row is fixed.
    if (role == Qt::ToolTipRole && index.column() == MessageColumn)
        return row->message;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case PageColumn:
        return row->page;
    case LineColumn:
        // Whole-file rows have no line, so their line and column cells are empty.
        return row->place.line > 0 ? QVariant(row->place.line) : QVariant();
    case CharacterColumn:
        return row->place.line > 0 ? QVariant(row->place.column) : QVariant();
    case KindColumn:
        return kindText(row->kind);
    case MessageColumn:
        return fixed_[std::size_t(index.row())] ? QStringLiteral("修正しました") : row->message;
    case TargetColumn:
        return row->target;
    }
    return {};
}

QVariant SiteCheckModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // In the order of the Column enum.
    static const char *const kTitles[] = {"ページ", "行", "列", "種類", "内容", "リンク先"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kTitles[section]) : QVariant();
}
