// A key typed at the end of the 20 MB page in a shown main window with
// default settings, with the Tools menu's writing help on (argument 1: lists,
// end tags, typing over, linked rename) and off (argument 0). The keys type a
// page fragment by hand, end tags and all, so that every path of the help
// runs in turn: lists opening and narrowing, end tags added and typed over.
#include "Cp932Document.h"

#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/SettingsStore.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <benchmark/benchmark.h>
#include <memory>

namespace
{

const QString kTypedByHand =
    QStringLiteral("<table border=\"1\" align=\"center\"><tr><td nowrap>セル</td></tr></table>\n"
                   "<p class=\"x\">abc <b>bold</b> <a href=\"x.html\">link</a></p>\n");

void BM_WritingHelpKey20MB(benchmark::State &state)
{
    const bool help = state.range(0) == 1;
    ScriptedServices scripted;
    for (const char *key : {"Completion", "ClosingTags", "LinkedRename"})
        scripted.settings->SaveSetting(settingsAppName(), QStringLiteral("Tools"),
                                       QString::fromUtf8(key),
                                       help ? QStringLiteral("1") : QStringLiteral("0"));
    Form1 form(scripted.services());
    // On the screen whole: the lists open where the caret is.
    form.setGeometry(form.screen()->availableGeometry());
    form.show();
    TextBox &box = *form.Text1;
    box.setWholeUtf8(cp932Document().utf8);
    box.setCaret(box.textLength());
    box.setFocus();
    const auto settle = [&box] {
        box.viewport()->repaint();
        QApplication::processEvents();
    };
    for (int i = 0; i < 20; ++i)
        settle();
    qsizetype next = 0;
    long listed = 0;
    for (auto _ : state) {
        const QChar c = kTypedByHand[next];
        next = (next + 1) % kTypedByHand.size();
        QKeyEvent press(QEvent::KeyPress, c == u'\n' ? Qt::Key_Return : Qt::Key_unknown,
                        Qt::NoModifier, c == u'\n' ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(&box, &press);
        settle();
        listed += box.SendScintilla(TextBox::SCI_AUTOCACTIVE) != 0;
    }
    state.counters["keys_with_a_list"] = double(listed);
    // Typed by hand, the text comes out the same with the help on or off.
    state.counters["typed_as_is"] =
        box.wholeText().endsWith(QString(kTypedByHand).replace(u'\n', QStringLiteral("\r\n")));
}
BENCHMARK(BM_WritingHelpKey20MB)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kTypedByHand.size() * 4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
