/*
 * Builds the About dialog: the program icon in a boxed label, the name and version in bold Gothic,
 * and the mail and home page lines, all placed in twips. After the labels are sized, the dialog
 * grows wider if an address line would run past its edge. OK accepts the dialog. A bare Escape is
 * swallowed, so it does not close the dialog.
 */
#include "app/Form4.h"

#include "app/AppIcon.h"
#include "app/Maker.h"
#include "platform/DialogPlacement.h"
#include "platform/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

// Only the position is set here. The label keeps its default size until the caller runs adjustSize
// on it.
static QLabel *placedLabel(QWidget *parent, const char *name, const QString &text, int left,
                           int top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->move(twips(left), twips(top));
    return label;
}

// The first family in the list that the system has is used; the second is the fallback.
static QFont boldGothic(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

Form4::Form4(const QString &homePage, QWidget *parent) : QDialog(parent, fixedDialogFlags())
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(appIcon());
    // This is the starting size. The width can still grow further down to fit the address lines.
    setFixedSize(twips(3945), twips(1785));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(375, 150, 540, 540));
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    // The pixmap is sized to the contents rect, so the icon fits inside the box frame.
    Image1->setPixmap(appIcon().pixmap(Image1->contentsRect().size()));

    Label1 = placedLabel(this, "Label1", QStringLiteral("Kelvara"), 1200, 150);
    Label1->setFont(boldGothic(14.25));
    Label4 = placedLabel(this, "Label4", QStringLiteral("Version β3"), 2475, 450);
    Label4->setFont(boldGothic(9.75));
    Label2 = placedLabel(this, "Label2", QStringLiteral("メ－ルアドレス： ") + kMakerEmail, 0, 825);
    Label3 = placedLabel(this, "Label3", QStringLiteral("ホ－ムペ－ジ：") + homePage, 0, 1125);
    // Each label must be sized before its geometry is read below; otherwise right() would reflect
    // the default label width.
    for (QLabel *label : {Label1, Label4, Label2, Label3})
        label->adjustSize();
    // The address lines keep a small margin from the edges; a long address
    // widens the dialog rather than being cut off.
    constexpr int kMargin = 8;
    for (QLabel *label : {Label2, Label3})
        label->move(kMargin, label->y());
    // right() is x + width - 1. For example, a label at x 8 that is 300 wide ends at 307, so the
    // dialog becomes at least 315 wide.
    const int widest = std::max(Label2->geometry().right(), Label3->geometry().right());
    setFixedSize(std::max(width(), widest + kMargin), height());

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(1575, 1425, 840, 315));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    centerOnScreen(*this);
}

void Form4::Command1_Click()
{
    accept();
}

void Form4::keyPressEvent(QKeyEvent *event)
{
    // Escape with no modifier is accepted and dropped, so QDialog never rejects on it. Escape with
    // a modifier, and every other key, still reaches QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
