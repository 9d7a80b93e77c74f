// Japanese typed through an input method into a 4,000-character line of a
// document opened in the shown main window: one key of a composition that is
// N characters long, against a plain keystroke at the same spot. Each
// iteration is one key with the repaint and the work that follows it.
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <benchmark/benchmark.h>

namespace
{

constexpr int kLongLine = 4000;

// A page whose third line is a 4,000-character paragraph of Japanese and
// markup, CR LF line ends, as a UTF-8 file.
QString longLineFile()
{
    static const QString path = [] {
        const QString sentence = QStringLiteral("日本語の文章と<b>tags</b>が混じる段落です。");
        QString paragraph = QStringLiteral("<p>");
        while (paragraph.size() < kLongLine - 4)
            paragraph += sentence;
        paragraph.truncate(kLongLine - 4);
        paragraph += QStringLiteral("</p>");
        const QString page = QStringLiteral("<html>\r\n<body>\r\n") + paragraph +
                             QStringLiteral("\r\n</body>\r\n</html>\r\n");
        const QString file = QDir::temp().filePath(QStringLiteral("kelvara-bench-longline.html"));
        QFile out(file);
        const QByteArray bytes = page.toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the benchmark file");
        return file;
    }();
    return path;
}

struct ShownWindow {
    ScriptedServices platform;
    Form1 form{platform.services()};

    ShownWindow()
    {
        form.show();
        form.openFile(longLineFile());
        form.activateWindow();
        form.Text1->setFocus();
        // The middle of the paragraph.
        const int lineStart = QStringLiteral("<html>\r\n<body>\r\n").size();
        form.Text1->setCaret(lineStart + kLongLine / 2);
        settle();
    }
    void settle()
    {
        form.Text1->viewport()->repaint();
        QApplication::processEvents();
    }
};

// The composition as fcitx sends it: dash-underlined, the cursor at its end.
void sendComposition(TextBox &box, const QString &text)
{
    QTextCharFormat underlined;
    underlined.setUnderlineStyle(QTextCharFormat::DashUnderline);
    using Attribute = QInputMethodEvent::Attribute;
    QInputMethodEvent event(
        text, {Attribute(QInputMethodEvent::TextFormat, 0, int(text.size()), underlined),
               Attribute(QInputMethodEvent::Cursor, int(text.size()), 1)});
    QApplication::sendEvent(&box, &event);
}

// Argument: the length the composition has when the key is typed.
void BM_CompositionKeyInLongLine(benchmark::State &state)
{
    ShownWindow window;
    TextBox &box = *window.form.Text1;
    const QString stem =
        QStringLiteral("にほんごのぶんしょうをにゅうりょく").left(int(state.range(0)) - 1);
    sendComposition(box, stem + u'す');
    window.settle();
    bool other = false;
    for (auto _ : state) {
        // The last character changes, as when a romaji pair becomes kana.
        sendComposition(box, stem + (other ? u'す' : u'る'));
        other = !other;
        window.settle();
    }
    QInputMethodEvent cancel;
    QApplication::sendEvent(&box, &cancel);
}

void BM_PlainKeyInLongLine(benchmark::State &state)
{
    ShownWindow window;
    TextBox &box = *window.form.Text1;
    bool erase = false;
    for (auto _ : state) {
        // Typing and taking back keep the line at its length.
        QKeyEvent press(QEvent::KeyPress, erase ? Qt::Key_Backspace : Qt::Key_A, Qt::NoModifier,
                        erase ? QString() : QStringLiteral("a"));
        QApplication::sendEvent(&box, &press);
        erase = !erase;
        window.settle();
    }
}

} // namespace

BENCHMARK(BM_CompositionKeyInLongLine)
    ->ArgName("chars")
    ->Arg(1)
    ->Arg(17)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainKeyInLongLine)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
