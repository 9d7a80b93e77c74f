#include "panels/LinkPanel.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "panels/Controls.h"
#include "panels/Form6.h"
#include "panels/Form6Host.h"
#include "panels/LinkTags.h"
#include "panels/Module1.h"
#include "platform/CommonDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

constexpr int kRowTop[] = {300, 750, 1200};

const QString kLinkedFileTitle = QStringLiteral("ﾘﾝｸするﾌｧｲﾙの指定");

} // namespace

LinkPanel::LinkPanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
                     Form6Host &form6)
    : QObject(&frame), m(module), Text1(Text1), CommonDialog1(CommonDialog1), form6(form6)
{
    const QString B = QStringLiteral("B");

    // First row: mail, link point, target link.
    Command32 = addButton(&frame, QStringLiteral("Command32"), B, 150, kRowTop[0]);
    addHeading(&frame, QStringLiteral("Label1(24)"), QStringLiteral("ﾒｰﾙ"), 525, kRowTop[0], 750);
    Command64 = addButton(&frame, QStringLiteral("Command64"), B, 1335, kRowTop[0]);
    addHeading(&frame, QStringLiteral("Label1(81)"), QStringLiteral("ﾘﾝｸﾎﾟｲﾝﾄ"), 1710, kRowTop[0],
               1290);
    Command65 = addButton(&frame, QStringLiteral("Command65"), B, 3045, kRowTop[0]);
    addHeading(&frame, QStringLiteral("Label1(82)"), QStringLiteral("ﾀ-ｹﾞｯﾄﾘﾝｸ"), 3420, kRowTop[0],
               1395);

    // Second row: hyperlink, hyperlink picture.
    Command16 = addButton(&frame, QStringLiteral("Command16"), B, 150, kRowTop[1]);
    addHeading(&frame, QStringLiteral("Label1(21)"), QStringLiteral("ﾊｲﾊﾟ-ﾘﾝｸ"), 525, kRowTop[1],
               1965);
    Command22 = addButton(&frame, QStringLiteral("Command22"), B, 2550, kRowTop[1]);
    addHeading(&frame, QStringLiteral("Label1(22)"), QStringLiteral("ﾊｲﾊﾟ-ﾘﾝｸﾋﾟｸﾁｬ-"), 2925,
               kRowTop[1], 1890);

    // Third row: external link, download.
    Command63 = addButton(&frame, QStringLiteral("Command63"), B, 150, kRowTop[2]);
    addHeading(&frame, QStringLiteral("Label1(80)"), QStringLiteral("外部とリンク"), 525,
               kRowTop[2], 1965);
    Command33 = addButton(&frame, QStringLiteral("Command33"), B, 2550, kRowTop[2]);
    addHeading(&frame, QStringLiteral("Label1(23)"), QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ"), 2925, kRowTop[2],
               1890);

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
    m.nRequest = request;
    Form6 &dialog = form6.form6();
    dialog.setWindowTitle(caption);
    if (!label.isNull())
        dialog.Label1->setText(label);
    form6.showModal();
}

std::optional<QString> LinkPanel::pickFile(const QString &title, const QString &filter)
{
    CommonDialog1.DialogTitle = title;
    CommonDialog1.CancelError = true;
    CommonDialog1.Filter = filter;
    if (!CommonDialog1.ShowOpen())
        return std::nullopt;
    return CommonDialog1.FileName;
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
    if (!file)
        return;
    m.sPickedFile = *file;
    prompt(Request::FileLink, QStringLiteral("ポップアップ"));
}

// nRequest tells which dialog was open when one was cancelled: the linked
// file's ends the button, the picture's asks for the linked file again.
void LinkPanel::Command22_Click()
{
    do {
        m.nRequest = Request::PickingLinkedFile;
        const auto file = pickFile(kLinkedFileTitle, QStringLiteral("HTML (*.html)|*.html;*.htm|"
                                                                    "すべてのﾌｧｲﾙ(*.*)|*.*|"));
        if (!file)
            continue;
        m.sPickedFile = *file;
        m.nRequest = Request::PickingLinkPicture;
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
    InsertTag(Text1, buildDownloadTag(m.sPickedFile, Text1.selText()));
}
