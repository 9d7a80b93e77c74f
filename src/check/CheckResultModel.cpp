/*
 * Keeps the findings of the last check and serves them to a Qt view as a four-column table.
 * findings_ holds every finding, and listed_ holds the indexes of the ones shown, chosen by
 * listedOf from showOwnExtensions_; every row lookup goes through findingAt. setFindings compares
 * the old and new listed rows by their common head and tail, so rows that do not change keep their
 * state in the view. clear and the own-extensions switch reset the whole model instead. checked_
 * separates "not checked" (no rows) from "checked, nothing listed" (one clean-page row).
 */
#include "check/CheckResultModel.h"

#include "check/CheckMessages.h"

#include <QApplication>
#include <QStyle>

#include <algorithm>

namespace
{

const QString kCleanPage = QStringLiteral("問題は見つかりませんでした。");

} // namespace

// The icons must follow the order of FindingKind's values, because data indexes kindIcons_ by
// size_t(kind).
CheckResultModel::CheckResultModel(QObject *parent)
    : QAbstractTableModel(parent),
      kindIcons_{QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical),
                 QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning),
                 QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation)}
{
}

void CheckResultModel::setFindings(std::vector<Finding> findings)
{
    const std::vector<int> listed = listedOf(findings);
    // The clean-page row is not in listed_, so a change to or from it (0 to n rows) cannot be told
    // as removals and insertions; a full reset is used instead.
    if (!checked_ || listed_.empty() || listed.empty()) {
        beginResetModel();
        findings_ = std::move(findings);
        listed_ = listed;
        checked_ = true;
        endResetModel();
        return;
    }
    // The rows alike at the start and at the end.
    const auto same = [&](int oldIndex, int newIndex) {
        return findings_[size_t(oldIndex)] == findings[size_t(newIndex)];
    };
    const int oldRows = int(listed_.size()), newRows = int(listed.size());
    int first = 0;
    // first counts the rows alike at the head. For example, old A B C D and new A B X D give first
    // = 2.
    while (first < oldRows && first < newRows && same(listed_[first], listed[first]))
        ++first;
    int last = 0;
    // The tail count is limited to the rows past the head so the two never overlap; in the
    // example, last = 1 (D).
    while (last < oldRows - first && last < newRows - first &&
           same(listed_[oldRows - 1 - last], listed[newRows - 1 - last]))
        ++last;
    // Removes the old rows between head and tail: in the example, row 2 (C), while findings_ still
    // holds the old findings.
    if (oldRows - last > first) {
        beginRemoveRows({}, first, oldRows - last - 1);
        listed_.erase(listed_.begin() + first, listed_.end() - last);
        endRemoveRows();
    }
    // The rows kept now read the new findings, which are alike.
    findings_ = std::move(findings);
    listed_.assign(listed.begin(), listed.begin() + first);
    listed_.insert(listed_.end(), listed.end() - last, listed.end());
    // When nothing is inserted, first + last equals newRows, so listed_ already matches listed.
    if (newRows - last > first) {
        beginInsertRows({}, first, newRows - last - 1);
        // In the example, X is inserted as row 2.
        listed_ = listed;
        endInsertRows();
    }
}

void CheckResultModel::clear()
{
    beginResetModel();
    findings_.clear();
    listed_.clear();
    checked_ = false;
    endResetModel();
}

// Which rows are listed can change anywhere, so the whole model is reset.
void CheckResultModel::setShowOwnExtensions(bool show)
{
    if (show == showOwnExtensions_)
        return;
    beginResetModel();
    showOwnExtensions_ = show;
    chooseListed();
    endResetModel();
}

// Reads showOwnExtensions_, so the flag must be set before the rows are chosen.
std::vector<int> CheckResultModel::listedOf(const std::vector<Finding> &findings) const
{
    std::vector<int> listed;
    listed.reserve(findings.size());
    for (int i = 0; i < int(findings.size()); ++i)
        if (showOwnExtensions_ || !findings[size_t(i)].ownExtension)
            listed.push_back(i);
    return listed;
}

void CheckResultModel::chooseListed()
{
    listed_ = listedOf(findings_);
}

const Finding *CheckResultModel::findingAt(int row) const
{
    // Gives nullptr for the clean-page row (row 0 with nothing listed) and for any row out of
    // range.
    return row >= 0 && row < int(listed_.size()) ? &findings_[listed_[row]] : nullptr;
}

std::optional<TextPlace> CheckResultModel::placeAt(const QModelIndex &index) const
{
    const Finding *finding = findingAt(index.row());
    // A line of 0 or less marks a finding about the whole page.
    if (!finding || finding->place.line <= 0)
        return std::nullopt;
    return finding->place;
}

int CheckResultModel::count(FindingKind kind) const
{
    // Counts listed rows only, so own extensions that are left out are not counted.
    return int(std::count_if(listed_.begin(), listed_.end(),
                             [this, kind](int i) { return findings_[i].kind == kind; }));
}

int CheckResultModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !checked_)
        return 0;
    // One row for the clean-page message once checked, even with nothing listed.
    return listed_.empty() ? 1 : int(listed_.size());
}

int CheckResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CheckResultModel::data(const QModelIndex &index, int role) const
{
    const Finding *finding = findingAt(index.row());
    if (!finding) {
        const bool messageCell = index.column() == MessageColumn;
        // The clean-page row has text only in the message column.
        return messageCell && (role == Qt::DisplayRole || role == Qt::ToolTipRole) ? kCleanPage
                                                                                   : QVariant();
    }
    const bool placed = finding->place.line > 0;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case LineColumn:
            return placed ? QVariant(finding->place.line) : QVariant();
        case CharacterColumn:
            return placed ? QVariant(finding->place.column) : QVariant();
        case KindColumn:
            return kindText(finding->kind);
        case MessageColumn:
            return finding->message;
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == KindColumn)
            return kindIcons_[size_t(finding->kind)];
        break;
    case Qt::ToolTipRole:
        if (index.column() == MessageColumn)
            return finding->message + QStringLiteral("\n") + QString::fromLatin1(finding->code);
        break;
    case Qt::TextAlignmentRole:
        if (index.column() == LineColumn || index.column() == CharacterColumn)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    return {};
}

QVariant CheckResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case LineColumn:
        return QStringLiteral("行");
    case CharacterColumn:
        return QStringLiteral("列");
    case KindColumn:
        return QStringLiteral("種類");
    case MessageColumn:
        return QStringLiteral("メッセージ");
    }
    return {};
}
