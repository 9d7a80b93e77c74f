#pragma once

#include <QObject>
#include <QPointer>

#include "panels/RulePictureTags.h"

#include <optional>

class Form5;
class QWidget;
class TextBox;
struct Module1;

// Keeps the rule and picture dialog between openings: the first touch loads
// it with the nRequest of that moment; OK and Cancel unload it, so the next
// touch builds it afresh; "そのまま" only hides it, keeping its layout and
// values for the next opening.
class Form5Host : public QObject
{
    Q_OBJECT
public:
    Form5Host(QWidget &owner, Module1 &module, TextBox &Text1);

    // The dialog, loaded if it is not.
    Form5 &form5();
    bool isLoaded() const { return !dialog.isNull(); }
    // Shows the dialog modal and unloads it afterwards unless "そのまま"
    // closed it.
    void showModal();

    // The values every opening shows until preset again (nothing: the
    // dialog's own first values), as for editing a rule or a picture.
    void preset(const std::optional<RulePictureSettings> &settings) { preset_ = settings; }

private:
    QWidget &owner;
    Module1 &m;
    TextBox &Text1;
    QPointer<Form5> dialog;
    std::optional<RulePictureSettings> preset_;
};
