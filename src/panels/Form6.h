#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TextBox;
struct Module1;

// The link prompt: one line of text for the link panel. The asking button
// sets nRequest, the caption and the label; OK builds the anchor for the
// nRequest of that moment and inserts it into the document. Every way of
// closing it ends its life (Form6Host).
class Form6 : public QDialog
{
    Q_OBJECT
public:
    Form6(const Module1 &module, TextBox &document, QWidget *owner);

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *Command1_0; // OK
    QPushButton *Command1_1; // Cancel

    // Esc and the close box close it without inserting.
    void reject() override;

private:
    void Command1_Click(int Index);

    const Module1 &m;
    TextBox &document;
};
