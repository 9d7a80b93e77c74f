#pragma once

#include "search/GrepPattern.h"
#include "search/GrepResult.h"

#include <QObject>

#include <memory>

class AppWindow;
class GrepResults;
class GrepRun;
class QDockWidget;
class QTimer;
struct GrepScope;

// Edit > "ファイルから検索(&G)" (Ctrl+Shift+F): the search across files. Its
// dialog asks what and where; the results stream into a dock under the
// text box ("GrepResults"); a result opens its file with the match
// selected; 置換... replaces the matches the user checks, in each file on
// disk or in the document of a window that holds it.
class GrepCommands : public QObject
{
    Q_OBJECT
public:
    explicit GrepCommands(AppWindow &form);
    ~GrepCommands() override;

    void mniGrep_Click();
    // Starts a search; with replaceAfter, the replace dialog follows when
    // it ends unstopped.
    void search(const GrepScope &scope, const GrepPattern &pattern, bool replaceAfter);
    // Opens the file (in the window that holds it, else as Open does) with
    // the match selected.
    void showMatch(const GrepFile &file, const GrepMatch &match);

    QDockWidget *dock() const { return dock_; }
    GrepResults *results() const { return results_; }
    GrepRun *run() const { return run_.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchFinished(bool stopped);
    void showTotals();
    void replaceFound();
    QString currentFolder() const;

    AppWindow &form_;
    QDockWidget *dock_;
    GrepResults *results_;
    QTimer *progressTimer_;
    std::unique_ptr<GrepRun> run_;
    QList<GrepFile> found_;
    bool replaceAfter_ = false;
    bool regex_ = false;
    GrepQuery lastQuery_;
    bool lastSubfolders_ = true;
};
