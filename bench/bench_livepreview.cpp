// The live preview: how soon an edit reaches a connected browser (the
// reload message, then the page fetched over HTTP as a browser does), with
// and without another user of the machine flooding the port, and
// what a keystroke costs at the end of 20 MB with the preview running and a
// browser connected, beside the same keystroke without the preview.
#include "BenchDocument.h"

#include "app/Form1.h"
#include "app/LivePreview.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTcpSocket>
#include <QWebSocket>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// The page as a browser fetches it: the whole answer, body included.
QByteArray fetchPage(const QUrl &url)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
    socket.write("GET " + url.path(QUrl::FullyEncoded).toLatin1() +
                 " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(url.port()) + "\r\n\r\n");
    QByteArray in;
    waitUntil([&] {
        in += socket.readAll();
        const qsizetype end = in.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const qsizetype lengthAt = in.indexOf("Content-Length: ") + 16;
        const qsizetype length = in.mid(lengthAt, in.indexOf('\r', lengthAt) - lengthAt).toLong();
        return in.size() - end - 4 >= length;
    });
    return in;
}

// A main window with the live preview running and a browser's reload
// channel connected to it.
struct LiveWindow {
    explicit LiveWindow(const QString &text, bool shown)
    {
        form = std::make_unique<Form1>(scripted.services());
        form->Text1->setWholeText(text);
        if (shown) {
            form->resize(1280, 960);
            form->show();
        }
        QAction *item = form->action(QStringLiteral("mniLivePreview"));
        item->trigger();
        url = item->data().toUrl();
        const QByteArray page = fetchPage(url);
        const qsizetype at = page.indexOf("?v=") + 3;
        QUrl channel = url;
        channel.setScheme(QStringLiteral("ws"));
        channel.setPath(url.path().section(u'/', 0, 1) + QStringLiteral("/.reload"));
        channel.setQuery("v=" + QString::fromLatin1(page.mid(at, page.indexOf('\'', at) - at)));
        browser =
            std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(url.port()));
        QObject::connect(browser.get(), &QWebSocket::textMessageReceived,
                         [this](const QString &) { ++reloads; });
        browser->open(channel);
        waitUntil([this] { return form->findChild<LivePreview *>()->server()->browserCount(); });
    }
    void type()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(form->Text1, &press);
    }

    ScriptedServices scripted;
    std::unique_ptr<Form1> form;
    QUrl url;
    std::unique_ptr<QWebSocket> browser;
    int reloads = 0;
};

// Another user of the machine (nobody) opening idle connections to the
// port as fast as it can, a thousand at a time, until it is stopped; only
// root can start one.
class OtherUserFlood
{
public:
    explicit OtherUserFlood(quint16 port)
    {
        if (geteuid() != 0)
            return;
        child_ = fork();
        if (child_ != 0)
            return;
        const rlimit many{8192, 8192};
        setrlimit(RLIMIT_NOFILE, &many);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::vector<int> held;
        for (;;) {
            const int client = socket(AF_INET, SOCK_STREAM, 0);
            if (client >= 0 && ::connect(client, (sockaddr *)&address, sizeof address) == 0)
                held.push_back(client);
            else if (client >= 0)
                ::close(client);
            if (held.size() >= 1000) {
                for (const int open : held)
                    ::close(open);
                held.clear();
            }
        }
    }
    ~OtherUserFlood()
    {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }
    bool running() const { return child_ > 0; }

private:
    pid_t child_ = -1;
};

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// From a keystroke until the browser holds the new page: the pause that ends
// typing, the reload message, the page encoded and fetched.
void BM_LivePageReachesBrowser(benchmark::State &state)
{
    LiveWindow window(benchDocument(state.range(0) * 1024), false);
    window.form->Text1->setCaret(window.form->Text1->textLength() / 2);
    std::unique_ptr<OtherUserFlood> flood;
    if (state.range(1) == 1) {
        flood = std::make_unique<OtherUserFlood>(quint16(window.url.port()));
        if (!flood->running())
            return state.SkipWithError("only root can flood as another user");
    }
    std::vector<double> samples;
    qint64 pageBytes = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const int before = window.reloads;
        window.type();
        if (!waitUntil([&] { return window.reloads > before; }))
            state.SkipWithError("no reload message");
        pageBytes = fetchPage(window.url).size();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = median(samples);
    state.counters["max_ms"] = *std::max_element(samples.begin(), samples.end());
    state.counters["median_after_pause_ms"] =
        median(samples) - LivePreviewServer::kPauseMilliseconds;
    state.counters["page_KB"] = double(pageBytes) / 1024;
}
BENCHMARK(BM_LivePageReachesBrowser)
    ->Args({200, 0})
    ->Args({2048, 0})
    ->Args({200, 1})
    ->Args({2048, 1})
    ->ArgNames({"KB", "flood"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(15);

// One typed character at the end of 20 MB in a shown window, with the live
// preview off (argument 0) or running with a browser connected (1).
void BM_TypeWithLivePreview20MB(benchmark::State &state)
{
    LiveWindow window(benchDocument(kTwentyMegabytes), true);
    if (state.range(0) == 0)
        window.form->action(QStringLiteral("mniLivePreview"))->trigger();
    TextBox &box = *window.form->Text1;
    box.setCaret(box.textLength());
    QApplication::processEvents();
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window.type();
        box.viewport()->repaint();
        QApplication::processEvents();
        samples.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["median_ms"] = median(samples);
}
BENCHMARK(BM_TypeWithLivePreview20MB)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("live")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

} // namespace
