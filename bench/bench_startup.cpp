// From starting the program to the first paint of its window, measured on
// a probe that starts like the program and reports its first paint.
#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <ctime>

namespace
{

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

void BM_ProgramStartToFirstPaint(benchmark::State &state)
{
    const QString probe =
        QCoreApplication::applicationDirPath() + QStringLiteral("/kelvara_startup_probe");
    for (auto _ : state) {
        QProcess process;
        const long long started = monotonicNanoseconds();
        process.start(probe, {});
        process.waitForFinished(30000);
        const long long painted = process.readAllStandardOutput().trimmed().toLongLong();
        if (painted <= 0) {
            state.SkipWithError("the probe did not paint");
            break;
        }
        state.SetIterationTime(double(painted - started) / 1e9);
    }
}
BENCHMARK(BM_ProgramStartToFirstPaint)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
