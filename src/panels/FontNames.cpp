/*
 * Fills a font list with names sorted without regard to case. It then selects a preferred family,
 * item 19, or nothing.
 */
#include "panels/FontNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

void fillFontNames(QComboBox &combo, const QStringList &names)
{
    QStringList sorted = names;
    // A stable sort keeps names that differ only in case in the order they were given.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    combo.clear();
    combo.addItems(sorted);
    combo.setCurrentIndex(-1);
}

void selectStartFont(QComboBox &combo, const QStringList &preferred)
{
    // Index 19 is the fallback only when the list has at least twenty names. MatchFixedString
    // matches whole names, ignoring case.
    int item = combo.count() > 19 ? 19 : -1;
    for (const QString &name : preferred) {
        const int found = combo.findText(name, Qt::MatchFixedString);
        if (found >= 0) {
            item = found;
            break;
        }
    }
    combo.setCurrentIndex(item);
    // A long name shows from its start.
    if (QLineEdit *edit = combo.lineEdit())
        edit->setCursorPosition(0);
}
