#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class Form6;
class QWidget;
class TextBox;
struct Module1;

// The link prompt's lifetime: loaded when an asking button first touches it,
// unloaded whenever it closes, so every use starts with an empty text box
// and the label "TITLE".
class Form6Host : public QObject
{
    Q_OBJECT
public:
    Form6Host(QWidget &owner, const Module1 &module, TextBox &document);

    // The prompt, loaded if it is not.
    Form6 &form6();
    bool isLoaded() const { return !dialog.isNull(); }
    // Shows the prompt modal and unloads it once it has closed.
    void showModal();

    // The text every opening starts with until preset again (nothing: an
    // empty box), as for editing a link.
    void preset(const std::optional<QString> &text) { preset_ = text; }

private:
    QWidget &owner;
    const Module1 &m;
    TextBox &document;
    QPointer<Form6> dialog;
    std::optional<QString> preset_;
};
