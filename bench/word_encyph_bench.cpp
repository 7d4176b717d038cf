// How fast one word is symbolised, as the words command does it for streams of
// hundreds of thousands of words: a large generated word list in the Russian
// and the Latin alphabets, each word symbolised in one record cleared between
// words as the stream clears it.
//
// Target: Russian and Latin words of 3 to 12 letters at most 0.5 µs a word,
// with no allocation per word. After the benchmarks, a check times a million
// words (best of three) and counts the allocations made meanwhile; the exit
// status is 0 when both hold.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "core/config.h"
#include "symbols/alphabets.h"
#include "symbols/defaults.h"
#include "symbols/word_encyph.h"

// Every allocation of the program is counted (the replaced operators pair
// malloc with free, which GCC cannot see through).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// A fixed list of words of min to max letters drawn from the alphabet's
// letters (small, with a capital now and then), so every run sees the same work.
std::vector<std::string> word_list(int alphabet, size_t count, int min = 2, int max = 14) {
    const mesk::ALPHABET& a = *mesk::alphabet_by_number(alphabet);
    std::mt19937 gen(static_cast<unsigned>(alphabet) * 104729u + 17u);
    std::uniform_int_distribution<int> letter(1, a.letter_count);
    std::uniform_int_distribution<int> length(min, max);
    std::uniform_int_distribution<int> capital(0, 9);
    std::vector<std::string> words(count);
    for (auto& w : words) {
        int n = length(gen);
        for (int i = 0; i < n; ++i) {
            int k = letter(gen);
            w += capital(gen) == 0 ? a.capitals[k].str() : a.letters[k].str();
        }
    }
    return words;
}

void setup_config() {
    mesk::init_mesk_config_to_default(&mesk::mesk_c0);
    mesk::init_symbolisation_defaults(&mesk::mesk_c0);
    mesk::mesk_c0.alphabet_for_dict_1 = 1;
    mesk::mesk_c0.alphabet_for_dict_2 = 2;
}

// One word into the record, as the stream does it.
inline void symbolise(mesk::WORD_ENCYPH& w, const std::string& word, int preset) {
    mesk::clear_word_encyph(w);
    w.word = word;
    w.alphabet = static_cast<uint16_t>(preset);
    mesk::fill_one_word_encyph(mesk::mesk_c0, w);
}

// One iteration symbolises one word of the list; the alphabet is chosen by
// the first letter (range 0 = 0) or preset (range 0 = the alphabet number).
void BM_fill_one_word_encyph(benchmark::State& state, int alphabet) {
    setup_config();
    const auto words = word_list(alphabet, 200'000);
    const int preset = state.range(0) != 0 ? alphabet : 0;
    auto w = std::make_unique<mesk::WORD_ENCYPH>();
    size_t k = 0;
    int64_t letters = 0;
    for (auto _ : state) {
        symbolise(*w, words[k], preset);
        benchmark::DoNotOptimize(w->stantial_sign);
        letters += w->count;
        if (++k == words.size()) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["letters/s"] = benchmark::Counter(static_cast<double>(letters), benchmark::Counter::kIsRate);
}

void BM_russian_words(benchmark::State& s) { BM_fill_one_word_encyph(s, 1); }
BENCHMARK(BM_russian_words)->Arg(0)->Arg(1);

void BM_latin_words(benchmark::State& s) { BM_fill_one_word_encyph(s, 2); }
BENCHMARK(BM_latin_words)->Arg(0)->Arg(1);

// The whole list in one go: the cost of a stream of 200,000 words.
void BM_stream_of_200000_words(benchmark::State& state) {
    setup_config();
    const auto words = word_list(1, 200'000);
    auto w = std::make_unique<mesk::WORD_ENCYPH>();
    for (auto _ : state) {
        for (const auto& word : words) {
            symbolise(*w, word, 0);
            benchmark::DoNotOptimize(w->instantial_sign);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
}
BENCHMARK(BM_stream_of_200000_words)->Unit(benchmark::kMillisecond);

// The target: half a million Russian and half a million Latin words of 3 to
// 12 letters, interleaved, alphabet by the first letter.
bool target_met() {
    setup_config();
    const auto ru = word_list(1, 500'000, 3, 12);
    const auto en = word_list(2, 500'000, 3, 12);
    auto w = std::make_unique<mesk::WORD_ENCYPH>();
    symbolise(*w, ru[0], 0);  // the alphabet tables and indexes are read once, before timing
    symbolise(*w, en[0], 0);
    double best = 1e9;
    long allocated = 0;
    for (int round = 0; round < 3; ++round) {
        const long before = allocations.load();
        const auto t0 = std::chrono::steady_clock::now();
        for (size_t k = 0; k < ru.size(); ++k) {
            symbolise(*w, ru[k], 0);
            benchmark::DoNotOptimize(w->stantial_sign);
            symbolise(*w, en[k], 0);
            benchmark::DoNotOptimize(w->stantial_sign);
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocated += allocations.load() - before;
        best = std::min(best, s);
    }
    const double per_word_us = best / static_cast<double>(ru.size() + en.size()) * 1e6;
    const double allocs_per_word = static_cast<double>(allocated) / (3.0 * static_cast<double>(ru.size() + en.size()));
    const bool ok = per_word_us <= 0.5 && allocated == 0;
    std::printf(
        "\nfill_one_word_encyph, words of 3 to 12 letters: %.3f us a word (at most 0.5), "
        "%.3f allocations a word (none)\n%s\n",
        per_word_us, allocs_per_word, ok ? "targets met" : "targets MISSED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return target_met() ? 0 : 1;
}
