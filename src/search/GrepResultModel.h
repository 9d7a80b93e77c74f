#pragma once

#include "search/GrepResult.h"

#include <QAbstractListModel>

#include <vector>

// The matches of a search across files as one list: a row naming each file
// (or why it was left out), then a row for each of its matches.
class GrepResultModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        // On a match row: where the match stands in the row's display text
        // (an int pair: start, length).
        MatchSpanRole = Qt::UserRole + 1,
        IsFileRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void clear();
    void append(const QList<GrepFile> &files);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    const QList<GrepFile> &files() const { return files_; }
    // The file and match of a row; match is -1 on a file's row.
    struct Place {
        qsizetype file = -1;
        qsizetype match = -1;
    };
    Place place(int row) const;

private:
    QList<GrepFile> files_;
    std::vector<Place> rows_;
};

// The text before the line on a match row: "  12 行 5 桁: ".
QString matchRowPrefix(const GrepMatch &match);
