// The search across files on a site of 5,000 pages (200 MB, CP932 and
// UTF-8), started in the shown main window as Edit > ファイルから検索
// starts it, beside ripgrep (rg -F) on the same folder in the same run;
// and the replacement of 10,000 matches across 1,000 files beside writing
// the same files atomically alone.
#include "GrepSite.h"
#include "app/Form1.h"
#include "app/GrepCommands.h"
#include "document/DocumentFile.h"
#include "platform/scripted/ScriptedServices.h"
#include "search/GrepReplace.h"
#include "search/GrepResultModel.h"
#include "search/GrepResults.h"
#include "search/GrepRun.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListView>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

namespace
{

qint64 threadCpuNs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Watches the window thread through a timer of 1 ms: the longest time
// between two of its ticks, and the most CPU time the window thread spent
// between two ticks (the longest it was busy; a gap may also be time the
// thread waited for a core).
class WindowWatch
{
public:
    WindowWatch()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        clock_.start();
        lastCpu_ = threadCpuNs();
        timer_.start();
    }
    double longestGapMs() const { return longestGap_ / 1e6; }
    double longestBusyMs() const { return longestBusy_ / 1e6; }

private:
    void tick()
    {
        const qint64 now = clock_.nsecsElapsed();
        const qint64 cpu = threadCpuNs();
        longestGap_ = std::max(longestGap_, now - last_);
        longestBusy_ = std::max(longestBusy_, cpu - lastCpu_);
        last_ = now;
        lastCpu_ = cpu;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 lastCpu_ = 0;
    qint64 longestGap_ = 0;
    qint64 longestBusy_ = 0;
};

GrepQuery queryFor(const QString &text, bool loose)
{
    GrepQuery query;
    query.text = text;
    query.looseCase = query.looseKana = query.looseWidth = loose;
    return query;
}

// Runs the search through the window's command and waits for its end,
// timing it and the first results painted.
void searchInWindow(benchmark::State &state, const QString &text, bool loose)
{
    const QString site = grepSite();
    Form1 form(ScriptedServices().services());
    form.show();
    QApplication::processEvents();
    GrepCommands &grep = *form.findChild<GrepCommands *>();
    QString error;
    const std::optional<GrepPattern> pattern = GrepPattern::make(queryFor(text, loose), error);
    QAbstractItemView *list = grep.results()->list();
    double firstMs = 0, gapMs = 0, busyMs = 0;
    qsizetype matches = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        double first = -1;
        bool inserted = false;
        std::optional<WindowWatch> watch;
        // The window is watched from the first results on, as they stream in.
        const auto rows =
            QObject::connect(grep.results()->model(), &QAbstractItemModel::rowsInserted, [&] {
                inserted = true;
                if (!watch)
                    watch.emplace();
            });
        // The first paint of the list after rows came in.
        struct FirstPaint : QObject {
            std::function<void()> painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    painted();
                return false;
            }
        } paint;
        paint.painted = [&] {
            if (inserted && first < 0)
                first = double(clock.nsecsElapsed()) / 1e6;
        };
        list->viewport()->installEventFilter(&paint);
        clock.start();
        grep.search({site, kDefaultNamePatterns, true}, *pattern, false);
        while (grep.run()->isRunning())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        list->viewport()->removeEventFilter(&paint);
        QObject::disconnect(rows);
        firstMs = first;
        gapMs = watch ? watch->longestGapMs() : 0;
        busyMs = watch ? watch->longestBusyMs() : 0;
        matches = grep.run()->totals().matches;
    }
    state.counters["first_results_ms"] = firstMs;
    state.counters["window_longest_busy_ms"] = busyMs;
    state.counters["window_longest_gap_ms"] = gapMs;
    state.counters["matches"] = double(matches);
}

void BM_GrepPlainInWindow(benchmark::State &state)
{
    searchInWindow(state, kGrepSiteTerm, false);
}

void BM_GrepLooseInWindow(benchmark::State &state)
{
    searchInWindow(state, kGrepSiteTerm, true);
}

// A text on one line in eight: some 400,000 matches stream into the list.
void BM_GrepManyMatchesInWindow(benchmark::State &state)
{
    searchInWindow(state, QStringLiteral("<table"), false);
}

// The baseline: ripgrep looking for the same text's UTF-8 bytes.
void BM_RipgrepFixed(benchmark::State &state)
{
    const QString site = grepSite();
    qsizetype lines = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QProcess rg;
        rg.start(QStringLiteral("rg"),
                 {QStringLiteral("-F"), QStringLiteral("-c"), kGrepSiteTerm, site});
        if (!rg.waitForFinished(60000))
            state.SkipWithError("rg did not run");
        lines = rg.readAllStandardOutput().count('\n');
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["files_matched"] = double(lines);
}

QList<GrepFile> searchSite(const QString &site, const QString &text)
{
    QString error;
    GrepRun run({site, kDefaultNamePatterns, true},
                *GrepPattern::make(queryFor(text, false), error), {});
    QList<GrepFile> found;
    QObject::connect(&run, &GrepRun::found, [&](const QList<GrepFile> &files) { found << files; });
    QEventLoop loop;
    QObject::connect(&run, &GrepRun::finished, &loop, &QEventLoop::quit);
    run.start();
    loop.exec();
    return found;
}

class NoDocuments : public GrepDocuments
{
public:
    std::optional<Document> documentFor(const QString &) override { return std::nullopt; }
};

// 10,000 matches across 1,000 files replaced on disk, and back again on the
// next iteration; only the replacement is timed.
void BM_GrepReplaceFiles(benchmark::State &state)
{
    const QString site = replaceSite();
    const QString there = QStringLiteral("新しい住所");
    // Forth and back from one repetition to the next too.
    static bool forth = true;
    qsizetype replaced = 0;
    ScriptedProgress progress;
    NoDocuments documents;
    for (auto _ : state) {
        const QString from = forth ? kReplaceSiteTerm : there;
        const QString to = forth ? there : kReplaceSiteTerm;
        QList<FileReplacements> files;
        for (const GrepFile &file : searchSite(site, from)) {
            FileReplacements replacements{file, {}};
            for (const GrepMatch &match : file.matches)
                replacements.replacements << TextReplacement{match.start, match.matched, to};
            files << replacements;
        }
        QElapsedTimer clock;
        clock.start();
        const ReplaceSummary summary = replaceAcrossFiles(files, documents, progress);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        replaced = summary.replaced;
        if (!summary.skipped.isEmpty())
            state.SkipWithError("files were skipped");
        forth = !forth;
    }
    state.counters["replaced"] = double(replaced);
}

// The baseline: the same 1,000 files read and written through a temporary
// file and a rename, unchanged.
void BM_RewriteFilesAlone(benchmark::State &state)
{
    const QString site = replaceSite();
    QStringList paths;
    QDirIterator files(site, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << files.next();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const QString &path : paths) {
            QString reason;
            const std::optional<QByteArray> bytes = readWholeFile(path, reason);
            if (!bytes || !writeFileAtomically(path, *bytes, reason))
                state.SkipWithError("cannot rewrite");
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["files"] = double(paths.size());
}

void fiveRuns(benchmark::internal::Benchmark *benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
}

} // namespace

BENCHMARK(BM_RipgrepFixed)->Apply(fiveRuns);
BENCHMARK(BM_GrepPlainInWindow)->Apply(fiveRuns);
BENCHMARK(BM_GrepLooseInWindow)->Apply(fiveRuns);
BENCHMARK(BM_GrepManyMatchesInWindow)->Apply(fiveRuns);
BENCHMARK(BM_GrepReplaceFiles)->Apply(fiveRuns);
BENCHMARK(BM_RewriteFilesAlone)->Apply(fiveRuns);
