/*
 * Flattens a search's files into one list. files_ keeps each GrepFile whole, and rows_ maps every
 * row to a Place: the file's own row with match -1, then one row per match. append() and clear()
 * change both together inside one model notification, and data() reads through place().
 */
#include "search/GrepResultModel.h"

#include <QFont>
#include <QPalette>

QString matchRowPrefix(const GrepMatch &match)
{
    // MatchSpanRole counts this prefix into its start, so changing the prefix moves the marked
    // span with it.
    return QStringLiteral("    %1 行 %2 桁:  ").arg(match.line).arg(match.column);
}

void GrepResultModel::clear()
{
    beginResetModel();
    files_.clear();
    rows_.clear();
    endResetModel();
}

void GrepResultModel::append(const QList<GrepFile> &files)
{
    if (files.isEmpty())
        return;
    // One row per file plus one per match: files with 3 and 0 matches add 5 rows, from first to
    // first + 4.
    qsizetype added = 0;
    for (const GrepFile &file : files)
        added += 1 + file.matches.size();
    const int first = int(rows_.size());
    beginInsertRows({}, first, int(first + added - 1));
    for (const GrepFile &file : files) {
        const qsizetype index = files_.size();
        files_ << file;
        rows_.push_back({index, -1});
        for (qsizetype m = 0; m < file.matches.size(); ++m)
            rows_.push_back({index, m});
    }
    endInsertRows();
}

int GrepResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

GrepResultModel::Place GrepResultModel::place(int row) const
{
    // A row outside rows_ gives a Place of -1 and -1, and data() answers that with an empty value.
    return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)] : Place{};
}

QVariant GrepResultModel::data(const QModelIndex &index, int role) const
{
    const Place at = place(index.row());
    if (at.file < 0)
        return {};
    const GrepFile &file = files_[at.file];
    if (at.match < 0) {
        switch (role) {
        case Qt::DisplayRole:
            if (!file.skipped.isEmpty())
                return QStringLiteral("%1  （スキップ: %2）").arg(file.relativePath, file.skipped);
            return QStringLiteral("%1  （%2 件%3）")
                .arg(file.relativePath)
                .arg(file.matches.size())
                .arg(file.inWindow ? QStringLiteral("、開いている文書") : QString());
        case Qt::FontRole: {
            QFont bold;
            bold.setBold(file.skipped.isEmpty());
            return bold;
        }
        case Qt::ForegroundRole:
            return file.skipped.isEmpty() ? QVariant()
                                          : QVariant(QPalette().brush(QPalette::PlaceholderText));
        case Qt::ToolTipRole:
            return file.path;
        case IsFileRole:
            return true;
        default:
            return {};
        }
    }
    const GrepMatch &match = file.matches[at.match];
    switch (role) {
    case Qt::DisplayRole:
        return matchRowPrefix(match) + match.lineText;
    case MatchSpanRole: {
        const qsizetype start = matchRowPrefix(match).size() + match.lineOffset;
        // The span is cut at the end of the shown line. A 40-character lineText with lineOffset 35
        // and length 10 gives 5, and qMax keeps the length from going below 0.
        const qsizetype shown = qMin(match.length, match.lineText.size() - match.lineOffset);
        return QVariantList{int(start), int(qMax(qsizetype(0), shown))};
    }
    case IsFileRole:
        return false;
    default:
        return {};
    }
}
