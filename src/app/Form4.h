#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About dialog: the program's icon, name and version, and the maker's
// addresses. Built for each showing and dropped when closed.
class Form4 : public QDialog
{
    Q_OBJECT
public:
    explicit Form4(const QString &homePage, QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command1 = nullptr;

    void Command1_Click();

protected:
    // Only OK closes the dialog (and the close box): it has no cancel button.
    void keyPressEvent(QKeyEvent *event) override;
};
