#include "app/PreviewCommands.h"

#include "app/DocumentCommands.h"
#include "editor/EditorWindow.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "preview/BrowserCommand.h"
#include "preview/BrowserSetting.h"
#include "preview/Form3.h"
#include "preview/PreviewFile.h"

#include <QLineEdit>

PreviewCommands::PreviewCommands(EditorWindow &form, DocumentCommands &documents)
    : QObject(&form.widget()), form_(form), documents_(documents)
{
    form.connectItem("mniWWW", this, &PreviewCommands::mniWWW_Click);
    form.connectItem("mnuWWWOption", this, &PreviewCommands::mnuWWWOption_Click);
}

// Writes the document to the preview file and starts the browser on it. The
// document, its file name and its modified state stay as they are.
void PreviewCommands::mniWWW_Click()
{
    const QString file = previewFilePath();
    if (!writePreviewFile(file, documents_.browserBytes()) || !openPreview(file))
        showBrowserError();
}

// Without a browser of the user's choice the desktop's default one shows
// the page.
bool PreviewCommands::openPreview(const QString &file)
{
    if (browserCall(form3().Text1->text(), file).program.isEmpty())
        return form_.services().processes->openUrl(QUrl::fromLocalFile(file));
    return startBrowser(file);
}

void PreviewCommands::mnuWWWOption_Click()
{
    form3().exec();
}

void PreviewCommands::loadForm3()
{
    form3().Text1->setText(loadBrowserPath(*form_.services().settings));
}

Form3 &PreviewCommands::form3()
{
    if (!form3_)
        createForm3();
    return *form3_;
}

void PreviewCommands::createForm3()
{
    const Services &services = form_.services();
    form3_ = new Form3(*services.commonDialog, *services.settings, &form_.widget());
    // Unloading drops the dialog with its field; the next use builds a new one.
    connect(form3_, &Form3::unloaded, this, [this] {
        form3_->deleteLater();
        form3_ = nullptr;
    });
}

bool PreviewCommands::startBrowser(const QString &target)
{
    const ProgramCall call = browserCall(form3().Text1->text(), target);
    return !call.program.isEmpty() &&
           form_.services().processes->startDetached(call.program, call.arguments);
}

void PreviewCommands::showBrowserError()
{
    form_.services().messageBox->show(QStringLiteral("ブラウザの設定が正しくありません。"),
                                      MsgIcon::Exclamation, MsgButtons::OK, kProgramTitle);
}
