/*
 * Builds the link panel's seven buttons and headings from one table and connects each to its click
 * handler. Six handlers store a request code in Module1::nRequest and open the Form6 prompt
 * modally. Some of them first choose files through the shared CommonDialog and leave the paths in
 * Module1 (sPickedFile, sLinkPicture) for the prompt to read when it builds the tag. The download
 * button needs no prompt and inserts its anchor straight into Text1. show() works the other way:
 * it loads a LinkReading into the prompt and the file dialog and focuses the button whose request
 * matches.
 */
#include "panels/LinkPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/Form6.h"
#include "panels/Form6Host.h"
#include "panels/LinkTags.h"
#include "panels/Module1.h"
#include "panels/OpenFileChoice.h"
#include "platform/CommonDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

// A button and the heading to its right, which ends where the next button
// begins; the widths follow the captions.
struct ButtonPlace {
    // A pointer to a LinkPanel member, so that the one constructor loop can store each created
    // button in its own named field.
    QPushButton *LinkPanel::*member;
    const char *name;
    const char *heading;
    const char16_t *caption;
    int row;
    int x;
    int headingWidth;
};

// Top of each of the three button rows, 525 apart; `row` in the table indexes this array.
constexpr int kRowTop[] = {300, 825, 1350};

const ButtonPlace kButtons[] = {
    {&LinkPanel::Command32, "Command32", "Label1(24)", u"ﾒｰﾙ", 0, 150, 645},
    {&LinkPanel::Command64, "Command64", "Label1(81)", u"ﾘﾝｸﾎﾟｲﾝﾄ", 0, 1230, 1335},
    {&LinkPanel::Command65, "Command65", "Label1(82)", u"ﾀ-ｹﾞｯﾄﾘﾝｸ", 0, 3000, 1440},
    {&LinkPanel::Command16, "Command16", "Label1(21)", u"ﾊｲﾊﾟ-ﾘﾝｸ", 1, 150, 1500},
    {&LinkPanel::Command22, "Command22", "Label1(22)", u"ﾊｲﾊﾟ-ﾘﾝｸﾋﾟｸﾁｬ-", 1, 2085, 2355},
    {&LinkPanel::Command63, "Command63", "Label1(80)", u"外部とリンク", 2, 150, 1965},
    {&LinkPanel::Command33, "Command33", "Label1(23)", u"ﾀﾞｳﾝﾛｰﾄﾞ", 2, 2550, 1890},
};

// Shared by both file-link buttons, so the first dialog of the hyperlink and hyperlink-picture
// buttons carries the same title.
const QString kLinkedFileTitle = QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定");

} // namespace

LinkPanel::LinkPanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
                     Form6Host &form6)
    : QObject(&frame), m(module), Text1(Text1), CommonDialog1(CommonDialog1), form6(form6)
{
    // Rows: mail, link point, target link; hyperlink, hyperlink picture;
    // external link, download.
    for (const ButtonPlace &place : kButtons) {
        const int y = kRowTop[place.row];
        // Each heading starts 375 to the right of its button. For Command32 at x 150, the heading
        // starts at 525 and is 645 wide.
        this->*place.member =
            addButton(&frame, QString::fromUtf8(place.name), QStringLiteral("B"), place.x, y);
        addHeading(&frame, QString::fromUtf8(place.heading), QString::fromUtf16(place.caption),
                   place.x + 375, y, place.headingWidth);
    }

    // Only clicks are handled; each handler reads the shared Module1 and dialogs at the moment it
    // runs.
    connect(Command32, &QPushButton::clicked, this, &LinkPanel::Command32_Click);
    connect(Command64, &QPushButton::clicked, this, &LinkPanel::Command64_Click);
    connect(Command65, &QPushButton::clicked, this, &LinkPanel::Command65_Click);
    connect(Command16, &QPushButton::clicked, this, &LinkPanel::Command16_Click);
    connect(Command22, &QPushButton::clicked, this, &LinkPanel::Command22_Click);
    connect(Command63, &QPushButton::clicked, this, &LinkPanel::Command63_Click);
    connect(Command33, &QPushButton::clicked, this, &LinkPanel::Command33_Click);
}

void LinkPanel::prompt(int request, const QString &caption, const QString &label)
{
    // The request must be stored before the modal prompt opens, because the prompt reads
    // m.nRequest to decide which tag to build.
    m.nRequest = request;
    Form6 &dialog = form6.form6();
    dialog.setWindowTitle(caption);
    // Only a null label is skipped. An empty but non-null string would still clear the label. The
    // default `{}` is null, so callers that leave out the label keep whatever text the previous
    // request left.
    if (!label.isNull())
        dialog.Label1->setText(label);
    form6.showModal();
}

std::optional<QString> LinkPanel::pickFile(const QString &title, const QString &filter)
{
    return chooseFileToOpen(CommonDialog1, title, filter);
}

void LinkPanel::Command32_Click()
{
    prompt(Request::MailLink, QStringLiteral("メ―ル"), QStringLiteral("ﾒ-ﾙ ="));
}

void LinkPanel::Command63_Click()
{
    prompt(Request::ExternalLink, QStringLiteral("外部リンク"), QStringLiteral("URL ="));
}

void LinkPanel::Command64_Click()
{
    prompt(Request::LinkPoint, QStringLiteral("ﾘﾝｸﾎﾟｲﾝﾄ"), QStringLiteral("NAME"));
    // Runs after the modal prompt has closed, returning the caret to the document.
    Text1.setFocus();
}

void LinkPanel::Command65_Click()
{
    prompt(Request::TargetLink, QStringLiteral("タ－ゲットリンク"), QStringLiteral("NAME"));
    Text1.setFocus();
}

// The prompt's label stays "TITLE": the typed text becomes the link's title.
void LinkPanel::Command16_Click()
{
    const auto file = pickFile(kLinkedFileTitle, QStringLiteral("HTML (*.html)|*.html;*.htm|"
                                                                "すべてのファイル(*.*)|*.*|"));
    // A cancelled dialog ends the click with no prompt, and the previous sPickedFile is left
    // unchanged.
    if (!file)
        return;
    m.sPickedFile = *file;
    prompt(Request::FileLink, QStringLiteral("ポップアップ"));
}

// nRequest tells which dialog was open when one was cancelled: the linked
// file's ends the button, the picture's asks for the linked file again.
void LinkPanel::Command22_Click()
{
    // How the loop exits: if the first dialog is cancelled, nRequest is still PickingLinkedFile
    // (11), so the condition fails and the button ends. If the picture dialog is cancelled,
    // nRequest is PickingLinkPicture (10), so the loop asks for the linked file again. After the
    // prompt, nRequest is PictureLink (5) unless the prompt changed it, and the loop ends.
    do {
        m.nRequest = Request::PickingLinkedFile;
        const auto file = pickFile(kLinkedFileTitle, QStringLiteral("HTML (*.html)|*.html;*.htm|"
                                                                    "すべてのﾌｧｲﾙ(*.*)|*.*|"));
        if (!file)
            continue;
        m.sPickedFile = *file;
        m.nRequest = Request::PickingLinkPicture;
        // The picture dialog always starts in sInitDir, whatever folder the linked-file dialog
        // just used.
        CommonDialog1.InitDir = m.sInitDir;
        const auto picture = pickFile(QStringLiteral("ﾘﾝｸﾋﾟｸﾁｬ-の指定"),
                                      QStringLiteral("GIFﾌｧｲﾙ(*.gif)|*.gif|jpgﾌｧｲﾙ(*.jpg)|*.jpg|"
                                                     "すべてのファイル(*.*)|*.*|"));
        if (!picture)
            continue;
        m.sLinkPicture = *picture;
        prompt(Request::PictureLink, QStringLiteral("ポップアップ"));
        Text1.setFocus();
    } while (m.nRequest == Request::PickingLinkPicture);
}

void LinkPanel::Command33_Click()
{
    const auto file =
        pickFile(QStringLiteral("ダウンロ－ドするファイル"),
                 QStringLiteral("exeファイル(*.exe)|*.exe|すべてのファイル(*.*)|*.*|"));
    if (!file)
        return;
    m.sPickedFile = *file;
    // The selection goes inside the anchor. sPickedFile is also overwritten, although the tag is
    // built here rather than by the prompt.
    InsertTag(Text1, buildDownloadTag(m.sPickedFile, Text1.selText()));
}

void LinkPanel::show(const LinkReading &link)
{
    form6.preset(link.text);
    // An empty file keeps the name left from the dialog's last use.
    if (!link.file.isEmpty())
        CommonDialog1.FileName = link.file;
    const struct {
        int request;
        QPushButton *button;
    } buttons[] = {{Request::MailLink, Command32},    {Request::LinkPoint, Command64},
                   {Request::TargetLink, Command65},  {Request::FileLink, Command16},
                   {Request::PictureLink, Command22}, {Request::ExternalLink, Command63}};
    // The six request codes are distinct, so at most one button takes the focus. A request not in
    // the table, and the download button, which has no entry, leave the focus where it was.
    for (const auto &row : buttons) {
        if (row.request == link.request)
            row.button->setFocus();
    }
}
