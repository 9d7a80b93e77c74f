// The page check of a 20 MB page opened in the shown main window (F7, the
// real progress service, the findings listed), beside HTML Tidy alone
// parsing and reporting the same UTF-8 bytes as `tidy -e` does; and what
// a check after typing costs the window's thread on a 2 MB page.
#include "BenchDocument.h"
#include "ScaleDocuments.h"
#include "app/Form1.h"
#include "app/PageCheckCommands.h"
#include "check/PageCheck.h"
#include "editor/TextBox.h"
#include "platform/QtProgressService.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <ctime>

namespace
{

qsizetype bytesFor(const benchmark::State &state)
{
    return state.range(0) * 1024 * 1024;
}

void BM_CheckPageShown(benchmark::State &state)
{
    const QString path = cp932File(bytesFor(state));
    ScriptedServices platform;
    Services services = platform.services();
    services.progress = std::make_shared<QtProgressService>();
    Form1 form(services);
    form.show();
    form.openFile(path);
    QApplication::processEvents();
    QAction *check = form.action(QStringLiteral("mniCheck"));
    const auto *list = form.findChild<QAbstractItemView *>(QStringLiteral("CheckResults"));
    for (auto _ : state) {
        check->trigger();
        form.repaint();
        QApplication::processEvents();
    }
    state.counters["page_MB"] = double(form.Text1->wholeUtf8().size()) / 1e6;
    state.counters["rows"] = list->model()->rowCount();
}

// The check alone, away from the window: tidy, the places and the messages.
void BM_CheckPageEngine(benchmark::State &state)
{
    const QByteArray page = benchDocument(bytesFor(state)).toUtf8();
    size_t findings = 0;
    for (auto _ : state)
        findings = checkPage(page).size();
    state.counters["findings"] = double(findings);
}

// The baseline: what `tidy -e` does with the page, in process: tidy's
// defaults with no markup shown; it parses, cleans, runs its diagnostics and
// writes its report (here to a buffer).
void BM_TidyDashE(benchmark::State &state)
{
    const QByteArray page = benchDocument(bytesFor(state)).toUtf8();
    for (auto _ : state) {
        TidyDoc doc = tidyCreate();
        TidyBuffer messages;
        tidyBufInit(&messages);
        tidySetErrorBuffer(doc, &messages);
        tidyOptSetBool(doc, TidyShowMarkup, no);
        TidyBuffer input;
        tidyBufInit(&input);
        tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(page.data())),
                      uint(page.size()));
        benchmark::DoNotOptimize(tidyParseBuffer(doc, &input));
        tidyCleanAndRepair(doc);
        tidyRunDiagnostics(doc);
        tidyBufDetach(&input);
        tidyRelease(doc);
        tidyBufFree(&messages);
    }
    state.counters["page_MB"] = double(page.size()) / 1e6;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A 2 MB page opened and checked, then a letter typed and taken back in
// turn: the CPU time of the window's thread from the end of the pause to
// the findings listed and marked (the copy of the text, handing it to the
// check's thread, and showing what it found), the repaint left out.
void BM_RecheckOnWindowThread(benchmark::State &state)
{
    const QString path = cp932File(bytesFor(state));
    Form1 form(ScriptedServices().services());
    form.show();
    form.openFile(path);
    QApplication::processEvents();
    form.action(QStringLiteral("mniCheck"))->trigger();
    auto *commands = form.findChild<PageCheckCommands *>();
    TextBox &box = *form.Text1;
    const int middle = box.textLength() / 2;
    bool typed = false;
    for (auto _ : state) {
        box.setSelection(middle, typed ? 1 : 0);
        box.replaceSelection(typed ? QString() : QStringLiteral("x"));
        typed = !typed;
        QEventLoop shown;
        QObject::connect(commands, &PageCheckCommands::findingsShown, &shown, &QEventLoop::quit);
        const double start = threadSeconds();
        commands->recheckNow();
        shown.exec();
        state.SetIterationTime(threadSeconds() - start);
        form.repaint();
    }
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("MB")
        ->Arg(20)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

} // namespace

BENCHMARK(BM_CheckPageShown)->Apply(sizes);
BENCHMARK(BM_CheckPageEngine)->Apply(sizes);
BENCHMARK(BM_TidyDashE)->Apply(sizes);
BENCHMARK(BM_RecheckOnWindowThread)
    ->Arg(2)
    ->ArgName("MB")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
