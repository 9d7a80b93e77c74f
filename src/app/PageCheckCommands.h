#pragma once

#include "check/PageCheck.h"

#include <QObject>
#include <QTimer>

#include <optional>

class AppWindow;
class BackgroundCheck;
class CheckMarks;
class CheckResultsPanel;
class QDockWidget;

// Tools > "文書のチェック(&K)" (F7): checks the page as it stands in the text
// box, unsaved edits included, away from the window, and lists the findings
// in a panel under the text box ("チェック結果"), each error and warning
// also marked in the text. Choosing a finding puts the caret at its place
// and gives the text box the keyboard.
//
// The findings belong to the document they were made from: New, Open and
// every other way a new document comes in clear them, or, while the panel
// is shown, check the new document. While the panel is shown and the
// document is small enough, the check runs again on a thread of its own
// once typing pauses (never during an input method's composition), and the
// list and the marks follow. The panel opens at a third of the window's
// height and keeps the height the user gives it. It can be closed; the
// next check brings it back.
class PageCheckCommands : public QObject
{
    Q_OBJECT
public:
    // The pause after typing before the check runs again, and the largest
    // document that is checked again as it is typed: 2 MB of a Japanese
    // file, which take up to half as much again in the editor's UTF-8.
    static constexpr int kPauseMilliseconds = 1000;
    static constexpr qsizetype kRecheckBytes = qsizetype(3) << 20;

    explicit PageCheckCommands(AppWindow &form);

    void mniCheck_Click();

    QDockWidget *dock() const { return dock_; }
    CheckResultsPanel *panel() const { return panel_; }
    CheckMarks *marks() const { return marks_; }
    // Checks again now if a check after typing is due (for tests and
    // benchmarks, as the pause's end would).
    void recheckNow();

Q_SIGNALS:
    // The findings of a check are listed and marked.
    void findingsShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goTo(std::optional<TextPlace> place);
    void showPanel();
    void show(std::vector<Finding> findings);
    void textChanged();
    void documentReplaced();
    void recheck();
    void checkedInBackground(quint64 version, std::vector<Finding> findings);

    AppWindow &form_;
    QDockWidget *dock_;
    CheckResultsPanel *panel_;
    CheckMarks *marks_;
    BackgroundCheck *background_;
    QTimer pause_;
    // Counts the changes of the text, so that findings are shown only of
    // the text as it stands.
    quint64 textVersion_ = 0;
    // The document the findings listed were made from; a new one starts
    // with none.
    quint64 documentOfFindings_ = 0;
    quint64 document_ = 1;
};
