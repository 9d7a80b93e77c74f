#pragma once

#include "editor/TagPair.h"

#include <QStringList>
#include <optional>

// The element kinds of Combo4, in list order.
enum class FormElement {
    Button,
    Submit,
    Reset,
    Radio,
    Password,
    PullDown,
    Text,
    TextArea,
    CheckBox,
};

// What the form panel's controls hold when its button is pressed.
struct FormSettings {
    int kind = 0;         // Combo4 index, -1 when nothing is chosen
    bool newForm = true;  // Option1 "新規ﾌｫ-ﾑ"; false for Option2 "追加"
    QString recipient;    // Text6, the mail address of a new form
    QString value;        // Text3: the caption of a button, the text of a field
    bool checked = false; // Check1
    int size = 1;         // HScroll1
    int maxLength = 1;    // HScroll2
    int rows = 0;         // HScroll3, beside "横幅："; 0 leaves it out
    int cols = 0;         // HScroll4, beside "縦幅："; 0 leaves it out
    bool percent = false; // Combo9 item 1
    int options = 1;      // VScroll2, the options of a pull-down menu

    bool operator==(const FormSettings &) const = default;
};

// Where the caret lands after an element in a new form: at the end of the
// element's line, before the line break that leads to "</form>".
inline constexpr int kBackOffsetInNewForm = 9;

// The element alone, or wrapped in a new form that mails itself to the
// recipient. Only the text area takes the selection (as its content); every
// other kind replaces it. Nothing when no kind is chosen.
std::optional<TagPair> buildFormTag(const FormSettings &settings, const QString &sel);

QStringList formElementItems();

struct StartTag;

// A form start tag read back. "<form>" reads as a new form with its mail
// recipient (a bare one as a pull-down menu's); an element reads as one to add ("追加"), with its
// kind and the values it carries. Nothing for a tag the form panel does not build.
std::optional<FormSettings> readForm(const StartTag &tag);
inline constexpr const char *kFormAttributes[] = {"action", "method",    "type", "value", "checked",
                                                  "size",   "maxlength", "rows", "cols"};
