/*
 * Builds the main window: first the text box, menus, toolbar and tag tabs, then the command
 * objects, then the panels in their frames, and last Form_Load, which gives the document and the
 * controls their first state. Commands and panels get the window, Module1 and the text box by
 * reference and find menu items through action(). The checkable items mniT and mniTag drive
 * layOutControls, which places the toolbar, the tabs and the text box. closeEvent runs the
 * document's close check and removes the recovery file only when the window closes. openNewWindow
 * builds another whole window from the same services.
 */
#include "app/Form1.h"

#include "app/AppIcon.h"
#include "app/DocumentCommands.h"
#include "app/DocumentRecovery.h"
#include "app/FileDrop.h"
#include "app/GrepCommands.h"
#include "app/HelpCommands.h"
#include "app/LivePreview.h"
#include "app/MainMenu.h"
#include "app/MainToolbar.h"
#include "app/PageCheckCommands.h"
#include "app/PreviewCommands.h"
#include "app/RecentFiles.h"
#include "app/SiteCommands.h"
#include "app/StandardShortcuts.h"
#include "app/StructureCommands.h"
#include "app/TagEditCommand.h"
#include "app/TagTabFocus.h"
#include "app/TagTabs.h"
#include "app/TextBoxMenu.h"
#include "app/ViewOptions.h"
#include "app/WideEditor.h"
#include "app/WritingHelp.h"
#include "editor/EditCommands.h"
#include "editor/TextBox.h"
#include "palette/Palette.h"
#include "panels/ButtonTips.h"
#include "panels/ColorImagePanel.h"
#include "panels/DocumentInfoPanel.h"
#include "panels/FontNames.h"
#include "panels/FontPanel.h"
#include "panels/Form5Host.h"
#include "panels/Form6Host.h"
#include "panels/FormPanel.h"
#include "panels/IeOnlyPanel.h"
#include "panels/LinkPanel.h"
#include "panels/ListPanel.h"
#include "panels/NnOnlyPanel.h"
#include "panels/PluginPanel.h"
#include "panels/SpinScrollBar.h"
#include "panels/StyleSheetPanel.h"
#include "panels/TablePanel.h"
#include "platform/FontList.h"
#include "platform/Twips.h"
#include "search/SearchCommands.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>

Form1::Form1(Services services, QWidget *parent)
    : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(appIcon());

    client_ = new QWidget(this);
    setCentralWidget(client_);

    Text1 = new TextBox(client_);
    Text1->setObjectName(QStringLiteral("Text1"));
    // A starting place only; once the window shows, layOutControls places the text box.
    Text1->setGeometry(twipsRect(0, 450, 6615, 7965));

    createMenus();
    createToolbar();
    createTagTabs();

    // documents comes first because preview, recovery and recentFiles take it by reference, and
    // help takes preview.
    documents = new DocumentCommands(*this);
    edits = new EditCommands(*this);
    structure = new StructureCommands(*this);
    search = new SearchCommands(*this);
    preview = new PreviewCommands(*this, *documents);
    help = new HelpCommands(*this, *preview);
    // An empty recovery folder from the services turns recovery off; the interval comes from the
    // settings.
    recovery = new DocumentRecovery(*this, *documents, services_.recoveryFolder,
                                    recoveryIntervalSeconds(*services_.settings));
    recentFiles = new RecentFiles(*this, *documents);
    new FileDrop(*this);
    LivePreview::attach(*this, *preview);
    new PageCheckCommands(*this);
    new GrepCommands(*this);

    // form5 and palette come before the panels that take them, and form6 before linkPanel.
    form5 = new Form5Host(*this, module1_, *Text1);
    palette = new Palette(*this, module1_, *Text1, *form5);
    colorImagePanel = new ColorImagePanel(*Frame1[0], module1_, *Text1, *services_.commonDialog,
                                          *palette, *form5);
    fontPanel = new FontPanel(*Frame1[1], *Text1, *palette);
    listPanel = new ListPanel(*Frame1[2], *Text1);
    form6 = new Form6Host(*this, module1_, *Text1);
    linkPanel = new LinkPanel(*Frame1[3], module1_, *Text1, *services_.commonDialog, *form6);
    styleSheetPanel =
        new StyleSheetPanel(*Frame1[9], module1_, *Text1, *services_.commonDialog, *palette);
    ieOnlyPanel = new IeOnlyPanel(*Frame1[6], module1_, *Text1, *services_.commonDialog, *palette);
    nnOnlyPanel = new NnOnlyPanel(*Frame1[10], *Text1);
    documentInfoPanel = new DocumentInfoPanel(*Frame1[8], *Text1, *services_.commonDialog);
    pluginPanel = new PluginPanel(*Frame1[7], *Text1, *services_.commonDialog);
    tablePanel = new TablePanel(*Frame1[4], module1_, *Text1, *services_.commonDialog, *palette);
    formPanel = new FormPanel(*Frame1[5], module1_, *Text1);
    addButtonTips(*this);
    // Lives with the text box, whose insertions it may take.
    new TagEditCommand(*this);
    new TextBoxMenu(*this);

    // Connected before Form_Load, so the start-up New marks the document modified, which Form_Load
    // then undoes.
    connect(Text1, &TextBox::contentChanged, this, &Form1::Text1_Change);

    // Restored size, centred on the screen; main() shows it maximized.
    const QSize restored(twips(11880), twips(8265));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centres the restored size, in twips, within the primary screen's available area.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, restored, screen));

    // layOutControls tests viewOptions for null because it can run before this line.
    viewOptions = new ViewOptions(*this);
    writingHelp = new WritingHelp(*this);
    new SiteCommands(*this);
    // Runs last: its steps reach into every panel built above.
    Form_Load();
}

Form1::~Form1() = default;

QAction *Form1::action(const QString &objectName) const
{
    // Searches all descendants by object name; the result is null when no action has that name.
    return findChild<QAction *>(objectName);
}

void Form1::openFile(const QString &path)
{
    documents->openFile(path);
}

void Form1::clearPanelColours()
{
    // At start-up New runs before the style sheet panel is built; the panel
    // then starts without colours anyway.
    if (styleSheetPanel)
        styleSheetPanel->clearColors();
}

QStringList Form1::recentFileList() const
{
    // Before recentFiles is built, as during the start-up New, the list is empty.
    return recentFiles ? recentFiles->files() : QStringList();
}

// Each member has a type of its own: the compiler checks the order.
TagPanels Form1::tagPanels() const
{
    return {TabStrip1,   palette,           form5,       form6,           colorImagePanel,
            fontPanel,   listPanel,         linkPanel,   styleSheetPanel, ieOnlyPanel,
            nnOnlyPanel, documentInfoPanel, pluginPanel, tablePanel,      formPanel};
}

Form1 &Form1::openNewWindow()
{
    auto *window = new Form1(services_);
    // The new window frees itself once closed; the returned reference is valid only until then.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The new window follows this one's state: maximized if this one is, otherwise its restored
    // size.
    if (isMaximized())
        window->showMaximized();
    else
        window->show();
    return *window;
}

// Start-up: each step runs in this order; panels add the lines that give
// their controls first values.
void Form1::Form_Load()
{
    strHead = QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
                             "<body bgcolor=\"#FFFFFF\">\r\n\r\n<!--本文を書き込んで下さい-->"
                             "\r\n\r\n</body>\r\n</html>");
    documents->mniNew_Click();
    // New's insertion marked the document modified through Text1_Change; a fresh start has nothing
    // unsaved.
    module1_.bModified = false;
    formPanel->showTextAreaSizes();
    styleSheetPanel->showFontSize();

    // The loop shows the selected tab's scroll area and hides the other four.
    TabStrip1_Click(); // the first tab's page alone

    fontPanel->Combo1->setCurrentIndex(0);
    listPanel->selectFirstItems();
    fontPanel->Combo3->setCurrentIndex(0);
    colorImagePanel->Combo5->setCurrentIndex(0);
    formPanel->selectFirstItems(); // Combo4, Combo9
    styleSheetPanel->selectFirstItems();
    tablePanel->selectFirstItems();        // Combo8
    ieOnlyPanel->selectFirstItems();       // Combo10, Combo11, Combo12, Combo14
    documentInfoPanel->selectFirstItems(); // Combo15, Combo16
    nnOnlyPanel->selectFirstItems();       // cboWidth, cboNN, cboSpacer

    // The labels show their scroll bars' starting values.
    fontPanel->Label8->setText(QString::number(fontPanel->VScroll1->value()));
    fontPanel->Label80->setText(QString::number(fontPanel->VScroll13->value()));
    styleSheetPanel->clearColors();
    styleSheetPanel->selectNew();

    preview->loadForm3();
    // setChecked does not emit triggered, so mniT_Click and mniTag_Click do not run here; toolbar
    // and tabs stay shown as built.
    action(QStringLiteral("mniT"))->setChecked(true);
    action(QStringLiteral("mniTag"))->setChecked(true);
    module1_.ColorHistory.fill(255);

    const QStringList screenFonts = services_.fonts->screenFonts();
    fillFontNames(*fontPanel->Combo13, screenFonts);
    fillFontNames(*styleSheetPanel->Label76, screenFonts);
    // The screen font lists are filled first; the Japanese sans-serif font is then picked in both
    // of them.
    const QStringList japaneseFont = services_.fonts->japaneseSansSerif();
    selectStartFont(*fontPanel->Combo13, japaneseFont);
    selectStartFont(*styleSheetPanel->Label76, japaneseFont);
}

void Form1::createMenus()
{
    addMainMenus(*menuBar(), *this);
    action(QStringLiteral("mniWWW"))->setShortcut(Qt::Key_F5);
    addStandardShortcuts(*this);
    // Checkable before the triggered connections, so each handler reads the already flipped check
    // state.
    for (const char *toggle : {"mniT", "mniTag"})
        action(QString::fromUtf8(toggle))->setCheckable(true);
    connect(action(QStringLiteral("mniT")), &QAction::triggered, this, &Form1::mniT_Click);
    connect(action(QStringLiteral("mniTag")), &QAction::triggered, this, &Form1::mniTag_Click);
}

void Form1::createToolbar()
{
    // Each toolbar button reports its index; Toolbar1_ButtonClick maps that index to a menu item.
    Toolbar1 = ::createToolbar(*client_, [this](int index) { Toolbar1_ButtonClick(index); });
}

void Form1::Toolbar1_ButtonClick(int index)
{
    const QString item = toolbarMenuItem(index);
    // An index with no menu item does nothing.
    if (!item.isEmpty())
        action(item)->trigger();
}

void Form1::createTagTabs()
{
    const TagTabWidgets tabs = ::createTagTabs(*client_);
    // The pages are kept in tab order, the same order pages() and pageAreas use.
    TabStrip1 = tabs.TabStrip1;
    Picture1 = tabs.pages[0];
    Picture2 = tabs.pages[1];
    Picture9 = tabs.pages[2];
    picNN = tabs.pages[3];
    Picture18 = tabs.pages[4];
    pageAreas = tabs.pageAreas;
    Frame1 = tabs.Frame1;
    connect(TabStrip1, &QTabWidget::currentChanged, this, &Form1::TabStrip1_Click);
}

std::array<QWidget *, 5> Form1::pages() const
{
    return {Picture1, Picture2, Picture9, picNN, Picture18};
}

// A page shows and hides with the scroll area that holds it.
void Form1::TabStrip1_Click()
{
    const int selected = TabStrip1->currentIndex();
    // With tab 2 selected, only pageAreas[2] is visible and the other four are hidden.
    for (int i = 0; i < int(pageAreas.size()); ++i)
        pageAreas[std::size_t(i)]->setVisible(i == selected);
}

void Form1::Text1_Change(bool emptyAfter)
{
    // Select All works only on a text box that has text; any change marks the document unsaved.
    action(QStringLiteral("mniAll"))->setEnabled(!emptyAfter);
    module1_.bModified = true;
}

// The check mark says what the toolbar shows now; the item has just flipped
// it. The controls move up or down with it and fit the window at once.
void Form1::mniT_Click()
{
    Toolbar1->setVisible(action(QStringLiteral("mniT"))->isChecked());
    layOutControls();
}

void Form1::mniTag_Click()
{
    const bool shown = action(QStringLiteral("mniTag"))->isChecked();
    TabStrip1->setVisible(shown);
    for (QScrollArea *area : pageAreas)
        area->setVisible(shown);
    if (shown)
        TabStrip1_Click();
    layOutControls();
}

void Form1::Form_Resize()
{
    layOutControls();
}

void Form1::layOutControls()
{
    // Before the window is first shown the controls keep their usual
    // places; showing it lays them out (while it shows, it is no longer
    // hidden but not yet visible).
    if (isHidden())
        return;
    // Applies the main window's layout first, so client_ already has its final size when the tag
    // tabs are laid out.
    layout()->activate();
    const ClientLayout shown{
        .toolbar = action(QStringLiteral("mniT"))->isChecked(),
        .tags = action(QStringLiteral("mniTag"))->isChecked(),
        .wide = viewOptions && viewOptions->wideEditor->isWide(),
    };
    // The toolbar, tags and wide flags tell layOutTagTabs which controls take room in client_.
    layOutTagTabs(*client_, shown, *TabStrip1, pageAreas, *Text1);
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The toolbar is docked at the top edge: it spans the window.
    Toolbar1->resize(client_->width(), Toolbar1->height());
    // Every resize lays the controls out again for the new size.
    Form_Resize();
}

bool Form1::focusNextPrevChild(bool next)
{
    // moveFocusInTags handles Tab first; when it does not take the key, the usual focus chain
    // does.
    return moveFocusInTags(*TabStrip1, pages(), next) || QMainWindow::focusNextPrevChild(next);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The recovery copy goes only when the close goes ahead; a cancelled close keeps it for the
    // still-unsaved document.
    if (documents->Form_QueryUnload()) {
        recovery->discard();
        event->accept();
    } else
        event->ignore();
}
