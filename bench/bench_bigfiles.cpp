// Opening a 20 MB and a 200 MB CP932 document in the shown main window,
// beside a plain ICU decode of the same bytes; the memory of the whole
// process after the open, and its peaks during the open and during an edit
// and a save; what the window costs once the end of 200 MB is shown. Run the 200 MB ones alone
// (--benchmark_filter=/200) for memory figures unspoilt by other benchmarks' leftovers.
#include "BenchDocument.h"
#include "ScaleDocuments.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

namespace
{

QString fileFor(const benchmark::State &state)
{
    return cp932File(state.range(0) * 1024 * 1024);
}

void BM_OpenCp932Shown(benchmark::State &state)
{
    const QString path = fileFor(state);
    const double fileSize = double(QFile(path).size());
    ScriptedServices platform;
    Form1 form(platform.services());
    form.show();
    QApplication::processEvents();
    double peakOpen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.action(QStringLiteral("mniNew"))->trigger();
        resetPeakResident();
        state.ResumeTiming();
        form.openFile(path);
        form.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        peakOpen = std::max(peakOpen, peakResidentBytes());
        state.ResumeTiming();
    }
    const double afterOpen = residentBytes();
    // An edit in the middle and a save.
    resetPeakResident();
    form.Text1->setCaret(form.Text1->textLength() / 2);
    form.Text1->replaceSelection(QStringLiteral("編集"));
    form.action(QStringLiteral("mniSave"))->trigger();
    const double peakEditSave = peakResidentBytes();
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["after_open_x"] = afterOpen / fileSize;
    state.counters["peak_open_x"] = peakOpen / fileSize;
    state.counters["peak_edit_save_x"] = peakEditSave / fileSize;
}

// The processor time in the two seconds after Ctrl+End in the shown window,
// reported as the iteration's time: the end is shown at once, and then the
// program has nothing left to do.
void BM_IdleAfterDocumentEnd(benchmark::State &state)
{
    ScriptedServices platform;
    Form1 form(platform.services());
    form.show();
    form.openFile(fileFor(state));
    form.activateWindow();
    form.Text1->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        form.Text1->setCaret(0);
        QApplication::processEvents();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(form.Text1, &press);
        state.SetIterationTime(idleCpuSeconds(2000));
    }
}

void BM_IcuDecodeCp932File(benchmark::State &state)
{
    icuDecodeFile(state, fileFor(state), "windows-31j");
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    wholeDocumentRuns(benchmark->ArgName("MB")->Arg(20)->Arg(200));
}

} // namespace

BENCHMARK(BM_OpenCp932Shown)->Apply(sizes);
BENCHMARK(BM_IcuDecodeCp932File)->Apply(sizes);
BENCHMARK(BM_IdleAfterDocumentEnd)
    ->ArgName("MB")
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
