// The page check of a 20 MB page opened in the shown main window (F7, the
// real progress service, the findings listed), beside HTML Tidy alone
// parsing the same UTF-8 bytes.
#include "BenchDocument.h"
#include "ScaleDocuments.h"
#include "app/Form1.h"
#include "check/PageCheck.h"
#include "editor/TextBox.h"
#include "platform/QtProgressService.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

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

// The baseline: tidy parses the page, its messages going to a buffer.
void BM_TidyParseAlone(benchmark::State &state)
{
    const QByteArray page = benchDocument(bytesFor(state)).toUtf8();
    for (auto _ : state) {
        TidyDoc doc = tidyCreate();
        TidyBuffer messages;
        tidyBufInit(&messages);
        tidySetErrorBuffer(doc, &messages);
        tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
        TidyBuffer input;
        tidyBufInit(&input);
        tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(page.data())),
                      uint(page.size()));
        benchmark::DoNotOptimize(tidyParseBuffer(doc, &input));
        tidyBufDetach(&input);
        tidyRelease(doc);
        tidyBufFree(&messages);
    }
    state.counters["page_MB"] = double(page.size()) / 1e6;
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
BENCHMARK(BM_TidyParseAlone)->Apply(sizes);
