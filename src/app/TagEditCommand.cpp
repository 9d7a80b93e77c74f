#include "app/TagEditCommand.h"

#include "app/AppWindow.h"
#include "app/TagEditFamilies.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Form5Host.h"
#include "panels/Form6Host.h"
#include "panels/StyleSheetPanel.h"
#include "panels/TagAtCaret.h"
#include "panels/TagReplacement.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <algorithm>

const QString TagEditCommand::kNotEditable = QStringLiteral("このタグはパネルで編集できません");
const QString TagEditCommand::kTooLong =
    QStringLiteral("タグが 64 KB を超えるため、パネルで編集できません");
const QString TagEditCommand::kNoTag = QStringLiteral("カーソルの位置にタグがありません");

namespace
{

constexpr int kMessageTimeout = 5000;
// The tab of the style sheet panel.
constexpr int kStyleSheetTab = 2;

} // namespace

TagEditCommand::TagEditCommand(AppWindow &form)
    : TagInsertionRoute(form.textBox()), form_(form), panels_(form.tagPanels())
{
    QAction *item = form.action(QStringLiteral("mniEditTag"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    form.connectItem("mniEditTag", this, &TagEditCommand::mniEditTag_Click);

    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), &form.widget());
    escape_->setEnabled(false);
    connect(escape_, &QShortcut::activated, this, &TagEditCommand::cancel);

    TextBox *text = &form.textBox();
    text->installEventFilter(this);
    connect(text, &TextBox::contentChanged, this, [this] {
        if (!replacing_)
            cancel();
    });
    connect(text, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & TextBox::SC_UPDATE_SELECTION)
            caretMoved();
    });
}

TagEditCommand *TagEditCommand::of(EditorWindow &form)
{
    return form.textBox().findChild<TagEditCommand *>(QString(), Qt::FindDirectChildrenOnly);
}

std::string_view TagEditCommand::bytes(long from, long to) const
{
    TextBox &text = form_.textBox();
    to = std::min(to, long(text.SendScintilla(TextBox::SCI_GETLENGTH)));
    const auto *data = reinterpret_cast<const char *>(
        text.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, to - from));
    return {data, std::size_t(to - from)};
}

void TagEditCommand::mniEditTag_Click()
{
    cancel();
    TextBox &text = form_.textBox();
    // Only the bytes around the caret are looked at, and only they are made
    // contiguous in the editor's buffer.
    const long caret = text.bytePosition(text.caret());
    const long before = long(TagAtCaret::kReachBack + TagAtCaret::kLongestTag);
    const long windowStart = std::max(0L, caret - before);
    const std::string_view window = bytes(windowStart, caret + long(TagAtCaret::kLongestTag) + 1);
    const TagAtCaret::Found found = TagAtCaret::find(window, std::size_t(caret - windowStart));
    if (found.kind == TagAtCaret::Found::Kind::TooLong)
        return say(kTooLong, kMessageTimeout);
    if (found.kind == TagAtCaret::Found::Kind::None)
        return editRuleAtCaret(caret);

    const auto range = found.startTag;
    const QString tagText =
        QString::fromUtf8(window.data() + range.start, qsizetype(range.end - range.start));
    const std::optional<StartTag> tag = parseStartTag(tagText);
    const auto position = [&](std::size_t inWindow) {
        return text.position(int(windowStart + long(inWindow)));
    };
    std::optional<Range> endTag;
    if (found.endTag)
        endTag = {position(found.endTag->start), position(found.endTag->end)};
    if (tag && tag->is(u"style"))
        return editFirstRule(windowStart + long(range.end),
                             endTag.value_or(Range{position(range.start), position(range.end)}));
    const TagFamily *family = tag ? familyOf(*tag) : nullptr;
    if (!family)
        return say(kNotEditable, kMessageTimeout);

    editing_ =
        Editing{position(range.start), position(range.end), endTag, *tag, family, {}, {}, {}};
    holdPanels();
    showTab(family->tab);
    family->show(panels_, *tag);
    editing_->paletteColor = panels_.palette->form2().currentColor();
    sayEditing(u'<' + tag->name.toLower() + u'>');
}

void TagEditCommand::holdPanels()
{
    held_.emplace(panels_, form_.module1(), *form_.services().commonDialog);
}

// The status bar names the element or rule and the button that rewrites it.
void TagEditCommand::sayEditing(const QString &what)
{
    const QPushButton *button = held_->markKeyboardButton();
    say(QStringLiteral("編集中: %1（太枠のボタン［%2］で置き換え、Esc で取り消し）")
            .arg(what, button ? button->text() : QString()));
}

void TagEditCommand::showTab(int tab)
{
    if (QAction *panels = form_.action(QStringLiteral("mniTag")); !panels->isChecked())
        panels->trigger();
    panels_.TabStrip1->setCurrentIndex(tab);
    escape_->setEnabled(true);
}

void TagEditCommand::editRuleAtCaret(long caret)
{
    // The style element's start tag lies within the reach back; the rule
    // ends within the longest tag after the caret.
    const long textStart = std::max(0L, caret - long(TagAtCaret::kReachBack));
    const std::string_view text = bytes(textStart, caret + long(TagAtCaret::kLongestTag) + 1);
    const auto found = StyleRuleAtCaret::find(text, std::size_t(caret - textStart));
    if (found.kind == StyleRuleAtCaret::Found::Kind::None)
        return say(kNoTag, kMessageTimeout);
    editRule(text, textStart, found, std::nullopt);
}

void TagEditCommand::editFirstRule(long contentStart, const Range &givenIn)
{
    const std::string_view text =
        bytes(contentStart, contentStart + long(TagAtCaret::kLongestTag) + 1);
    const auto found = StyleRuleAtCaret::first(text, 0);
    if (found.kind == StyleRuleAtCaret::Found::Kind::None)
        return say(kNotEditable, kMessageTimeout);
    editRule(text, contentStart, found, givenIn);
}

void TagEditCommand::editRule(std::string_view text, long textStart,
                              const StyleRuleAtCaret::Found &found,
                              const std::optional<Range> &givenIn)
{
    if (found.kind == StyleRuleAtCaret::Found::Kind::TooLong)
        return say(kTooLong, kMessageTimeout);
    const StyleRuleAtCaret::Rule &rule = found.rule;
    const auto piece = [&](std::size_t from, std::size_t to) {
        return QString::fromUtf8(text.data() + from, qsizetype(to - from));
    };
    const QString selector = piece(rule.start, rule.open);
    const QString block = piece(rule.open + 1, rule.end - 1);
    const std::optional<StyleSheetSettings> settings = readStyleRule(selector, block);
    if (!settings)
        return say(kNotEditable, kMessageTimeout);

    TextBox &box = form_.textBox();
    const auto position = [&](std::size_t inText) {
        return box.position(int(textStart + long(inText)));
    };
    editing_ = Editing{
        position(rule.start), position(rule.end), givenIn, {}, nullptr, block, selector, {}};
    showTab(kStyleSheetTab);
    panels_.styleSheetPanel->show(*settings);
    say(QStringLiteral("編集中: %1{…}（ボタンで置き換え、Esc で取り消し）")
            .arg(selector.simplified()));
}

void TagEditCommand::cancel()
{
    if (!editing_)
        return;
    editing_.reset();
    escape_->setEnabled(false);
    // The panels and dialogs start from their own values again, and the
    // keyboard goes back to the text at the caret.
    std::optional<PanelsHeld> held = std::move(held_);
    held_.reset();
    if (held)
        held->restore();
    panels_.form5->preset(std::nullopt);
    panels_.form6->preset(std::nullopt);
    form_.mainWindow().statusBar()->clearMessage();
    form_.textBox().takeFocus();
}

// The caret may stand anywhere from the start tag's '<' to after its '>'
// (or in the rule), or where the command was given.
void TagEditCommand::caretMoved()
{
    if (!editing_ || replacing_)
        return;
    const int caret = form_.textBox().caret();
    const auto inside = [caret](int start, int end) { return caret >= start && caret <= end; };
    if (inside(editing_->start, editing_->end) ||
        (editing_->givenIn && inside(editing_->givenIn->first, editing_->givenIn->second)))
        return;
    cancel();
}

bool TagEditCommand::take(const TagPair &pair)
{
    if (!editing_)
        return false;
    if (editing_->ruleBlock)
        return takeRule(pair);
    const QString &built = pair.withoutSelection;
    // An attribute text (a body colour, a style or class attribute) is set
    // in the tag.
    if (auto attributes = builtAttributes(built)) {
        keepUntouchedColors(*attributes);
        const TagFamily &family = *editing_->family;
        replace(tagWithAttributes(editing_->tag, *attributes, family.known, family.same));
        return true;
    }
    // The start tag the panel built, if it is one of the family's.
    const qsizetype open = built.indexOf(u'<');
    const qsizetype close = built.indexOf(u'>', open);
    const std::optional<StartTag> tag =
        open == 0 && close > 0 ? parseStartTag(QStringView(built).left(close + 1)) : std::nullopt;
    const TagFamily *family = editing_->family;
    if (!tag || familyOf(*tag) != family ||
        (!family->renames && tag->name.compare(editing_->tag.name, Qt::CaseInsensitive) != 0)) {
        // Another panel's text: the editing ends and it is inserted as usual.
        cancel();
        return false;
    }
    StartTag madeTag = *tag;
    keepUntouchedColors(madeTag.attributes);
    const StartTag rewritten = rewrittenTag(editing_->tag, madeTag, family->known, family->same);
    replace(rewritten.written(), rewritten.name);
    return true;
}

// The palette only shows where it stands: when its OK is pressed without
// moving it from the colour it showed when the editing began, the colour
// it gives is not the user's change. The tag keeps its own colour, or
// stays without one.
void TagEditCommand::keepUntouchedColors(QList<TagAttribute> &attributes) const
{
    const QColor shown = editing_->paletteColor;
    if (!shown.isValid() || panels_.palette->form2().currentColor() != shown)
        return;
    for (qsizetype i = attributes.size(); i-- > 0;) {
        TagAttribute &attribute = attributes[i];
        if (!attribute.value.startsWith(u'#') || QColor::fromString(attribute.value) != shown)
            continue;
        if (const TagAttribute *own = editing_->tag.find(attribute.name))
            attribute = *own;
        else
            attributes.removeAt(i);
    }
}

// The rule the style sheet panel builds (for a class, or a tag and class)
// is written over the rule: the selector as written unless the panel now
// reads it as another one, the declarations whose controls changed in
// their places, everything else as it was.
bool TagEditCommand::takeRule(const TagPair &pair)
{
    const auto rule = builtStyleRule(pair.withoutSelection);
    if (!rule) {
        cancel();
        return false;
    }
    const QString &block = *editing_->ruleBlock;
    const QString &selector = editing_->ruleSelector;
    const bool sameSelector = readStyleRule(selector, block) == readStyleRule(rule->first, block);
    replace((sameSelector ? selector : rule->first) + u'{' + styleChanged(block, rule->second) +
            u'}');
    return true;
}

void TagEditCommand::replace(const QString &replacement, const QString &elementName)
{
    TextBox &text = form_.textBox();
    const Editing editing = *editing_;
    replacing_ = true;
    text.beginUndoAction();
    // A renamed element's end tag first: it lies after the start tag.
    const bool renamed =
        !elementName.isEmpty() && elementName.compare(editing.tag.name, Qt::CaseInsensitive) != 0;
    if (const auto endTag = renamed ? endTagOf(editing) : std::nullopt) {
        text.setSelection(endTag->first, endTag->second - endTag->first);
        text.replaceSelection(QStringLiteral("</") + elementName + u'>');
    }
    text.setSelection(editing.start, editing.end - editing.start);
    text.replaceSelection(replacement);
    text.endUndoAction();
    text.setCaret(editing.start + int(replacement.size()));
    replacing_ = false;
    cancel();
    text.takeFocus();
}

std::optional<TagEditCommand::Range> TagEditCommand::endTagOf(const Editing &editing) const
{
    if (editing.givenIn)
        return editing.givenIn;
    // The element's end tag, looked for within a bounded reach.
    TextBox &text = form_.textBox();
    const long from = text.bytePosition(editing.end);
    const long length = std::min(long(TagAtCaret::kReachBack),
                                 long(text.SendScintilla(TextBox::SCI_GETLENGTH)) - from);
    const auto *bytes = reinterpret_cast<const char *>(
        text.SendScintilla(TextBox::SCI_GETRANGEPOINTER, from, length));
    const QByteArray name = editing.tag.name.toUtf8();
    const auto found = TagAtCaret::endTagAfter(std::string_view(bytes, std::size_t(length)),
                                               std::string_view(name.constData(), name.size()));
    if (!found)
        return std::nullopt;
    return std::pair{text.position(int(from + long(found->start))),
                     text.position(int(from + long(found->end)))};
}

void TagEditCommand::say(const QString &message, int timeout)
{
    form_.mainWindow().statusBar()->showMessage(message, timeout);
}

// Esc typed in the text box (which takes the key for itself) ends the
// editing too.
bool TagEditCommand::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &form_.textBox() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        cancel();
    return false;
}
