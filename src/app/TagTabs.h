#pragma once

#include <array>

class QGroupBox;
class QScrollArea;
class QTabWidget;
class QWidget;

// The tab strip and its five pages of tag panels, and where they and the
// text box stand in the window's client area.
struct TagTabWidgets {
    QTabWidget *TabStrip1 = nullptr;
    // Each page, in tab order, and the scroll area that holds it: the
    // pages scroll when the window is lower than they are.
    std::array<QWidget *, 5> pages{};
    std::array<QScrollArea *, 5> pageAreas{};
    // The tag panels' frames, by index.
    std::array<QGroupBox *, 11> Frame1{};
};

// Builds the tab strip, the pages and the panels' frames on the client
// area, at their usual places.
TagTabWidgets createTagTabs(QWidget &client);

// What the View menu shows around the text box.
struct ClientLayout {
    bool toolbar;
    bool tags;
    bool wide;
};

// Places the text box, the tab strip and the pages for the client area's
// size and what is shown.
void layOutTagTabs(const QWidget &client, const ClientLayout &shown, QTabWidget &tabStrip,
                   const std::array<QScrollArea *, 5> &pageAreas, QWidget &textBox);
