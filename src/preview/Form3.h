#pragma once

#include <QDialog>

class CommonDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsStore;

// The WWW options dialog: the path of the user's browser. OK stores the
// path and hides the dialog, which keeps it; Cancel and the close box unload
// the dialog (unloaded() tells its owner to let it go).
class Form3 : public QDialog
{
    Q_OBJECT
public:
    Form3(CommonDialog &commonDialog, SettingsStore &settings, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

Q_SIGNALS:
    void unloaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    CommonDialog &commonDialog_;
    SettingsStore &settings_;
};
