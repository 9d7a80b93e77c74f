#pragma once

#include <QObject>

class AppWindow;
class ExternalLinkCheck;
class QDockWidget;
class SiteCheckPanel;
class SiteCheckRun;
class SitePanel;
struct SiteFinding;

// The site folder and what works on it: the site panel (View > "サイト(&I)",
// a dock on the left) and the site check (Tools > "サイトのチェック(&K)",
// its rows in a dock under the text box). The site folder is the one chosen
// in the panel's menu, kept in the settings; until one is chosen, the
// folder of the document's file.
class SiteCommands : public QObject
{
    Q_OBJECT
public:
    explicit SiteCommands(AppWindow &form);
    ~SiteCommands() override;

    void mniSiteCheck_Click();

    QString siteFolder() const;
    // Asks for the site folder and keeps it; false when cancelled.
    bool chooseSiteFolder();
    // Makes the page the window's document as Open does (the
    // unsaved-changes prompt first); true when it is now the document.
    bool openPage(const QString &path);
    // Rewrites the target of the row as its fix says: in the document when
    // the page is the window's document (one undo step), else in the file.
    bool fix(int row);
    // 外部リンクも確認: asks the servers of the listed external links.
    void checkExternalLinks();

    QDockWidget *panelDock() const { return panelDock_; }
    SitePanel *panel() const { return panel_; }
    QDockWidget *checkDock() const { return checkDock_; }
    SiteCheckPanel *checkPanel() const { return checkPanel_; }
    SiteCheckRun *run() const { return run_; }
    ExternalLinkCheck *externalCheck() const { return external_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createSitePanel();
    void createCheckResults();
    void followDocument();
    bool isDocument(const QString &path) const;
    void goTo(int row);
    QString pagePath(const SiteFinding &row) const;
    bool fixInDocument(const SiteFinding &row);
    // Writes the fix into the page's file, in its own encoding and line
    // ends, every other byte kept; empty, or why it could not.
    QString fixOnDisk(const SiteFinding &row);

    AppWindow &form_;
    QDockWidget *panelDock_ = nullptr;
    SitePanel *panel_ = nullptr;
    QDockWidget *checkDock_ = nullptr;
    SiteCheckPanel *checkPanel_ = nullptr;
    SiteCheckRun *run_ = nullptr;
    ExternalLinkCheck *external_ = nullptr;
};
