#include "ColorImageTagRows.h"
#include "DocumentInfoTagRows.h"
#include "FontTagRows.h"
#include "FormTagRows.h"
#include "IeOnlyTagRows.h"
#include "LinkTagRows.h"
#include "ListTagRows.h"
#include "NnOnlyTagRows.h"
#include "PluginTagRows.h"
#include "RulePictureTagRows.h"
#include "StyleSheetTagRows.h"
#include "TableTagRows.h"
#include "panels/StartTag.h"
#include "panels/TagAtCaret.h"
#include "panels/TagReplacement.h"

#include <QTest>

namespace
{

// The first start tag of a built text, from its '<' to its '>'.
QString firstStartTag(const QString &built)
{
    const qsizetype open = built.indexOf(u'<');
    const QByteArray utf8 = built.mid(open).toUtf8();
    const auto end = TagAtCaret::tagEnd(std::string_view(utf8.constData(), utf8.size()), 0);
    if (open < 0 || !end)
        return {};
    return QString::fromUtf8(utf8.left(qsizetype(*end)));
}

StartTag parsed(const QString &tag)
{
    const std::optional<StartTag> read = parseStartTag(tag);
    if (!read)
        qFatal("not a start tag: %s", qPrintable(tag));
    return *read;
}

} // namespace

// The builders write typed text as it is, double quotes too; a browser ends
// the value at the first of them, and so does the reader: such a tag does
// not read back as the text that built it.
#define SKIP_IF_QUOTED(text)                                                                       \
    if ((text).contains(u'"'))                                                                     \
    QSKIP("a double quote in a value ends it")

// Every case of the builders' own tables, read back: the start tag each
// builds reads as the settings that built it (those the start tag carries;
// the others keep their start values), and building from what was read
// gives the same start tag, byte for byte.
class TestTagRoundTrip : public QObject
{
    Q_OBJECT

    // A rule (alone or in its style block) reads as the rule to add that
    // the settings build, and building that gives the same rule.
    static void checkStyleRule(const StyleSheetSettings &settings, const QString &built)
    {
        const auto rule = builtStyleRule(built);
        QVERIFY(rule);
        const std::optional<StyleSheetSettings> read = readStyleRule(rule->first, rule->second);
        QVERIFY(read);
        StyleSheetSettings written;
        written.kind = settings.kind;
        written.addOnly = true;
        written.className = settings.className;
        written.declarations = settings.declarations;
        if (StyleKind(settings.kind) == StyleKind::TagClassRule) {
            written.tag = settings.tag;
            for (int item = 0; targetTagName(item); ++item) {
                if (targetTagName(item) == settings.tag)
                    written.tagItem = item;
            }
        }
        QCOMPARE(*read, written);
        QCOMPARE(buildStyleSheetTag(*read, {})->withoutSelection,
                 rule->first + u'{' + rule->second + u'}');
    }

private slots:
    void table_data() { addTableRows(); }
    void table()
    {
        QFETCH(TableSettings, settings);
        QFETCH(QString, table);
        SKIP_IF_QUOTED(settings.background);
        const QString tag = firstStartTag(table);
        const TableSettings read = readTable(parsed(tag));
        TableSettings expected = settings;
        // The rows and cells are content, not attributes.
        expected.rows = TableSettings{}.rows;
        expected.cellsPerRow = TableSettings{}.cellsPerRow;
        if (!expected.width && !expected.height)
            expected.percent = false; // the unit shows only on a size
        QCOMPARE(read, expected);
        QCOMPARE(firstStartTag(buildTableTag(read).withoutSelection), tag);
    }

    void rule_data() { addRuleRows(); }
    void rule()
    {
        QFETCH(RulePictureSettings, settings);
        QFETCH(QString, rule);
        const RuleReading read = readRule(parsed(rule));
        RulePictureSettings expected = settings;
        if (!expected.width)
            expected.percent = false; // only the width carries the unit
        QCOMPARE(read.settings, expected);
        QCOMPARE(read.color, kRuleColor);
        QCOMPARE(buildRuleTag(read.settings, read.color, {}).withoutSelection, rule);
    }

    void picture_data() { addPictureRows(); }
    void picture()
    {
        QFETCH(RulePictureSettings, settings);
        QFETCH(QString, tag);
        const PictureReading read = readPicture(parsed(tag));
        RulePictureSettings expected = settings;
        expected.noshade = false; // a picture has no shading
        if (!expected.width && !expected.height)
            expected.percent = false;
        QCOMPARE(read.settings, expected);
        QCOMPARE(read.file, kImageFile);
        QCOMPARE(buildPictureTag(read.settings, read.file).withoutSelection, tag);
        QCOMPARE(buildPlainPictureTag(
                     readPicture(parsed(buildPlainPictureTag(kImageFile).withoutSelection)).file),
                 buildPlainPictureTag(kImageFile));
    }

    void link_data() { addLinkPromptRows(); }
    void link()
    {
        QFETCH(int, request);
        QFETCH(QString, text);
        QFETCH(TagPair, expected);
        SKIP_IF_QUOTED(text);
        const QString tag = firstStartTag(expected.withoutSelection);
        const LinkReading read = readLink(parsed(tag));
        // A picture link's start tag is a file link's.
        QCOMPARE(read.request, request == 5 ? 6 : request);
        QCOMPARE(read.text, text);
        if (request == 5 || request == 6)
            QCOMPARE(read.file, kLinkedFile);
        const auto rebuilt = buildLinkPromptTag(read.request, {read.text, {}, read.file, {}});
        QVERIFY(rebuilt);
        QCOMPARE(firstStartTag(rebuilt->withoutSelection), tag);
    }

    void font_data() { addFontRows(); }
    void font()
    {
        QFETCH(FontButton, button);
        QFETCH(FontSettings, settings);
        QFETCH(QString, withoutSelection);
        const QString tag = firstStartTag(withoutSelection);
        if (button == FontButton::SpecialCharacter || button == FontButton::LineBreak ||
            withoutSelection.startsWith(u"<!--"))
            return; // a reference, a line break or a comment is no element to edit
        const std::optional<FontReading> read = readFont(parsed(tag));
        QVERIFY(read);
        QCOMPARE(read->button, button);
        // Only the setting the button writes is in the tag.
        FontSettings expected;
        switch (button) {
        case FontButton::Block:
            expected.block = settings.block;
            break;
        case FontButton::BaseFont:
            expected.baseFontSize = settings.baseFontSize;
            break;
        case FontButton::FontSize:
            expected.fontSize = settings.fontSize;
            break;
        case FontButton::FontFace:
            expected.face = settings.face;
            break;
        default:
            break;
        }
        QCOMPARE(read->settings, expected);
        QCOMPARE(firstStartTag(buildFontTag(button, read->settings, {})->withoutSelection), tag);
    }

    void list_data() { addListRows(); }
    void list()
    {
        QFETCH(ListButton, button);
        QFETCH(QString, type);
        QFETCH(TagPair, expected);
        const QString tag = firstStartTag(expected.withoutSelection);
        const ListReading read = readList(parsed(tag));
        // Both unordered lists open with the same tag.
        QCOMPARE(read.button, button == ListButton::Unordered ? ListButton::Bulleted : button);
        if (button == ListButton::Ordered)
            QCOMPARE(read.settings.type, type);
        QCOMPARE(firstStartTag(buildListTag(read.button, read.settings, {}).withoutSelection), tag);
    }

    void form_data() { addFormRows(); }
    void form()
    {
        QFETCH(FormSettings, settings);
        QFETCH(TagPair, pair);
        if (pair.withoutSelection.contains(QStringLiteral("value=\"") + settings.value)) {
            SKIP_IF_QUOTED(settings.value);
        }
        const QString tag = firstStartTag(pair.withoutSelection);
        const std::optional<FormSettings> read = readForm(parsed(tag));
        QVERIFY(read);
        const auto kind = FormElement(settings.kind);
        FormSettings expected;
        if (settings.newForm) {
            // A new form's start tag is the form's: its recipient, or
            // none around a pull-down menu.
            if (kind == FormElement::PullDown)
                expected.kind = settings.kind;
            else
                expected.recipient = settings.recipient;
        } else {
            expected.newForm = false;
            expected.kind = settings.kind;
            if (kind == FormElement::Button || kind == FormElement::Submit ||
                kind == FormElement::Reset || kind == FormElement::Text)
                expected.value = settings.value;
            if (kind == FormElement::Radio || kind == FormElement::CheckBox)
                expected.checked = settings.checked;
            if (kind == FormElement::Text) {
                expected.size = settings.size;
                expected.maxLength = settings.maxLength;
            }
            if (kind == FormElement::TextArea) {
                expected.rows = settings.rows;
                expected.cols = settings.cols;
                expected.percent = settings.percent && (settings.rows || settings.cols);
            }
        }
        QCOMPARE(*read, expected);
        QCOMPARE(firstStartTag(buildFormTag(*read, {})->withoutSelection), tag);
    }

    // A typed text that chooses no list item writes what item 0 (or, for
    // the movie's start, item 1) writes, and reads as that item.
    void marquee_data() { addMarqueeRows(); }
    void marquee()
    {
        QFETCH(MarqueeSettings, settings);
        QFETCH(TagPair, expected);
        const QString tag = firstStartTag(expected.withoutSelection);
        const MarqueeSettings read = readMarquee(parsed(tag));
        MarqueeSettings written = settings;
        written.behavior = std::max(written.behavior, 0);
        written.direction = std::max(written.direction, 0);
        QCOMPARE(read, written);
        QCOMPARE(firstStartTag(buildMarqueeTag(read, {}).withoutSelection), tag);
    }

    void backgroundSound_data() { addBackgroundSoundRows(); }
    void backgroundSound()
    {
        QFETCH(BackgroundSoundSettings, settings);
        QFETCH(TagPair, expected);
        const BackgroundSoundSettings read = readBackgroundSound(parsed(expected.withoutSelection));
        QCOMPARE(read, settings);
        QCOMPARE(buildBackgroundSoundTag(read), expected);
    }

    void floatingFrame_data() { addFloatingFrameRows(); }
    void floatingFrame()
    {
        QFETCH(FloatingFrameSettings, settings);
        QFETCH(TagPair, expected);
        const QString tag = firstStartTag(expected.withoutSelection);
        const FloatingFrameSettings read = readFloatingFrame(parsed(tag));
        QCOMPARE(read, settings);
        QCOMPARE(firstStartTag(buildFloatingFrameTag(read, {}).withoutSelection), tag);
    }

    void movie_data() { addMovieRows(); }
    void movie()
    {
        QFETCH(MovieSettings, settings);
        QFETCH(TagPair, expected);
        const MovieSettings read = readMovie(parsed(expected.withoutSelection));
        MovieSettings written = settings;
        written.start = written.start == 0 ? 0 : 1;
        QCOMPARE(read, written);
        QCOMPARE(buildMovieTag(read), expected);
    }

    void multiCol_data() { addMultiColRows(); }
    void multiCol()
    {
        QFETCH(MultiColSettings, settings);
        QFETCH(TagPair, expected);
        const QString tag = firstStartTag(expected.withoutSelection);
        const MultiColSettings read = readMultiCol(parsed(tag));
        MultiColSettings written = settings;
        // The unit shows only on a width, and any item but 0 is per cent.
        written.widthUnit = written.width && written.widthUnit > 0 ? 1 : 0;
        QCOMPARE(read, written);
        QCOMPARE(firstStartTag(buildMultiColTag(read, {}).withoutSelection), tag);
    }

    void spacer_data() { addSpacerRows(); }
    void spacer()
    {
        QFETCH(SpacerSettings, settings);
        QFETCH(TagPair, expected);
        const SpacerSettings read = readSpacer(parsed(expected.withoutSelection));
        SpacerSettings written = settings;
        written.type = written.type > 0 ? 1 : 0;
        QCOMPARE(read, written);
        QCOMPARE(buildSpacerTag(read), expected);
    }

    void plugin_data() { addPluginRows(); }
    void plugin()
    {
        QFETCH(PluginSettings, settings);
        QFETCH(TagPair, expected);
        const QString tag = firstStartTag(expected.withoutSelection);
        const PluginSettings read = readPlugin(parsed(tag));
        QCOMPARE(read, settings);
        QCOMPARE(firstStartTag(buildPluginTag(read, {}).withoutSelection), tag);
    }

    // The style kinds that build a start tag: a target tag or a span with a
    // style, and a style sheet link; and the rules for a class or a tag,
    // read from their selector and block as rules to add. The texts added
    // to an existing construct are no start tags.
    void styleSheet_data() { addStyleKindRows(); }
    void styleSheet()
    {
        QFETCH(StyleSheetSettings, settings);
        QFETCH(TagPair, expected);
        const auto kind = StyleKind(settings.kind);
        if (kind == StyleKind::ClassRule || kind == StyleKind::TagClassRule)
            return checkStyleRule(settings, expected.withoutSelection);
        const QString tag = firstStartTag(expected.withoutSelection);
        if (settings.addOnly || !expected.withoutSelection.startsWith(tag) || tag.isEmpty())
            return;
        const std::optional<StyleSheetSettings> read = readStyleSheet(parsed(tag));
        QVERIFY(read);
        StyleSheetSettings written;
        written.kind = settings.kind;
        if (kind == StyleKind::SheetLink) {
            written.file = settings.file;
        } else {
            written.declarations = settings.declarations;
        }
        if (kind == StyleKind::Direct) {
            written.tagItem = settings.tagItem;
            written.tag = settings.tag;
        }
        QCOMPARE(*read, written);
        QCOMPARE(firstStartTag(buildStyleSheetTag(*read, {})->withoutSelection), tag);
    }

    // Every declaration list reads back as its settings.
    void declarationList_data() { addDeclarationListRows(); }
    void declarationList()
    {
        QFETCH(StyleDeclarations, declarations);
        QFETCH(QString, expected);
        const StyleDeclarations read = readStyleDeclarations(expected);
        QCOMPARE(read, declarations);
        QCOMPARE(styleDeclarationList(read), expected);
        // Written over themselves, they stay as they are.
        QCOMPARE(styleChanged(expected, expected), expected);
    }

    // A hint, as a span or as the attribute to add to a tag. The class
    // attribute carries the selection and the comment is no tag: neither
    // has settings to read.
    void hint_data() { addHintClassCommentRows(); }
    void hint()
    {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        QFETCH(bool, addOnly);
        QFETCH(TagPair, expected);
        SKIP_IF_QUOTED(hint);
        if (button != u"hint")
            return;
        if (addOnly) {
            const auto attributes = builtAttributes(expected.withoutSelection);
            QVERIFY(attributes && attributes->size() == 1);
            const QString read =
                readHint(parsed("<span " + attributes->first().text + ">")).value();
            QCOMPARE(read, hint);
            QCOMPARE(buildHintTag(read, true, {}), expected);
            return;
        }
        const QString tag = firstStartTag(expected.withoutSelection);
        const std::optional<QString> read = readHint(parsed(tag));
        QCOMPARE(read, std::optional(hint));
        QCOMPARE(firstStartTag(buildHintTag(*read, false, {}).withoutSelection), tag);
    }

    void information_data() { addInformationRows(); }
    void information()
    {
        QFETCH(int, item);
        QFETCH(QString, info);
        QFETCH(std::optional<TagPair>, expected);
        SKIP_IF_QUOTED(info);
        if (!expected)
            return;
        const auto read = readInformation(parsed(expected->withoutSelection));
        QVERIFY(read);
        QCOMPARE(*read, (InformationReading{item, info}));
        QCOMPARE(buildInformationTag(read->item, read->info), expected);
    }

    void refresh_data() { addRefreshRows(); }
    void refresh()
    {
        QFETCH(int, seconds);
        QFETCH(QString, file);
        QFETCH(std::optional<TagPair>, expected);
        const auto read = readRefresh(parsed(expected->withoutSelection));
        QVERIFY(read);
        QCOMPARE(*read, (RefreshReading{seconds, file}));
        QCOMPARE(buildRefreshTag(read->seconds, read->file), *expected);
    }

    void script_data() { addScriptRows(); }
    void script()
    {
        QFETCH(int, item);
        QFETCH(std::optional<TagPair>, expected);
        if (!expected)
            return;
        const QString tag = firstStartTag(expected->withoutSelection);
        const std::optional<int> read = readScript(parsed(tag));
        QCOMPARE(read, std::optional(item));
        QCOMPARE(firstStartTag(buildScriptTag(*read, {})->withoutSelection), tag);
    }

    void fontColor_data() { addFontColorRows(); }
    void fontColor()
    {
        QFETCH(QString, hex);
        QFETCH(TagPair, expected);
        const QString tag = firstStartTag(expected.withoutSelection);
        const QString color = readFontColor(parsed(tag));
        QCOMPARE(hexDigits(color), std::optional(hex));
        QCOMPARE(firstStartTag(buildFontColorTag(*hexDigits(color), {}).withoutSelection), tag);
    }

    // The body's attributes are read from the body tag they are set in.
    void bodyColor_data() { addBodyColorRows(); }
    void bodyColor()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, hex);
        QFETCH(TagPair, expected);
        const BodySettings read = readBody(parsed("<body " + expected.withoutSelection + ">"));
        const QString colors[] = {read.bgcolor, read.text, read.link, read.vlink, read.alink};
        const QStringList names{"bgcolor", "text", "link", "vlink", "alink"};
        const QString color = colors[names.indexOf(attribute)];
        QCOMPARE(color, "#" + hex);
        QCOMPARE(buildBodyColorTag(attribute, *hexDigits(color)), expected);
    }

    void backgroundPicture_data() { addBackgroundPictureRows(); }
    void backgroundPicture()
    {
        QFETCH(QString, file);
        QFETCH(bool, fixed);
        QFETCH(TagPair, expected);
        const BodySettings read = readBody(parsed("<body " + expected.withoutSelection + ">"));
        QCOMPARE(read.background, file);
        QCOMPARE(read.fixed, fixed);
        QCOMPARE(buildBackgroundPictureTag(read.background, read.fixed), expected);
    }
};

QTEST_APPLESS_MAIN(TestTagRoundTrip)
#include "tst_tagroundtrip.moc"
