#pragma once

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

// A one-line text box for a search or replacement text. It takes any length
// and keeps line breaks, so a selection of several lines can be searched for.
QLineEdit *newSearchField(QWidget *parent, const QString &objectName, const QRect &geometry);
