#pragma once

#include "site/SiteFinding.h"

#include <QWidget>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;
class SiteCheckModel;

// The list of the site check's rows (object name "SiteCheckList") under a
// bar with the site's folder, the progress, the counts and the buttons
// 外部リンクも確認 ("SiteCheckExternal") and 修正 ("SiteCheckFix"), which
// is enabled on a row that has a fix. Double-click or Enter on a row asks
// for its place.
class SiteCheckPanel : public QWidget
{
    Q_OBJECT
public:
    explicit SiteCheckPanel(QWidget *parent = nullptr);

    SiteCheckModel &model() const { return *model_; }
    QTreeView *list() const { return list_; }
    QPushButton *externalButton() const { return external_; }
    QPushButton *fixButton() const { return fix_; }

    // A new check of the folder begins: the list empties.
    void begin(const QString &folder);
    void showProgress(int done, int total);
    // The check has ended; the counts show.
    void end(bool cancelled);
    void showStatus(const QString &text);
    // The row now selected, -1 for none.
    int currentRow() const;
    void focusFirstRow();

Q_SIGNALS:
    void rowChosen(int row);
    void fixAsked(int row);
    void externalCheckAsked();

private:
    void showCounts();
    void updateFix();

    SiteCheckModel *model_;
    QLabel *folder_;
    QLabel *status_;
    QPushButton *external_;
    QPushButton *fix_;
    QTreeView *list_;
};
