// Replace All of about 400,000 short occurrences spread over every line of a
// 20 MB document in the main window, right after a whole-document
// conversion (argument 1) and, as the baseline, on the document as loaded
// (argument 0).
#include "BenchDocument.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/Form7.h"
#include "search/SearchCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace
{

void BM_ReplaceAllAfterConversion(benchmark::State &state)
{
    static const QString document = benchDocument(kTwentyMegabytes).toUpper();
    ScriptedServices platform;
    Form1 form(platform.services());
    form.action(QStringLiteral("mniTikan"))->trigger();
    Form7 &dialog = *form.search->replaceDialog();
    dialog.txtSerch->setText(QStringLiteral("</"));
    dialog.txtReplace->setText(QStringLiteral("<!/"));
    state.counters["replacements"] = double(document.count(QStringLiteral("</")));
    for (auto _ : state) {
        state.PauseTiming();
        form.Text1->setWholeText(document);
        if (state.range(0) == 1)
            form.action(QStringLiteral("mnuHenkanKomozi"))->trigger();
        state.ResumeTiming();
        dialog.Command2->click();
    }
}

} // namespace

BENCHMARK(BM_ReplaceAllAfterConversion)
    ->ArgName("converted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
