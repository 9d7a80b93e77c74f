// The main window's big-document paths with the View menu's comforts on (HTML
// colouring, line numbers, status bar, tag marks: argument 1) beside the same
// window with them all off (argument 0), shown and painted, with the work
// that follows each step (status, marks, margin) let run.
#include "BenchDocument.h"
#include "Cp932Document.h"

#include "app/Form1.h"
#include "app/ViewOptions.h"
#include "editor/HtmlColouring.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/Form7.h"
#include "search/SearchCommands.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

// A shown, painted main window with the comforts on or off.
struct ShownWindow {
    explicit ShownWindow(bool comforts)
    {
        for (const char *key : {"HtmlColouring", "LineNumbers", "StatusBar", "TagMatch"})
            scripted.settings->SaveSetting(settingsAppName(), QStringLiteral("View"),
                                           QString::fromUtf8(key),
                                           comforts ? QStringLiteral("1") : QStringLiteral("0"));
        form = std::make_unique<Form1>(scripted.services());
        form->resize(1280, 960);
        form->show();
        settle();
    }
    void settle()
    {
        form->Text1->viewport()->repaint();
        QApplication::processEvents();
    }

    ScriptedServices scripted;
    std::unique_ptr<Form1> form;
};

void BM_OpenShown(benchmark::State &state)
{
    const QString &path = cp932DocumentFile();
    ShownWindow window(state.range(0) == 1);
    for (auto _ : state) {
        window.form->openFile(path);
        window.settle();
    }
    state.counters["coloured"] = window.form->viewOptions->colouring->isColouring();
}
BENCHMARK(BM_OpenShown)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3);

// One typed character at the start or the end (argument 1) of 20 MB.
void BM_TypeShown20MB(benchmark::State &state)
{
    ShownWindow window(state.range(0) == 1);
    TextBox &box = *window.form->Text1;
    box.setWholeUtf8(cp932Document().utf8);
    box.setCaret(state.range(1) == 1 ? box.textLength() : 0);
    window.settle();
    // The colouring catches up with the lines shown while the editor is
    // idle; that once-only work is counted apart from the keystrokes.
    QElapsedTimer catchUp;
    catchUp.start();
    long styled = -1;
    for (int still = 0; still < 20; ++still) {
        const long now = box.SendScintilla(TextBox::SCI_GETENDSTYLED);
        if (now != styled)
            still = 0;
        styled = now;
        window.settle();
    }
    state.counters["catch_up_ms"] = double(catchUp.elapsed());
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        window.settle();
    }
}
BENCHMARK(BM_TypeShown20MB)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"comforts", "atEnd"})
    ->Unit(benchmark::kMillisecond);

// One typed character at the end of a one-line document of 2 MB: the
// colouring stands aside for a line this long, so the two should match.
void BM_TypeOneLine2MB(benchmark::State &state)
{
    ShownWindow window(state.range(0) == 1);
    TextBox &box = *window.form->Text1;
    const QByteArray line = QByteArray("<p class=\"x\">日本語のテキスト</p>").repeated(55000);
    box.setWholeUtf8(line);
    box.setCaret(box.textLength());
    window.settle();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        window.settle();
    }
    state.counters["coloured"] = window.form->viewOptions->colouring->isColouring();
}
BENCHMARK(BM_TypeOneLine2MB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Replace All of about 127,000 "<t" in 20 MB, then the paint.
void BM_ReplaceAllShown(benchmark::State &state)
{
    static const QString document = benchDocument(kTwentyMegabytes);
    ShownWindow window(state.range(0) == 1);
    Form1 &form = *window.form;
    form.Text1->setWholeText(document);
    form.action(QStringLiteral("mniTikan"))->trigger();
    Form7 &dialog = *form.search->replaceDialog();
    dialog.txtSerch->setText(QStringLiteral("<t"));
    dialog.txtReplace->setText(QStringLiteral("< t"));
    window.settle();
    for (auto _ : state) {
        dialog.Command2->click();
        window.settle();
        state.PauseTiming();
        form.Text1->undo();
        window.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceAllShown)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);

// A conversion menu command (upper case) on 20 MB, then the paint.
void BM_ConversionShown(benchmark::State &state)
{
    static const QString document = benchDocument(kTwentyMegabytes);
    ShownWindow window(state.range(0) == 1);
    Form1 &form = *window.form;
    QAction *command = form.action(QStringLiteral("mnuHenkanOomozi"));
    for (auto _ : state) {
        state.PauseTiming();
        form.Text1->setWholeText(document);
        window.settle();
        state.ResumeTiming();
        command->trigger();
        window.settle();
    }
}
BENCHMARK(BM_ConversionShown)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);


// Wrapping switched on in a shown text box holding the first `range(0)` MB
// of the 20 MB document, until it has painted; with wrapping on a big
// document this is what holds the window, so word wrap refuses documents
// from WordWrap::kLargestWrapped on.
void BM_WrapOnShown(benchmark::State &state)
{
    TextBox box;
    box.resize(800, 600);
    box.show();
    const QByteArray &all = cp932Document().utf8;
    QByteArray part = all.left(state.range(0) * 1024 * 1024);
    part.truncate(part.lastIndexOf('\n') + 1);
    box.setWholeUtf8(part);
    box.setCaret(box.textLength());
    QApplication::processEvents();
    for (auto _ : state) {
        box.setWrapMode(QsciScintilla::WrapCharacter);
        box.viewport()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        box.setWrapMode(QsciScintilla::WrapNone);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WrapOnShown)->Arg(1)->Arg(4)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
