#pragma once

#include "search/GrepFiles.h"
#include "search/GrepPattern.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog of the search across files: what to find, where, in which
// files, and how loosely. 検索 and 置換... close it with a valid search;
// an invalid regular expression or a missing folder is told in the dialog,
// which stays open.
class frmGrep : public QDialog
{
    Q_OBJECT
public:
    enum class Action { None, Find, Replace };

    struct Start {
        QString text;
        QString folder;          // shown first
        QStringList keptFolders; // the list under it
        QString namePatterns;
        bool subfolders = true;
        GrepQuery options; // the loose options and 正規表現
    };
    // chooseFolder shows the folder dialog from a start folder and gives the
    // folder chosen, empty when cancelled.
    using FolderChooser = std::function<QString(const QString &start)>;

    frmGrep(QWidget *owner, const Start &start, FolderChooser chooseFolder);

    QLineEdit *GrepText = nullptr;
    QComboBox *GrepFolder = nullptr;
    QPushButton *GrepBrowse = nullptr;
    QLineEdit *GrepFiles = nullptr;
    QCheckBox *GrepSubfolders = nullptr;
    QCheckBox *GrepCase = nullptr;
    QCheckBox *GrepKana = nullptr;
    QCheckBox *GrepWidth = nullptr;
    QCheckBox *GrepRegex = nullptr;
    QPushButton *GrepFind = nullptr;
    QPushButton *GrepReplace = nullptr;
    QPushButton *GrepClose = nullptr;
    QLabel *GrepError = nullptr;

    Action action() const { return action_; }
    // After 検索 or 置換...: the search asked for.
    const std::optional<GrepPattern> &pattern() const { return pattern_; }
    GrepScope scope() const;
    GrepQuery query() const;

    void GrepFind_Click();
    void GrepReplace_Click();
    void GrepBrowse_Click();

private:
    void finish(Action action);

    FolderChooser chooseFolder_;
    Action action_ = Action::None;
    std::optional<GrepPattern> pattern_;
};
