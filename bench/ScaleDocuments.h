#pragma once

#include <QByteArray>
#include <QString>

namespace benchmark
{
class State;
namespace internal
{
class Benchmark;
}
} // namespace benchmark

// Big documents for the scale benchmarks, written once per run as files
// that the main window opens as a user's would be.

inline constexpr qsizetype kTwoHundredMegabytes = 200 * 1024 * 1024;

// The benchmark document of about `utf8Bytes` bytes as a CP932 file.
QString cp932File(qsizetype utf8Bytes);

// Minified HTML: the benchmark document's lines joined without line breaks,
// one line of about `utf8Bytes` UTF-8 bytes, as a UTF-8 file.
QString oneLineFile(qsizetype utf8Bytes);

// Resident memory of this process now, and its peak so far, in bytes.
double residentBytes();
double peakResidentBytes();
// Starts a new peak from the memory in use now.
void resetPeakResident();

// The processor time this process takes while its event loop runs for
// `milliseconds` with nothing to do but what the program gives itself.
double idleCpuSeconds(int milliseconds);

// The baseline: a plain ICU decode of the file's bytes with the named
// converter into UTF-16, once per iteration.
void icuDecodeFile(benchmark::State &state, const QString &path, const char *converterName);

// Three runs of three iterations in milliseconds, wall clock and the
// process's processor time, reported as aggregates: the settings of the
// whole-document benchmarks.
void wholeDocumentRuns(benchmark::internal::Benchmark *benchmark);
