/*
 * Reads what a control shows so tests can compare captions and lists as plain strings; shownText
 * stops the whole run through qFatal for any widget that is not a button, line edit or label.
 */
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

// What a control shows: a button's or label's caption, a text box's text.
inline QString shownText(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    qFatal("%s shows no text", qPrintable(widget->objectName()));
}

// Collects every item's text in index order; an empty combo gives an empty list.
inline QStringList listItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
