// How fast one word is symbolised, as the words command does it for streams of
// hundreds of thousands of words: a large generated word list in the Russian
// and the Latin alphabets, each word symbolised in a freshly cleared record.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/config.h"
#include "symbolisation/defaults.h"
#include "symbolisation/alphabets.h"
#include "symbolisation/word_encyph.h"

namespace {

// A fixed list of words of 2 to 14 letters drawn from the alphabet's letters
// (small, with a capital now and then), so every run sees the same work.
std::vector<std::string> word_list(int alphabet, size_t count) {
    const mesk::ALPHABET& a = *mesk::alphabet_by_number(alphabet);
    std::mt19937 gen(static_cast<unsigned>(alphabet) * 104729u + 17u);
    std::uniform_int_distribution<int> letter(1, a.letter_count);
    std::uniform_int_distribution<int> length(2, 14);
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

// One iteration symbolises one word of the list; the alphabet is chosen by
// the first letter (range 0 = 0) or preset (range 0 = the alphabet number).
void BM_fill_one_word_encyph(benchmark::State& state, int alphabet) {
    setup_config();
    const auto words = word_list(alphabet, 200'000);
    const bool preset = state.range(0) != 0;
    auto w = std::make_unique<mesk::WORD_ENCYPH>();
    size_t k = 0;
    int64_t letters = 0;
    for (auto _ : state) {
        *w = mesk::WORD_ENCYPH{};
        w->word = words[k];
        if (preset) w->alphabet = static_cast<uint16_t>(alphabet);
        mesk::fill_one_word_encyph(mesk::mesk_c0, *w);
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
            *w = mesk::WORD_ENCYPH{};
            w->word = word;
            mesk::fill_one_word_encyph(mesk::mesk_c0, *w);
            benchmark::DoNotOptimize(w->instantial_sign);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
}
BENCHMARK(BM_stream_of_200000_words)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
