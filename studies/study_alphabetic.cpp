/*
 * Lists every letter sequence from a first word to a last word in odometer order over the alphabet
 * of dictionary 1, one line each with its siffers and signs. `do_algo__alphabetic` turns the input
 * into both words and checks them against the alphabet. It symbolises both with
 * `fill_one_word_encyph` and, for explicit ranges, checks their order.
 * `go_through_all_abcde_sequences` then repeats a fixed cycle: step the first record in place with
 * `iterate_on_word_sequence`, symbolise it again, stop once `distance_between_words_ok` says it
 * passed the last word, and print it with `print_alphabetic_seq`. The alphabet is read again from
 * `c->alphabet_for_dict_1` on every use.
 */
#include "studies/study_alphabetic.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/option_names.h"
#include "options/router.h"
#include "options/setters.h"
#include "options/shortcuts.h"
#include "studies/study_common.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"

namespace mesk {

namespace {

// The most signs the last word may have in the `word.` form, matching the 18 shown in the menu.
constexpr int ROW_FROM_LETTER_LIMIT = 18;
// The number of trailing signs set to the alphabet's last letter to end a ray. For a word of 13
// signs, its first 2 are kept and 11 last letters follow. For `буква+` (5 signs) nothing is kept,
// so the last word is 11 last letters.
constexpr int RAY_RUN = 11;

bool described = false;

// May be null for an unknown alphabet number. Every caller here checks for that.
const ALPHABET* dict_1_alphabet(const MESK_CONFIG* c) { return alphabet_by_number(c->alphabet_for_dict_1); }

// The signs of a text, one by one.
std::vector<std::string> signs_of(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        // Steps by the byte length `run_at` reports, so a multi-byte sign stays whole.
        size_t n = run_at(text, i).bytes;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void symbolise(WORD_ENCYPH& w, const std::string& word, MESK_CONFIG* c) {
    // Resets the whole record first, so no letters or weights from an earlier word survive.
    w = WORD_ENCYPH{};
    w.word = word;
    w.alphabet = static_cast<uint16_t>(c->alphabet_for_dict_1);
    fill_one_word_encyph(*c, w);
}

bool letters_in_alphabet(const std::string& word, const ALPHABET& a) {
    // A sign passes when it occurs in either the small or the capital letter string.
    for (const std::string& s : signs_of(word))
        if (a.all_letters.str().find(s) == std::string::npos && a.all_capitals.str().find(s) == std::string::npos)
            return false;
    return true;
}

}  // namespace

void algo_alphabetic__display_descr_once() {
    if (described) return;
    described = true;
    study_rule_line();
    study_text(
        "\033[0;36m  Буквосочетания: каждое сочетание букв между двумя словами перечисляется по порядку "
        "счётчика над алфавитом словаря 1 (а, б, .., я, аа, аб, ..), с его цифрами, тремя знаками и тремя "
        "знаками кроны, чтобы видеть знаки всех возможных слов ряда.\033[0m\n\n",
        "\033[0;36m  Alphabetic sequences: every letter sequence between two words is listed in the order of "
        "an odometer over the alphabet of dictionary 1 (a, b, .., z, aa, ab, ..), each with its siffers, "
        "its three signs and the three signs of its krone, so that you can watch the signs of every possible "
        "word of a range.\033[0m\n\n");
}

void algo_alphabetic__display_menu(MESK_CONFIG* c) {
    const ALPHABET* a = dict_1_alphabet(c);
    std::string name = a ? (yaz(c) == 1 ? a->name_en.str() : a->name_ru.str()) : std::string();
    study_text(
        "\n\033[0;35m  ряд сочетаний        \033[0;33m'ночь-свет'\n"
        "\033[0;35m  только имя           \033[0;33m'лес'\n"
        "\033[0;35m  луч от имени         \033[0;33m'буква+'\n"
        "\033[0;35m  ряд от одной буквы   \033[0;33m'двиклм.'\n"
        "\033[0;36m  предел букв последнего сочетания - 18,\n"
        "  предел количества сочетаний - \n  '9223372036854775807'\n"
        "\033[0;32m  '%s' | %s\n"
        "\033[0;32m  твой ввод: \033[0m",
        "\n\033[0;35m  row of conjunctions  \033[0;33m'light-night'\n"
        "\033[0;35m  only name            \033[0;33m'forest'\n"
        "\033[0;35m  ray from a name      \033[0;33m'letter+'\n"
        "\033[0;35m  row from one letter  \033[0;33m'dcikpv.'\n"
        "\033[0;36m  letters limit for last conjunction - 18,\n"
        "  conjunctions quantity limit - \n  '9223372036854775807'\n"
        "\033[0;32m  '%s' | %s\n"
        "\033[0;32m  your input: \033[0m",
        option_key(option_name::alphabet_1, yaz(c) == 1), name);
}

// Returns 1 when `last` is not before `first`. More letters is later. For equal lengths, the first
// differing weight from the front decides, so `аб` comes after `б`. Equal words give 1, so the
// last word itself is still listed.
int distance_between_words_ok(const WORD_ENCYPH& first, const WORD_ENCYPH& last) {
    if (last.count != first.count) return last.count > first.count ? 1 : 0;
    for (int i = 0; i < first.count; ++i)
        if (first.weights[i] != last.weights[i]) return last.weights[i] > first.weights[i] ? 1 : 0;
    return 1;
}

int iterate_on_word_sequence(WORD_ENCYPH& w, MESK_CONFIG* c) {
    const ALPHABET* a = dict_1_alphabet(c);
    if (!a || w.count == 0) return 0;
    const int n = a->letter_count;
    const std::string& first_letter = a->letters[1].str();
    const std::string& last_letter = a->letters[n].str();
    const int k = w.count - 1;
    // A last sign equal to the alphabet's last letter means a carry is due, so a blank line ends
    // each run of n sequences.
    if (w.letters[k] == last_letter || w.letters[k] == a->capitals[n].str()) term_write("\n");

    std::vector<std::string> letters;
    for (int i = 0; i < w.count; ++i) letters.push_back(w.letters[i].str());
    // The odometer step uses the weights, where 1..n index the letters. The last sign moves up
    // one. When it is already at n, trailing signs at n turn into the first letter and the sign
    // before them moves up, e.g. `аяя` to `баа`. When every sign is at n, the word grows by one,
    // e.g. `яя` to `ааа`. New signs are always small letters.
    if (w.weights[k] < n) {
        letters[k] = a->letters[w.weights[k] + 1].str();
    } else {
        bool all_last = true;
        for (int i = 0; i < w.count; ++i) all_last = all_last && w.weights[i] == n;
        if (all_last) {
            // Stops the walk with 0 rather than build a word longer than `WORD_MAX_LETTERS`.
            if (w.count >= WORD_MAX_LETTERS) {
                term_write("\n  > next word is too long\n");
                return 0;
            }
            for (std::string& l : letters) l = first_letter;
            letters.push_back(first_letter);
        } else {
            int i = k;
            while (i >= 0 && w.weights[i] == n) letters[i--] = first_letter;
            letters[i] = a->letters[w.weights[i] + 1].str();
        }
    }
    std::string word;
    for (const std::string& l : letters) word += l;
    // the record is symbolised again as it stands, only its word changed
    w.word = word;
    // Count, weights and signs still describe the old word here. The caller must run
    // `fill_one_word_encyph` before comparing or printing.
    return 1;
}

std::string print_alphabetic_seq(const WORD_ENCYPH& w, int64_t number, MESK_CONFIG*) {
    const std::string t(w.siffer_text());
    const int s = w.instantial_sign - '0', o = w.stantial_sign - '0', f = w.false_sign - '0';
    const study_signs g = signs_of_digits(t);
    // The instantial and stantial signs are both bright green when they agree. Otherwise they are
    // yellow and bright blue. The false sign and the krone's false sign turn red when they differ
    // from their instantial sign.
    const char* cs = s == o ? GREEN_B : YELLOW;
    const char* co = s == o ? GREEN_B : BLUE_B;
    const char* cf = f != s ? RED : BLUE;
    const char* ckf = g.kf != g.ks ? RED : BLUE;
    const key_letters k = interface_key_letters();
    std::string word = w.word.str();
    // Room for the fixed text and escapes plus the word. The result is cut to the length
    // `snprintf` reports, and a negative report gives an empty string.
    std::string buf(2048 + word.size(), '\0');
    int n = std::snprintf(
        buf.data(), buf.size(),
        "%s\033[0;31m %10lld\033[0;34mth \033[0;35mseq. \033[0;34m'%s'\033[1;36m  ||\033[0;32m  %s \033[0;35m "
        "--  \033[0;34m%s.%s%c\033[0;34m|%s.%s%c\033[0;34m  /\033[0;31m-.%s%c   \033[0;35m|| "
        "\033[0;34m_.\033[0;35m%c\033[0;34m|_.\033[0;36m%c  /\033[0;31m-.%s%c \n",
        study_line_indent().c_str(), static_cast<long long>(number), t.c_str(), word.c_str(), k.instance.c_str(), cs,
        ch(s), k.stance.c_str(), co, ch(o), cf, ch(f), ch(g.ks), ch(g.ko), ckf, ch(g.kf));
    buf.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return buf;
}

void go_through_all_abcde_sequences(WORD_ENCYPH& first, const WORD_ENCYPH& last, MESK_CONFIG* c) {
    const std::string indent = lay(c).cmd_indent.str();
    term_write("\033[0m\n\n" + indent + "  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n\n");
    // The first word is printed as number 1 before any step. A single-word input lists just that
    // line, because its next step passes the last word.
    term_write(print_alphabetic_seq(first, 1, c));
    for (int64_t n = 2;; ++n) {
        // Checked before each step, so an interrupt stops the listing between lines.
        if (output_interrupted()) break;
        if (!iterate_on_word_sequence(first, c)) break;
        fill_one_word_encyph(*c, first);
        if (!distance_between_words_ok(first, last)) break;
        term_write(print_alphabetic_seq(first, n, c));
    }
    term_write("\033[0m\n" + indent + "  ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n\n");
}

int do_algo__alphabetic(MESK_CONFIG* c) {
    algo_alphabetic__display_descr_once();
    for (;;) {
        algo_alphabetic__display_menu(c);
        std::string line = read_line(94);
        term_write("\033[0m\n");
        if (opts__shortcuts_check__allover(line, c, shortcut_prompt::free_words) ||
            opts__shortcuts_check__cmd_23(line, c))
            continue;
        if (open_option_among(line, {opt__alphabet_for_dict_1}, c)) continue;
        if (go_back(line)) return 0;
        // A line with both `-` and `+` leaves the command with 0 instead of showing the menu
        // again.
        if (line.find('-') != std::string::npos && line.find('+') != std::string::npos) {
            fine_notify("  > что-то не то введено", "  > something is typed incorrectly");
            return 0;
        }
        const ALPHABET* a = dict_1_alphabet(c);
        if (!a) return 0;
        std::string first_word, last_word;
        const size_t minus = line.find('-');
        const bool ray = !line.empty() && line.back() == '+';
        const bool from_letter = !line.empty() && line.back() == '.';
        // The `-` test comes first, so a line holding a dash and ending in `.` is taken as a
        // range.
        if (minus != std::string::npos) {
            first_word = line.substr(0, minus);
            last_word = line.substr(minus + 1);
        } else if (ray) {
            first_word = line.substr(0, line.size() - 1);
            std::vector<std::string> kept = signs_of(first_word);
            kept.resize(kept.size() > RAY_RUN ? kept.size() - RAY_RUN : 0);
            for (const std::string& s : kept) last_word += s;
            for (int i = 0; i < RAY_RUN; ++i) last_word += a->letters[a->letter_count].str();
        } else if (from_letter) {
            last_word = line.substr(0, line.size() - 1);
            // The row from a letter always starts at the alphabet's first letter.
            first_word = a->letters[1].str();
            if (signs_of(last_word).size() > ROW_FROM_LETTER_LIMIT) {
                fine_notify("\033[0;31m\n\n  > конечное слово слишком большое для ряда от буквы",
                            "\033[0;31m\n\n  > last word is too large for the row from a letter");
                study_canceled();
                continue;
            }
        } else {
            first_word = last_word = line;
        }
        // Empty words, as from `-лес`, a lone `+` or a lone `.`, are refused together with signs
        // outside the alphabet.
        if (first_word.empty() || last_word.empty() || !letters_in_alphabet(first_word, *a) ||
            !letters_in_alphabet(last_word, *a)) {
            fine_notify("\033[0;31m\n\n  > ты что, пьяный? нет, не автоматически",
                        "\033[0;31m\n\n  > are you drunk or what? yes, not automatic just to annoy you more");
            study_canceled();
            continue;
        }
        // Both records are owned by `unique_ptr` and freed at the end of each pass through the
        // loop.
        auto first = std::make_unique<WORD_ENCYPH>();
        auto last = std::make_unique<WORD_ENCYPH>();
        symbolise(*first, first_word, c);
        symbolise(*last, last_word, c);
        // Only an explicit range is checked for order. The other forms build their last word here
        // themselves.
        if (minus != std::string::npos && !distance_between_words_ok(*first, *last)) {
            fine_notify("\033[0;31m\n\n  > конечное буквосочетание меньше начального",
                        "\033[0;31m\n\n  > last letter sequence is less than the first");
            study_canceled();
            continue;
        }
        go_through_all_abcde_sequences(*first, *last, c);
    }
}

}  // namespace mesk
