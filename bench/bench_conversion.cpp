// The six letter conversions on a 20 MB document, beside a plain copy of the
// same text through a per-code-unit table as the baseline.
#include "BenchDocument.h"
#include "editor/LetterConversion.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>

namespace
{

const QString &twentyMegabytes()
{
    static const QString document = benchDocument(kTwentyMegabytes);
    return document;
}

void BM_PlainTableCopy(benchmark::State &state)
{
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
        for (qsizetype i = 0; i < text.size(); ++i)
            target[i] = table[source[i]];
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_ConvertLetters(benchmark::State &state, LetterConversion conversion)
{
    const QString &text = twentyMegabytes();
    for (auto _ : state) {
        QString converted = convertLetters(text, conversion);
        benchmark::DoNotOptimize(converted.data());
    }
}

} // namespace

BENCHMARK(BM_PlainTableCopy)->Unit(benchmark::kMillisecond)->Repetitions(5);

namespace
{
const bool conversionsRegistered = [] {
    const std::pair<const char *, LetterConversion> conversions[] = {
        {"LowerCase", LetterConversion::LowerCase}, {"UpperCase", LetterConversion::UpperCase},
        {"Hiragana", LetterConversion::Hiragana},   {"Katakana", LetterConversion::Katakana},
        {"HalfWidth", LetterConversion::HalfWidth}, {"FullWidth", LetterConversion::FullWidth},
    };
    for (const auto &[name, conversion] : conversions)
        benchmark::RegisterBenchmark((std::string("BM_ConvertLetters/") + name).c_str(),
                                     BM_ConvertLetters, conversion)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5);
    return true;
}();
} // namespace
