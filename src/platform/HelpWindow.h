#pragma once

#include "platform/HelpViewer.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLineEdit;
class QTextBrowser;

// The program's own help window: the help page in a text browser with
// back, forward and contents, and a field that finds text in the page, so
// help works without a desktop browser. Links to other sites open in the
// desktop's browser. Closing the editor windows ends the program even while
// help stays open.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Its size where the screen has room.
    static constexpr QSize kPreferredSize{760, 640};

    void showPage(const QString &file);
    // Selects the next occurrence of the search field's text after the
    // cursor, going round to the top once; false when the page has none.
    bool findNext();

    QTextBrowser *browser = nullptr;
    QLineEdit *searchField = nullptr;
    QAction *back = nullptr;
    QAction *forward = nullptr;
    QAction *contents = nullptr;

private:
    QAction *notFound_ = nullptr; // the bar's "not found" label
};

// Shows help files in the one help window, opened on first use.
class HelpWindowViewer : public HelpViewer
{
public:
    ~HelpWindowViewer() override;
    // False when the file is missing.
    bool showContents(const QString &helpFile) override;

    HelpWindow *window() const { return window_; }

private:
    static void placeBesideActiveWindow(HelpWindow &help);

    QPointer<HelpWindow> window_;
};
