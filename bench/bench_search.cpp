// Find from the top of a 20 MB document for a text near its end, exact and
// folded, beside a plain QString::indexOf of the same text; Replace All of
// about 127,000 occurrences.
#include "BenchDocument.h"

#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/Form7.h"
#include "search/frmFind.h"
#include "search/SearchCommands.h"
#include "search/SearchEngine.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace
{

const QString kShortMark = QStringLiteral("目印");
const QString kLongMark = QStringLiteral("<p>検索の目印です</p>");

const QString &patternFor(const benchmark::State &state)
{
    return state.range(0) == 0 ? kShortMark : kLongMark;
}

// The 20 MB document with the long mark (holding the short one) on a line
// of its own about 1,000 characters before its end.
const QString &markedDocument()
{
    static const QString text = [] {
        QString document = benchDocument(kTwentyMegabytes);
        const qsizetype lineStart = document.indexOf(u"\r\n", document.size() - 1000) + 2;
        document.insert(lineStart, kLongMark + QStringLiteral("\r\n"));
        return document;
    }();
    return text;
}

void findWith(benchmark::State &state, auto search)
{
    const QString &text = markedDocument();
    const QString &pattern = patternFor(state);
    const qsizetype expected = text.indexOf(pattern);
    for (auto _ : state) {
        const qsizetype at = search(text, pattern);
        if (at != expected)
            state.SkipWithError("wrong position");
        benchmark::DoNotOptimize(at);
    }
    state.SetLabel(pattern.toStdString());
}

void BM_FindIndexOfBaseline(benchmark::State &state)
{
    findWith(state,
             [](const QString &text, const QString &pattern) { return text.indexOf(pattern, 0); });
}

void BM_FindExact(benchmark::State &state)
{
    findWith(state, [](const QString &text, const QString &pattern) {
        return SearchEngine::find(text, pattern, 0, SearchEngine::Comparison::Exact);
    });
}

void BM_FindFolded(benchmark::State &state)
{
    findWith(state, [](const QString &text, const QString &pattern) {
        return SearchEngine::find(text, pattern, 0, SearchEngine::Comparison::Folded);
    });
}

// A click of "次を検索" with "先頭から検索" checked, as the user makes it:
// exact (argument 0) or folded (argument 1), the long mark.
void BM_FindCommand(benchmark::State &state)
{
    Form1 form(ScriptedServices().services());
    form.Text1->setWholeText(markedDocument());
    form.action(QStringLiteral("mniFind"))->trigger();
    frmFind &dialog = *form.search->findDialog();
    dialog.Text1->setText(kLongMark);
    dialog.Check1->setChecked(state.range(0) == 0);
    const int expected = int(markedDocument().indexOf(kLongMark));
    for (auto _ : state) {
        dialog.Check2->setChecked(true);
        dialog.Command1->click();
        if (form.Text1->selStart() != expected)
            state.SkipWithError("wrong position");
    }
}

// The engine alone on the whole text, as a QString.
void BM_ReplaceAllEngine(benchmark::State &state)
{
    const QString &text = markedDocument();
    qsizetype count = 0;
    for (auto _ : state) {
        const SearchEngine::ReplaceAllResult result = SearchEngine::replaceAll(text, u"<t", u"< t");
        count = result.count;
        benchmark::DoNotOptimize(result.text.constData());
    }
    state.counters["replacements"] = double(count);
}

// The whole command as a click of "全て置換(&A)" runs it, the document
// changed in the text box as one undo step: about 127,000 occurrences of
// "<t" (argument 0), or every "<", about 1,100,000 (argument 1).
void BM_ReplaceAllCommand(benchmark::State &state)
{
    Form1 form(ScriptedServices().services());
    form.Text1->setWholeText(markedDocument());
    form.action(QStringLiteral("mniTikan"))->trigger();
    Form7 &dialog = *form.search->replaceDialog();
    const bool dense = state.range(0) == 1;
    dialog.txtSerch->setText(dense ? QStringLiteral("<") : QStringLiteral("<t"));
    dialog.txtReplace->setText(dense ? QStringLiteral("&lt;") : QStringLiteral("< t"));
    state.counters["replacements"] = double(markedDocument().count(dialog.txtSerch->text()));
    for (auto _ : state) {
        dialog.Command2->click();
        state.PauseTiming();
        if (form.Text1->textLength() == markedDocument().size())
            state.SkipWithError("nothing replaced");
        form.Text1->undo();
        if (form.Text1->textLength() != markedDocument().size())
            state.SkipWithError("undo did not restore the text");
        state.ResumeTiming();
    }
}

void findArguments(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_FindIndexOfBaseline)->Apply(findArguments);
BENCHMARK(BM_FindExact)->Apply(findArguments);
BENCHMARK(BM_FindFolded)->Apply(findArguments);
BENCHMARK(BM_FindCommand)->Apply(findArguments);
BENCHMARK(BM_ReplaceAllCommand)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Iterations(3);
BENCHMARK(BM_ReplaceAllEngine)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
