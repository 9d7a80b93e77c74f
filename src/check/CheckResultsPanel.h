#pragma once

#include "check/PageCheck.h"

#include <QWidget>

#include <optional>

class CheckResultModel;
class QCheckBox;
class QLabel;
class QModelIndex;
class QTreeView;
class SettingsStore;

// The list of the page check's findings: a check box that lists or leaves
// out the program's own extensions (remembered in the settings), a count of
// what is listed, and the list itself (object name "CheckResults").
// Double-click or Enter on a row asks for its place.
class CheckResultsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CheckResultsPanel(SettingsStore &settings, QWidget *parent = nullptr);

    // Lists the findings of a check, rows that stay the same in place.
    void showFindings(std::vector<Finding> findings);
    // Lists nothing: no check has been made of the document shown.
    void clear();
    // Whether anything is listed (rather than the clean-page row).
    bool hasFindings() const;
    // Selects the first row and gives the list the keyboard.
    void focusFirstRow();

    QTreeView *list() const { return list_; }
    QCheckBox *ownExtensionsBox() const { return ownExtensions_; }

Q_SIGNALS:
    // A row was chosen; `place` is empty for a row without one.
    void rowChosen(std::optional<TextPlace> place);

private:
    void ownExtensionsToggled(bool shown);
    void showCounts();
    void rowActivated(const QModelIndex &index);

    SettingsStore &settings_;
    CheckResultModel *model_;
    QCheckBox *ownExtensions_;
    QLabel *counts_;
    QTreeView *list_;
};
