/*
 * Puts a tag's values back into a panel's controls. Colour labels are painted as the palette
 * leaves them, and combo boxes are set with their activated handlers run, as a user's choice would
 * run them.
 */
#include "panels/PanelShow.h"

#include "panels/Controls.h"

#include <QComboBox>
#include <QLabel>

void showColorLabel(QLabel &label, QString &result, const std::optional<QString> &color,
                    const QString &form)
{
    if (!color) {
        setBackColor(label, Qt::white);
        label.setText(QStringLiteral("NOTHING"));
        return;
    }
    // The result is built before the trimming and quote stripping below, so it keeps the colour
    // text exactly as given.
    result = form.arg(*color);
    QString name = color->trimmed();
    // For example, ` "#FF0000" ` is trimmed and loses its quotes, giving #FF0000. A lone `"` has
    // size 1 and is left alone.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2); // the marquee's colour keeps its quotes
    const QColor painted = QColor::fromString(name);
    setBackColor(label, painted.isValid() ? painted : QColor(Qt::white));
    label.clear();
}

void showComboText(QComboBox &combo, const QString &text)
{
    int item = combo.findText(text, Qt::MatchExactly);
    // An exact match is tried first so that an item differing only in case cannot win over an
    // exact one. MatchFixedString then compares without case.
    if (item < 0)
        item = combo.findText(text, Qt::MatchFixedString);
    if (item >= 0) {
        combo.setCurrentIndex(item);
        if (combo.isEditable())
            combo.setEditText(combo.itemText(item));
        // Handlers that follow only the user's choices run too.
        Q_EMIT combo.activated(item);
    } else if (combo.isEditable()) {
        combo.setCurrentIndex(-1);
        combo.setEditText(text);
    }
}

void showComboItem(QComboBox &combo, int item)
{
    combo.setCurrentIndex(item);
    // A negative index only clears the choice, and no activated signal is sent for it.
    if (item >= 0)
        Q_EMIT combo.activated(item);
}
