/*
 * Helpers that build the controls of the tag panels: back colours, fonts, value labels, command
 * buttons, headings, captions, read-only text boxes and fixed dialogs. Places and sizes are given
 * in twips and go through addControl, which creates each control as a child of its parent and
 * names it. A back colour is set on the widget's own background role, which backColor reads back,
 * and styleValueLabel and addHeading both use it.
 */
#include "panels/Controls.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

void setBackColor(QWidget &widget, const QColor &color)
{
    // Only the colour of the widget's background role changes; without setAutoFillBackground the
    // widget would not paint its background, and the colour would not show.
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), color);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QColor backColor(const QWidget &widget)
{
    return widget.palette().color(widget.backgroundRole());
}

QFont japaneseFont(const QString &family, qreal points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void styleValueLabel(QLabel &label)
{
    setBackColor(label, Qt::white);
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setAlignment(Qt::AlignCenter);
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                       int width, int height)
{
    auto *button = addControl<QPushButton>(parent, name, x, y, width, height);
    button->setText(caption);
    // With auto-default off, a button that takes the focus inside a dialog does not become the
    // default button that Enter presses.
    button->setAutoDefault(false);
    return button;
}

QLabel *addHeading(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                   int width, int height)
{
    auto *label = addControl<QLabel>(parent, name, x, y, width, height);
    label->setText(caption);
    label->setFont(japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 14.25, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBackColor(*label, Qt::white);
    return label;
}

QLabel *addCaption(QWidget *parent, const QString &name, const QString &caption, int x, int y,
                   int width)
{
    // The height is always 315 twips, one row, whatever the caller's layout.
    auto *label = addControl<QLabel>(parent, name, x, y, width, 315);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void setReadOnlyBox(QLineEdit &box, bool readOnly)
{
    box.setReadOnly(readOnly);
    // The palette starts from the application's palette for this box, not from its current one, so
    // turning read-only off drops the grey again. When read-only, Active and Inactive Base take
    // the Disabled Base colour, so the box looks disabled while it still shows its text.
    QPalette palette = QApplication::palette(&box);
    if (readOnly)
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Base,
                             palette.color(QPalette::Disabled, QPalette::Base));
    box.setPalette(palette);
    // NoFocus keeps both Tab and clicks from giving the box the caret; StrongFocus gives both
    // back.
    box.setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

void makeFixedDialog(QDialog &dialog, int width, int height)
{
    // Only the title and close button are asked for, so minimise and maximise are left out; the
    // fixed-size hint asks Windows for a frame that cannot be dragged to another size.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(twips(width), twips(height));
    // The dialog's rect centre is put on the centre of the primary screen's free area: a 400 by
    // 300 dialog on a 1920 by 1040 area moves to about (760, 370).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.move(screen.center() - dialog.rect().center());
}
