#pragma once

#include "site/SiteFinding.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <vector>

// The rows of the site check as a table: page, line, column, kind, message,
// target. Rows arrive in batches while the check runs.
class SiteCheckModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        PageColumn,
        LineColumn,
        CharacterColumn,
        KindColumn,
        MessageColumn,
        TargetColumn,
        ColumnCount
    };

    explicit SiteCheckModel(QObject *parent = nullptr);

    void clear();
    void append(std::vector<SiteFinding> rows);
    const SiteFinding *findingAt(int row) const;
    const std::vector<SiteFinding> &findings() const { return rows_; }
    // Marks a row's fix as done: it stays listed, greyed, without a fix.
    // The rows after it in the same page move by the difference in length;
    // when the fix was written to the file, they take its new stamp.
    void markFixed(int row, const std::optional<FileStamp> &newStamp);
    // Gives every row of an external target the kind and message found.
    void setExternalOutcome(const QString &target, FindingKind kind, const QString &message);
    int count(FindingKind kind) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<SiteFinding> rows_;
    std::vector<bool> fixed_;
    std::array<QIcon, 3> kindIcons_;
};
