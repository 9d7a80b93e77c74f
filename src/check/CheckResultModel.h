#pragma once

#include "check/PageCheck.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>

#include <optional>

// The findings of the last check as a table: line, column, kind, message.
// Findings about the program's own extensions are listed or left out as
// asked. With nothing to list, one row says "問題は見つかりませんでした。";
// before any check (or once cleared) there is no row.
class CheckResultModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { LineColumn, CharacterColumn, KindColumn, MessageColumn, ColumnCount };

    explicit CheckResultModel(QObject *parent = nullptr);

    // Lists the findings of a check. Rows that stay the same stay in place
    // (with the selection and the scroll position): only the rows between
    // the first and the last that changed are replaced.
    void setFindings(std::vector<Finding> findings);
    // No check: no row at all.
    void clear();
    void setShowOwnExtensions(bool show);

    // The place of the finding in that row; none for the row of a clean page
    // or a finding about the whole page.
    std::optional<TextPlace> placeAt(const QModelIndex &index) const;
    // Whether no finding is listed (the row of a clean page shows).
    bool listsNothing() const { return listed_.empty(); }
    // Whether the rows are the findings of a check.
    bool isChecked() const { return checked_; }
    // How many findings of that kind are listed.
    int count(FindingKind kind) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<int> listedOf(const std::vector<Finding> &findings) const;
    void chooseListed();
    const Finding *findingAt(int row) const;

    std::vector<Finding> findings_;
    // Indexes into findings_ of the rows.
    std::vector<int> listed_;
    bool showOwnExtensions_ = true;
    bool checked_ = false;
    // By kind: error, warning, information.
    std::array<QIcon, 3> kindIcons_;
};
