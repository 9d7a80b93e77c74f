// The rows document (15 million characters, CP932) opened through the main
// window with its default settings, as a user meets it, each case beside
// its baseline in the same run: wall-clock time, events processed.
#include "RowsDocument.h"
#include "RowsWindow.h"
#include "ScaleDocuments.h"

#include "editor/TextBox.h"
#include "search/Form7.h"
#include "search/SearchCommands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace
{

QString rows15M()
{
    return rowsFile(kFifteenMillionCharacters);
}

void pressKey(TextBox &box, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&box, &release);
}

// Posts a key press and release, as the window system delivers them.
void postKey(TextBox &box, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Counts the text box's paints, and tells whether the lines shown were all
// coloured when it was first painted after markColouredAtFirstPaint().
struct PaintWatch {
    explicit PaintWatch(TextBox &box) : box_(box)
    {
        QObject::connect(&box, &QsciScintillaBase::SCN_PAINTED, &box, [this] {
            ++paints;
            if (!checkNext_)
                return;
            checkNext_ = false;
            const long lastShown =
                box_.SendScintilla(TextBox::SCI_DOCLINEFROMVISIBLE,
                                   box_.SendScintilla(TextBox::SCI_GETFIRSTVISIBLELINE) +
                                       box_.SendScintilla(TextBox::SCI_LINESONSCREEN));
            const long shownEnd =
                std::min(box_.SendScintilla(TextBox::SCI_GETLENGTH),
                         box_.SendScintilla(TextBox::SCI_GETLINEENDPOSITION, lastShown));
            colouredAtFirstPaint = box_.SendScintilla(TextBox::SCI_GETENDSTYLED) >= shownEnd;
        });
    }
    void markColouredAtFirstPaint() { checkNext_ = true; }

    int paints = 0;
    bool colouredAtFirstPaint = false;

private:
    TextBox &box_;
    bool checkNext_ = false;
};

// The caret moved onto </body> at the end: the longest pass of the event
// loop in the next 3 s, with the tag-pair marks on (argument 1, the
// default) and off.
void BM_RowsCaretOnClosingBody(benchmark::State &state)
{
    RowsWindow window(rows15M(),
                      state.range(0) == 1 ? RowsWindow::Off{} : RowsWindow::Off{"TagMatch"});
    TextBox &box = *window.form.Text1;
    const int body = int(box.wholeText().lastIndexOf(QStringLiteral("</body>")));
    for (auto _ : state) {
        box.setCaret(0);
        runUntilIdle();
        box.setCaret(body + 2);
        state.SetIterationTime(longestPass(3000) / 1e3);
    }
}
BENCHMARK(BM_RowsCaretOnClosingBody)
    ->ArgName("tag_marks")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// Ctrl+End right after opening, then keystrokes at the end, each followed
// by a full repaint of the text box (what scrolling, Page Up/Down and Enter
// on the last line shown cost), with the colouring on (argument 1, the
// default) and off; `range(1)` is the document's size in millions of
// characters.
void BM_RowsTypeAtEnd(benchmark::State &state)
{
    RowsWindow window(rowsFile(state.range(1) * 1'000'000),
                      state.range(0) == 1 ? RowsWindow::Off{} : RowsWindow::Off{"HtmlColouring"});
    TextBox &box = *window.form.Text1;
    pressKey(box, Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    for (auto _ : state) {
        pressKey(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        box.viewport()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RowsTypeAtEnd)
    ->ArgNames({"colouring", "Mchars"})
    ->ArgsProduct({{0, 1}, {15, 150}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Ctrl+End on the opened document, then a key typed every 40 ms for a second,
// as a user would, the events run in between. Reported: the slowest key
// from its arrival to its paint (the time), how often the text box was
// painted, and whether its first paint after Ctrl+End showed the visible
// lines coloured. Meant for a real X server (DISPLAY set).
void BM_RowsCtrlEndThenTyping(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        RowsWindow window(rows15M());
        TextBox &box = *window.form.Text1;
        PaintWatch watch(box);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        postKey(box, Qt::Key_End, Qt::ControlModifier);
        watch.markColouredAtFirstPaint();
        double slowestKey = 0;
        qint64 nextKey = 40;
        while (clock.elapsed() < 1000) {
            if (clock.elapsed() >= nextKey) {
                const qint64 posted = clock.nsecsElapsed();
                postKey(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                const int paints = watch.paints;
                while (watch.paints == paints && clock.elapsed() < 2000)
                    QApplication::processEvents();
                slowestKey = std::max(slowestKey, double(clock.nsecsElapsed() - posted) / 1e6);
                nextKey += 40;
            }
            QApplication::processEvents();
        }
        state.SetIterationTime(slowestKey / 1e3);
        state.counters["paints"] = watch.paints;
        state.counters["coloured_first_paint"] = watch.colouredAtFirstPaint;
    }
}
BENCHMARK(BM_RowsCtrlEndThenTyping)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// Replace All "DIV" -> "div" through the replace dialog's button with its
// default options right after the upper-case conversion (argument 1), and,
// as the baseline, "div" -> "DIV" on the document as opened (argument 0):
// the same number of replacements.
void BM_RowsReplaceAllAfterUpperCase(benchmark::State &state)
{
    const bool converted = state.range(0) == 1;
    RowsWindow window(rows15M());
    Form1 &form = window.form;
    form.action(QStringLiteral("mniTikan"))->trigger();
    Form7 &dialog = *form.search->replaceDialog();
    dialog.txtSerch->setText(converted ? QStringLiteral("DIV") : QStringLiteral("div"));
    dialog.txtReplace->setText(converted ? QStringLiteral("div") : QStringLiteral("DIV"));
    for (auto _ : state) {
        state.PauseTiming();
        form.openFile(rows15M());
        if (converted)
            form.action(QStringLiteral("mnuHenkanOomozi"))->trigger();
        runUntilIdle();
        state.ResumeTiming();
        dialog.Command2->click();
        runUntilIdle();
    }
}
BENCHMARK(BM_RowsReplaceAllAfterUpperCase)
    ->ArgName("converted")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The upper-case menu command on the opened document, until idle.
void BM_RowsUpperCase(benchmark::State &state)
{
    RowsWindow window(rows15M());
    Form1 &form = window.form;
    QAction *command = form.action(QStringLiteral("mnuHenkanOomozi"));
    for (auto _ : state) {
        state.PauseTiming();
        form.openFile(rows15M());
        runUntilIdle();
        state.ResumeTiming();
        command->trigger();
        runUntilIdle();
    }
}
BENCHMARK(BM_RowsUpperCase)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Opening the document (openFile and the events until idle) in the shown
// window, with the memory of the whole process after the open and its peak
// during it, against the file's size; `range(0)` is the document's size in
// millions of characters. Run the 150 alone for memory figures unspoilt by
// other benchmarks' leftovers.
void BM_RowsOpen(benchmark::State &state)
{
    const QString path = rowsFile(state.range(0) * 1'000'000);
    const double fileSize = double(QFileInfo(path).size());
    ScriptedServices platform;
    Form1 form(platform.services());
    form.show();
    runUntilIdle();
    double peakOpen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.action(QStringLiteral("mniNew"))->trigger();
        runUntilIdle();
        resetPeakResident();
        state.ResumeTiming();
        form.openFile(path);
        runUntilIdle();
        state.PauseTiming();
        peakOpen = std::max(peakOpen, peakResidentBytes());
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileSize / 1e6;
    state.counters["after_open_x"] = residentBytes() / fileSize;
    state.counters["peak_open_x"] = peakOpen / fileSize;
}

// The baseline: a plain ICU decode of the same bytes.
void BM_RowsIcuDecode(benchmark::State &state)
{
    icuDecodeFile(state, rowsFile(state.range(0) * 1'000'000), "windows-31j");
}

void rowSizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgName("Mchars")
        ->Arg(15)
        ->Arg(150)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(BM_RowsOpen)->Apply(rowSizes);
BENCHMARK(BM_RowsIcuDecode)->Apply(rowSizes);
