// Reading and writing a 20 MB CP932 document (to and from the editor's
// UTF-8), against a plain ICU pass over the same bytes in the same run.
#include "Cp932Document.h"
#include "document/Cp932Tables.h"
#include "document/DocumentCodec.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <unicode/ucnv.h>

namespace
{

// Lets unique_ptr close the ICU converter on every way out of a benchmark.
struct ConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};

// Opens ICU's windows-31j converter once per benchmark, outside the timed loop.
std::unique_ptr<UConverter, ConverterCloser> windows31j()
{
    UErrorCode error = U_ZERO_ERROR;
    return std::unique_ptr<UConverter, ConverterCloser>(ucnv_open("windows-31j", &error));
}

void BM_IcuDecodeCp932(benchmark::State &state)
{
    // The bytes are made once per run by cp932Document before the loop, so only the decode is
    // timed.
    const QByteArray &bytes = cp932Document().bytes;
    const auto converter = windows31j();
    for (auto _ : state) {
        // One UTF-16 unit per CP932 byte leaves room for the whole decode, and the string is cut
        // to the length ICU returns.
        QString text(bytes.size(), Qt::Uninitialized);
        // A fresh error code each pass, since ICU skips its work when the code already holds a
        // failure.
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length =
            ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(text.data()), text.size(),
                          bytes.data(), bytes.size(), &error);
        text.truncate(length);
        benchmark::DoNotOptimize(text.data());
    }
}

void BM_DecodeCp932Document(benchmark::State &state)
{
    const QByteArray &bytes = cp932Document().bytes;
    for (auto _ : state) {
        // Decodes the whole byte array in every iteration. DoNotOptimize keeps the unused result
        // from being optimised away.
        DecodedDocument document = decodeDocument(bytes);
        benchmark::DoNotOptimize(document.text.data());
    }
}

void BM_IcuEncodeCp932(benchmark::State &state)
{
    const QString &text = cp932Document().text;
    const auto converter = windows31j();
    for (auto _ : state) {
        // Two bytes per UTF-16 unit gives room for the longest CP932 output: 10 million units get
        // a 20 million byte buffer, cut to the real length after.
        QByteArray bytes(text.size() * 2, Qt::Uninitialized);
        UErrorCode error = U_ZERO_ERROR;
        const int32_t length =
            ucnv_fromUChars(converter.get(), bytes.data(), bytes.size(),
                            reinterpret_cast<const UChar *>(text.utf16()), text.size(), &error);
        bytes.truncate(length);
        benchmark::DoNotOptimize(bytes.data());
    }
}

// From the editor's UTF-8, as Save does.
void BM_EncodeCp932Document(benchmark::State &state)
{
    const QByteArray &text = cp932Document().utf8;
    for (auto _ : state) {
        // Starts from the stored UTF-8 rather than the QString, so the UTF-8 reading is part of
        // the time.
        EncodedDocument document = encodeDocument(text, DocumentFormat{});
        benchmark::DoNotOptimize(document.bytes.data());
    }
}

// Once per run, at the first CP932 file.
void BM_BuildCp932Tables(benchmark::State &state)
{
    for (auto _ : state) {
        // Builds the tables anew in every iteration and frees them at the end of the scope, so
        // each pass pays the full one-time cost.
        const std::unique_ptr<Cp932Tables> tables = Cp932Tables::build();
        benchmark::DoNotOptimize(tables.get());
    }
}

} // namespace

// Five repetitions of each benchmark, in milliseconds, so the ICU and document timings of one run
// can be set side by side.
BENCHMARK(BM_IcuDecodeCp932)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DecodeCp932Document)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_IcuEncodeCp932)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_EncodeCp932Document)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_BuildCp932Tables)->Unit(benchmark::kMillisecond)->Repetitions(5);
