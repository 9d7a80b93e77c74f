#pragma once

#include "search/GrepReplace.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class ReplaceRowsModel;

// 置換...: asks for the replacement and lists every match found as a row
// to check, with its line before and after; 実行 takes the checked ones,
// キャンセル none.
class GrepReplaceDialog : public QDialog
{
    Q_OBJECT
public:
    GrepReplaceDialog(QWidget *owner, const QList<GrepFile> &files, bool regex);
    ~GrepReplaceDialog() override;

    QLineEdit *GrepReplaceText = nullptr;
    QTreeView *GrepReplaceRows = nullptr;
    QPushButton *GrepExecute = nullptr;
    QPushButton *GrepCancel = nullptr;
    QLabel *GrepChecked = nullptr;

    // The checked matches as replacements, by file.
    QList<FileReplacements> chosen() const;
    // Checks or unchecks every row.
    void checkAll(bool checked);

private:
    void showCheckedCount();

    ReplaceRowsModel *rows_;
};
