/*
 * Makes large benchmark files in one temporary folder per run, writing each name once and caching
 * its path. Also provides the measuring helpers: resident memory read from /proc/self/status, a
 * peak reset through /proc/self/clear_refs, processor time over an idle event loop, a plain ICU
 * decode baseline, and the shared whole-document benchmark settings.
 */
#include "ScaleDocuments.h"

#include "BenchDocument.h"
#include "document/DocumentCodec.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <unicode/ucnv.h>

namespace
{

QTemporaryDir &folder()
{
    // One folder for the whole run. QTemporaryDir removes it and every file in it when the process
    // ends.
    static QTemporaryDir dir;
    return dir;
}

// Writes the bytes once per name and run.
QString fileOnce(const QString &name, const std::function<QByteArray()> &bytes)
{
    // Maps each name to its path, so a second call for a name never runs the producer again.
    static QHash<QString, QString> written;
    if (const auto it = written.constFind(name); it != written.cend())
        return *it;
    const QString path = folder().filePath(name);
    QFile out(path);
    const QByteArray content = bytes();
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        qFatal("cannot write the benchmark file");
    written.insert(name, path);
    return path;
}

double statusField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() * 1024;
    }
    return 0;
}

} // namespace

QString cp932File(qsizetype utf8Bytes)
{
    // Beyond 20 MB, the 20 MB document again and again, so that making the
    // file takes no more memory than the 20 MB one.
    return fileOnce(QStringLiteral("cp932-%1.html").arg(utf8Bytes), [utf8Bytes] {
        // Repeats the encoded 20 MB document a whole number of times: 200 MB gives 10 copies,
        // while 50 MB rounds down to 2 copies, or 40 MB.
        const qsizetype part = std::min(utf8Bytes, kTwentyMegabytes);
        return encodeDocument(benchDocument(part).toUtf8(), DocumentFormat{})
            .bytes.repeated(utf8Bytes / part);
    });
}

QString oneLineFile(qsizetype utf8Bytes)
{
    return fileOnce(QStringLiteral("oneline-%1.html").arg(utf8Bytes), [utf8Bytes] {
        QByteArray line = benchDocument(utf8Bytes).toUtf8();
        // Dropping each CR LF joins all the lines into one. The result is a little under
        // utf8Bytes, since every line loses its 2 bytes.
        line.replace("\r\n", "");
        return line;
    });
}

double residentBytes()
{
    return statusField("VmRSS:");
}

double peakResidentBytes()
{
    return statusField("VmHWM:");
}

void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

namespace
{

double processCpuSeconds()
{
    timespec now{};
    // Counts the processor time of every thread in the process, not only this one.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

double idleCpuSeconds(int milliseconds)
{
    const double cpuBefore = processCpuSeconds();
    QEventLoop idle;
    // The local loop runs until the timer quits it, handling whatever events and timers the
    // program posts to itself in the meantime.
    QTimer::singleShot(milliseconds, &idle, &QEventLoop::quit);
    idle.exec();
    return processCpuSeconds() - cpuBefore;
}

void icuDecodeFile(benchmark::State &state, const QString &path, const char *converterName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the benchmark file");
    const QByteArray bytes = file.readAll();
    UErrorCode error = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(converterName, &error);
    for (auto _ : state) {
        // The buffer holds one UTF-16 unit per input byte, and is cut below to the length ICU
        // reports.
        QString text(bytes.size(), Qt::Uninitialized);
        // Reset before each pass, as ICU calls do nothing when the error code already holds a
        // failure.
        error = U_ZERO_ERROR;
        const int32_t length =
            ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                          bytes.data(), int32_t(bytes.size()), &error);
        text.truncate(length);
        benchmark::DoNotOptimize(text.data());
    }
    ucnv_close(converter);
}

void wholeDocumentRuns(benchmark::internal::Benchmark *benchmark)
{
    // UseRealTime reports wall-clock time, and MeasureProcessCPUTime counts the processor time of
    // all threads, not only the benchmark's.
    benchmark->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}
