#include "preview/Form3.h"

#include "platform/CommonDialog.h"
#include "platform/DialogPlacement.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "preview/BrowserCommand.h"
#include "preview/BrowserSetting.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

Form3::Form3(CommonDialog &commonDialog, SettingsStore &settings, QWidget *parent)
    : QDialog(parent, fixedDialogFlags()), commonDialog_(commonDialog), settings_(settings)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("WWWｵﾌﾟｼｮﾝ"));
    setFixedSize(twips(6120), twips(1140));

    Label1 = new QLabel(QStringLiteral("通常使うブラウザ："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->adjustSize();
    // Japanese fonts draw taller than the room above the field: the caption
    // rises just enough for its foot to clear the field.
    Label1->move(twips(75), std::max(0, std::min(twips(75), twips(300) - Label1->height())));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(75, 300, 5265, 270));

    Command1 = new QPushButton(QStringLiteral("参照"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(5400, 300, 615, 300));
    Command1->setAutoDefault(false);

    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(3825, 750, 1065, 315));
    Command2->setDefault(true);

    Command3 = new QPushButton(QStringLiteral("キャンセル"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twipsRect(4950, 750, 1065, 315));
    Command3->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form3::Command3_Click);

    centerOnScreen(*this);
}

// Browse: the shared dialog with cancel as an error; a cancel changes nothing.
// Programs here carry no ".exe", so the dialog opens on all files, in the
// folder of the program named now, else where programs live.
void Form3::Command1_Click()
{
    commonDialog_.CancelError = true;
    commonDialog_.DialogTitle = QStringLiteral("通常使うブラウザ");
    commonDialog_.Filter = QStringLiteral("EXEファイル(*.exe)|*.exe|すべてのファイル(*.*)|*.*");
    commonDialog_.FilterIndex = 2;
    const QString current = browserCall(Text1->text(), QString()).program;
    const QFileInfo program(current);
    const bool named = program.isAbsolute() && program.dir().exists();
    commonDialog_.InitDir = named ? program.absolutePath() : QStringLiteral("/usr/bin");
    commonDialog_.FileName = named ? program.absoluteFilePath() : QString();
    const bool chosen = commonDialog_.ShowOpen();
    commonDialog_.FilterIndex = 1;
    if (chosen)
        Text1->setText(commonDialog_.FileName);
}

void Form3::Command2_Click()
{
    saveBrowserPath(settings_, Text1->text());
    accept();
}

void Form3::Command3_Click()
{
    close();
}

// Esc presses no button here.
void Form3::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form3::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted())
        emit unloaded();
}
