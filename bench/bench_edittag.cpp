// "タグを編集" in the middle of a 20 MB document: finding the start tag
// around the caret (and from an end tag, the start tag 200 KB before it)
// on the bytes, and the whole command through the window, which also shows
// the table in its panel; finding a rule at the end of a style element of
// 100 KB of rules, and the command there. Baseline: copying the window of bytes the search
// may look at.
#include "BenchDocument.h"

#include "app/Form1.h"
#include "app/TagEditCommand.h"
#include "editor/TextBox.h"
#include "panels/StyleRuleAtCaret.h"
#include "panels/TagAtCaret.h"
#include "platform/scripted/ScriptedServices.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace
{

const QString kTableTag =
    QStringLiteral("<table border=\"1\" width=\"80%\" bgcolor=\"#FFCC00\" summary=\"表\">");

// The 20 MB document with a table in its middle whose rows span about
// 200 KB, so that its end tag is far from its start tag.
const QString &tableDocument()
{
    static const QString text = [] {
        QString document = benchDocument(kTwentyMegabytes);
        const qsizetype middle = document.indexOf(u"\r\n", document.size() / 2) + 2;
        QString table = kTableTag + QStringLiteral("\r\n");
        while (table.size() < 100 * 1024)
            table += QStringLiteral("  <tr><td>セル</td><td>cell</td></tr>\r\n");
        document.insert(middle, table + QStringLiteral("</table>\r\n"));
        return document;
    }();
    return text;
}

const QByteArray &tableBytes()
{
    static const QByteArray bytes = tableDocument().toUtf8();
    return bytes;
}

void BM_WindowCopyBaseline(benchmark::State &state)
{
    const QByteArray &bytes = tableBytes();
    const std::size_t window = TagAtCaret::kReachBack + 2 * TagAtCaret::kLongestTag;
    std::string copy(window, '\0');
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.constData() + bytes.size() / 2 - window, window);
        benchmark::DoNotOptimize(copy.data());
    }
}

// range(0): 0 the caret in the start tag, 1 in the end tag.
void BM_FindTagAtCaret(benchmark::State &state)
{
    const QByteArray &bytes = tableBytes();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const QByteArray tag = kTableTag.toUtf8();
    const std::size_t start = text.find(tag.constData());
    const std::size_t caret = state.range(0) == 0 ? start + 10 : text.find("</table>", start) + 3;
    for (auto _ : state) {
        const TagAtCaret::Found found = TagAtCaret::find(text, caret);
        if (found.kind != TagAtCaret::Found::Kind::Tag || found.startTag.start != start)
            state.SkipWithError("wrong tag");
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(state.range(0) == 0 ? "in the start tag" : "in the end tag, 100 KB after");
}

// The command as the menu runs it with the caret 10 characters into
// `part` of the document, then Esc.
void runEditCommand(benchmark::State &state, const QString &document, const QString &part)
{
    Form1 form(ScriptedServices().services());
    form.Text1->setWholeText(document);
    form.Text1->setCaret(int(document.indexOf(part) + 10));
    TagEditCommand *edit = TagEditCommand::of(form);
    for (auto _ : state) {
        edit->mniEditTag_Click();
        if (!edit->isEditing())
            state.SkipWithError("no editing");
        edit->cancel();
    }
}

void BM_EditTagCommand(benchmark::State &state)
{
    runEditCommand(state, tableDocument(), kTableTag);
}

const QString kLastRule = QStringLiteral("p.last { color: red; margin: 0 }");

// The 20 MB document with a style element of about 100 KB of rules in its
// middle, the last one kLastRule.
const QString &styleDocument()
{
    static const QString text = [] {
        QString document = benchDocument(kTwentyMegabytes);
        const qsizetype middle = document.indexOf(u"\r\n", document.size() / 2) + 2;
        QString style = QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n");
        for (int rule = 0; style.size() < 100 * 1024; ++rule)
            style += QStringLiteral("  .c%1 { color: #FF0000; /* 赤 */ }\r\n").arg(rule);
        document.insert(middle, style + kLastRule + QStringLiteral("\r\n-->\r\n</style>\r\n"));
        return document;
    }();
    return text;
}

void BM_FindStyleRule(benchmark::State &state)
{
    const QByteArray bytes = styleDocument().toUtf8();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const std::size_t start = text.find(kLastRule.toUtf8().constData());
    for (auto _ : state) {
        const auto found = StyleRuleAtCaret::find(text, start + 10);
        if (found.kind != StyleRuleAtCaret::Found::Kind::Rule || found.rule.start != start)
            state.SkipWithError("wrong rule");
        benchmark::DoNotOptimize(found);
    }
}

void BM_EditStyleRuleCommand(benchmark::State &state)
{
    runEditCommand(state, styleDocument(), kLastRule);
}

} // namespace

BENCHMARK(BM_WindowCopyBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindTagAtCaret)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditTagCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindStyleRule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditStyleRuleCommand)->Unit(benchmark::kMicrosecond);
