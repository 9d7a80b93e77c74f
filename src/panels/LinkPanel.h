#pragma once

#include "panels/LinkTags.h"

#include <QObject>
#include <optional>

class CommonDialog;
class Form6Host;
class QGroupBox;
class QPushButton;
class TextBox;
struct Module1;

// The link panel in Frame1(3): six buttons that ask for an address, a name
// or a title through the link prompt (some after choosing files), and a
// download link built from a chosen file.
class LinkPanel : public QObject
{
    Q_OBJECT
public:
    LinkPanel(QGroupBox &frame, Module1 &module, TextBox &Text1, CommonDialog &CommonDialog1,
              Form6Host &form6);

    QPushButton *Command32; // mail link
    QPushButton *Command64; // link point
    QPushButton *Command65; // link to a point of the page
    QPushButton *Command16; // hyperlink to a file
    QPushButton *Command22; // hyperlink around a picture
    QPushButton *Command63; // external address
    QPushButton *Command33; // download link

    void Command32_Click();
    void Command64_Click();
    void Command65_Click();
    void Command16_Click();
    void Command22_Click();
    void Command63_Click();
    void Command33_Click();

    // Editing a link: its file in the file dialog and its typed text (a
    // title, an address or a name) in the prompt, with the focus on the
    // button that asks for them.
    void show(const LinkReading &link);

private:
    // Sets the request, the prompt's caption and, where given, its label,
    // then shows the prompt modal.
    void prompt(int request, const QString &caption, const QString &label = {});
    // The shared open-file dialog with a title and filter; nothing when the
    // user cancels. Other settings stay as the previous use left them.
    std::optional<QString> pickFile(const QString &title, const QString &filter);

    Module1 &m;
    TextBox &Text1;
    CommonDialog &CommonDialog1;
    Form6Host &form6;
};
