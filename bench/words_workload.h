// A workload for the words stream: mixed Russian and English text as a user
// would paste it. Sentences of either language (now and then a word of the
// other one), capitals at their starts, commas, hyphenated words,
// apostrophes and a number here and there; the words drawn from two large
// made-up vocabularies with a falling frequency (Zipf's law), so that common
// words repeat and new words keep coming all through a long text: a
// dictionary fed with the stream grows with it. The same seed and count give
// the same text.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace mesk_bench {

class words_workload {
public:
    explicit words_workload(uint32_t seed, size_t vocabulary = 60'000)
        : gen_(seed),
          ru_(vocabulary_of(RU_SYLLABLES, vocabulary, 11)),
          en_(vocabulary_of(EN_SYLLABLES, vocabulary, 13)),
          zipf_(cumulative(vocabulary)) {}

    // A text of exactly `count` blank-separated words.
    std::string text(size_t count) {
        std::string out;
        out.reserve(count * 9);
        size_t written = 0;
        while (written < count) {
            const bool russian = coin(0.5);
            const size_t length = std::min<size_t>(count - written, 4 + pick(12));
            for (size_t i = 0; i < length; ++i) {
                if (written > 0) out += (written % 97 == 0) ? '\n' : ' ';
                out += next_word(russian ? (coin(0.95) ? ru_ : en_) : (coin(0.95) ? en_ : ru_), i == 0, russian);
                if (i + 1 == length)
                    out += '.';
                else if (coin(0.08))
                    out += ',';
                ++written;
            }
        }
        out += '\n';
        return out;
    }

private:
    static constexpr const char* RU_SYLLABLES[] = {
        "ба", "ве", "го", "ду", "жи", "за", "ки", "ло", "му", "не", "по", "ра", "си",  "то", "фу", "хо", "це",
        "ча", "ше", "щу", "ю",  "я",  "ол", "ар", "ен", "ст", "кр", "ль", "ть", "ный", "ка", "ём", "ых", "ой"};
    static constexpr const char* EN_SYLLABLES[] = {
        "ba", "ce", "di", "fo", "gu", "ha", "je",  "ki", "lo", "mu",  "na", "pe", "qui", "ro", "su", "ta", "ve",
        "wi", "xo", "yu", "ze", "th", "sh", "ing", "er", "ly", "ous", "st", "ck", "ou",  "ea", "on", "an", "in"};

    template <size_t N>
    static std::vector<std::string> vocabulary_of(const char* const (&syllables)[N], size_t count, uint32_t seed) {
        std::mt19937 g(seed);
        std::vector<std::string> words;
        words.reserve(count);
        // every index spelt in the syllables as digits, so every word differs;
        // the order of the syllables is shuffled once to mix short and long
        std::vector<std::string> s(std::begin(syllables), std::end(syllables));
        std::shuffle(s.begin(), s.end(), g);
        for (size_t k = 0; k < count; ++k) {
            std::string w;
            size_t n = k + N;  // at least two syllables
            while (n > 0) {
                w += s[n % N];
                n /= N;
            }
            words.push_back(w);
        }
        return words;
    }

    static std::vector<double> cumulative(size_t n) {
        std::vector<double> c(n);
        double sum = 0;
        for (size_t k = 0; k < n; ++k) c[k] = (sum += 1.0 / static_cast<double>(k + 1));
        for (double& v : c) v /= sum;
        return c;
    }

    bool coin(double p) { return std::uniform_real_distribution<double>(0, 1)(gen_) < p; }
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen_); }

    std::string next_word(const std::vector<std::string>& vocabulary, bool first, bool russian) {
        if (coin(0.01)) return std::to_string(1900 + pick(130));
        const double u = std::uniform_real_distribution<double>(0, 1)(gen_);
        const size_t k = static_cast<size_t>(std::lower_bound(zipf_.begin(), zipf_.end(), u) - zipf_.begin());
        std::string w = vocabulary[std::min(k, vocabulary.size() - 1)];
        if (coin(0.02)) w += russian ? "-то" : "-like";
        if (!russian && coin(0.02)) w += "'s";
        if (first) w = capitalised(w);
        return w;
    }

    // The first letter as a capital: Latin by ASCII, Cyrillic by code point.
    static std::string capitalised(std::string w) {
        unsigned char b0 = static_cast<unsigned char>(w[0]);
        if (b0 >= 'a' && b0 <= 'z') {
            w[0] = static_cast<char>(b0 - 32);
        } else if (w.size() >= 2 && (b0 == 0xD0 || b0 == 0xD1)) {
            unsigned cp = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(w[1]) & 0x3Fu);
            if (cp >= 0x430 && cp <= 0x44F)
                cp -= 0x20;
            else if (cp == 0x451)
                cp = 0x401;
            w[0] = static_cast<char>(0xC0 | (cp >> 6));
            w[1] = static_cast<char>(0x80 | (cp & 0x3F));
        }
        return w;
    }

    std::mt19937 gen_;
    std::vector<std::string> ru_, en_;
    std::vector<double> zipf_;
};

// A stream where nearly every word is new: random Russian and English words
// of 3 to 9 small letters drawn evenly from the 33 and the 26 letters,
// blank-separated, a newline now and then. A dictionary fed with it gets
// almost every word added. The same seed and count give the same text.
class new_words_workload {
public:
    explicit new_words_workload(uint32_t seed) : gen_(seed) {}

    std::string text(size_t count) {
        static constexpr const char* RU[] = {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й",
                                             "к", "л", "м", "н", "о", "п", "р", "с", "т", "у", "ф",
                                             "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я"};
        std::string out;
        out.reserve(count * 12);
        for (size_t k = 0; k < count; ++k) {
            if (k > 0) out += (k % 97 == 0) ? '\n' : ' ';
            const bool russian = pick(2) == 0;
            const size_t length = 3 + pick(7);
            for (size_t i = 0; i < length; ++i) {
                if (russian)
                    out += RU[pick(33)];
                else
                    out += static_cast<char>('a' + pick(26));
            }
        }
        out += '\n';
        return out;
    }

private:
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(gen_); }
    std::mt19937 gen_;
};

}  // namespace mesk_bench
