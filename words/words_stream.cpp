#include "words/words_stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/large_pages.h"
#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "dictionaries/dict_format.h"
#include "dictionaries/dict_keeper.h"
#include "options/localisation.h"
#include "symbols/alphabets.h"
#include "symbols/word_encyph.h"
#include "words/words_output.h"

namespace mesk {

namespace {

constexpr size_t WORD_BYTES_MAX = 510;  // a longer word is trimmed
constexpr size_t WORD_BYTES_KEPT = 511;
constexpr size_t FILTER_WORD_MAX = 503;  // filter 6 refuses longer words
constexpr size_t STREAM_POSITION_MAX = 24'000'000;
// a two-keys part holds its places and its word's length in small fields
static_assert(STREAM_POSITION_MAX < UINT32_MAX && GLOBAL_BUF_SIZE < UINT32_MAX && WORD_BYTES_KEPT < UINT16_MAX);

const ALPHABET* alphabet_of(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

bool is_separator_byte(unsigned char b) {
    switch (b) {
        case '\n':
        case '|':
        case '.':
        case ',':
        case ':':
        case ';':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case '/':
        case '\\':
        case '*':
        case '<':
        case '>':
        // white space of other kinds and NUL bytes part words like a newline
        case '\t':
        case '\r':
        case '\v':
        case '\f':
        case '\0':
            return true;
        default:
            return false;
    }
}

// The place of the first blank at or after `at`, or the text's end. Words
// are short: their bytes are looked at one by one for a while before the
// search goes to memchr.
size_t blank_from(std::string_view text, size_t at) {
    const size_t quick = std::min(text.size(), at + 32);
    for (; at < quick; ++at)
        if (text[at] == ' ') return at;
    if (at >= text.size()) return text.size();
    const void* blank = std::memchr(text.data() + at, ' ', text.size() - at);
    return blank ? static_cast<size_t>(static_cast<const char*>(blank) - text.data()) : text.size();
}

uint64_t load_bytes(const char* p, size_t n) {
    uint64_t v = 0;
    std::memcpy(&v, p, n);
    return v;
}

// A hash of a word, quick for short words: the word is read eight bytes at
// a time (the last eight overlapping those before), or as two overlapping
// halves when shorter, and its length mixed in; every bit of the result
// depends on every bit read.
uint64_t word_hash(std::string_view word) {
    constexpr uint64_t K1 = 0x9e3779b97f4a7c15ull, K2 = 0xbf58476d1ce4e5b9ull, K3 = 0x94d049bb133111ebull;
    const char* p = word.data();
    size_t n = word.size();
    uint64_t h = K1 * (n + 1);
    if (n >= 8) {
        for (; n > 8; p += 8, n -= 8) {
            h = (h ^ load_bytes(p, 8)) * K2;
            h ^= h >> 31;
        }
        h ^= load_bytes(p + n - 8, 8);
    } else if (n >= 4) {
        h ^= load_bytes(p, 4) << 32 | load_bytes(p + n - 4, 4);
    } else if (n > 0) {
        h ^= static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
             static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 | static_cast<unsigned char>(p[n - 1]);
    }
    h = (h ^ (h >> 30)) * K2;
    h = (h ^ (h >> 27)) * K3;
    return h ^ (h >> 31);
}

// What one word is to an alphabet.
struct word_facts {
    bool fits = true;  // every sign is a letter, capital or ligature
    bool ligatures = false;
    bool capitals = false;
    bool small_letters = false;
};

// What two alphabets make of a sign, packed in bits for the filters' sign
// by sign passes; the signs below U+0800 (Latin, Greek, Cyrillic, Armenian,
// Hebrew and Syriac letters among them) come from one small table.
class pair_signs {
public:
    enum : uint16_t {
        FITS1 = 1,
        FITS2 = 2,  // a letter or ligature of the alphabet
        LIG1 = 4,
        LIG2 = 8,
        CAP1 = 16,
        CAP2 = 32,
        SMALL1 = 64,
        SMALL2 = 128,
        PART = 256,  // part of a letter, capital or ligature of either
    };
    pair_signs(const sign_index& x1, const sign_index& x2) : x1_(x1), x2_(x2) {
        for (int32_t cp = 0; cp < LOW; ++cp) low_[static_cast<size_t>(cp)] = looked_up(cp);
    }
    uint16_t get(int32_t cp) const { return cp >= 0 && cp < LOW ? low_[static_cast<size_t>(cp)] : looked_up(cp); }

private:
    static constexpr int32_t LOW = 0x800;
    uint16_t looked_up(int32_t cp) const {
        const sign_info s1 = x1_.get(cp), s2 = x2_.get(cp);
        uint16_t v = 0;
        if (s1.letter || s1.ligature) v |= FITS1;
        if (s2.letter || s2.ligature) v |= FITS2;
        if (s1.flags & SIGN_LIGATURE) v |= LIG1;
        if (s2.flags & SIGN_LIGATURE) v |= LIG2;
        if (s1.flags & SIGN_CAPITAL) v |= CAP1;
        if (s2.flags & SIGN_CAPITAL) v |= CAP2;
        if (s1.flags & SIGN_SMALL_LETTER) v |= SMALL1;
        if (s2.flags & SIGN_SMALL_LETTER) v |= SMALL2;
        if ((s1.flags | s2.flags) & SIGN_PART) v |= PART;
        return v;
    }
    const sign_index& x1_;
    const sign_index& x2_;
    std::array<uint16_t, LOW> low_;
};

// What the word is to each of two alphabets, in one pass.
void facts_of_both(std::string_view word, const pair_signs& x, word_facts& f1, word_facts& f2) {
    uint16_t all = pair_signs::FITS1 | pair_signs::FITS2, any = 0;
    for (size_t i = 0; i < word.size();) {
        const utf8_sign g = sign_at(word, i);
        const uint16_t v = x.get(g.cp);
        all &= v;
        any |= v;
        i += g.bytes;
    }
    f1.fits = all & pair_signs::FITS1;
    f2.fits = all & pair_signs::FITS2;
    f1.ligatures = any & pair_signs::LIG1;
    f2.ligatures = any & pair_signs::LIG2;
    f1.capitals = any & pair_signs::CAP1;
    f2.capitals = any & pair_signs::CAP2;
    f1.small_letters = any & pair_signs::SMALL1;
    f2.small_letters = any & pair_signs::SMALL2;
}

word_facts facts_of(std::string_view word, const sign_index& x) {
    word_facts f;
    for (size_t i = 0; i < word.size();) {
        const utf8_sign g = sign_at(word, i);
        const sign_info s = x.get(g.cp);
        const size_t n = g.bytes;
        if (!s.letter && !s.ligature) f.fits = false;
        if (s.flags & SIGN_LIGATURE) f.ligatures = true;
        if (s.flags & SIGN_CAPITAL) f.capitals = true;
        if (s.flags & SIGN_SMALL_LETTER) f.small_letters = true;
        i += n;
    }
    return f;
}

bool fits(std::string_view word, const sign_index& x) {
    for (size_t i = 0; i < word.size();) {
        const utf8_sign g = sign_at(word, i);
        const sign_info s = x.get(g.cp);
        const size_t n = g.bytes;
        if (!s.letter && !s.ligature) return false;
        i += n;
    }
    return true;
}

// The first bytes of a text, at most n, cut at a whole sign.
std::string_view head_of(std::string_view text, size_t n) { return text.substr(0, utf8_fit(text, n)); }

void capitals_to_small(std::string& word, const ALPHABET& a, const sign_index& x) {
    std::string out;
    out.reserve(word.size() + 8);
    for (size_t i = 0; i < word.size();) {
        const utf8_sign g = sign_at(word, i);
        const sign_info s = x.get(g.cp);
        const size_t n = g.bytes;
        if (s.letter)
            out += a.letters[s.letter].str();
        else if (s.ligature)
            out += a.ligatures[s.ligature].str();
        else
            out.append(word, i, n);
        i += n;
    }
    word.swap(out);
}

void ligatures_to_letters(std::string& word, const ALPHABET& a, const sign_index& x) {
    std::string out;
    out.reserve(word.size());
    for (size_t i = 0; i < word.size();) {
        const utf8_sign g = sign_at(word, i);
        const sign_info s = x.get(g.cp);
        const size_t n = g.bytes;
        const int weight = s.ligature ? a.ligature_weights[s.ligature] : 0;
        if (s.letter || !s.ligature || (s.flags & SIGN_POSITIONAL) || weight < 1 || weight > a.letter_count) {
            // letters, positional forms and signs of no letter stay as typed
            out.append(word, i, n);
        } else if (s.flags & SIGN_LIG_CAPITAL) {
            out += a.capitals[weight].str();
        } else {
            out += a.letters[weight].str();
        }
        i += n;
    }
    if (out.size() > word.size()) return;
    out.append(word.size() - out.size(), ' ');
    word.swap(out);
}

// The words of a stream repeat: each word is tested and symbolised once,
// and what it gives is kept for the next time it comes: whether it fits
// each alphabet, its signs there, whether its entry is known to stand in
// that dictionary, and its sheets when the view needs more than the signs.
// The records lie one after another in one arena (a head, the word, the
// sheets), found through an open-addressing table of their places; nothing
// is allocated a word. The memory this takes is bounded; past the bound new
// words are symbolised each time.
class word_memo {
public:
    struct facts {
        uint8_t fits = 0;       // bit k - 1: the word fits alphabet k
        uint8_t in_dict = 0;    // bit k - 1: its entry stands in dictionary k
        char signs[2][3] = {};  // in alphabet k: instantial, stantial, false
        uint32_t sheet_bytes[2] = {};
    };
    static constexpr size_t NONE = static_cast<size_t>(-1);

    explicit word_memo(size_t bound) : bound_(bound) {}

    // The place of the word's record, or NONE.
    size_t find(std::string_view word, uint64_t h) const {
        if (slots_.empty()) return NONE;
        const size_t mask = slots_.size() - 1;
        const uint32_t tag = static_cast<uint32_t>(h >> 32);
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const slot s = slots_[i];
            if (s.place == 0) return NONE;
            if (s.tag != tag) continue;
            const size_t at = (static_cast<size_t>(s.place) - 1) * ALIGN;
            const head hd = head_at(at);
            if (hd.word_bytes == word.size() &&
                std::memcmp(arena_.data() + at + sizeof(head), word.data(), word.size()) == 0)
                return at;
        }
    }
    // Brings the word's slot (the hash of a word some words ahead) into the cache.
    void prefetch_slot(uint64_t h) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[h & (slots_.size() - 1)]);
    }
    // Brings the head of the record the word's first slot names into the
    // cache (its slot prefetched a word or two before).
    void prefetch_record(uint64_t h) const {
        if (slots_.empty()) return;
        const slot s = slots_[h & (slots_.size() - 1)];
        if (s.place != 0 && s.tag == static_cast<uint32_t>(h >> 32)) {
            const char* record = arena_.data() + (static_cast<size_t>(s.place) - 1) * ALIGN;
            __builtin_prefetch(record);
            __builtin_prefetch(record + 64);
        }
    }
    facts facts_at(size_t at) const { return head_at(at).f; }
    std::string_view sheet(size_t at, int k) const {
        const head hd = head_at(at);
        size_t from = at + sizeof(head) + hd.word_bytes;
        if (k == 2) from += hd.f.sheet_bytes[0];
        return {arena_.data() + from, hd.f.sheet_bytes[k - 1]};
    }
    void mark_in_dict(size_t at, int k) {
        head hd = head_at(at);
        hd.f.in_dict = static_cast<uint8_t>(hd.f.in_dict | (1u << (k - 1)));
        std::memcpy(arena_.data() + at, &hd, sizeof hd);
    }
    // Forgets every word (the stream went back to an earlier word).
    void clear() {
        arena_.clear();
        slots_.clear();
        count_ = 0;
    }
    // Counts a look-up of the stream's word. Over each window of look-ups
    // the memo weighs whether it pays: when few words come again (a stream
    // of new words), it keeps only one new word in 16 over the next window
    // (enough to see words start to repeat), and so touches little memory.
    void looked_up(bool found) {
        hits_ += found ? 1 : 0;
        if (++looked_ < WINDOW) return;
        keeping_ = hits_ * 8 >= looked_;
        looked_ = hits_ = 0;
    }
    // Keeps the word's record when the bound allows.
    void keep(std::string_view word, uint64_t h, const facts& f, std::string_view sheet1, std::string_view sheet2) {
        if (!keeping_ && ++skipped_ % 16 != 0) return;
        const size_t bytes = record_bytes(word.size() + sheet1.size() + sheet2.size());
        const size_t slot_bytes = (count_ + 1) * 2 > slots_.size()
                                      ? 2 * sizeof(slot) * std::max<size_t>(slots_.size(), 512)
                                      : sizeof(slot) * slots_.size();
        if (arena_.size() + bytes + slot_bytes > bound_) return;
        if (arena_.capacity() == 0) {
            arena_.reserve(bound_);  // touched only as it fills
            large_pages(arena_.data(), arena_.capacity());
        }
        if ((count_ + 1) * 2 > slots_.size()) grow();
        const size_t at = arena_.size();
        head hd{};
        hd.hash = h;
        hd.word_bytes = static_cast<uint32_t>(word.size());
        hd.f = f;
        hd.f.sheet_bytes[0] = static_cast<uint32_t>(sheet1.size());
        hd.f.sheet_bytes[1] = static_cast<uint32_t>(sheet2.size());
        const char* raw = reinterpret_cast<const char*>(&hd);
        arena_.insert(arena_.end(), raw, raw + sizeof hd);
        arena_.insert(arena_.end(), word.begin(), word.end());
        arena_.insert(arena_.end(), sheet1.begin(), sheet1.end());
        arena_.insert(arena_.end(), sheet2.begin(), sheet2.end());
        arena_.resize(at + bytes);
        place(h, static_cast<uint32_t>(at / ALIGN + 1));
        ++count_;
    }

private:
    static constexpr size_t ALIGN = 8;
    struct head {
        uint64_t hash;
        uint32_t word_bytes;
        facts f;
    };
    struct slot {
        uint32_t tag = 0;    // the high half of the word's hash
        uint32_t place = 0;  // 1 + the record's place / ALIGN; 0: an empty slot
    };

    head head_at(size_t at) const {
        head hd;
        std::memcpy(&hd, arena_.data() + at, sizeof hd);
        return hd;
    }
    void place(uint64_t h, uint32_t place) {
        const size_t mask = slots_.size() - 1;
        size_t i = h & mask;
        while (slots_[i].place != 0) i = (i + 1) & mask;
        slots_[i] = {static_cast<uint32_t>(h >> 32), place};
    }
    // Twice the slots, placed anew in the order of the records (the arena
    // is read straight through).
    void grow() {
        const size_t n = std::max<size_t>(slots_.size() * 2, 1024);
        std::vector<slot>().swap(slots_);
        slots_.reserve(n);
        large_pages(slots_.data(), n * sizeof(slot));  // before the pages are touched
        slots_.resize(n);
        for (size_t at = 0; at < arena_.size();) {
            const head hd = head_at(at);
            place(hd.hash, static_cast<uint32_t>(at / ALIGN + 1));
            at += record_bytes(hd.word_bytes + hd.f.sheet_bytes[0] + hd.f.sheet_bytes[1]);
        }
    }
    static size_t record_bytes(size_t tail) { return (sizeof(head) + tail + ALIGN - 1) / ALIGN * ALIGN; }

    static constexpr size_t WINDOW = 1u << 16;
    size_t bound_;
    size_t looked_ = 0, hits_ = 0, skipped_ = 0;
    bool keeping_ = true;
    std::vector<char> arena_;
    std::vector<slot> slots_;
    size_t count_ = 0;
};

size_t memo_bound = WORDS_STREAM_MEMORY_DEFAULT;
bool blocks_on = true;
bool ahead_on = true;
bool parts_on = true;
size_t stop_place = std::string::npos;

// A word of the stream read ahead of its turn: the blank-separated word
// that starts before the stream's last position, cut to 511 bytes when
// longer than 510, and its hash.
struct word_ahead {
    bool present = false;
    bool too_long = false;
    std::string_view word;
    uint64_t hash = 0;
};

void read_word(const std::string& text, size_t& at, word_ahead& a) {
    while (at < text.size() && at < STREAM_POSITION_MAX && text[at] == ' ') ++at;
    if (at >= text.size() || at >= STREAM_POSITION_MAX) {
        a = word_ahead{};
        return;
    }
    const size_t end = blank_from(text, at);
    a.present = true;
    a.word = std::string_view(text.data() + at, end - at);
    at = end;
    a.too_long = a.word.size() > WORD_BYTES_MAX;
    if (a.too_long) a.word = head_of(a.word, WORD_BYTES_KEPT);
    a.hash = word_hash(a.word);
}

void overflow_notice() {
    fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory overflowed");
}

std::string indent_line(const MESK_CONFIG* c, const char* colour, std::string_view tail) {
    return std::string(colour) + "\n" + lay(c).cmd_indent.str() + std::string(tail);
}

// Ctrl+C, or a request to end the program, stops the stream before its next
// word. A request to end stays asked: the prompt the command comes back to
// ends the program in order.
bool stream_stop_asked() {
    try {
        return output_interrupted();
    } catch (const end_of_input&) {
        return true;
    }
}

// How a stream's run through its words ended.
enum class run_end { whole, overflow, stopped };

// One stream's run through its words, in the order they come. A word met
// before is answered from the memo; a new word is symbolised in each
// alphabet it fits, reported to the dictionaries and kept. The words are
// read eight ahead of the one at work: the memo's slot of the eighth word
// ahead and the record of the fourth are brought into the cache, and the
// next word, when short and new, is symbolised and its look-up in the
// dictionary index hinted, so that each finds what it looks up in the cache. Only words
// of at most 63 bytes are symbolised ahead: their symbolisation prints no
// notice, so nothing is shown out of turn.
class stream_run {
public:
    stream_run(const MESK_CONFIG* c, const ALPHABET& a1, const ALPHABET& a2, bool dictionarist,
               std::array<const std::string*, 2> paths, std::array<int, 2> report_only, text_buffer& sheets)
        : c_(c),
          sheets_(sheets),
          alphabet_{&a1, &a2},
          index_{&sign_index_of(a1), &sign_index_of(a2)},
          dictionarist_(dictionarist),
          paths_(paths),
          report_only_(report_only),
          view_(c->words_output_view_flag),
          from_signs_(parts_on && words_sheet_from_signs(view_)),
          memo_(memo_bound),
          w_(std::make_unique<WORD_ENCYPH>()),
          two_keys_bytes_{two_keys_sheet_bytes(&a1, 0), two_keys_sheet_bytes(&a2, 0)} {
        parts_.alphabets = {&a1, &a2};
    }

    // The two-keys lines kept as parts (in the order of the buffer's text);
    // the sheets buffer counts their bytes as kept aside.
    const two_keys_parts& parts() const { return parts_; }

    // Whether every word was done, the sheets buffer overflowed, or the run
    // was stopped before a word (Ctrl+C): the words before it are done and
    // their entries added whole, the rest is left.
    //
    // The dictionary additions are gathered and written a block at a time
    // (one write for many entries instead of one each), with the words'
    // running reports held back until their block is written. Should a block
    // fail to go in, or an addition want to print a notice, everything since
    // the last written block is taken back (the sheets, the loaded texts, the
    // held reports, the memo) and those words go through again with each
    // entry written at once, so that the files, the texts and what is shown
    // come out as if every entry had been written at once from the start.
    // Words that may print a notice of their own (too long a sequence, a
    // word cut by symbolisation) go entry by entry too, after the block
    // before them is written.
    run_end all_words(const std::string& text) {
        parts_.words = text;
        reserve_parts(text.size());
        size_t read_at = 0;
        word_ahead ahead[AHEAD];
        int k = 0;
        auto restart = [&](size_t at) {
            read_at = at;
            for (word_ahead& a : ahead) read_word(text, read_at, a);
            for (const word_ahead& a : ahead) memo_.prefetch_slot(a.hash);
            k = 0;
        };
        restart(0);
        size_t replay_to = 0;                // words that start before it go entry by entry
        size_t stop_at = std::string::npos;  // the word the run was stopped at
        mark since;                          // where the words of the pending block start
        bool holding = false;
        auto go_back = [&](size_t through) {
            roll_back(since);
            holding = false;
            replay_to = through;
            restart(since.at);
        };
        auto commit = [&]() {
            holding = false;
            if (dict_adding_commit()) {
                term_hold_release();
                return true;
            }
            return false;
        };
        for (;;) {
            const size_t at = ahead[k].present ? static_cast<size_t>(ahead[k].word.data() - text.data()) : text.size();
            if (ahead[k].present && stop_at == std::string::npos && (at >= stop_place || stream_stop_asked()))
                stop_at = at;
            if (!ahead[k].present || at >= stop_at) {
                if (holding && !commit()) {
                    go_back(std::min(text.size() + 1, stop_at));
                    continue;
                }
                dict_adding_gather(false);
                return stop_at == std::string::npos ? run_end::whole : run_end::stopped;
            }
            const word_ahead cur = ahead[k];
            const bool gather =
                dictionarist_ && blocks_on && at >= replay_to && !cur.too_long && cur.word.size() <= WORD_MAX_LETTERS;
            if (!gather && holding && !commit()) {
                go_back(at + 1);
                continue;
            }
            if (gather && !holding) {
                since = take_mark(at);
                term_hold();
                holding = true;
            }
            dict_adding_gather(gather);
            read_word(text, read_at, ahead[k]);
            memo_.prefetch_slot(ahead[k].hash);
            const word_ahead& next = ahead[(k + 1) % AHEAD];
            memo_.prefetch_record(ahead[(k + RECORD_AHEAD) % AHEAD].hash);
            k = (k + 1) % AHEAD;
            if (cur.too_long)
                fine_notify("\033[0;31m> слишком длинная последовательность, усечена до 512 байт",
                            "\033[0;31m> too lengthy sequence, was trimmed to fit 512 bytes");
            const bool whole = one_word(cur, next);
            if (holding) {
                if (dict_adding_stumbled()) {
                    go_back(at + 1);
                    continue;
                }
                if ((!whole || dict_adding_pending() >= BLOCK_BYTES || term_held_bytes() >= HELD_BYTES) && !commit()) {
                    go_back(at + 1);
                    continue;
                }
            }
            if (!whole) {
                dict_adding_gather(false);
                return run_end::overflow;
            }
        }
    }

private:
    // A block of dictionary additions is written when it reaches this size,
    // or when the reports held back with it reach theirs.
    static constexpr size_t BLOCK_BYTES = 64u << 10;
    // How many words are read ahead of the one at work.
    static constexpr int AHEAD = 8;
    // How far ahead the memo's record of a word is brought into the cache
    // (its slot was brought in AHEAD - RECORD_AHEAD words before).
    static constexpr int RECORD_AHEAD = 4;
    static constexpr size_t HELD_BYTES = 1u << 20;

    // The parts take their room at once, as many as the words of the text
    // or the sheets buffer could hold, whichever is fewer: the vector is
    // never copied as it grows, and holds memory only where written. They
    // are written and read straight through, so small pages do (a large
    // page fresh from the system costs more to clear than its small ones).
    void reserve_parts(size_t text_bytes) {
        if (!from_signs_) return;
        const size_t by_words = 2 * (text_bytes / 2 + 1);  // a word and its blank, in each alphabet
        const size_t by_room =
            static_cast<size_t>(sheets_.limit()) / (std::min(two_keys_bytes_[0], two_keys_bytes_[1]) + 1) + 1;
        parts_.list.reserve(std::min(by_words, by_room));
    }

    // What the stream has done up to a word: the sheets buffer (its bytes
    // and those kept aside), the parts and the lengths of the loaded
    // dictionary texts.
    struct mark {
        size_t at = 0;  // the word's place in the text
        text_buffer::mark sheets;
        size_t parts = 0;
        std::array<size_t, DICT_SLOTS> texts{};
    };
    mark take_mark(size_t at) const {
        mark m;
        m.at = at;
        m.sheets = sheets_.marked();
        m.parts = parts_.list.size();
        for (size_t s = 0; s < DICT_SLOTS; ++s) m.texts[s] = dict_buf[s].size();
        return m;
    }
    // Takes back everything done since the mark: the pending additions and
    // the held reports are dropped, the sheets and the texts cut back, and
    // the memo (which may know words or entries of the dropped part) emptied.
    void roll_back(const mark& m) {
        dict_adding_discard();
        term_hold_drop();
        sheets_.cut_back(m.sheets);
        parts_.list.resize(m.parts);
        for (size_t s = 0; s < DICT_SLOTS; ++s) dict_buf[s].truncate(m.texts[s]);
        memo_.clear();
        now_.at = nullptr;
        ahead_.at = nullptr;
    }

    // What symbolisation made of a new word in each alphabet it fits.
    struct prepared {
        const char* at = nullptr;  // the word's place in the text
        word_memo::facts f;
        std::string sheet[2];
        std::string word[2];  // the word as symbolised (cut past 63 letters)
        bool done[2] = {};
    };

    bool one_word(const word_ahead& cur, const word_ahead& next) {
        const std::string_view word = cur.word;
        const size_t seen = memo_.find(word, cur.hash);
        memo_.looked_up(seen != word_memo::NONE);
        if (seen != word_memo::NONE) {
            prepare_ahead(next);
            return seen_word(word, seen);
        }
        std::swap(now_, ahead_);
        if (now_.at != word.data()) start(now_, word);
        prepare_ahead(next);
        return new_word(word, cur.hash);
    }

    void start(prepared& p, std::string_view word) {
        p.at = word.data();
        p.f = word_memo::facts{};
        if (fits(word, *index_[0])) p.f.fits |= 1;
        if (fits(word, *index_[1])) p.f.fits |= 2;
        p.done[0] = p.done[1] = false;
    }

    // Symbolises the word in alphabet k (1 or 2) into p.
    void symbolise(prepared& p, std::string_view word, int k) {
        WORD_ENCYPH& w = *w_;
        clear_word_encyph(w);
        w.word = word;
        w.alphabet = static_cast<uint16_t>(k == 1 ? c_->alphabet_for_dict_1 : c_->alphabet_for_dict_2);
        fill_one_word_encyph(*c_, w);
        char* signs = p.f.signs[k - 1];
        signs[0] = w.instantial_sign;
        signs[1] = w.stantial_sign;
        signs[2] = w.false_sign;
        p.sheet[k - 1].clear();
        if (!from_signs_) append_words_sheet(p.sheet[k - 1], c_, w, view_);
        p.word[k - 1].assign(w.word.str());
        p.done[k - 1] = true;
    }

    // The next word, when it is short, new to the memo and not this one:
    // symbolised now, and its dictionary look-ups hinted.
    void prepare_ahead(const word_ahead& next) {
        ahead_.at = nullptr;
        if (!ahead_on || !next.present || next.too_long || next.word.size() > WORD_MAX_LETTERS) return;
        if (memo_.find(next.word, next.hash) != word_memo::NONE) return;
        start(ahead_, next.word);
        for (int k = 1; k <= 2; ++k) {
            if (!(ahead_.f.fits & (1u << (k - 1)))) continue;
            symbolise(ahead_, next.word, k);
            if (dictionarist_) {
                entry_.clear();
                dict_append_entry_line(entry_, *alphabet_[k - 1], ahead_.f.signs[k - 1][0], ahead_.f.signs[k - 1][1],
                                       next.word);
                dict_prefetch_entry(dict_buf[static_cast<size_t>(k)], entry_);
            }
        }
    }

    bool seen_word(std::string_view word, size_t seen) {
        const word_memo::facts f = memo_.facts_at(seen);
        bool whole = true;
        for (int k = 1; k <= 2; ++k) {
            const unsigned bit = 1u << (k - 1);
            if (!(f.fits & bit)) continue;
            const char* signs = f.signs[k - 1];
            if (dictionarist_ && add_to_dict(k, word, signs, (f.in_dict & bit) != 0) && !(f.in_dict & bit))
                memo_.mark_in_dict(seen, k);
            if (from_signs_)
                whole = append_two_keys(k, word, signs) && whole;
            else
                whole = append_sheet(memo_.sheet(seen, k)) && whole;
        }
        return !overflowed(whole);
    }

    // Symbolised in each alphabet in turn (unless it was ahead), reported
    // to that dictionary, its sheet appended; then kept.
    bool new_word(std::string_view word, uint64_t h) {
        prepared& p = now_;
        bool whole = true, keep = true;
        for (int k = 1; k <= 2; ++k) {
            const unsigned bit = 1u << (k - 1);
            if (!(p.f.fits & bit)) continue;
            if (!p.done[k - 1]) symbolise(p, word, k);
            // a word cut by symbolisation is reported each time it comes
            if (p.word[k - 1] != word) keep = false;
            if (dictionarist_ && add_to_dict(k, p.word[k - 1], p.f.signs[k - 1], false))
                p.f.in_dict = static_cast<uint8_t>(p.f.in_dict | bit);
            if (!from_signs_) {
                whole = append_sheet(p.sheet[k - 1]) && whole;
            } else if (p.word[k - 1] == word) {
                whole = append_two_keys(k, word, p.f.signs[k - 1]) && whole;
            } else {
                // the cut word lives only here: its line is spelt now
                scratch_.clear();
                append_two_keys_sheet(scratch_, alphabet_[k - 1], p.word[k - 1], p.f.signs[k - 1][0],
                                      p.f.signs[k - 1][1]);
                whole = append_sheet(scratch_) && whole;
            }
        }
        if (keep) {
            const bool fits1 = p.f.fits & 1, fits2 = p.f.fits & 2;
            memo_.keep(word, h, p.f, from_signs_ || !fits1 ? std::string_view() : p.sheet[0],
                       from_signs_ || !fits2 ? std::string_view() : p.sheet[1]);
        }
        return !overflowed(whole);
    }

    // Whether the stream must stop: a sheet did not go in whole, or the
    // sheets (their parts' lines counted) reached the overflow threshold.
    bool overflowed(bool appended_whole) const { return !appended_whole || sheets_.overflowed(); }
    // Appends a sheet to the buffer: false when it did not fit whole (the
    // stream then stops and the buffer is emptied).
    bool append_sheet(std::string_view sheet) { return sheets_.append(sheet) == static_cast<int64_t>(sheet.size()); }
    // The two-keys line of a word of the stream's text, kept as its parts:
    // the buffer counts the line's bytes as kept aside when the whole line
    // fits in its room.
    bool append_two_keys(int k, std::string_view word, const char* signs) {
        if (!sheets_.keep_aside(two_keys_bytes_[k - 1] + word.size())) return false;
        // the buffer stays under GLOBAL_BUF_SIZE, the words start before
        // STREAM_POSITION_MAX and are at most WORD_BYTES_KEPT long
        parts_.list.push_back({static_cast<uint32_t>(sheets_.size()),
                               static_cast<uint32_t>(word.data() - parts_.words.data()),
                               static_cast<uint16_t>(word.size()), static_cast<uint8_t>(k - 1), signs[0], signs[1]});
        return true;
    }

    bool add_to_dict(int k, std::string_view word, const char* signs, bool known_present) {
        return dictionarist__add_word_entry(*alphabet_[k - 1], word, signs[0], signs[1],
                                            dict_buf[static_cast<size_t>(k)], *paths_[static_cast<size_t>(k - 1)],
                                            report_only_[static_cast<size_t>(k - 1)], known_present);
    }

    const MESK_CONFIG* c_;
    text_buffer& sheets_;  // the global text buffer
    const ALPHABET* alphabet_[2];
    const sign_index* index_[2];
    bool dictionarist_;
    std::array<const std::string*, 2> paths_;
    std::array<int, 2> report_only_;
    int view_;
    bool from_signs_;  // the sheets are two-keys lines, kept as parts
    word_memo memo_;
    std::unique_ptr<WORD_ENCYPH> w_;
    prepared now_, ahead_;
    std::string entry_, scratch_;
    two_keys_parts parts_;
    size_t two_keys_bytes_[2];
};

}  // namespace

size_t set_words_stream_memory(size_t bytes) { return std::exchange(memo_bound, bytes); }

bool set_words_stream_blocks(bool on) { return std::exchange(blocks_on, on); }

bool set_words_stream_ahead(bool on) { return std::exchange(ahead_on, on); }

bool set_words_stream_parts(bool on) { return std::exchange(parts_on, on); }

size_t set_words_stream_stop_place(size_t place) { return std::exchange(stop_place, place); }

void set_words_stream_path(bool fast) {
    memo_bound = fast ? WORDS_STREAM_MEMORY_DEFAULT : 0;
    blocks_on = ahead_on = parts_on = fast;
}

// ---- tests of one word ---------------------------------------------------------------

int word_fits_azb(const MESK_CONFIG*, std::string_view word, const ALPHABET& a) {
    return fits(word, sign_index_of(a)) ? 1 : 0;
}

int azbset_is_in_word(std::string_view word, const btext<8>* letters, int count) {
    for (int k = 1; k <= count; ++k)
        if (!letters[k].empty() && word.find(letters[k].str()) != std::string_view::npos) return 1;
    return 0;
}

int w_has_ligatures(std::string_view word, const ALPHABET& a) {
    return facts_of(word, sign_index_of(a)).ligatures ? 1 : 0;
}

int w_has_capitals(std::string_view word, const ALPHABET& a) {
    return facts_of(word, sign_index_of(a)).capitals ? 1 : 0;
}

void subfilter_w__manage_capitals(const MESK_CONFIG*, std::string& word, const ALPHABET& a) {
    capitals_to_small(word, a, sign_index_of(a));
}

void subfilter_w__manage_ligatures(const MESK_CONFIG*, std::string& word, const ALPHABET& a) {
    ligatures_to_letters(word, a, sign_index_of(a));
}

// ---- the filters ----------------------------------------------------------------------

void filter_out__active_dicts_keys(std::string& text, const ALPHABET& a1, const ALPHABET& a2) {
    const std::string tokens[6] = {
        "(" + a1.instance_key_letter.str() + ".",
        "|" + a1.stance_key_letter.str() + ".",
        "(" + a2.instance_key_letter.str() + ".",
        "|" + a2.stance_key_letter.str() + ".",
        "(s.",
        "|o.",
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '(' && text[i] != '|') continue;
        for (const std::string& t : tokens) {
            if (text.compare(i, t.size(), t) == 0) {
                std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), t.size(), ' ');
                i += t.size() - 1;
                break;
            }
        }
    }
}

void filter_out__all_nonletter_signs(std::string& text, const ALPHABET& a1, const ALPHABET& a2) {
    const pair_signs x(sign_index_of(a1), sign_index_of(a2));
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == ' ') {
            ++i;
            continue;
        }
        const utf8_sign g = sign_at(text, i);
        const int32_t cp = g.cp;
        const size_t n = g.bytes;
        if (cp >= 0 && (x.get(cp) & pair_signs::PART)) {
            i += n;
            continue;
        }
        if (is_separator_byte(b)) {
            text[i] = ' ';
            ++i;
            continue;
        }
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), n, '+');
        i += n;
    }
}

void concatenate__words_with_non_letter_signs(std::string& text, char sign) {
    text.erase(std::remove(text.begin(), text.end(), sign), text.end());
}

void filter_out__all_words_of_only_x_letters(int x, std::string& text) {
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = i;
        int signs = 0;
        while (end < text.size() && text[end] != ' ') {
            end += sign_at(text, end).bytes;
            ++signs;
        }
        if (signs == x)
            std::fill(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(end),
                      ' ');
        i = end;
    }
}

void filter_out__all_words_with_mixed_alphabets_x_manage_caps(const MESK_CONFIG* c, std::string& text,
                                                              const ALPHABET& a1, const ALPHABET& a2) {
    const sign_index& x1 = sign_index_of(a1);
    const sign_index& x2 = sign_index_of(a2);
    const pair_signs pair(x1, x2);
    // The result is written over the text while it is no longer than what
    // was read; once a word grows past that, the rest goes to a copy.
    size_t written = 0;
    bool copying = false;
    std::string out;
    auto put = [&](std::string_view piece, size_t read_upto) {
        if (!copying && written + piece.size() <= read_upto) {
            if (piece.data() != text.data() + written) std::memmove(text.data() + written, piece.data(), piece.size());
            written += piece.size();
            return;
        }
        if (!copying) {
            copying = true;
            out.reserve(text.size() + 16);
            out.assign(text, 0, written);
        }
        out += piece;
    };
    auto put_blanks = [&](size_t n, size_t read_upto) {
        if (!copying && written + n <= read_upto) {
            std::memset(text.data() + written, ' ', n);
            written += n;
            return;
        }
        put(std::string(n, ' '), read_upto);
    };
    std::string word;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            size_t end = text.find_first_not_of(' ', i);
            if (end == std::string::npos) end = text.size();
            put_blanks(end - i, end);
            i = end;
            continue;
        }
        const size_t end = blank_from(text, i);
        const std::string_view w(text.data() + i, end - i);
        i = end;
        if (w.size() > FILTER_WORD_MAX) {
            fine_notify_no_nl("\033[0;31m  > ряд букв '\033[0m%s\033[0;31m' чересчур длинный; отмена.",
                              "\033[0;31m  > letter sequence '\033[0m%s\033[0;31m' is too long; canceled.",
                              head_of(w, FILTER_WORD_MAX));
            term_write("\n");
            put_blanks(w.size(), end);
            continue;
        }
        word_facts f1, f2;
        facts_of_both(w, pair, f1, f2);
        if (!f1.fits && !f2.fits) {
            fine_notify_no_nl(
                "\033[0;31m  > смесь букв из выбранных алфавитов в '\033[0m%s\033[0;31m';\n    ряд исключён.\033[0m\n",
                "\033[0;31m  > mixed letters of selected alphabets in '\033[0m%s\033[0;31m';\n    sequence "
                "excluded.\033[0m\n",
                w);
            put_blanks(w.size(), end);
            continue;
        }
        const bool capitals = f1.capitals || f2.capitals;
        const bool ligatures = f1.ligatures || f2.ligatures;
        if (!ligatures && !(capitals && c->w_stream__capital_letters_mng == 1)) {
            put(w, end);
            continue;
        }
        const bool small1 =
            x1.letters_not_single() ? azbset_is_in_word(w, a1.letters, a1.letter_count) != 0 : f1.small_letters;
        const bool small2 =
            x2.letters_not_single() ? azbset_is_in_word(w, a2.letters, a2.letter_count) != 0 : f2.small_letters;
        const bool presence1 = f1.ligatures || f1.capitals || small1;
        const bool presence2 = f2.ligatures || f2.capitals || small2;
        word.assign(w);
        if (capitals && c->w_stream__capital_letters_mng == 1) {
            if (presence1) capitals_to_small(word, a1, x1);
            if (presence2) capitals_to_small(word, a2, x2);
        }
        if (ligatures) {
            if (presence1) ligatures_to_letters(word, a1, x1);
            if (presence2) ligatures_to_letters(word, a2, x2);
        }
        put(word, end);
    }
    if (copying)
        text.swap(out);
    else
        text.resize(written);
}

// ---- the stream -------------------------------------------------------------------------

namespace {

// Prepares a user dictionary; one that cannot be read sends the words source
// back to the console, and the option names follow.
void preload_user_dict(MESK_CONFIG* c, std::string_view file_name, dict_buffer& buf, std::string& path,
                       int16_t* cut_flags) {
    if (dictionarist__preload_dict(c, file_name, buf, path, cut_flags) == dict_preload::loaded) return;
    c->words_input_source_flag = 1;
    c->back_dump_recycled = 0;
    c->skip_next_words_log = 0;
    opt__translate_opt_names_to_locale(c);
}

}  // namespace

int decyphrate_one_words_stream(MESK_CONFIG* c, std::string& text) {
    const int n1 = c->alphabet_for_dict_1, n2 = c->alphabet_for_dict_2;
    const ALPHABET* a1 = alphabet_of(c, n1);
    const ALPHABET* a2 = alphabet_of(c, n2);
    if (!a1 || !a2) return 0;

    const bool dictionarist = c->dict_flag != 0;
    int16_t cut_flags = DICT_CUT_NONE;
    std::string path1, path2;
    if (dictionarist) {
        preload_user_dict(c, c->filename_dict_1.str(), dict_buf[1], path1, &cut_flags);
        preload_user_dict(c, c->filename_dict_2.str(), dict_buf[2], path2, &cut_flags);
        if (!dictionarist__find_one_header_in_dict(dict_buf[1], path1, *a1, n1)) return 0;
        if (!dictionarist__find_one_header_in_dict(dict_buf[2], path2, *a2, n2)) return 0;
        if (scm(c) != 1) {
            term_write(indent_line(c, "\033[0;36m", "  . . . . . . . . . . . . . . . . . . . . . ."));
            term_write(indent_line(c, "\033[0;31m", "  . . . . . . . . . . . . . . . . . . . . . .\n"));
        }
    }
    // additions of the whole stream go through one descriptor a dictionary
    dict_adding_session adding;
    // the sheets of a long stream take their room at once
    global_buf.reserve_whole();
    const auto report_only = [&](int16_t cut, int16_t read_only) {
        return (cut_flags & cut) ? DICT_FRAGMENT_ONLY : (cut_flags & read_only) ? DICT_READ_ONLY : DICT_ADDING;
    };
    const int report_only1 = report_only(DICT_CUT_1, DICT_READ_ONLY_1);
    const int report_only2 = report_only(DICT_CUT_2, DICT_READ_ONLY_2);

    text.push_back(' ');
    filter_out__active_dicts_keys(text, *a1, *a2);
    filter_out__all_nonletter_signs(text, *a1, *a2);
    concatenate__words_with_non_letter_signs(text, '+');
    if (c->w_stream_filter__no_1_letters) filter_out__all_words_of_only_x_letters(1, text);
    if (c->w_stream_filter__no_2_letters) filter_out__all_words_of_only_x_letters(2, text);
    filter_out__all_words_with_mixed_alphabets_x_manage_caps(c, text, *a1, *a2);

    if (!decyph_words__word_encyph_starter(c)) {
        overflow_notice();
        glb_reset();
        return 0;
    }
    stream_run run(c, *a1, *a2, dictionarist, {&path1, &path2}, {report_only1, report_only2}, global_buf);
    const run_end end = run.all_words(text);
    if (end == run_end::overflow) {
        overflow_notice();
        glb_reset();
        return 0;
    }
    if (end == run_end::stopped) {
        // nothing of the stream's sheets is shown: its prompt comes back
        glb_reset();
        term_write("\033[0m\n");
        return 0;
    }
    if (dictionarist && scm(c) != 1) {
        term_write(indent_line(c, "\033[0;31m", "  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' '"));
        term_write(indent_line(c, "\033[0;36m", "  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' '\n"));
    }
    // the footer's room is counted with the parts' lines
    if (!decyph_words__word_encyph_finaler()) {
        overflow_notice();
        glb_reset();
        return 0;
    }
    decyph_words__output_words_stream(c, global_buf, run.parts());
    return 1;
}

}  // namespace mesk
