#include "search/SearchField.h"

#include <QLineEdit>
#include <limits>

QLineEdit *newSearchField(QWidget *parent, const QString &objectName, const QRect &geometry)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setGeometry(geometry);
    // The default limit of 32767 would cut a long selection short.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}
