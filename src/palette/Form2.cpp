/*
 * Builds the palette dialog at fixed positions. Three 0-255 sliders, a hex box, a paste shortcut
 * and eighteen history swatches all feed one current colour, shown in Label8. Every path ends in
 * makeCurrent, which paints Label8 and writes the hex strings into the Module1 passed in. OK
 * stores the slider values into m.ColorHistory at slot Kaunta, three ints per slot, and advances
 * Kaunta round 0..17; a swatch click reads its slot back.
 */
#include "palette/Form2.h"

#include "palette/ColorSwatch.h"
#include "palette/HexColorLabel.h"
#include "panels/Controls.h"
#include "panels/Module1.h"
#include "panels/SpinScrollBar.h"
#include "panels/ValueTyping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>

namespace
{

// The component as two upper-case hexadecimal digits: 0 -> 00, 10 -> 0A.
QString hexComponent(int value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QLabel *addColorLetter(QWidget *parent, const QString &name, const QString &letter,
                       const QColor &color, int y)
{
    auto *label = addControl<QLabel>(parent, name, 75, y, 375, 420);
    label->setText(letter);
    label->setFont(japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 20.25, true));
    setBackColor(*label, Qt::white);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

QSlider *addSlider(QWidget *parent, const QString &name, int y)
{
    auto *slider = addControl<QSlider>(parent, name, 450, y, 4215, 420);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(0, 255);
    // The page step equals the tick interval, so a page click moves exactly one tick.
    slider->setPageStep(16);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(16);
    return slider;
}

QLabel *addDecimalLabel(QWidget *parent, const QString &name, int y)
{
    auto *label = addControl<QLabel>(parent, name, 4725, y, 690, 465);
    styleValueLabel(*label);
    label->setFont(japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 18));
    return label;
}

} // namespace

Form2::Form2(Module1 &module, QWidget *owner) : QDialog(owner), m(module)
{
    setObjectName(QStringLiteral("Form2"));
    makeFixedDialog(*this, 5460, 4350);

    Label8 = addControl<QLabel>(this, QStringLiteral("Label8"), 75, 150, 4065, 990);
    Label8->setFrameStyle(QFrame::Box | QFrame::Plain);
    Command1 = addControl<QPushButton>(this, QStringLiteral("Command1"), 4275, 150, 1140, 465);
    Command1->setText(QStringLiteral("OK"));
    // As the default button, OK takes the colour on Enter.
    Command1->setDefault(true);
    Command2 = addControl<QPushButton>(this, QStringLiteral("Command2"), 4275, 675, 1140, 465);
    Command2->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    auto *label10 = addControl<QLabel>(this, QStringLiteral("Label10"), 75, 1230, 660, 240);
    label10->setText(QStringLiteral("16進数："));
    // Grown to its size hint so the caption is not cut in a wider font.
    label10->resize(label10->size().expandedTo(label10->sizeHint()));
    Label9 = addControl<HexColorLabel>(this, QStringLiteral("Label9"), 750, 1200, 1140, 240);
    // The caption stays whole in the desktop's font, the box beside it.
    Label9->move(std::max(Label9->x(), label10->geometry().right() + 1 + twips(60)), Label9->y());
    styleValueLabel(*Label9);
    Label9->setFont(japaneseFont(QStringLiteral("ＭＳ ゴシック"), 9));

    addColorLetter(this, QStringLiteral("Label1"), QStringLiteral("R"), Qt::red, 1575);
    addColorLetter(this, QStringLiteral("Label2"), QStringLiteral("G"), Qt::green, 2175);
    addColorLetter(this, QStringLiteral("Label3"), QStringLiteral("B"), Qt::blue, 2775);
    sldRed = addSlider(this, QStringLiteral("sldRed"), 1575);
    sldGreen = addSlider(this, QStringLiteral("sldGreen"), 2175);
    sldBlue = addSlider(this, QStringLiteral("sldBlue"), 2775);
    Label4 = addDecimalLabel(this, QStringLiteral("Label4"), 1575);
    Label5 = addDecimalLabel(this, QStringLiteral("Label5"), 2175);
    Label6 = addDecimalLabel(this, QStringLiteral("Label6"), 2775);

    addControl<QLabel>(this, QStringLiteral("Label7"), 75, 3300, 1200, 240)
        ->setText(QStringLiteral("色の履歴"));
    for (int n = 1; n <= 18; ++n) {
        const int column = (n - 1) % 9;
        // Swatches 1-9 make the top row and 10-18 the second; for example, n = 12 lands in column
        // 2 of the second row.
        const int y = n <= 9 ? 3600 : 3975;
        auto *swatch = addControl<ColorSwatch>(this, QStringLiteral("Picture%1").arg(n),
                                               75 + 600 * column, y, 540, 315);
        swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setBackColor(*swatch, Qt::white);
        // n is captured by value, so each swatch reports its own 1-based slot.
        connect(swatch, &ColorSwatch::clicked, this, [this, n] { Picture_Click(n); });
        Picture[std::size_t(n - 1)] = swatch;
    }

    // Room for what the font needs, with the left margin on the right too.
    QRect used;
    // Only direct children count: each label is grown to its hint, and the union of all child
    // rectangles gives the smallest size that fits.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *label = qobject_cast<QLabel *>(child))
            label->resize(label->size().expandedTo(label->sizeHint()));
        used |= child->geometry();
    }
    // expandedTo keeps the designed size whenever the children already fit within it.
    setFixedSize(
        size().expandedTo(QSize(used.right() + 1 + twips(75), used.bottom() + 1 + twips(75))));

    // Each slider rebuilds the colour from all three values, so the other two keep theirs.
    connect(sldRed, &QSlider::valueChanged, this, [this] { slider_Scroll(sldRed, Label4); });
    connect(sldGreen, &QSlider::valueChanged, this, [this] { slider_Scroll(sldGreen, Label5); });
    connect(sldBlue, &QSlider::valueChanged, this, [this] { slider_Scroll(sldBlue, Label6); });
    // Each number takes the keyboard from a click on it: typed digits set a
    // slider, "#RRGGBB" the colour; a pasted "#RRGGBB" sets it from anywhere.
    const std::pair<QSlider *, QLabel *> decimals[] = {
        {sldRed, Label4}, {sldGreen, Label5}, {sldBlue, Label6}};
    for (const auto &[slider, label] : decimals) {
        makeValueBar(*slider);
        giveKeyboardOnClick(*label, *slider);
    }
    connect(Label9, &HexColorLabel::colorTyped, this, &Form2::showColor);
    // Clipboard text that colorFromHex rejects leaves the colour unchanged.
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this, [this] {
        if (const std::optional<QColor> color = colorFromHex(QGuiApplication::clipboard()->text()))
            showColor(*color);
    });
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);

    // Runs last, once every widget it touches exists.
    Form_Load();
}

QColor Form2::currentColor() const
{
    // Label8's background is the one place the current colour is held on screen.
    return backColor(*Label8);
}

void Form2::Form_Load()
{
    // The sliders start at 0 from setRange, matching the black set here.
    setBackColor(*Label8, Qt::black);
    m.sHexColor = QStringLiteral("000000");
    // With Kaunta at 0, the next OK fills the first swatch.
    Kaunta = 0;
    for (QLabel *label : {Label4, Label5, Label6})
        label->setText(QStringLiteral("0"));
}

void Form2::slider_Scroll(QSlider *slider, QLabel *valueLabel)
{
    valueLabel->setText(QString::number(slider->value()));
    makeCurrent(sldRed->value(), sldGreen->value(), sldBlue->value());
}

void Form2::Picture_Click(int n)
{
    // Slot n uses three ints from 3(n-1): n = 2 reads indices 3, 4 and 5.
    const std::size_t first = std::size_t(3 * (n - 1));
    showColor(QColor(m.ColorHistory[first], m.ColorHistory[first + 1], m.ColorHistory[first + 2]));
}

void Form2::showColor(const QColor &color)
{
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    Label4->setText(QString::number(red));
    Label5->setText(QString::number(green));
    Label6->setText(QString::number(blue));
    // Each setValue that changes a slider also runs slider_Scroll, passing through mixed colours
    // along the way.
    sldRed->setValue(red);
    sldGreen->setValue(green);
    sldBlue->setValue(blue);
    // Needed when the sliders already hold these values, since then no valueChanged fires.
    makeCurrent(red, green, blue);
}

void Form2::makeCurrent(int red, int green, int blue)
{
    setBackColor(*Label8, QColor(red, green, blue));
    // Each component is two upper-case digits, so sHexColor is always six: (255, 8, 0) gives
    // 'FF0800', and Label9 shows '#FF0800'.
    m.sHexRed = hexComponent(red);
    m.sHexGreen = hexComponent(green);
    m.sHexBlue = hexComponent(blue);
    m.sHexColor = m.sHexRed + m.sHexGreen + m.sHexBlue;
    Label9->setText(u'#' + m.sHexColor);
}

void Form2::Command1_Click()
{
    // k is the slot the taken colour goes in.
    const int k = Kaunta;
    // The swatch takes Label8's colour and the history takes the slider values; makeCurrent keeps
    // the two in step.
    setBackColor(*Picture[std::size_t(k)], currentColor());
    const std::size_t first = std::size_t(3 * k);
    m.ColorHistory[first] = sldRed->value();
    m.ColorHistory[first + 1] = sldGreen->value();
    m.ColorHistory[first + 2] = sldBlue->value();
    // After slot 17 it wraps to 0, so the oldest swatch is overwritten next.
    Kaunta = k == 17 ? 0 : k + 1;

    // colorTaken is sent before accept closes the dialog.
    emit colorTaken();
    accept();
}

// '#' typed anywhere in the palette begins a hexadecimal colour.
void Form2::keyPressEvent(QKeyEvent *event)
{
    // The '#' is consumed here and never reaches QDialog.
    if (event->text() == QLatin1String("#")) {
        Label9->beginEntry();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::Command2_Click()
{
    // Cancel leaves the history and Kaunta untouched, but the m.sHex strings keep whatever
    // makeCurrent last wrote.
    reject();
}
