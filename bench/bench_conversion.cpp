// The six letter conversions on a 20 MB document, beside a plain copy of the
// same text through a per-code-unit table as the baseline.
#include "BenchDocument.h"
#include "editor/LetterConversion.h"

#include <QList>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>

namespace
{

// Built once on first use and shared by every benchmark in this file.
const QString &twentyMegabytes()
{
    static const QString document = benchDocument(kTwentyMegabytes);
    return document;
}

void BM_PlainTableCopy(benchmark::State &state)
{
    // An identity table of 65,536 entries, one for every UTF-16 unit. Copying through it costs one
    // lookup and store per unit without changing any letter.
    static const auto table = [] {
        std::array<char16_t, 0x10000> t;
        for (std::size_t unit = 0; unit < t.size(); ++unit)
            t[unit] = char16_t(unit);
        return t;
    }();
    const QString &text = twentyMegabytes();
    for (auto _ : state) {
        QString copy(text.size(), Qt::Uninitialized);
        const auto *source = reinterpret_cast<const char16_t *>(text.constData());
        auto *target = reinterpret_cast<char16_t *>(copy.data());
        // Reads and writes every unit, as a conversion must.
        for (qsizetype i = 0; i < text.size(); ++i)
            target[i] = table[source[i]];
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_ConvertLetters(benchmark::State &state, LetterConversion conversion)
{
    const QString &text = twentyMegabytes();
    for (auto _ : state) {
        // A new converted string per iteration. DoNotOptimize keeps it from being optimised away.
        QString converted = convertLetters(text, conversion);
        benchmark::DoNotOptimize(converted.data());
    }
}

// The same over the UTF-8 that the text box stores, in the pieces of about
// a megabyte, ending at a line break, that the menu commands hand over.
void BM_ConvertLettersUtf8(benchmark::State &state, LetterConversion conversion)
{
    // Static, so all six conversions share one UTF-8 copy and its pieces, built on first use.
    static const QByteArray utf8 = twentyMegabytes().toUtf8();
    static const QList<QByteArrayView> pieces = [] {
        QList<QByteArrayView> list;
        // Each piece starts at 1 MiB and grows until the byte before its end is '\n' or the data
        // runs out. If the next line break lies 40 bytes past 1 MiB, the piece ends just after it,
        // at 1,048,616 bytes. Ending after a line break means no multi-byte character is split.
        for (qsizetype start = 0; start < utf8.size();) {
            qsizetype end = std::min(start + (1 << 20), utf8.size());
            while (end < utf8.size() && utf8[end - 1] != '\n')
                ++end;
            // The views point into the static UTF-8 array, which outlives them.
            list << QByteArrayView(utf8).sliced(start, end - start);
            start = end;
        }
        return list;
    }();
    for (auto _ : state) {
        for (QByteArrayView piece : pieces) {
            QByteArray converted = convertLettersUtf8(piece, conversion);
            benchmark::DoNotOptimize(converted.data());
        }
    }
}

} // namespace

BENCHMARK(BM_PlainTableCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

namespace
{
// Registers one plain and one UTF-8 benchmark for each of the six conversions, 12 in all, while
// static objects are initialised, before main runs. Names such as "BM_ConvertLetters/UpperCase"
// carry the conversion.
const bool conversionsRegistered = [] {
    const std::pair<const char *, LetterConversion> conversions[] = {
        {"LowerCase", LetterConversion::LowerCase}, {"UpperCase", LetterConversion::UpperCase},
        {"Hiragana", LetterConversion::Hiragana},   {"Katakana", LetterConversion::Katakana},
        {"HalfWidth", LetterConversion::HalfWidth}, {"FullWidth", LetterConversion::FullWidth},
    };
    for (const auto &[name, conversion] : conversions) {
        benchmark::RegisterBenchmark((std::string("BM_ConvertLetters/") + name).c_str(),
                                     BM_ConvertLetters, conversion)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
        benchmark::RegisterBenchmark((std::string("BM_ConvertLettersUtf8/") + name).c_str(),
                                     BM_ConvertLettersUtf8, conversion)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
    }
    // The flag only makes the lambda run at load time.
    return true;
}();
} // namespace
