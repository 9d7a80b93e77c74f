#include "app/Form1.h"

#include "app/AppIcon.h"
#include "app/DocumentRecovery.h"
#include "app/FileDrop.h"
#include "app/HelpCommands.h"
#include "app/RecentFiles.h"
#include "app/TagEditCommand.h"
#include "app/Twips.h"
#include "app/ViewOptions.h"
#include "document/DocumentCommands.h"
#include "document/StructureCommands.h"
#include "editor/EditCommands.h"
#include "editor/TextBox.h"
#include "palette/Palette.h"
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
#include "preview/PreviewCommands.h"
#include "search/SearchCommands.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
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
    Text1->setGeometry(twipsRect(0, 450, 6615, 7965));

    createMenus();
    createToolbar();
    createTagTabs();

    documents = new DocumentCommands(*this);
    edits = new EditCommands(*this);
    structure = new StructureCommands(*this);
    search = new SearchCommands(*this);
    preview = new PreviewCommands(*this);
    help = new HelpCommands(*this);
    recovery = new DocumentRecovery(*this, services_.recoveryFolder,
                                    recoveryIntervalSeconds(*services_.settings));
    recentFiles = new RecentFiles(*this);
    new FileDrop(*this);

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
    // Lives with the text box, whose insertions it may take.
    new TagEditCommand(*this);

    connect(Text1, &TextBox::contentChanged, this, &Form1::Text1_Change);

    // Restored size, centred on the screen; main() shows it maximized.
    const QSize restored(twips(11880), twips(8265));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, restored, screen));

    viewOptions = new ViewOptions(*this);
    Form_Load();
}

Form1::~Form1() = default;

QAction *Form1::action(const QString &objectName) const
{
    return findChild<QAction *>(objectName);
}

void Form1::openFile(const QString &path)
{
    documents->openFile(path);
}

// Start-up: each step runs in this order; panels add the lines that give
// their controls first values.
void Form1::Form_Load()
{
    strHead = QStringLiteral("<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n"
                             "<body bgcolor=\"#FFFFFF\">\r\n\r\n<!--本文を書き込んで下さい-->"
                             "\r\n\r\n</body>\r\n</html>");
    documents->mniNew_Click();
    module1_.bModified = false;
    formPanel->showTextAreaSizes();
    styleSheetPanel->showFontSize();

    Picture1->setVisible(true);
    for (QWidget *page : {Picture2, Picture9, Picture18, picNN})
        page->setVisible(false);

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

    fontPanel->Label8->setText(QString::number(fontPanel->VScroll1->value()));
    fontPanel->Label80->setText(QString::number(fontPanel->VScroll13->value()));
    styleSheetPanel->clearColors();
    styleSheetPanel->selectNew();

    preview->loadForm3();
    action(QStringLiteral("mniT"))->setChecked(true);
    action(QStringLiteral("mniTag"))->setChecked(true);
    module1_.ColorHistory.fill(255);

    const QStringList screenFonts = services_.fonts->screenFonts();
    fillFontNames(*fontPanel->Combo13, screenFonts);
    fillFontNames(*styleSheetPanel->Label76, screenFonts);
    selectItem19(*fontPanel->Combo13);
    selectItem19(*styleSheetPanel->Label76);
}

std::array<QWidget *, 5> Form1::pages() const
{
    return {Picture1, Picture2, Picture9, picNN, Picture18};
}

void Form1::TabStrip1_Click()
{
    const int selected = TabStrip1->currentIndex();
    const auto all = pages();
    for (int i = 0; i < int(all.size()); ++i)
        all[i]->setVisible(i == selected);
}

void Form1::Text1_Change(bool emptyAfter)
{
    action(QStringLiteral("mniAll"))->setEnabled(!emptyAfter);
    module1_.bModified = true;
}

// The check mark says what the toolbar shows now; the item has just flipped it.
void Form1::mniT_Click()
{
    const bool shown = action(QStringLiteral("mniT"))->isChecked();
    Toolbar1->setVisible(shown);
    const int top = shown ? 450 : 75;
    TabStrip1->move(TabStrip1->x(), twips(top));
    for (QWidget *page : {Picture1, Picture2, Picture9, picNN})
        page->move(page->x(), twips(shown ? 825 : 450));
    Picture18->move(Picture18->x(), twips(shown ? 825 : 375));
    Text1->setGeometry(Text1->x(), twips(top), Text1->width(), twips(shown ? 7965 : 8340));
}

void Form1::mniTag_Click()
{
    const bool shown = action(QStringLiteral("mniTag"))->isChecked();
    TabStrip1->setVisible(shown);
    for (QWidget *page : pages())
        page->setVisible(shown);
    if (shown)
        TabStrip1_Click();
    Text1->resize(twips(shown ? 6615 : 11940), Text1->height());
    if (viewOptions)
        viewOptions->layoutChanged();
}

void Form1::Form_Resize()
{
    const int height = client_->height() - twips(500);
    if (height >= 0)
        Text1->resize(Text1->width(), height);
    if (viewOptions)
        viewOptions->layoutChanged();
}

void Form1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The toolbar is docked at the top edge: it spans the window.
    Toolbar1->resize(client_->width(), Toolbar1->height());
    Form_Resize();
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (documents->Form_QueryUnload()) {
        recovery->discard();
        event->accept();
    } else
        event->ignore();
}
