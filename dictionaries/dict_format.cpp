/*
 * Builds the framed stamp that opens a dictionary file, in Russian or English, and recognises a
 * stamp anywhere in a loaded text. Recognition rebuilds the alphabet's stamp in both languages and
 * searches the text for the part from STAMP_TAIL_FROM on. The functions that post notices wrap the
 * silent tests, so the silent tests decide every verdict. The entry line and the search key share
 * one builder, so a reader's key always matches a writer's line.
 */
#include "dictionaries/dict_format.h"

#include <algorithm>
#include <functional>

#include "core/config.h"
#include "core/config_files.h"
#include "core/notices.h"
#include "core/signs.h"
#include "symbols/alphabets.h"

namespace mesk {

namespace {

// Labels in pairs [Russian, English].
const char* const PRODUCT_WORD[2] = {" МЕСК", "MESK"};
// Each label pair is indexed by L from dictionarist__dict_header: 0 gives the Russian label, 1 the
// English one.
const char* const STAMP_TITLE[2] = {"ПЕЧАТЬ СЛОВАРЯ =", "DICTIONARY STAMP"};
const char* const LETTERS_LABEL[2] = {"число букв", "letters amount"};
const char* const EXTRA_SIGNS_LABEL[2] = {"ещё начерты", "extra signs"};
const char* const KEY_NAMING_LABEL[2] = {"имена ключа", "key naming"};
const char* const KEY_FORMAT_LABEL[2] = {"поряд ключа", "key format"};

constexpr std::string_view RULE = "|-----------------------------------------------|\n";

// "%-7.7s": the text cut to 7 bytes and padded with blanks to 7.
std::string left_7(std::string_view s) {
    std::string out(s.substr(0, 7));
    out.resize(7, ' ');
    return out;
}

// The empty and over-long cases return before the searcher is built, so the searcher only ever
// sees a pattern no longer than the text.
bool holds(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return true;
    if (pattern.size() > text.size()) return false;
    // stamps are long patterns searched in texts of up to 48 MB
    auto it = std::search(text.begin(), text.end(), std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
    return it != text.end();
}

// The record's own table entry wins when the number is in range and the entry is set; otherwise
// the built-in alphabet of that number is used, which may itself be null.
const ALPHABET* alphabet_of(const MESK_CONFIG& c, int n) {
    const ALPHABET* a = (n >= 1 && n <= ALPHABETS_COUNT) ? c.alphabets[n] : nullptr;
    return a ? a : alphabet_by_number(n);
}

}  // namespace

std::string& dictionarist__dict_header(int16_t lang, std::string& dst, const ALPHABET& a, int16_t number) {
    // Any lang other than 1 gives Russian, so 0 and 2 produce the same stamp.
    const int L = lang == 1 ? 1 : 0;
    std::string s;
    s.reserve(STAMP_BUF_SIZE);
    s += ".===============================================.\n";
    s += ".-----------------------------------------------.\n";
    s += "| == / ";
    s += PRODUCT_WORD[L];
    s += " | " + left_7(MESK_CONFIG_VERSION) + " / ====== ";
    s += STAMP_TITLE[L];
    s += " |\n";
    s += RULE;
    s += ": --- " + (L ? a.name_en.str() : a.name_ru.str()) + "\n";
    s += RULE;
    s += ": --- " + std::string(LETTERS_LABEL[L]) + ": " + std::to_string(a.letter_count) + "\n";
    s += RULE;
    s += "|   1    2    3    4    5    6    7    8    9 \n";
    s += "|   .    .    .    .    .    .    .    .    . \n";
    // Only the number picks the spacing, not the alphabet record: the test shows alphabet 29's
    // record under number 28 spaced by 4 blanks.
    const std::string gap = (number == 29 || number == 30 || number == 50) ? "   " : "    ";
    s += "|   ";
    // Letters are indexed from 1. After every 9th letter, unless it is the last, a bare "|" line
    // and a new row start. So 33 letters give rows of 9, 9, 9 and 6, and 27 letters end without an
    // empty row.
    for (int i = 1; i <= a.letter_count && i < ALPHABET_MAX_LETTERS; ++i) {
        s += a.letters[i].str() + gap;
        if (i % 9 == 0 && i < a.letter_count) s += "\n|\n|   ";
    }
    s += "\n";
    s += RULE;
    s += RULE;
    s += ": --- " + std::string(EXTRA_SIGNS_LABEL[L]) + ": ";
    // Whether the list is printed depends on ligatures[1] being non-empty, not on ligature_count.
    // The break comes before k = 9, 18, 27 and so on, so the first row holds 8 signs and each
    // later row holds 9.
    if (!a.ligatures[1].empty()) {
        for (int k = 1; k <= a.ligature_count && k < ALPHABET_MAX_LIGATURES; ++k) {
            if (k % 9 == 0) s += "\n:                ' ";
            s += a.ligatures[k].str() + "  ";
        }
        s += "\n";
    } else {
        s += "(--/--)\n";
    }
    s += ": --- " + std::string(KEY_NAMING_LABEL[L]) + ": " + a.instance_key_word.str() + " --> " +
         a.stance_key_word.str() + "\n";
    s += ": --- " + std::string(KEY_FORMAT_LABEL[L]) + ": [" + a.instance_key_letter.str() + "._/" +
         a.stance_key_letter.str() + "._]\n";
    s += RULE;
    s += "'-----------------------------------------------'\n";
    s += "'==============================================='\n";
    // The stamp is kept below STAMP_BUF_SIZE bytes; the tests check that every alphabet's stamp is
    // already shorter, so this cut does not touch them.
    s.resize(utf8_fit(s, STAMP_BUF_SIZE - 1));
    dst = std::move(s);
    return dst;
}

// Both languages are built into one string in turn. Only the bytes from STAMP_TAIL_FROM on are
// searched, so a different version or product line still matches. A stamp of STAMP_TAIL_FROM bytes
// or fewer never matches.
bool dict_text_has_stamp_of(std::string_view text, const ALPHABET& a, int number) {
    std::string stamp;
    for (int16_t lang : {0, 1}) {
        dictionarist__dict_header(lang, stamp, a, static_cast<int16_t>(number));
        if (stamp.size() > STAMP_TAIL_FROM && holds(text, std::string_view(stamp).substr(STAMP_TAIL_FROM))) return true;
    }
    return false;
}

// The notice names the alphabet in the interface language (yaz), while the search itself accepts a
// stamp in either language.
int dictionarist__find_one_header_in_dict(std::string_view text, std::string_view path, const ALPHABET& a, int number) {
    if (dict_text_has_stamp_of(text, a, number)) return 1;
    fine_notify2("\033[0;34m> печать словаря '\033[0;36m%s\033[0;34m' не найдена в файле\n'\033[0m%s\033[0;34m'",
                 "\033[0;34m> dict stamp '\033[0;36m%s\033[0;34m' was not found in file\n'\033[0m%s\033[0;34m'",
                 yaz() == 1 ? a.name_en.str() : a.name_ru.str(), path);
    return 0;
}

int16_t dict_text_stamp_alphabet(std::string_view text, const MESK_CONFIG& c) {
    // every stamp carries its alphabet's key format line "[k._/k._]": a text
    // without "._]" anywhere holds none, and the 54 searches are skipped
    if (text.find("._]") == std::string_view::npos) return 0;
    // Alphabets are tried in number order and the first match is returned, so each of the up to 54
    // numbers costs two stamp builds and two searches.
    for (int n = 1; n <= ALPHABETS_COUNT; ++n) {
        const ALPHABET* a = alphabet_of(c, n);
        if (a && dict_text_has_stamp_of(text, *a, n)) return static_cast<int16_t>(n);
    }
    return 0;
}

int16_t dictionarist__find_any_header_in_dict(std::string_view text, std::string_view path, const MESK_CONFIG& c) {
    if (int16_t n = dict_text_stamp_alphabet(text, c)) return n;
    fine_notify("\033[0;31m> не найдено ни одной алфавитной печати в словаре \n'%s'",
                "\033[0;31m> no any alphabetic stamp was found in dictionary \n'%s'", path);
    return 0;
}

bool dict_has_words(std::string_view text) { return text.find(DICT_ENTRY_MARK) != std::string_view::npos; }

// Trimming stops at the first byte outside the three; for example "ab\n\0\n\xFF" becomes "ab". An
// all-trimmed text ends empty.
void dict_text_trim_end(std::string& text) {
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == '\xFF')) text.pop_back();
}

namespace {

// The result has the form "(" + instance letter + "." + digit + "|" + stance letter + "." + digit
// + ")--'". For the Russian alphabet with '1' and '9' it is "(я.1|в.9)--'". Its end is
// DICT_ENTRY_MARK, which dict_has_words looks for.
void append_search_key(std::string& k, const ALPHABET& a, char instantial, char stantial) {
    k += '(';
    k += a.instance_key_letter.str();
    k += '.';
    k += instantial;
    k += '|';
    k += a.stance_key_letter.str();
    k += '.';
    k += stantial;
    k += ")--'";
}

}  // namespace

std::string dict_search_key(const ALPHABET& a, char instantial, char stantial) {
    std::string k;
    append_search_key(k, a, instantial, stantial);
    return k;
}

std::string dict_entry_line(const ALPHABET& a, char instantial, char stantial, std::string_view word) {
    std::string e;
    dict_append_entry_line(e, a, instantial, stantial, word);
    return e;
}

// The line is the search key followed by the word and a closing apostrophe, with no newline, so a
// reader that searches by key finds it.
void dict_append_entry_line(std::string& out, const ALPHABET& a, char instantial, char stantial,
                            std::string_view word) {
    append_search_key(out, a, instantial, stantial);
    out += word;
    out += '\'';
}

}  // namespace mesk
