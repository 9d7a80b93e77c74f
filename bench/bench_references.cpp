// The character reference commands of the Tools menu on a 20 MB CP932
// document opened in the shown main window, whole document, beside one CP932
// encoding pass of the same text and the upper-case conversion command as
// baselines.
#include "Cp932Document.h"
#include "ScaleDocuments.h"
#include "app/Form1.h"
#include "document/DocumentCodec.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

void BM_Cp932EncodeBaseline(benchmark::State &state)
{
    const QByteArray &utf8 = cp932Document().utf8;
    const DocumentFormat format;
    for (auto _ : state) {
        EncodedDocument encoded = encodeDocument(utf8, format);
        benchmark::DoNotOptimize(encoded.bytes.data());
    }
}

// `prepare` runs before the timing starts (and is undone with the command).
void runCommand(benchmark::State &state, const char *command, const char *prepare)
{
    ScriptedServices platform;
    Form1 form(platform.services());
    form.show();
    form.openFile(cp932File(20 * 1024 * 1024));
    QApplication::processEvents();
    if (prepare)
        form.action(QString::fromLatin1(prepare))->trigger();
    QAction *item = form.action(QString::fromLatin1(command));
    QAction *undo = form.action(QStringLiteral("mniUndo"));
    for (auto _ : state) {
        item->trigger();
        form.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        undo->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["MB"] = double(form.Text1->wholeUtf8().size()) / 1e6;
}

void BM_ToEntityCommand(benchmark::State &state)
{
    runCommand(state, "mniToEntity", nullptr);
}

// On the document the other command made: every '<', '>', '&' and '"' a
// reference.
void BM_FromEntityCommand(benchmark::State &state)
{
    runCommand(state, "mniFromEntity", "mniToEntity");
}

// A whole-text command that already ships, through the same road.
void BM_UpperCaseCommand(benchmark::State &state)
{
    runCommand(state, "mnuHenkanOomozi", nullptr);
}

} // namespace

BENCHMARK(BM_Cp932EncodeBaseline)->Apply(wholeDocumentRuns);
BENCHMARK(BM_UpperCaseCommand)->Apply(wholeDocumentRuns);
BENCHMARK(BM_ToEntityCommand)->Apply(wholeDocumentRuns);
BENCHMARK(BM_FromEntityCommand)->Apply(wholeDocumentRuns);
