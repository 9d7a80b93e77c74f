// Documents that are one long line (minified HTML) in the shown main window:
// a keystroke at the end with its repaint, opening, and what an idle window
// costs. The baselines are the same through a document of the same size in
// short lines, and a plain ICU decode of the same bytes.
#include "BenchDocument.h"
#include "ScaleDocuments.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace
{

// Argument 0: the size in MB; argument 1: 1 for one line, 0 for short lines.
QString documentFile(const benchmark::State &state)
{
    const qsizetype bytes = state.range(0) * 1024 * 1024;
    if (state.range(1) == 1)
        return oneLineFile(bytes);
    // The same text in short lines, stored as UTF-8 like the one-line file.
    static QHash<qsizetype, QString> files;
    if (!files.contains(bytes)) {
        const QString path = cp932File(bytes) + QStringLiteral(".utf8");
        QFile out(path);
        const QByteArray text = benchDocument(bytes).toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
            qFatal("cannot write the benchmark file");
        files.insert(bytes, path);
    }
    return files.value(bytes);
}

struct ShownWindow {
    ScriptedServices platform;
    Form1 form{platform.services()};

    explicit ShownWindow(const QString &path)
    {
        form.show();
        form.openFile(path);
        form.activateWindow();
        form.Text1->setFocus();
        form.Text1->setCaret(form.Text1->textLength());
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

void BM_TypeAtEndShown(benchmark::State &state)
{
    ShownWindow window(documentFile(state));
    TextBox &box = *window.form.Text1;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        box.viewport()->repaint();
        QApplication::processEvents();
    }
}

// The first keystroke after the document is shown, the one a user who has
// just opened it waits for.
void BM_FirstKeystrokeShown(benchmark::State &state)
{
    for (auto _ : state) {
        ShownWindow window(documentFile(state));
        TextBox &box = *window.form.Text1;
        const auto start = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        box.viewport()->repaint();
        QApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Until the window shows the document, ready to edit.
void BM_OpenShown(benchmark::State &state)
{
    const QString path = documentFile(state);
    ScriptedServices platform;
    Form1 form(platform.services());
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.openFile(path);
        form.repaint();
        QApplication::processEvents();
    }
}

void BM_IcuDecodeUtf8(benchmark::State &state)
{
    icuDecodeFile(state, documentFile(state), "UTF-8");
}

// The processor time that the shown, focused window with the caret at the
// end takes in two seconds of doing nothing (the caret blinking), reported
// as the iteration's time.
void BM_IdleWindow(benchmark::State &state)
{
    ShownWindow window(documentFile(state));
    for (auto _ : state)
        state.SetIterationTime(idleCpuSeconds(2000));
}

void sizesAndShapes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"MB", "one_line"})
        ->Args({2, 0})
        ->Args({2, 1})
        ->Args({20, 0})
        ->Args({20, 1})
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_TypeAtEndShown)->Apply(sizesAndShapes)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstKeystrokeShown)
    ->Apply(sizesAndShapes)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenShown)
    ->ArgNames({"MB", "one_line"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IcuDecodeUtf8)
    ->ArgNames({"MB", "one_line"})
    ->Args({20, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_IdleWindow)
    ->ArgNames({"MB", "one_line"})
    ->Args({20, 0})
    ->Args({20, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
