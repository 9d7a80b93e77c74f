#pragma once

#include <QObject>

class DocumentCommands;
class EditorWindow;
class Form3;

// Preview in the user's browser and the browser setting.
class PreviewCommands : public QObject
{
    Q_OBJECT
public:
    PreviewCommands(EditorWindow &form, DocumentCommands &documents);

    void mniWWW_Click();
    void mnuWWWOption_Click();

    // Start-up: creates the WWW options dialog hidden, its field filled from
    // the stored browser path.
    void loadForm3();
    // The WWW options dialog; created afresh, with an empty field, when it
    // was unloaded.
    Form3 &form3();
    // Starts the browser on target; false when that fails.
    bool startBrowser(const QString &target);
    // The one message of a failed preview or home page.
    void showBrowserError();

private:
    void createForm3();
    bool openPreview(const QString &file);

    EditorWindow &form_;
    DocumentCommands &documents_;
    Form3 *form3_ = nullptr;
};
