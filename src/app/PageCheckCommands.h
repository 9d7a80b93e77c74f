#pragma once

#include "check/TidyPlaces.h"

#include <QObject>

#include <optional>

class AppWindow;
class CheckResultsPanel;
class QDockWidget;

// Tools > "文書のチェック(&K)" (F7): checks the page as it stands in the text
// box, unsaved edits included, away from the window, and lists the findings
// in a panel under the text box ("チェック結果"). Choosing a finding puts
// the caret at its place and gives the text box the keyboard. The panel can
// be closed; the next check brings it back.
class PageCheckCommands : public QObject
{
    Q_OBJECT
public:
    explicit PageCheckCommands(AppWindow &form);

    void mniCheck_Click();

    QDockWidget *dock() const { return dock_; }
    CheckResultsPanel *panel() const { return panel_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goTo(std::optional<TextPlace> place);

    AppWindow &form_;
    QDockWidget *dock_;
    CheckResultsPanel *panel_;
};
