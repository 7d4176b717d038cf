// Speech names: the words of a time-portrait. Every number of the portrait
// is given words from the portrait dictionaries (slots 1 to 4 of the
// dictionary buffers) whose entry keys carry the number's digits, chosen by
// the extraction method of the configuration.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "portraits/portrait.h"

namespace mesk {

struct ALPHABET;

// A key lookup stops after this many matches over all slots.
constexpr int SPEECH_MATCHES_MAX = 4'499;
constexpr int WORD_POOL_SLOTS = 4'500;

// The matches of key pairs in the loaded portrait dictionaries. The entries
// of each loaded slot are indexed once by key pair, so that a lookup costs
// its matches rather than a pass over the texts; the matches and their order
// are those of a plain substring search for the key text.
class WORD_POOL {
public:
    // Indexes the slots 1..4 whose status is not 0 (the status is the
    // alphabet number of the slot's stamp).
    explicit WORD_POOL(const MESK_CONFIG* c);
    // Writes the matches of the pair (s, o) into consecutive slots from slot
    // 0 (slot 0 emptied first; a skipped word leaves its slot as it was).
    // Returns the index of the last match, 0 when there is none.
    int extract_words_from_all_dicts(int s, int o);
    const std::string& operator[](int i) const;

private:
    struct slot_index {
        const std::string* text = nullptr;
        std::vector<std::vector<uint32_t>> words_at;  // by s * 10 + o: where each word begins
    };
    int words_in_raw_dict_by_keys(int start, const slot_index& slot, int s, int o);
    std::vector<std::string> pool_;
    std::vector<slot_index> slots_;
};

// Indexes where the entry words of the pair (s, o) begin in a dictionary
// text of an alphabet, in text order; at most `limit` of them.
std::vector<uint32_t> dict_words_of_pair(std::string_view text, const ALPHABET& a, int s, int o, int limit);
// The word that begins at byte `at` (up to the next apostrophe or the end of
// the text) and whether it may be taken: no blank and no stop sign in it.
bool dict_word_at(std::string_view text, size_t at, std::string* word);

// The whole record: the numbers, then the speech names. Returns 1.
int fill_time_portrait(TIME_PORTRAIT* p, MESK_CONFIG* c);
// The speech names of a record whose numbers are filled. Returns 1.
int fill_speech_portrait(TIME_PORTRAIT* p, MESK_CONFIG* c);

int rnd_from_n0_till(int n);
int rnd_from_n1_to(int n);
int cycle(int x, int n);

int speech_fill__inn__single(INN* inn, WORD_POOL& pool, const MESK_CONFIG* c);
int speech_fill__inn__zi(INN* inn0);
int speech_fill__twine__single(TWINE* t, const std::array<INN, 10>& inns, const MESK_CONFIG* c);
int speech_fill__vrem(VREM* v, const std::array<INN, 10>& inns, WORD_POOL& pool, const MESK_CONFIG* c);
int speech_fill__vremen(VREMEN* v, const std::string& digits, const std::array<INN, 10>& inns, WORD_POOL& pool,
                        const MESK_CONFIG* c);
int speech_fill__trine__single(TRINE* t, WORD_POOL& pool, const MESK_CONFIG* c);

}  // namespace mesk
