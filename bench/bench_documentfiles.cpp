// Open and Save of a 20 MB CP932 file through the main window. Compare with
// BM_IcuDecodeCp932 and BM_IcuEncodeCp932 of the same run.
#include "BenchDocument.h"
#include "Cp932Document.h"
#include "app/Form1.h"
#include "document/DocumentCodec.h"
#include "platform/scripted/ScriptedServices.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

// Resident memory of the process in bytes.
double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    }
    return 0;
}

// Until the text is in the editor, ready to edit.
void BM_OpenCp932File(benchmark::State &state)
{
    const QString &path = cp932DocumentFile();
    ScriptedServices platform;
    Form1 form(platform.services());
    for (auto _ : state)
        form.openFile(path);
}

// Save of the opened document to its file (atomic, through a temporary
// file that is renamed over it).
void BM_SaveCp932File(benchmark::State &state)
{
    const QString &path = cp932DocumentFile();
    ScriptedServices platform;
    Form1 form(platform.services());
    form.openFile(path);
    QAction *save = form.action(QStringLiteral("mniSave"));
    for (auto _ : state) {
        form.module1().bModified = true;
        save->trigger();
    }
    if (form.module1().bModified)
        state.SkipWithError("the save failed");
}

// Run it alone (--benchmark_filter=Resident) for a figure unspoilt by the
// others' leftovers.
void BM_ResidentAfterOpen(benchmark::State &state)
{
    const QString &path = cp932DocumentFile();
    const double fileSize = double(QFile(path).size());
    for (auto _ : state) {
        ScriptedServices platform;
        Form1 form(platform.services());
        const double before = residentBytes();
        form.openFile(path);
        const double after = residentBytes();
        state.counters["file_MB"] = fileSize / 1e6;
        state.counters["resident_MB"] = after / 1e6;
        state.counters["resident_per_file_byte"] = after / fileSize;
        state.counters["growth_per_file_byte"] = (after - before) / fileSize;
    }
}

} // namespace

BENCHMARK(BM_OpenCp932File)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SaveCp932File)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ResidentAfterOpen)->Unit(benchmark::kMillisecond)->Iterations(1);
