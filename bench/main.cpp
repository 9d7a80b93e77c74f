// Runs every registered benchmark inside a QApplication, so that benchmarks
// of widgets work alongside those of plain functions.
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char *argv[])
{
    // Headless unless there is a display to measure on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
