/*
 * Builds the form builder's test rows, each a FormSettings value and the TagPair expected around
 * the selection abc. The add lambda stamps the element kind into a copy of the settings, and same
 * is for elements whose output does not change with the selection. The rows come in four groups: a
 * lone element with start values, a lone element with every setting changed, each element inside a
 * new form without a recipient, and inside a new form with every setting changed. Each setting is
 * therefore checked both on its own and wrapped in <form>.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/FormTags.h"

#include <QTest>

// Registered so FormSettings can be a QTest column type.
Q_DECLARE_METATYPE(FormSettings)

// The form builder's cases: settings and the pair they build around abc.
inline void addFormRows()
{
    QTest::addColumn<FormSettings>("settings");
    QTest::addColumn<TagPair>("pair");

    FormSettings alone;
    // With newForm false the element is built without a surrounding form; inForm below uses the
    // default, which does wrap it in one.
    alone.newForm = false;
    // s is taken by value, so each row gets its own copy with kind set and the caller's settings
    // stay as they were; kind is stored as an int, so the enum is cast.
    const auto add = [](const char *name, FormSettings s, FormElement kind, const QString &with,
                        const QString &without, int back) {
        s.kind = int(kind);
        QTest::newRow(name) << s << TagPair{with, without, back};
    };
    // Expects the same text with and without a selection.
    const auto same = [&](const char *name, const FormSettings &s, FormElement kind,
                          const QString &text, int back) { add(name, s, kind, text, text, back); };

    // Alone, start values.
    same("alone button", alone, FormElement::Button, "<input type=\"button\" value=\"\">", 0);
    same("alone submit", alone, FormElement::Submit, "<input type=\"submit\" value=\"\">", 0);
    same("alone reset", alone, FormElement::Reset, "<input type=\"reset\" value=\"\">", 0);
    same("alone radio", alone, FormElement::Radio, "<input type=\"radio\">", 0);
    same("alone password", alone, FormElement::Password, "<input type=\"password\">", 0);
    same("alone pull-down", alone, FormElement::PullDown,
         "<select>\r\n  <option value=\"\">\r\n</select>", 0);
    // Start values give size and maxlength 1 and an empty value.
    same("alone text", alone, FormElement::Text,
         "<input type=\"text\" size=\"1\" maxlength=\"1\" value=\"\">", 0);
    // Only the text area wraps the selection; 11 is the length of </textarea>.
    add("alone text area", alone, FormElement::TextArea, "<textarea>abc</textarea>",
        "<textarea></textarea>", 11);
    same("alone check box", alone, FormElement::CheckBox, "<input type=\"checkbox\">", 0);

    // Alone, every setting away from its start.
    FormSettings filled = alone;
    filled.recipient = QStringLiteral("info@example.jp");
    // The quote and %1 show up unescaped in every expected tag, so these rows check that the value
    // is pasted as typed.
    filled.value = QStringLiteral("送信 \"%1\"");
    filled.checked = true;
    filled.size = 150;
    // A maximum length of 0 is still written, as maxlength="0".
    filled.maxLength = 0;
    filled.rows = 40;
    filled.cols = 20;
    // percent adds a % after rows and cols, e.g. rows 40 gives rows="40%".
    filled.percent = true;
    // Two options give two empty option lines in the pull-down.
    filled.options = 2;
    same("filled button", filled, FormElement::Button,
         "<input type=\"button\" value=\"送信 \"%1\"\">", 0);
    same("filled reset", filled, FormElement::Reset, "<input type=\"reset\" value=\"送信 \"%1\"\">",
         0);
    // checked adds a bare checked attribute to the radio and check box; the password row shows it
    // has no effect there.
    same("filled radio", filled, FormElement::Radio, "<input type=\"radio\" checked>", 0);
    same("filled password", filled, FormElement::Password, "<input type=\"password\">", 0);
    same("filled pull-down", filled, FormElement::PullDown,
         "<select>\r\n  <option value=\"\">\r\n  <option value=\"\">\r\n</select>", 0);
    same("filled text", filled, FormElement::Text,
         "<input type=\"text\" size=\"150\" maxlength=\"0\" value=\"送信 \"%1\"\">", 0);
    add("filled text area", filled, FormElement::TextArea,
        "<textarea rows=\"40%\" cols=\"20%\">abc</textarea>",
        "<textarea rows=\"40%\" cols=\"20%\"></textarea>", 11);
    same("filled check box", filled, FormElement::CheckBox, "<input type=\"checkbox\" checked>", 0);
    // rowsOnly and colsOnly show that either attribute is written by itself while the other keeps
    // its start value.
    FormSettings rowsOnly = alone;
    rowsOnly.rows = 5;
    add("text area rows only", rowsOnly, FormElement::TextArea,
        "<textarea rows=\"5\">abc</textarea>", "<textarea rows=\"5\"></textarea>", 11);
    FormSettings colsOnly = alone;
    colsOnly.cols = 100;
    add("text area cols only", colsOnly, FormElement::TextArea,
        "<textarea cols=\"100\">abc</textarea>", "<textarea cols=\"100\"></textarea>", 11);

    // In a new form without a recipient.
    const FormSettings inForm;
    // With no recipient the action is a bare mailto:.
    const QString form = QStringLiteral("<form action=\"mailto:\" method=\"post\">");
    // end is 9 characters long, so each row whose selection goes just before it has an offset of
    // 9.
    const QString end = QStringLiteral("\r\n</form>");
    // The button's text with a selection has no line break after the form opening, while its text
    // without one does.
    add("form button", inForm, FormElement::Button,
        form + "<input type=\"button\" value=\"\">" + end,
        form + "\r\n<input type=\"button\" value=\"\">" + end, 9);
    same("form submit", inForm, FormElement::Submit,
         form + "\r\n<input type=\"submit\" value=\"\">" + end, 9);
    same("form reset", inForm, FormElement::Reset,
         form + "\r\n<input type=\"reset\" value=\"\">" + end, 9);
    same("form radio", inForm, FormElement::Radio, form + "\r\n<input type=\"radio\">" + end, 9);
    same("form password", inForm, FormElement::Password,
         form + "\r\n<input type=\"password\">" + end, 9);
    // The pull-down opens a bare <form> with no action or method, even in the filled form row
    // where a recipient is set.
    same("form pull-down", inForm, FormElement::PullDown,
         "<form>\r\n<select>\r\n  <option value=\"\">\r\n</select>" + end, 9);
    same("form text", inForm, FormElement::Text,
         form + "\r\n<input type=\"text\" size=\"1\" maxlength=\"1\" value=\"\">" + end, 9);
    // 20 is </textarea> (11) plus end (9).
    add("form text area", inForm, FormElement::TextArea,
        form + "\r\n<textarea>abc</textarea>" + end, form + "\r\n<textarea></textarea>" + end, 20);
    same("form check box", inForm, FormElement::CheckBox,
         form + "\r\n<input type=\"checkbox\">" + end, 9);

    // In a new form, every setting away from its start.
    FormSettings filledForm = filled;
    filledForm.newForm = true;
    // The recipient taken over from filled fills in the mailto action.
    const QString mailForm =
        QStringLiteral("<form action=\"mailto:info@example.jp\" method=\"post\">");
    add("filled form button", filledForm, FormElement::Button,
        mailForm + "<input type=\"button\" value=\"送信 \"%1\"\">" + end,
        mailForm + "\r\n<input type=\"button\" value=\"送信 \"%1\"\">" + end, 9);
    same("filled form radio", filledForm, FormElement::Radio,
         mailForm + "\r\n<input type=\"radio\" checked>" + end, 9);
    same("filled form pull-down", filledForm, FormElement::PullDown,
         "<form>\r\n<select>\r\n  <option value=\"\">\r\n  <option value=\"\">\r\n</select>" + end,
         9);
    same("filled form text", filledForm, FormElement::Text,
         mailForm + "\r\n<input type=\"text\" size=\"150\" maxlength=\"0\" value=\"送信 \"%1\"\">" +
             end,
         9);
    add("filled form text area", filledForm, FormElement::TextArea,
        mailForm + "\r\n<textarea rows=\"40%\" cols=\"20%\">abc</textarea>" + end,
        mailForm + "\r\n<textarea rows=\"40%\" cols=\"20%\"></textarea>" + end, 20);
}
