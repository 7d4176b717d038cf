/*
 * Gives words to each number of a time-portrait whose numbers are already filled. WORD_POOL
 * indexes the portrait dictionary slots 1..4 once, by the key pair s * 10 + o that stands before
 * each entry mark. Each lookup then copies that pair's words into one shared pool from index 0 and
 * returns the last index. The speech_fill__ functions pick from the pool by the method flag: 1
 * takes the static index and the words after it, 2 reuses an inn's chosen words, and 3 draws at
 * random. Because every lookup overwrites the pool, its words must be used before the next lookup.
 */
#include "portraits/speech_names.h"

#include <algorithm>

#include "core/chance.h"
#include "core/dates.h"
#include "core/notices.h"
#include "core/text.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"

namespace mesk {

namespace {

// dict_word_at refuses a word that holds any of these bytes, the blank among them.
constexpr std::string_view STOP_SIGNS = " !?(=)>*/<\\:;|.,-+";

// A slot's status is its alphabet number. Outside 1..ALPHABETS_COUNT the slot has no alphabet and
// is skipped. An alphabet set in the configuration wins over the built-in one of the same number.
const ALPHABET* slot_alphabet(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

// Reseeds mesk_rand from seed_ymd_hms() ahead of a run of random picks.
void reseed() { mesk_srand(seed_ymd_hms()); }

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

// Whether the key text of the pair ends at the entry mark at `mark`: the
// bytes before it read "(K1.s|K2.o". Returns the pair as s * 10 + o, or -1.
int pair_before_mark(std::string_view text, size_t mark, std::string_view k1, std::string_view k2) {
    // "(" k1 "." s "|" k2 "." o
    const size_t need = 1 + k1.size() + 2 + 1 + k2.size() + 2;
    // need counts "(" + k1 + ".s" + "|" + k2 + ".o". With one-byte keys that is 1+1+2+1+1+2 = 8
    // bytes before the mark. The check also keeps mark - need from wrapping below zero.
    if (mark < need) return -1;
    // at walks forward from the "(" across each part, and every byte it reads lies before the
    // mark.
    size_t at = mark - need;
    if (text[at] != '(') return -1;
    ++at;
    if (text.substr(at, k1.size()) != k1) return -1;
    at += k1.size();
    if (text[at] != '.' || !is_digit(text[at + 1]) || text[at + 2] != '|') return -1;
    // s and o are single digits, so the pair lies in 0..99; for example ".1|" and ".2" give 12.
    const int s = text[at + 1] - '0';
    at += 3;
    if (text.substr(at, k2.size()) != k2) return -1;
    at += k2.size();
    if (text[at] != '.' || !is_digit(text[at + 1])) return -1;
    return s * 10 + (text[at + 1] - '0');
}

// Calls f(pair, word start) for every entry key of the alphabet in the text.
template <class F>
void for_each_keyed_word(std::string_view text, const ALPHABET& a, F f) {
    // The alphabet's two key texts, taken once for the whole scan.
    const std::string k1 = a.instance_key_letter.str(), k2 = a.stance_key_letter.str();
    // The search restarts one byte after each mark, so overlapping marks are all visited; a mark
    // without a key in front of it is passed over.
    for (size_t mark = text.find(DICT_ENTRY_MARK); mark != std::string_view::npos;
         mark = text.find(DICT_ENTRY_MARK, mark + 1)) {
        const int pair = pair_before_mark(text, mark, k1, k2);
        // f returns false to end the scan, and the word starts at the byte after the mark.
        if (pair >= 0 && !f(pair, mark + DICT_ENTRY_MARK.size())) return;
    }
}

}  // namespace

bool dict_word_at(std::string_view text, size_t at, std::string* word) {
    size_t end = text.find('\'', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view w = text.substr(at, end - at);
    // An empty word passes: a key at the very end of the text gives "" and true. A refused word
    // leaves *word as it was.
    if (w.find_first_of(STOP_SIGNS) != std::string_view::npos) return false;
    // a word of a hand-edited dictionary is drawn with its control signs made visible
    *word = word_slot(shown_safely(w));
    return true;
}

std::vector<uint32_t> dict_words_of_pair(std::string_view text, const ALPHABET& a, int s, int o, int limit) {
    std::vector<uint32_t> at;
    const int want = s * 10 + o;
    for_each_keyed_word(text, a, [&](int pair, size_t start) {
        if (pair == want) at.push_back(static_cast<uint32_t>(start));
        // Returning the size test after the push ends the scan as soon as limit matches are held.
        // Matches of other pairs do not count.
        return static_cast<int>(at.size()) < limit;
    });
    return at;
}

// pool_ starts with WORD_POOL_SLOTS empty strings, so any index below that can be written
// directly.
WORD_POOL::WORD_POOL(const MESK_CONFIG* c) : pool_(WORD_POOL_SLOTS) {
    for (int i = 1; i <= 4; ++i) {
        if (c->portrait_dict_status[i] == 0) continue;
        const ALPHABET* a = slot_alphabet(c, c->portrait_dict_status[i]);
        if (!a) continue;
        slot_index slot;
        // The slot points into dict_buf[i] rather than holding a copy, so that text must stay
        // unchanged while the pool is in use.
        slot.text = &dict_buf[i].str();
        // One list for each pair s * 10 + o, 100 in all.
        slot.words_at.resize(100);
        for_each_keyed_word(dict_buf[i].str(), *a, [&](int pair, size_t start) {
            std::vector<uint32_t>& list = slot.words_at[pair];
            // Each list keeps at most SPEECH_MATCHES_MAX word starts, in text order; later matches
            // are dropped.
            if (static_cast<int>(list.size()) < SPEECH_MATCHES_MAX) list.push_back(static_cast<uint32_t>(start));
            return true;
        });
        // slots_ follows the slot numbers, and that order fixes the order of words in the pool.
        slots_.push_back(std::move(slot));
    }
}

const std::string& WORD_POOL::operator[](int i) const {
    static const std::string empty;
    // Any index outside the pool, a negative one included, reads one shared empty string.
    return i >= 0 && i < WORD_POOL_SLOTS ? pool_[i] : empty;
}

int WORD_POOL::words_in_raw_dict_by_keys(int start, const slot_index& slot, int s, int o) {
    // A key digit outside 0..9 finds nothing.
    if (s < 0 || s > 9 || o < 0 || o > 9) return 0;
    const std::vector<uint32_t>& at = slot.words_at[s * 10 + o];
    int count = 0;
    std::string word;
    for (uint32_t begin : at) {
        // Writing stops when start + count reaches SPEECH_MATCHES_MAX, so the highest index
        // written is 4498 and all slots together never give more than 4499 matches.
        if (count >= SPEECH_MATCHES_MAX || start + count >= SPEECH_MATCHES_MAX) break;
        // A refused word is still counted, so its index keeps whatever an earlier lookup wrote
        // there.
        if (dict_word_at(*slot.text, begin, &word)) pool_[start + count] = word;
        ++count;
    }
    return count;
}

int WORD_POOL::extract_words_from_all_dicts(int s, int o) {
    // Only index 0 is emptied: when nothing usable is found, pool[0] reads "", while higher
    // indexes keep older words.
    pool_[0].clear();
    int total = 0;
    // Each slot writes after the matches of the slots before it; one match in slot 1 and one in
    // slot 3 land at 0 and 1.
    for (const slot_index& slot : slots_) total += words_in_raw_dict_by_keys(total, slot, s, o);
    // The last index, not the count: four matches give 3, and a single match and no match both
    // give 0.
    return total > 0 ? total - 1 : 0;
}

// A value in 0..n-1, or 0 when n is 1 or less.
int rnd_from_n0_till(int n) { return n > 1 ? mesk_rand() % n : 0; }
// A value in 1..n, or 1 when n is 1 or less.
int rnd_from_n1_to(int n) { return n > 1 ? mesk_rand() % n + 1 : 1; }
// Wraps only once. With n = 2, 3 -> 0 and 4 -> 1, while 2 stays 2 because n is itself a valid last
// index; n = 0 always gives 0.
int cycle(int x, int n) {
    if (n == 0) return 0;
    if (x > n) return x - n - 1;
    return x;
}

namespace {

int method(const MESK_CONFIG* c) { return c->portrait_dict_meth_flag; }
int static_index(const MESK_CONFIG* c) {
    // A negative static index counts as 0.
    return c->portrait_dict_extract_noumer < 0 ? 0 : c->portrait_dict_extract_noumer;
}

// Method 1: the word at the static index (the last match when the index is
// beyond it) and the ones after it, wrapping once.
template <size_t N>
void by_precise_noumer(std::array<std::string, N>& out, const WORD_POOL& pool, int count, int x) {
    // With three matches (count 2) and x = 1, the indexes are 1, cycle(2,2) = 2 and cycle(3,2) =
    // 0. With x = 7, k is clamped to 2 and the indexes are 2, 0, 1.
    const int k = x > count ? count : x;
    for (size_t t = 0; t < N; ++t) out[t] = pool[t == 0 ? k : cycle(k + static_cast<int>(t), count)];
}

template <size_t N>
void full_random(std::array<std::string, N>& out, const WORD_POOL& pool, int count) {
    // Each word is drawn on its own from indexes 0..count-1.
    for (size_t t = 0; t < N; ++t) out[t] = pool[rnd_from_n0_till(count)];
}

void fill_key_words(word_list& list, const WORD_POOL& pool, int count, const MESK_CONFIG* c) {
    list.clear();
    // Fills count entries, at most PORTRAIT_WORDS. Method 1 reads from the static index onward,
    // clamped at the last match; every other method draws each entry at random.
    for (int i = 0; i < count && i < PORTRAIT_WORDS; ++i)
        list.set(i, method(c) == 1 ? pool[std::min(i + static_index(c), count)] : pool[rnd_from_n0_till(count)]);
}

void choose_three(std::array<std::string, 3>& out, const word_list& keys, const WORD_POOL& pool, int count,
                  const MESK_CONFIG* c) {
    // A method outside 1..3 leaves out as it was.
    switch (method(c)) {
        case 1:
            by_precise_noumer(out, pool, count, static_index(c));
            break;
        case 2: {
            const int n = std::min(count, PORTRAIT_WORDS);
            // Method 2 draws from the key list at indexes 0..n-2.
            for (std::string& w : out) w = keys[rnd_from_n0_till(n - 1)];
            break;
        }
        case 3:
            full_random(out, pool, count);
            break;
        default:
            break;
    }
}

// The first min(count, 300) words of the pool, shuffled.
void shuffled_list(word_list& list, const WORD_POOL& pool, int count) {
    list.clear();
    const int n = std::min(count, PORTRAIT_WORDS);
    for (int i = 0; i < n; ++i) list.set(i, pool[i]);
    // Reseeded so that the shuffle does not follow the draws made before it.
    reseed();
    // Each position swaps with a drawn one. The retry accepts f == k only when both are 0, so with
    // n = 1 the loop ends at once.
    for (int k = 0; k < n; ++k) {
        int f;
        do f = rnd_from_n0_till(n);
        while (f == k && f != 0);
        if (f != k) list.swap_words(k, f);
    }
}

// The row is chosen by yaz(c). The columns follow the krone positions, from the quarta at 0 to the
// year at 7.
const char* const UNIT_NAMES[2][8] = {{"кварта", "терция", "секунда", "минута", "час", "день", "месяц", "год"},
                                      {"quarta", "tertia", "secunda", "prima", "hour", "day", "month", "year"}};

// For example, " /:2 /:3 /:4 " holds '2', '3' and '4'; all other bytes are ignored.
bool planes_hold(const MESK_CONFIG* c, char digit) { return c->portrait_planes.str().find(digit) != std::string::npos; }

}  // namespace

int speech_fill__inn__single(INN* inn, WORD_POOL& pool, const MESK_CONFIG* c) {
    // An inn looks up the pair made of its p_sign digit twice.
    const int d = inn->p_sign - '0';
    const int count = pool.extract_words_from_all_dicts(d, d);
    reseed();
    fill_key_words(inn->all_key_words, pool, count, c);
    choose_three(inn->chosen_words, inn->all_key_words, pool, count, c);
    return 1;
}

// Inn 0 takes nothing from the dictionaries: it gets ten placeholders in its list and the same
// placeholder in all three choices.
int speech_fill__inn__zi(INN* inn0) {
    inn0->all_key_words.clear();
    for (int i = 0; i < 10; ++i) inn0->all_key_words.set(i, "(---/---)");
    for (std::string& w : inn0->chosen_words) w = "(---/---)";
    return 1;
}

int speech_fill__twine__single(TWINE* t, const std::array<INN, 10>& inns, const MESK_CONFIG* c) {
    const std::string name = t->name.str();
    // A name shorter than "l-m" gets no words, and the result is 1 in either case.
    if (name.size() < 3) return 1;
    const int l = name[0] - '0', m = name[2] - '0', r = t->root_inn - '0';
    if (l < 0 || l > 9 || m < 0 || m > 9 || r < 0 || r > 9) return 1;
    // The rows of to match from: the root inn's words go to root_inn_words and the two named inns'
    // words to twine_inns_words[0] and [1]. All three inns must already have their words.
    const INN* from[3] = {&inns[r], &inns[l], &inns[m]};
    std::string* to[3][3];
    for (int t3 = 0; t3 < 3; ++t3) {
        to[0][t3] = &t->root_inn_words[t3];
        to[1][t3] = &t->twine_inns_words[0][t3];
        to[2][t3] = &t->twine_inns_words[1][t3];
    }
    for (int t3 = 0; t3 < 3; ++t3)
        for (int q = 0; q < 3; ++q) {
            const INN& inn = *from[q];
            switch (method(c)) {
                case 1:
                    *to[q][t3] = inn.chosen_words[t3];
                    break;
                case 2:
                    *to[q][t3] = inn.chosen_words[rnd_from_n0_till(3)];
                    break;
                // Draws from the inn's full list, up to its first empty entry.
                case 3:
                    *to[q][t3] = inn.all_key_words[rnd_from_n0_till(inn.all_key_words.count_to_empty())];
                    break;
                default:
                    break;
            }
        }
    return 1;
}

int speech_fill__vrem(VREM* v, const std::array<INN, 10>& inns, WORD_POOL& pool, const MESK_CONFIG* c) {
    const int lang = yaz(c);
    for (int k = 0; k < 8; ++k) v->unit_names[k] = UNIT_NAMES[lang][k];
    // Layer j has 8 - j cells, and the '-' cells of units that were not given get no words.
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 8 - j; ++k) {
            const char cell = v->krona[j][k];
            if (cell < '0' || cell > '9') continue;
            const int a = cell - '0';
            // Each digit cell looks up the pair (a, a).
            const int count = pool.extract_words_from_all_dicts(a, a);
            std::array<std::string, 3>& out = v->krona_words[j][k];
            switch (method(c)) {
                case 1:
                    by_precise_noumer(out, pool, count, static_index(c));
                    break;
                case 2:
                    // Copies the three chosen words of inn a, which are placeholders when a is 0.
                    out = inns[a].chosen_words;
                    break;
                case 3:
                    // Reseeded for every cell.
                    reseed();
                    full_random(out, pool, count);
                    break;
                default:
                    break;
            }
        }
    return 1;
}

namespace {

// A single word for a digit: method 1 takes the static index clamped to the last match, 2 one of
// inn a's chosen words, and 3 a random match.
std::string krone_word(int a, const std::array<INN, 10>& inns, WORD_POOL& pool, const MESK_CONFIG* c) {
    const int count = pool.extract_words_from_all_dicts(a, a);
    switch (method(c)) {
        case 1:
            return pool[std::min(static_index(c), count)];
        case 2:
            return inns[a].chosen_words[rnd_from_n0_till(3)];
        case 3:
            return pool[rnd_from_n0_till(count)];
        default:
            return {};
    }
}

}  // namespace

int speech_fill__vremen(VREMEN* v, const std::string& digits, const std::array<INN, 10>& inns, WORD_POOL& pool,
                        const MESK_CONFIG* c) {
    // Four words for each row sign, stopping at PORTRAIT_ROWS or at the first byte that is not a
    // digit.
    for (size_t i = 0; i < v->row_signs.size() && i < static_cast<size_t>(PORTRAIT_ROWS); ++i) {
        const int a = v->row_signs[i] - '0';
        if (a < 0 || a > 9) break;
        const int count = pool.extract_words_from_all_dicts(a, a);
        std::array<std::string, 4>& out = v->row_words[i];
        switch (method(c)) {
            case 1:
                by_precise_noumer(out, pool, count, static_index(c));
                break;
            case 2:
                for (std::string& w : out) w = inns[a].chosen_words[rnd_from_n0_till(3)];
                break;
            case 3:
                reseed();
                full_random(out, pool, count);
                break;
            default:
                break;
        }
    }
    // obj and subj come from the whole digit string. Each gets a word of its own, and then the two
    // are looked up together as one pair.
    const int obj = obj_sign_of_krone(digits), subj = subj_sign_of_krone(digits);
    v->krone_obj_word = krone_word(obj, inns, pool, c);
    v->krone_subj_word = krone_word(subj, inns, pool, c);

    // This lookup replaces the pool before the shuffle, so the shuffled list and the single pick
    // come from the same matches.
    int count = pool.extract_words_from_all_dicts(subj, obj);
    shuffled_list(v->krone_words, pool, count);
    v->krone_pick_word = pool[rnd_from_n0_till(count)];

    // The name's own subj and obj signs, taken from the same digit string.
    count = pool.extract_words_from_all_dicts(subj_sign_of_str(digits), obj_sign_of_str(digits));
    shuffled_list(v->name_words, pool, count);
    v->name_pick_word = pool[rnd_from_n0_till(count)];
    return 1;
}

int speech_fill__trine__single(TRINE* t, WORD_POOL& pool, const MESK_CONFIG* c) {
    for (int i = 0; i < 3; ++i) {
        // Block i looks up (subjective key, objective key i). Trine 147, with keys 3 and 7, 1, 4,
        // looks up (3,7), (3,1) and (3,4).
        const int count = pool.extract_words_from_all_dicts(t->subjective_key - '0', t->objective_keys[i] - '0');
        fill_key_words(t->key_words[i], pool, count, c);
        choose_three(t->key_blocks[i].chosen_words, t->key_words[i], pool, count, c);
    }
    return 1;
}

int fill_time_portrait(TIME_PORTRAIT* p, MESK_CONFIG* c) {
    // The numbers come first because the speech step reads the signs and counts they set.
    fill_portrait_numbers(p, c);
    return fill_speech_portrait(p, c);
}

int fill_speech_portrait(TIME_PORTRAIT* p, MESK_CONFIG* c) {
    bool loaded = false;
    // Any slot with a nonzero status counts as loaded.
    for (int i = 1; i <= 4; ++i)
        if (c->portrait_dict_status[i] != 0) loaded = true;
    // With no loaded slot a notice is printed and no word field is touched, inn 0's placeholders
    // included.
    if (!loaded) {
        fine_notify("\033[0;34m> словари по выбранным именам не найдены",
                    "\033[0;34m> dicts by chosen names were not found");
        return 1;
    }
    // A slot whose status names no known alphabet is left out of the pool, so lookups never find
    // its words.
    WORD_POOL pool(c);
    // Inns 1..9 first, since the twines and method 2 read their chosen words.
    for (int d = 1; d <= 9; ++d) speech_fill__inn__single(&p->inns[d], pool, c);
    speech_fill__inn__zi(&p->inns[0]);
    for (int d = 1; d <= 9; ++d)
        for (TWINE& t : p->inns[d].twines) speech_fill__twine__single(&t, p->inns, c);
    // Planes: '4' fills the time-unit krone, '5' or '6' the triangle rows and krone words, '2' the
    // 45 pair twines and '3' the trines. The inns and their own twines are filled whatever the
    // planes hold.
    if (planes_hold(c, '4')) speech_fill__vrem(&p->vrem, p->inns, pool, c);
    if (planes_hold(c, '5') || planes_hold(c, '6'))
        speech_fill__vremen(&p->vremen, p->cndrc_name.digits.str(), p->inns, pool, c);
    if (planes_hold(c, '2'))
        for (TWINE& t : p->twines) speech_fill__twine__single(&t, p->inns, c);
    if (planes_hold(c, '3'))
        for (int i = 0; i < p->trines_count; ++i) speech_fill__trine__single(&p->trines[i], pool, c);
    return 1;
}

}  // namespace mesk
