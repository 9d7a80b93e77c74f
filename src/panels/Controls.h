#pragma once

#include "platform/Twips.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QDialog;
class QLabel;
class QLineEdit;

// Creates a control on parent with its name and its place in twips.
template <class Control>
Control *addControl(QWidget *parent, const QString &name, int x, int y, int width, int height)
{
    auto *control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(twipsRect(x, y, width, height));
    return control;
}

void setBackColor(QWidget &widget, const QColor &color);
QColor backColor(const QWidget &widget);

// A font by its Japanese family name; where the family is missing the
// system picks its Japanese fallback.
QFont japaneseFont(const QString &family, qreal points, bool bold = false);

// A white, bordered, centred label that shows a number or a colour text.
void styleValueLabel(QLabel &label);

class QPushButton;

// A command button of a tag panel; most are the small "B" buttons.
QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                       int width = 390, int height = 315);

// A heading beside a panel button: white, large bold type, right-aligned.
QLabel *addHeading(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                   int width, int height = 315);

// A plain caption label beside a control, one row (315 twips) high.
QLabel *addCaption(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                   int width);

// A text box that shows a fixed text while the user cannot type there: it
// looks read-only (the disabled base colour) and Tab passes it by.
void setReadOnlyBox(QLineEdit &box, bool readOnly);

// A fixed-size dialog without minimise and maximise buttons, centred on the
// screen.
void makeFixedDialog(QDialog &dialog, int width, int height);
