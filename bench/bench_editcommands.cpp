// The conversion menu commands on a 20 MB document in a real main window:
// text taken from the text box, converted, put back as one undo step.
#include "BenchDocument.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAction>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <utility>

namespace
{

void BM_ConversionCommand(benchmark::State &state, const char *menuItem)
{
    static const QString document = benchDocument(kTwentyMegabytes);
    ScriptedServices scripted;
    Form1 form(scripted.services());
    QAction *command = form.action(QString::fromUtf8(menuItem));
    for (auto _ : state) {
        state.PauseTiming();
        form.Text1->setWholeText(document);
        state.ResumeTiming();
        command->trigger();
    }
}

const bool commandsRegistered = [] {
    for (const char *item : {"mnuHenkanKomozi", "mnuHenkanOomozi", "mnuHenkanHira", "mnuHenkanKana",
                             "mnuHenkanHan", "mnuHenkanZen"})
        benchmark::RegisterBenchmark((std::string("BM_ConversionCommand/") + item).c_str(),
                                     BM_ConversionCommand, item)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->Repetitions(3);
    return true;
}();

} // namespace
