// The text box and InsertTag on big documents, and the main window's start.
#include "BenchDocument.h"
#include "app/Form1.h"
#include "editor/InsertTag.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>
#include <cstring>

namespace
{

const QString &document20()
{
    static const QString text = benchDocument(kTwentyMegabytes);
    return text;
}

void BM_Memcpy20MB(benchmark::State &state)
{
    const QByteArray source = document20().toUtf8();
    QByteArray target(source.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(target.data(), source.constData(), source.size());
        benchmark::DoNotOptimize(target.data());
    }
}
BENCHMARK(BM_Memcpy20MB)->Unit(benchmark::kMillisecond);

void BM_InsertTagMiddle20MB(benchmark::State &state)
{
    TextBox box;
    box.setWholeText(document20());
    const TagPair pair =
        wrapTag(QStringLiteral("<font color=\"#FF0000\">"), QString(), QStringLiteral("</font>"));
    // Each insertion goes to the start of the next line from the middle on,
    // so that no line grows without end.
    const long middleLine = box.SendScintilla(TextBox::SCI_GETLINECOUNT) / 2;
    auto lineStart = [&](long line) {
        return box.position(int(box.SendScintilla(TextBox::SCI_POSITIONFROMLINE, line)));
    };
    long line = middleLine;
    for (auto _ : state) {
        state.PauseTiming();
        box.setCaret(lineStart(++line));
        state.ResumeTiming();
        InsertTag(box, pair);
    }
}
BENCHMARK(BM_InsertTagMiddle20MB)->Unit(benchmark::kMillisecond);

// One typed character and the repaint that shows it.
void typeAndPaint(benchmark::State &state, bool atEnd)
{
    TextBox box;
    box.resize(800, 600);
    box.show();
    box.setWholeText(document20());
    box.setCaret(atEnd ? box.textLength() : 0);
    QApplication::processEvents();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        box.viewport()->repaint();
    }
}

void BM_TypeAtEnd20MB(benchmark::State &state)
{
    typeAndPaint(state, true);
}
BENCHMARK(BM_TypeAtEnd20MB)->Unit(benchmark::kMillisecond);

void BM_TypeAtStart20MB(benchmark::State &state)
{
    typeAndPaint(state, false);
}
BENCHMARK(BM_TypeAtStart20MB)->Unit(benchmark::kMillisecond);

// Building the main window until its first paint has been done.
void BM_WindowToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        Form1 form(ScriptedServices().services());
        form.show();
        form.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace
