#pragma once

#include "app/AppWindow.h"
#include "panels/Module1.h"
#include "platform/Services.h"

#include <QAction>
#include <QMainWindow>
#include <array>

class QGroupBox;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolBar;
class TextBox;
class DocumentCommands;
class EditCommands;
class StructureCommands;
class SearchCommands;
class PreviewCommands;
class HelpCommands;
class DocumentRecovery;
class RecentFiles;
class Palette;
class Form5Host;
class ColorImagePanel;
class FontPanel;
class Form6Host;
class ListPanel;
class LinkPanel;
class StyleSheetPanel;
class ViewOptions;
class WritingHelp;
class IeOnlyPanel;
class NnOnlyPanel;
class DocumentInfoPanel;
class PluginPanel;
class FormPanel;
class TablePanel;

// The main window: the document text box, the toolbar, the tag tabs and the
// menu bar. It builds and wires; the commands live with their subsystems,
// each of which connects its own menu items (found by action()).
class Form1 : public QMainWindow, public AppWindow
{
    Q_OBJECT
public:
    explicit Form1(Services services = Services::real(), QWidget *parent = nullptr);
    ~Form1() override;

    // The window as its commands see it.
    QWidget &widget() override { return *this; }
    TextBox &textBox() override { return *Text1; }
    Services &services() override { return services_; }
    QAction *action(const QString &objectName) const override;
    Module1 &module1() override { return module1_; }
    QString newDocumentTemplate() const override { return strHead; }
    void clearPanelColours() override;
    QStringList recentFileList() const override;
    QMainWindow &mainWindow() override { return *this; }
    DocumentCommands &documentCommands() override { return *documents; }
    TagPanels tagPanels() const override;
    Form1 &openNewWindow() override;

    // Opens a file as Open does after its dialog.
    void openFile(const QString &path) override;

    // The new-document template, built at start-up.
    QString strHead;

    TextBox *Text1 = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QTabWidget *TabStrip1 = nullptr;
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QWidget *Picture9 = nullptr;
    QWidget *picNN = nullptr;
    QWidget *Picture18 = nullptr;
    // The scroll area that holds each page, in tab order: the pages scroll
    // when the window is lower than they are.
    std::array<QScrollArea *, 5> pageAreas{};
    // The tag panels' frames, by index.
    std::array<QGroupBox *, 11> Frame1{};

    DocumentCommands *documents = nullptr;
    EditCommands *edits = nullptr;
    StructureCommands *structure = nullptr;
    SearchCommands *search = nullptr;
    PreviewCommands *preview = nullptr;
    HelpCommands *help = nullptr;
    DocumentRecovery *recovery = nullptr;
    RecentFiles *recentFiles = nullptr;

    // The palette Form2 and the rule and picture dialog Form5, shared by
    // several panels.
    Palette *palette = nullptr;
    Form5Host *form5 = nullptr;
    // The tag panels in their frames.
    ColorImagePanel *colorImagePanel = nullptr; // Frame1(0)
    FontPanel *fontPanel = nullptr;             // Frame1(1)
    ListPanel *listPanel = nullptr;             // Frame1(2)
    LinkPanel *linkPanel = nullptr;             // Frame1(3)
    Form6Host *form6 = nullptr;                 // the link prompt
    StyleSheetPanel *styleSheetPanel = nullptr; // Frame1(9)
    // The View menu's editor comforts: colouring, line numbers, status bar, ...
    ViewOptions *viewOptions = nullptr;
    // The Tools menu's writing help.
    WritingHelp *writingHelp = nullptr;

    IeOnlyPanel *ieOnlyPanel = nullptr;             // Frame1(6)
    NnOnlyPanel *nnOnlyPanel = nullptr;             // Frame1(10)
    DocumentInfoPanel *documentInfoPanel = nullptr; // Frame1(8)
    PluginPanel *pluginPanel = nullptr;             // Frame1(7)
    TablePanel *tablePanel = nullptr;               // Frame1(4)
    FormPanel *formPanel = nullptr;                 // Frame1(5)

    // Event handlers, public so that tests can raise them as the toolkit would.
    void Toolbar1_ButtonClick(int index);
    void TabStrip1_Click();
    void mniT_Click();
    void mniTag_Click();
    void Form_Resize();
    void layOutControls() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Tab on the tag tabs runs through the shown page in screen order and
    // from its ends back to the tab bar.
    bool focusNextPrevChild(bool next) override;

private:
    void createMenus();
    void createToolbar();
    void createTagTabs();
    void Form_Load();
    void Text1_Change(bool emptyAfter);
    // The page each tab shows, by tab index.
    std::array<QWidget *, 5> pages() const;

    Services services_;
    Module1 module1_;
    QWidget *client_ = nullptr;
};
