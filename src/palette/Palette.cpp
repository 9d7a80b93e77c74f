#include "palette/Palette.h"

#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "palette/ColourAtCaret.h"
#include "palette/Form2.h"
#include "panels/ColorImageTags.h"
#include "panels/Controls.h"
#include "panels/Form5.h"
#include "panels/Form5Host.h"

#include <QLabel>
#include <QSlider>
#include <functional>

namespace
{

// What a row of the delivery table can reach when OK serves it.
struct Delivery {
    Module1 &m;
    TextBox &Text1;
    QWidget &owner;
    Form5Host &form5;
    QColor color; // the preview's back colour
};

using Deliver = std::function<void(const Delivery &)>;

// What bFontColor must hold for a row to match.
enum class Flag { Any, True, False };

struct Row {
    int nRequest;
    Flag bFontColor;
    Deliver deliver;
};

void insertFontColor(const Delivery &d)
{
    InsertTag(d.Text1, buildFontColorTag(d.m.sHexColor, d.Text1.selText()));
}

// Inserts name="#hex" in place of the selection; a link colour's name
// starts with sLinkPrefix.
Deliver insertAttribute(const char *name, bool linkPrefix = false)
{
    return [=](const Delivery &d) {
        const QString prefix = linkPrefix ? d.m.sLinkPrefix : QString();
        InsertTag(d.Text1, buildBodyColorTag(prefix + QLatin1String(name), d.m.sHexColor));
    };
}

// Stores form, with the colour digits for %1, in result and paints the
// asking panel's colour label: its back colour becomes the colour and its
// caption is emptied, which marks the colour as chosen. A label whose panel
// is not built is skipped.
Deliver store(QString Module1::*result, const char *form, const char *label)
{
    return [=](const Delivery &d) {
        d.m.*result = QString::fromLatin1(form).arg(d.m.sHexColor);
        if (auto *colorLabel = d.owner.findChild<QLabel *>(QLatin1String(label))) {
            setBackColor(*colorLabel, d.color);
            colorLabel->clear();
        }
    };
}

// Request 0: the rule colour, then the rule dialog, shown modal from within
// OK so that the palette hides only after it has gone.
void openRuleDialog(const Delivery &d)
{
    d.m.sRuleColor = QStringLiteral(" color=\"#%1\"").arg(d.m.sHexColor);
    d.form5.form5().setArrowStep(1);
    d.form5.showModal();
}

// The colour value at the caret becomes the colour, written as the palette
// writes colours.
void replaceColorAtCaret(const Delivery &d)
{
    const std::optional<ColourValue> value = colourAtCaret(d.Text1);
    if (!value)
        return;
    d.Text1.setSelection(value->start, value->length);
    const QString colour = u'#' + d.m.sHexColor;
    InsertTag(d.Text1, colour, colour, 0);
}

// OK serves the first row that matches (nRequest, bFontColor).
const Row kDeliveries[] = {
    {Request::RuleColor, Flag::Any, openRuleDialog},
    {Request::CellColor, Flag::Any, store(&Module1::sCellColor, "#%1", "Label51")},
    {Request::BorderColor, Flag::Any, store(&Module1::sBorderColor, "#%1", "Label54")},
    {Request::LinkColor, Flag::Any, insertAttribute("link", true)},
    {Request::MarqueeBackColor, Flag::Any, store(&Module1::sMarqueeBgColor, "\"#%1\"", "Label91")},
    {Request::StyleTextColor, Flag::Any, store(&Module1::sStyleTextColor, "#%1", "Label69")},
    {Request::StyleBackColor, Flag::Any, store(&Module1::sStyleBackColor, "#%1", "Label70")},
    {Request::FontOrBackgroundColor, Flag::True, insertFontColor},
    {Request::TextColor, Flag::True, insertAttribute("text")},
    {Request::FontOrBackgroundColor, Flag::False, insertAttribute("bgcolor")},
    {Request::CaretColor, Flag::Any, replaceColorAtCaret},
};

bool matches(const Row &row, const Module1 &m)
{
    return row.nRequest == m.nRequest &&
           (row.bFontColor == Flag::Any || (row.bFontColor == Flag::True) == m.bFontColor);
}

} // namespace

Palette::Palette(QWidget &owner, Module1 &module, TextBox &Text1, Form5Host &form5)
    : QObject(&owner), owner(owner), m(module), Text1(Text1), form5(form5)
{
}

Form2 &Palette::form2()
{
    if (!palette) {
        palette = new Form2(m, &owner);
        connect(palette, &Form2::colorTaken, this, &Palette::deliver);
    }
    return *palette;
}

void Palette::request(const ColorRequest &request)
{
    m.nRequest = request.nRequest;
    if (request.bFontColor)
        m.bFontColor = *request.bFontColor;
    if (request.sLinkPrefix)
        m.sLinkPrefix = *request.sLinkPrefix;
    Form2 &dialog = form2();
    dialog.setWindowTitle(request.caption);
    if (dialog.isVisible()) {
        dialog.raise();
        dialog.activateWindow();
    } else if (request.modal) {
        dialog.exec();
    } else {
        dialog.show();
    }
}

QStringList Palette::recentColors() const
{
    QStringList colours;
    if (!palette)
        return colours;
    const int filled = std::min(taken, 18);
    for (int back = 1; back <= filled; ++back) {
        const std::size_t first = std::size_t(3 * ((palette->Kaunta - back + 18) % 18));
        const QColor colour(m.ColorHistory[first], m.ColorHistory[first + 1],
                            m.ColorHistory[first + 2]);
        colours << colour.name(QColor::HexRgb).toUpper();
    }
    colours.removeDuplicates();
    return colours;
}

void Palette::deliver()
{
    ++taken;
    for (const Row &row : kDeliveries) {
        if (matches(row, m)) {
            row.deliver({m, Text1, owner, form5, palette->currentColor()});
            return;
        }
    }
}

void Palette::showColor(const QColor &color)
{
    Form2 &dialog = form2();
    dialog.sldRed->setValue(color.red());
    dialog.sldGreen->setValue(color.green());
    dialog.sldBlue->setValue(color.blue());
}
