#pragma once

#include "search/GrepResult.h"

#include <QWidget>

class GrepResultModel;
class QLabel;
class QListView;
class QModelIndex;
class QProgressBar;
class QPushButton;

// The results of the search across files, for the dock under the text box:
// the totals, a progress bar and 中止 while the search runs, and the list of
// files and matches, each match's line with the match marked. Double-click
// or Enter on a match asks for it to be opened.
class GrepResults : public QWidget
{
    Q_OBJECT
public:
    explicit GrepResults(QWidget *parent = nullptr);

    // A new search: the list empties and the progress shows.
    void begin(const QString &searchText, const QString &folder);
    void append(const QList<GrepFile> &files);
    void showTotals(const GrepTotals &totals, bool running, bool stopped = false);
    // Selects the first match and gives the list the keyboard.
    void focusFirstMatch();

    QListView *list() const { return list_; }
    GrepResultModel *model() const { return model_; }
    QPushButton *stopButton() const { return stop_; }
    QLabel *totalsLabel() const { return totals_; }

Q_SIGNALS:
    void stopClicked();
    void matchChosen(const GrepFile &file, const GrepMatch &match);

private:
    void rowActivated(const QModelIndex &index);

    GrepResultModel *model_;
    QLabel *title_;
    QLabel *totals_;
    QProgressBar *progress_;
    QPushButton *stop_;
    QListView *list_;
};
