#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Style sheet text as written in a style attribute or a rule's block.

// One declaration: its property (trimmed, as written), its value (trimmed)
// and its whole text as written, without the blanks around it.
struct StyleDeclaration {
    QString property;
    QString value;
    QString text;
    qsizetype at = 0; // where the text starts in the list
};

// The declarations of a declaration list, split at the semicolons that stand
// outside quotes, parentheses and comments; empty ones are left out. A
// declaration without a colon has its whole text as property.
QList<StyleDeclaration> splitDeclarations(QStringView list);
