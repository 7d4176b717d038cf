// The portrait dictionaries' reader: the bytes are a dictionary text (the
// first byte chooses its alphabet). The word places the speech names take
// for every pair of key digits are those of a plain search for the pair's
// key text, in order, and every word there can be read.
#include "dictionaries/dict_format.h"
#include "fuzz/fuzz_support.h"
#include "portraits/speech_names.h"
#include "symbols/alphabets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk;
    using namespace mesk_fuzz;
    begin();
    if (size < 1 || size > 1 << 14) return 0;
    const ALPHABET* a = alphabet_by_number(1 + data[0] % ALPHABETS_COUNT);
    if (!a) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (int s = 0; s <= 9; ++s) {
        for (int o = 0; o <= 9; ++o) {
            const std::vector<uint32_t> at = dict_words_of_pair(text, *a, s, o, 1 << 20);
            const std::string key = dict_search_key(*a, static_cast<char>('0' + s), static_cast<char>('0' + o));
            size_t k = 0;
            for (size_t p = text.find(key); p != std::string_view::npos; p = text.find(key, p + 1), ++k)
                check(k < at.size() && at[k] == p + key.size());
            check(k == at.size());
            std::string word;
            for (uint32_t w : at) dict_word_at(text, w, &word);
            if (!at.empty()) check(dict_words_of_pair(text, *a, s, o, 1).size() == 1);
        }
    }
    return 0;
}
