/*
 * Turns a text stream into symbolised words in the alphabets of dictionaries 1 and 2. Filters run
 * in a fixed order: key tokens are blanked, separators become spaces and other non-letter signs
 * '+', the '+' marks are removed so split words join, short words may be dropped, words of neither
 * alphabet are blanked, and capitals and ligatures are rewritten. Each remaining word is then
 * symbolised once per fitting alphabet. Its signs and sheet are cached in known_words and the
 * sheet is appended to the global buffer; in dictionarist mode the word is also offered to the
 * dictionary.
 */
#include "symbolisation/words_stream.h"

#include <algorithm>
#include <unordered_map>
#include <memory>
#include <vector>

#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "symbolisation/alphabets.h"
#include "symbolisation/dict_keeper.h"
#include "symbolisation/word_encyph.h"
#include "symbolisation/words_output.h"

namespace mesk {

namespace {

// A trimmed word keeps at most WORD_BYTES_KEPT bytes, cut back to a whole sign by head_of.
constexpr size_t WORD_BYTES_MAX = 510;      // a longer word is trimmed
constexpr size_t WORD_BYTES_KEPT = 511;
// A longer word is blanked by the mixed-alphabet filter, and its notice shows only this many bytes
// of it.
constexpr size_t FILTER_WORD_MAX = 503;     // filter 6 refuses longer words
// Word scanning stops at this byte position of the filtered text; words starting beyond it are not
// symbolised.
constexpr size_t STREAM_POSITION_MAX = 24'000'000;

// Numbers outside 1..ALPHABETS_COUNT give nullptr; an alphabet set in the config takes precedence
// over the built-in one of that number.
const ALPHABET* alphabet_of(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

// filter_out__all_nonletter_signs writes a space over each of these bytes, unless the sign is
// flagged SIGN_PART in either alphabet.
bool is_separator_byte(unsigned char b) {
    switch (b) {
    case '\n': case '|': case '.': case ',': case ':': case ';': case '(': case ')': case '[': case ']':
    case '{': case '}': case '/': case '\\': case '*': case '<': case '>':
    // white space of other kinds and NUL bytes part words like a newline
    case '\t': case '\r': case '\v': case '\f': case '\0':
        return true;
    default:
        return false;
    }
}

// What one word is to an alphabet.
struct word_facts {
    // Stays true for an empty word, since there is no sign to clear it.
    bool fits = true;       // every sign is a letter, capital or ligature
    bool ligatures = false;
    bool capitals = false;
    bool small_letters = false;
};

// Walks the word one whole sign at a time, looking each code point up in the alphabet's index.
// Flags are gathered over the whole word, so one capital anywhere sets capitals.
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

// The same test as the fits of facts_of, but it returns false at the first sign that is neither
// letter nor ligature.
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

// Rewrites each letter as the entry of a.letters at its letter number and each ligature as the
// entry of a.ligatures at its ligature number; other signs are copied byte for byte. The result
// may differ in length, so it is built in a copy and swapped in.
void capitals_to_small(std::string& word, const ALPHABET& a, const sign_index& x) {
    std::string out;
    out.reserve(word.size() + 8);
    for (size_t i = 0; i < word.size();) {
        const utf8_sign g = sign_at(word, i);
        const sign_info s = x.get(g.cp);
        const size_t n = g.bytes;
        if (s.letter) out += a.letters[s.letter].str();
        else if (s.ligature) out += a.ligatures[s.ligature].str();
        else out.append(word, i, n);
        i += n;
    }
    word.swap(out);
}

// A ligature is replaced only when it is not positional and its weight names a letter in
// 1..letter_count. A capital ligature becomes the capital of that letter, and any other becomes
// the letter. If the result is longer than the word, the word is left as typed. A shorter result
// is padded with spaces to the same byte length, and later word splits read the padding as gaps.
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

// Clears a word record for its next alphabet, keeping its word. The record
// is all zero past the letters of its last word (symbolisation writes no
// further), so only that part is cleared.
void clear_keeping_word(WORD_ENCYPH& w) {
    // Clears count + 1 slots, the letters plus the closing slot. For a 3-letter word that means 4
    // letters, siffers, weights, row sums and reductions, plus the first 4 triangle rows.
    const size_t used = std::min<size_t>(static_cast<size_t>(w.count) + 1, WORD_SLOTS);
    for (size_t i = 0; i < used; ++i) w.letters[i].clear();
    std::fill_n(w.siffers, used, '\0');
    std::fill_n(w.weights, used, uint16_t{0});
    std::fill_n(&w.tritrix[0][0], used * WORD_SLOTS, '\0');
    std::fill_n(w.row_sums, used, uint16_t{0});
    std::fill_n(w.row_reductions, used, '\0');
    w.count = 0;
    w.instantial_sign = w.stantial_sign = w.false_sign = 0;
    w.alphabet = 0;
    w.total = 0;
    w.total_reduction = 0;
}

// The words of a stream repeat: each word is tested and symbolised once,
// and what it gives in each alphabet (its signs and its sheet) is kept for
// the next time it comes. The memory this takes is bounded; past the bound
// new words are symbolised each time.
struct known_word {
    // One entry per stream alphabet: in[0] for dictionary 1's, in[1] for dictionary 2's. fits is
    // set for both; the signs and sheet are filled only where fits holds.
    struct in_alphabet {
        bool fits = false;
        char instantial = 0;
        char stantial = 0;
        char false_sign = 0;
        std::string sheet;
    };
    in_alphabet in[2];
};

class known_words {
public:
    // The returned pointer stays valid across later inserts, because unordered_map does not move
    // its elements on rehash.
    const known_word* find(const std::string& word) const {
        auto it = words_.find(word);
        return it == words_.end() ? nullptr : &it->second;
    }
    // Each entry is charged for its word and both sheets, plus 96 bytes. Once the total would pass
    // MEMORY_BOUND (64 MiB), the word is not stored and is symbolised again on its next
    // appearance. Only unseen words are passed here.
    void keep(const std::string& word, known_word&& k) {
        const size_t size = word.size() + k.in[0].sheet.size() + k.in[1].sheet.size() + 96;
        if (bytes_ + size > MEMORY_BOUND) return;
        bytes_ += size;
        words_.emplace(word, std::move(k));
    }

private:
    static constexpr size_t MEMORY_BOUND = 64u << 20;
    std::unordered_map<std::string, known_word> words_;
    size_t bytes_ = 0;
};

// True when some sheet of the last word was not fully appended, or when the global buffer has
// reached GLOBAL_BUF_OVERFLOW bytes.
bool buffer_overflowed(bool appended_whole) { return !appended_whole || gl_buf_len >= GLOBAL_BUF_OVERFLOW; }

void overflow_notice() {
    fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory overflowed");
}

// Colour code, a newline, the command indent, then the tail.
std::string indent_line(const char* colour, std::string_view tail) {
    return std::string(colour) + "\n" + lay().cmd_indent.str() + std::string(tail);
}

}  // namespace

// ---- tests of one word ---------------------------------------------------------------

int word_fits_azb(const MESK_CONFIG*, std::string_view word, const ALPHABET& a) {
    // Gives 1 when every sign is a letter or ligature of the alphabet, so an empty word gives 1.
    return fits(word, sign_index_of(a)) ? 1 : 0;
}

// Searches letter slots 1..count as byte substrings, skipping empty slots; the first hit returns
// 1.
int azbset_is_in_word(std::string_view word, const btext<8>* letters, int count) {
    for (int k = 1; k <= count; ++k)
        if (!letters[k].empty() && word.find(letters[k].str()) != std::string_view::npos) return 1;
    return 0;
}

// 1 when any sign of the word is flagged as a ligature in the alphabet; w_has_capitals does the
// same for capitals.
int w_has_ligatures(std::string_view word, const ALPHABET& a) { return facts_of(word, sign_index_of(a)).ligatures ? 1 : 0; }

int w_has_capitals(std::string_view word, const ALPHABET& a) { return facts_of(word, sign_index_of(a)).capitals ? 1 : 0; }

void subfilter_w__manage_capitals(const MESK_CONFIG*, std::string& word, const ALPHABET& a) {
    capitals_to_small(word, a, sign_index_of(a));
}

void subfilter_w__manage_ligatures(const MESK_CONFIG*, std::string& word, const ALPHABET& a) {
    ligatures_to_letters(word, a, sign_index_of(a));
}

// ---- the filters ----------------------------------------------------------------------

void filter_out__active_dicts_keys(std::string& text, const ALPHABET& a1, const ALPHABET& a2) {
    // Six tokens: an opening bracket followed by each alphabet's instance key letter and a point,
    // a bar followed by its stance key letter and a point, plus the fixed "(s." and "|o.". A match
    // is overwritten with as many spaces as it has bytes, so "(я.5", with я as a key letter,
    // becomes four spaces and 5.
    const std::string tokens[6] = {
        "(" + a1.instance_key_letter.str() + ".", "|" + a1.stance_key_letter.str() + ".",
        "(" + a2.instance_key_letter.str() + ".", "|" + a2.stance_key_letter.str() + ".",
        "(s.", "|o.",
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '(' && text[i] != '|') continue;
        for (const std::string& t : tokens) {
            if (text.compare(i, t.size(), t) == 0) {
                std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), t.size(), ' ');
                // Skips the rest of the blanked token; the loop's ++i then moves past its last
                // byte.
                i += t.size() - 1;
                break;
            }
        }
    }
}

// Works sign by sign: a space stays, a sign flagged SIGN_PART in either alphabet stays, a
// separator byte becomes one space, and any other sign is overwritten with '+' over all its bytes,
// so the text keeps its length. Example: "ab,c-d" becomes "ab c+d" when '-' is not a part sign,
// and the later '+' removal turns it into "ab cd".
void filter_out__all_nonletter_signs(std::string& text, const ALPHABET& a1, const ALPHABET& a2) {
    const sign_index& x1 = sign_index_of(a1);
    const sign_index& x2 = sign_index_of(a2);
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == ' ') {
            ++i;
            continue;
        }
        const utf8_sign g = sign_at(text, i);
        const int32_t cp = g.cp;
        const size_t n = g.bytes;
        // A negative code point skips the index lookup and falls through to the byte tests.
        if (cp >= 0 && ((x1.get(cp).flags | x2.get(cp).flags) & SIGN_PART)) {
            i += n;
            continue;
        }
        // Only the first byte is tested; every separator listed is a single ASCII byte, so one
        // space replaces the whole sign.
        if (is_separator_byte(b)) {
            text[i] = ' ';
            ++i;
            continue;
        }
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(i), n, '+');
        i += n;
    }
}

// Removes every byte equal to sign, joining the pieces on either side; the text shrinks.
void concatenate__words_with_non_letter_signs(std::string& text, char sign) {
    text.erase(std::remove(text.begin(), text.end(), sign), text.end());
}

// Counts signs, not bytes, in each space-separated word and blanks in place every word of exactly
// x signs. Example: with x = 2, "ab жж abc" becomes eight spaces followed by abc.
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
        if (signs == x) std::fill(text.begin() + static_cast<std::ptrdiff_t>(i),
                                  text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
        i = end;
    }
}

// Rebuilds the text in out, copying runs of spaces as they are. A word longer than FILTER_WORD_MAX
// bytes, or one fitting neither alphabet, becomes spaces of its length and gets a notice. A word
// with no ligatures, and no capitals to manage, is copied unchanged; capitals are managed only
// when w_stream__capital_letters_mng is 1. Otherwise each rewrite runs only for an alphabet whose
// signs appear in the word.
void filter_out__all_words_with_mixed_alphabets_x_manage_caps(const MESK_CONFIG* c, std::string& text,
                                                              const ALPHABET& a1, const ALPHABET& a2) {
    const sign_index& x1 = sign_index_of(a1);
    const sign_index& x2 = sign_index_of(a2);
    std::string out;
    out.reserve(text.size() + 16);
    std::string word;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            size_t end = text.find_first_not_of(' ', i);
            if (end == std::string::npos) end = text.size();
            out.append(end - i, ' ');
            i = end;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string_view w(text.data() + i, end - i);
        i = end;
        if (w.size() > FILTER_WORD_MAX) {
            fine_notify_no_nl("\033[0;31m  > ряд букв '\033[0m%s\033[0;31m' чересчур длинный; отмена.",
                              "\033[0;31m  > letter sequence '\033[0m%s\033[0;31m' is too long; canceled.",
                              head_of(w, FILTER_WORD_MAX));
            term_write("\n");
            out.append(w.size(), ' ');
            continue;
        }
        const word_facts f1 = facts_of(w, x1);
        const word_facts f2 = facts_of(w, x2);
        if (!f1.fits && !f2.fits) {
            fine_notify_no_nl(
                "\033[0;31m  > смесь букв из выбранных алфавитов в '\033[0m%s\033[0;31m';\n    ряд исключён.\033[0m\n",
                "\033[0;31m  > mixed letters of selected alphabets in '\033[0m%s\033[0;31m';\n    sequence excluded.\033[0m\n",
                w);
            out.append(w.size(), ' ');
            continue;
        }
        const bool capitals = f1.capitals || f2.capitals;
        const bool ligatures = f1.ligatures || f2.ligatures;
        if (!ligatures && !(capitals && c->w_stream__capital_letters_mng == 1)) {
            out += w;
            continue;
        }
        // When letters_not_single() holds, small letters are found by substring search over the
        // letter table; otherwise the small-letter flag from facts_of is used.
        const bool small1 = x1.letters_not_single() ? azbset_is_in_word(w, a1.letters, a1.letter_count) != 0
                                                  : f1.small_letters;
        const bool small2 = x2.letters_not_single() ? azbset_is_in_word(w, a2.letters, a2.letter_count) != 0
                                                  : f2.small_letters;
        const bool presence1 = f1.ligatures || f1.capitals || small1;
        const bool presence2 = f2.ligatures || f2.capitals || small2;
        word.assign(w);
        // Capitals are rewritten before ligatures, and each rewrite does alphabet 1 before
        // alphabet 2.
        if (capitals && c->w_stream__capital_letters_mng == 1) {
            if (presence1) capitals_to_small(word, a1, x1);
            if (presence2) capitals_to_small(word, a2, x2);
        }
        if (ligatures) {
            if (presence1) ligatures_to_letters(word, a1, x1);
            if (presence2) ligatures_to_letters(word, a2, x2);
        }
        out += word;
    }
    text.swap(out);
}

// ---- the stream -------------------------------------------------------------------------

int decyphrate_one_words_stream(MESK_CONFIG* c, std::string& text) {
    // Both dictionary alphabets must resolve, otherwise 0 is returned before the text is touched.
    const int n1 = c->alphabet_for_dict_1, n2 = c->alphabet_for_dict_2;
    const ALPHABET* a1 = alphabet_of(c, n1);
    const ALPHABET* a2 = alphabet_of(c, n2);
    if (!a1 || !a2) return 0;

    const bool dictionarist = c->dict_flag != 0;
    int16_t cut_flags = DICT_CUT_NONE;
    std::string path1, path2;
    if (dictionarist) {
        dictionarist__preload_dict(c, c->filename_dict_1.str(), dict_buf[1], path1, &cut_flags);
        dictionarist__preload_dict(c, c->filename_dict_2.str(), dict_buf[2], path2, &cut_flags);
        // After both preloads, a 0 from either header check ends the stream with 0.
        if (!dictionarist__find_one_header_in_dict(dict_buf[1], path1, *a1, n1)) return 0;
        if (!dictionarist__find_one_header_in_dict(dict_buf[2], path2, *a2, n2)) return 0;
        // The dotted frame lines are written only when scm() is not 1; the closing frame below
        // follows the same test.
        if (scm() != 1) {
            term_write(indent_line("\033[0;36m", "  . . . . . . . . . . . . . . . . . . . . . ."));
            term_write(indent_line("\033[0;31m", "  . . . . . . . . . . . . . . . . . . . . . .\n"));
        }
    }
    // additions of the whole stream go through one descriptor a dictionary
    dict_adding_session adding;
    // Set when the preload flagged that dictionary in cut_flags, and passed to each add call as
    // its last argument.
    const int report_only1 = (cut_flags & DICT_CUT_1) ? 1 : 0;
    const int report_only2 = (cut_flags & DICT_CUT_2) ? 1 : 0;

    // A trailing space closes the last word before the filters run.
    text.push_back(' ');
    filter_out__active_dicts_keys(text, *a1, *a2);
    filter_out__all_nonletter_signs(text, *a1, *a2);
    concatenate__words_with_non_letter_signs(text, '+');
    if (c->w_stream_filter__no_1_letters) filter_out__all_words_of_only_x_letters(1, text);
    if (c->w_stream_filter__no_2_letters) filter_out__all_words_of_only_x_letters(2, text);
    // Runs after the '+' marks are gone, so sign counts and alphabet tests see the joined words.
    filter_out__all_words_with_mixed_alphabets_x_manage_caps(c, text, *a1, *a2);

    // A failing starter is handled like a buffer overflow: a notice, a reset of the global buffer,
    // and 0.
    if (!decyph_words__word_encyph_starter(c)) {
        overflow_notice();
        glb_reset();
        return 0;
    }
    const sign_index& x1 = sign_index_of(*a1);
    const sign_index& x2 = sign_index_of(*a2);
    // The record holds a WORD_SLOTS-square triangle, so it lives on the heap and is reused for
    // every word, cleared by clear_keeping_word.
    auto w = std::make_unique<WORD_ENCYPH>();
    known_words known;
    // Collects an unseen word's results; it is reset before each new word and moved into known
    // when kept.
    known_word fresh;
    std::string word;
    for (size_t i = 0; i < text.size() && i < STREAM_POSITION_MAX;) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        word.assign(text, i, end - i);
        i = end;
        // Example: a 600-byte word is cut to at most 511 bytes, ending on a whole sign.
        if (word.size() > WORD_BYTES_MAX) {
            fine_notify("\033[0;31m> слишком длинная последовательность, усечена до 512 байт",
                        "\033[0;31m> too lengthy sequence, was trimmed to fit 512 bytes");
            word.resize(head_of(word, WORD_BYTES_KEPT).size());
        }
        const known_word* seen = known.find(word);
        if (!seen) {
            fresh = known_word{};
            fresh.in[0].fits = fits(word, x1);
            fresh.in[1].fits = fits(word, x2);
        }
        // For an unseen word, facts is fresh itself, so f below reads the signs and sheet just
        // written into fresh.in.
        const known_word& facts = seen ? *seen : fresh;
        bool whole = true;
        bool keep = !seen;
        for (int k = 1; k <= 2; ++k) {
            const known_word::in_alphabet& f = facts.in[k - 1];
            if (!f.fits) continue;
            const ALPHABET& a = k == 1 ? *a1 : *a2;
            // a known word needs its record only for the dictionarist
            if (!seen || dictionarist) {
                clear_keeping_word(*w);
                w->word = word;
                w->alphabet = static_cast<uint16_t>(k == 1 ? n1 : n2);
            }
            // A known word takes its three signs from the cache, and only these are set on the
            // record the dictionary add reads.
            if (seen) {
                w->instantial_sign = f.instantial;
                w->stantial_sign = f.stantial;
                w->false_sign = f.false_sign;
            } else {
                // Symbolises the word in the alphabet number just set, then caches its signs and a
                // sheet built with the current view flag.
                fill_one_word_encyph(*c, *w);
                known_word::in_alphabet& g = fresh.in[k - 1];
                g.instantial = w->instantial_sign;
                g.stantial = w->stantial_sign;
                g.false_sign = w->false_sign;
                g.sheet = words_sheet(c, *w, c->words_output_view_flag);
                // a word cut by symbolisation is reported each time it comes
                if (!(w->word == word)) keep = false;
            }
            if (dictionarist)
                dictionarist__add_one_word_to_dict(*c, *w, a, dict_buf[static_cast<size_t>(k)], k == 1 ? path1 : path2,
                                                   k == 1 ? report_only1 : report_only2);
            const std::string& sheet = f.sheet;
            // whole stays true only if every sheet of this word was appended in full; a short
            // append is caught by buffer_overflowed below.
            whole = glb_append(sheet) == static_cast<int64_t>(sheet.size()) && whole;
        }
        // The map takes fresh's contents; fresh is reset before the next unseen word.
        if (keep) known.keep(word, std::move(fresh));
        // Checked after each word, so an overflow stops the stream at once, discards the buffer
        // and returns 0.
        if (buffer_overflowed(whole)) {
            overflow_notice();
            glb_reset();
            return 0;
        }
    }
    if (dictionarist && scm() != 1) {
        term_write(indent_line("\033[0;31m", "  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' '"));
        term_write(indent_line("\033[0;36m", "  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' '\n"));
    }
    // A failing finaler is handled the same way; only a complete run reaches the output call and
    // returns 1.
    if (!decyph_words__word_encyph_finaler()) {
        overflow_notice();
        glb_reset();
        return 0;
    }
    decyph_words__output_words_stream(c);
    return 1;
}

}  // namespace mesk
