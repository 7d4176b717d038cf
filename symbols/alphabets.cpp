/*
 * Loads the numbered alphabet tables from data files into one array of ALPHABET records on first
 * use, and answers questions about single signs: whether one belongs to an alphabet, its number
 * and its siffer. read_table parses one file in field, letter and ligature parts, then
 * derive_groups builds the group and all-letters texts from what was read. A sign_index maps code
 * points to their facts and is built lazily for each table record. The public look-ups use that
 * index for a lone sign of a table record and fall back to substring search of the record's texts
 * otherwise, keeping the same precedence either way.
 */
#include "symbols/alphabets.h"

#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/config.h"
#include "core/data.h"
#include "core/signs.h"

namespace mesk {

namespace {

// One table file of data/alphabets/, named by its number, "01-…" to "54-…".
// Field lines are "name: value"; after "letters:" come lines
// "n letter capital [no-capital-group]", after "ligatures:" lines
// "k ligature capital weight [no-group]". A line starting with "#", and the
// rest of a sign line from a "#", are remarks.

std::string_view trim_cr(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// Splits on spaces and tabs and stops at a word that starts with "#". A "#" inside a word stays
// part of it, so "a#b" is one word.
std::vector<std::string_view> split_blanks(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size() || line[i] == '#') break;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Returns -1 unless the whole text is a decimal integer: "12a" and "" give -1. A negative text
// such as "-3" parses as a negative number, which callers reject because they need values of 1 or
// more.
int to_number(std::string_view text) {
    int value = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (err != std::errc() || end != text.data() + text.size()) return -1;
    return value;
}

// The file of alphabet n: its name begins with the two-digit number.
std::string_view table_text(int n) {
    // For n = 7 the prefix is "alphabets/07-". Only the first name data_files_under returns is
    // used. With no match the text is empty, and the record then keeps only what derive_groups
    // adds.
    std::string want = "alphabets/";
    want += static_cast<char>('0' + n / 10);
    want += static_cast<char>('0' + n % 10);
    want += '-';
    std::vector<std::string_view> names = data_files_under(want);
    return names.empty() ? std::string_view() : data_file(names.front());
}

// Unknown keys are ignored. A repeated key overwrites the earlier value.
void set_field(ALPHABET& a, std::string_view key, std::string_view value) {
    if (key == "name ru")
        a.name_ru = value;
    else if (key == "name en")
        a.name_en = value;
    else if (key == "dictionary file ru")
        a.dict_file_ru = value;
    else if (key == "dictionary file en")
        a.dict_file_en = value;
    else if (key == "instance key letter")
        a.instance_key_letter = value;
    else if (key == "stance key letter")
        a.stance_key_letter = value;
    else if (key == "instance key word")
        a.instance_key_word = value;
    else if (key == "stance key word")
        a.stance_key_word = value;
    else if (key == "history ru")
        a.history_ru = value;
    else if (key == "history en")
        a.history_en = value;
    else if (key == "creation date")
        a.creation_date = value;
    else if (key == "update date")
        a.update_date = value;
    else if (key == "comment ru")
        a.comment_ru = value;
    else if (key == "comment en")
        a.comment_en = value;
}

struct sign_marks {
    bool capital_in_no_group[ALPHABET_MAX_LETTERS] = {};
    bool ligature_in_no_group[ALPHABET_MAX_LIGATURES] = {};
};

// A line with fewer than three words, or a number outside 1..63, is dropped. A repeated number
// overwrites the earlier letter. letter_count becomes the highest number seen, so gaps in the
// numbering stay as empty slots that are still counted.
void read_letter(ALPHABET& a, sign_marks& marks, const std::vector<std::string_view>& w) {
    if (w.size() < 3) return;
    int n = to_number(w[0]);
    if (n < 1 || n >= ALPHABET_MAX_LETTERS) return;
    a.letters[n] = w[1];
    a.capitals[n] = w[2];
    marks.capital_in_no_group[n] = w.size() > 3 && w[3] == "no-capital-group";
    if (n > a.letter_count) a.letter_count = static_cast<uint16_t>(n);
}

// The weight must parse as 0 or more. A weight of 0 keeps the ligature out of every group, though
// it still goes into the all-letters texts.
void read_ligature(ALPHABET& a, sign_marks& marks, const std::vector<std::string_view>& w) {
    if (w.size() < 4) return;
    int k = to_number(w[0]);
    int weight = to_number(w[3]);
    if (k < 1 || k >= ALPHABET_MAX_LIGATURES || weight < 0) return;
    a.ligatures[k] = w[1];
    a.capital_ligatures[k] = w[2];
    a.ligature_weights[k] = static_cast<uint16_t>(weight);
    marks.ligature_in_no_group[k] = w.size() > 4 && w[4] == "no-group";
    if (k > a.ligature_count) a.ligature_count = static_cast<uint16_t>(k);
}

// Folds a number onto 1..9: 1 gives 1, 9 gives 9, 10 gives 1 and 27 gives 9. Numbers must be 1 or
// more.
int group_of(int number) { return (number - 1) % 9 + 1; }

// Groups and the all-letters texts follow from the letters, the ligature
// weights and the signs marked as standing in no group.
void derive_groups(ALPHABET& a, const sign_marks& marks) {
    // Slot 0 and group 0 hold "0" so that number 0 has a sign of its own.
    a.letters[0] = "0";
    a.capitals[0] = "0";
    a.siffer_groups[0] = "0";
    a.capital_siffer_groups[0] = "0";
    for (int n = 1; n <= a.letter_count; ++n) {
        int g = group_of(n);
        a.siffer_groups[g] += a.letters[n];
        // A capital marked no-capital-group leaves only its capital out of the group. Its small
        // letter is still grouped and still counted in all_capitals.
        if (!marks.capital_in_no_group[n]) a.capital_siffer_groups[g] += a.capitals[n];
        a.all_letters += a.letters[n];
        a.all_capitals += a.capitals[n];
    }
    for (int k = 1; k <= a.ligature_count; ++k) {
        int w = a.ligature_weights[k];
        if (w >= 1 && !marks.ligature_in_no_group[k]) {
            // A ligature joins the group of its weight: weight 12 puts it in group 3.
            a.siffer_groups[group_of(w)] += a.ligatures[k];
            a.capital_siffer_groups[group_of(w)] += a.capital_ligatures[k];
        }
        a.all_letters += a.ligatures[k];
        a.all_capitals += a.capital_ligatures[k];
    }
}

void read_table(ALPHABET& a, std::string_view text) {
    sign_marks marks;
    enum { FIELDS, LETTERS, LIGATURES } part = FIELDS;
    while (!text.empty()) {
        // A last line without a newline gives npos, so the whole remainder is taken and text
        // becomes empty.
        size_t eol = text.find('\n');
        std::string_view line = trim_cr(text.substr(0, eol));
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.empty() || line[0] == '#') continue;
        if (line == "letters:") {
            part = LETTERS;
            continue;
        }
        if (line == "ligatures:") {
            part = LIGATURES;
            continue;
        }
        if (part == FIELDS) {
            // A field line needs ": " (colon and space). A line without it is skipped.
            size_t colon = line.find(": ");
            if (colon != std::string_view::npos) set_field(a, line.substr(0, colon), line.substr(colon + 2));
        } else if (part == LETTERS) {
            read_letter(a, marks, split_blanks(line));
        } else {
            read_ligature(a, marks, split_blanks(line));
        }
    }
    // Groups are derived only after every line is read, because letters and ligatures may come in
    // any order.
    derive_groups(a, marks);
}

// Read on first use; the records never change afterwards.
const std::array<ALPHABET, ALPHABETS_COUNT + 1>& alphabet_table() {
    // Slot 0 is never read, so record n sits at index n. The static initialiser runs once, at the
    // first call.
    static std::array<ALPHABET, ALPHABETS_COUNT + 1> table;
    static const bool read = [] {
        for (int n = 1; n <= ALPHABETS_COUNT; ++n) read_table(table[n], table_text(n));
        return true;
    }();
    (void)read;
    return table;
}

bool has_sign_searched(const ALPHABET& a, std::string_view sign) {
    // Substring search, so a sign of several letters can match across the boundary of two
    // neighbouring letters.
    return a.all_letters.str().find(sign) != std::string::npos || a.all_capitals.str().find(sign) != std::string::npos;
}

// Letters, small or capital, win over ligatures. Within each list the lowest k wins, which is the
// order the index's slot rule reproduces.
int sign_number_searched(const ALPHABET& a, std::string_view sign) {
    for (int k = 1; k <= a.letter_count; ++k)
        if (a.letters[k] == sign || a.capitals[k] == sign) return k;
    for (int k = 1; k <= a.ligature_count; ++k)
        if (a.ligatures[k] == sign || a.capital_ligatures[k] == sign) return a.ligature_weights[k];
    return 0;
}

// The last matching group wins, as in the index, where later groups overwrite siffer.
int sign_siffer_searched(const ALPHABET& a, std::string_view sign) {
    int siffer = 0;
    for (int l = 1; l <= 9; ++l)
        if (a.siffer_groups[l].str().find(sign) != std::string::npos ||
            a.capital_siffer_groups[l].str().find(sign) != std::string::npos)
            siffer = l;
    return siffer;
}

// The index of a record of the table, built at first use; null for any
// other record.
const sign_index* table_index(const ALPHABET& a) {
    const auto& table = alphabet_table();
    std::less<const ALPHABET*> before;
    // std::less gives a total order on pointers, so a record outside the array is safely detected
    // and answered with null.
    if (before(&a, &table[1]) || before(&table[ALPHABETS_COUNT], &a)) return nullptr;
    static std::array<std::unique_ptr<sign_index>, ALPHABETS_COUNT + 1> indexes;
    // The slot number equals the alphabet number, since table[0] is unused. The index is built on
    // first request.
    auto& slot = indexes[static_cast<size_t>(&a - &table[0])];
    if (!slot) slot = std::make_unique<sign_index>(a);
    return slot.get();
}

}  // namespace

const ALPHABET* alphabet_by_number(int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return &alphabet_table()[n];
}

// The look-ups answer a single sign of a table record from its index, and
// anything else (a text of several signs, a broken byte, a record outside
// the table) by searching the record's texts.
bool alphabet_has_sign(const ALPHABET& a, std::string_view sign) {
    if (sign.empty()) return false;
    const sign_index* x = table_index(a);
    // Records outside the table, and signs that single_sign does not resolve to one code point,
    // take the text-search path.
    const int32_t cp = x ? single_sign(sign) : -1;
    if (cp < 0) return has_sign_searched(a, sign);
    return (x->get(cp).flags & SIGN_MEMBER) != 0;
}

int alphabet_sign_number(const ALPHABET& a, std::string_view sign) {
    if (sign.empty()) return 0;
    const sign_index* x = table_index(a);
    const int32_t cp = x ? single_sign(sign) : -1;
    if (cp < 0) return sign_number_searched(a, sign);
    const sign_info s = x->get(cp);
    // letter is tried first and ligature is mapped to its weight, matching sign_number_searched.
    return s.letter ? s.letter : s.ligature ? a.ligature_weights[s.ligature] : 0;
}

int alphabet_sign_siffer(const ALPHABET& a, std::string_view sign) {
    if (sign.empty()) return 0;
    const sign_index* x = table_index(a);
    const int32_t cp = x ? single_sign(sign) : -1;
    if (cp < 0) return sign_siffer_searched(a, sign);
    return x->get(cp).siffer;
}

// ---- the sign index ---------------------------------------------------------------

namespace {

// Positional forms of a letter that the ligature normaliser leaves as typed:
// Greek σ beside the letter ς, the Hebrew final letters, Syriac final semkath.
constexpr int32_t POSITIONAL_FORMS[] = {0x03C3, 0x05DA, 0x05DD, 0x05DF, 0x05E3, 0x05E5, 0x0724};

}  // namespace

sign_info& sign_index::at(int32_t cp) {
    // Each page covers 256 code points: 0x0416 lands in page 4 at offset 0x16. A page is allocated
    // the first time any of its code points is written, and get treats pages never written as
    // empty.
    int32_t& p = page_of_[static_cast<size_t>(cp >> 8)];
    if (p < 0) {
        p = static_cast<int32_t>(pages_.size());
        pages_.emplace_back();
    }
    return pages_[static_cast<size_t>(p)][static_cast<size_t>(cp & 0xFF)];
}

template <class F>
void sign_index::each_sign(std::string_view text, F mark) {
    for (size_t i = 0; i < text.size();) {
        const utf8_sign g = sign_at(text, i);
        // Negative code points are skipped, and the walk moves on by the reported byte count.
        if (g.cp >= 0) mark(at(g.cp));
        i += g.bytes;
    }
}

sign_index::sign_index(const ALPHABET& a) {
    auto part = [](sign_info& s) { s.flags |= SIGN_PART; };
    // a slot of one sign: its flags, and its number when no slot before it
    // gave one (extra_if_first is added then too)
    auto slot = [this](int32_t cp, uint8_t flags, auto number, int k, uint8_t extra_if_first) {
        if (cp < 0) return;
        sign_info& s = at(cp);
        s.flags |= flags;
        // number is a pointer to a member. Only the first k to reach a code point sets it, because
        // later k find it non-zero. extra_if_first marks a ligature first claimed by its capital
        // form.
        if (!(s.*number)) {
            s.*number = static_cast<std::remove_reference_t<decltype(s.*number)>>(k);
            s.flags |= extra_if_first;
        }
    };
    for (int k = 1; k <= a.letter_count && k < ALPHABET_MAX_LETTERS; ++k) {
        each_sign(a.letters[k].str(), part);
        each_sign(a.capitals[k].str(), part);
        const int32_t small = single_sign(a.letters[k].str());
        // Records that a letter decodes to more than one sign (or none), so a single code point
        // can't represent it.
        if (small < 0) letters_not_single_ = true;
        slot(small, SIGN_SMALL_LETTER, &sign_info::letter, k, 0);
        slot(single_sign(a.capitals[k].str()), SIGN_CAPITAL, &sign_info::letter, k, 0);
    }
    for (int k = 1; k <= a.ligature_count && k < ALPHABET_MAX_LIGATURES; ++k) {
        each_sign(a.ligatures[k].str(), part);
        each_sign(a.capital_ligatures[k].str(), part);
        slot(single_sign(a.ligatures[k].str()), SIGN_LIGATURE, &sign_info::ligature, k, 0);
        slot(single_sign(a.capital_ligatures[k].str()), SIGN_LIGATURE | SIGN_CAPITAL, &sign_info::ligature, k,
             SIGN_LIG_CAPITAL);
    }
    // Runs after the ligature loop, since the flag depends on the ligature numbers it sets.
    for (int32_t cp : POSITIONAL_FORMS)
        if (get(cp).ligature) at(cp).flags |= SIGN_POSITIONAL;
    auto member = [](sign_info& s) { s.flags |= SIGN_MEMBER; };
    // Every decoded sign of the texts is marked, including each part of a letter made of several
    // signs.
    each_sign(a.all_letters.str(), member);
    each_sign(a.all_capitals.str(), member);
    for (int l = 1; l <= 9; ++l) {
        auto in_group = [l](sign_info& s) { s.siffer = static_cast<uint8_t>(l); };
        each_sign(a.siffer_groups[l].str(), in_group);
        each_sign(a.capital_siffer_groups[l].str(), in_group);
    }
}

const sign_index& sign_index_of(const ALPHABET& a) {
    if (const sign_index* x = table_index(a)) return *x;
    static std::map<const ALPHABET*, sign_index> others;
    auto it = others.find(&a);
    // Records are keyed by address. An existing entry is rebuilt on every call, so the returned
    // reference stays valid but reflects the record's current letters.
    if (it == others.end()) return others.emplace(&a, sign_index(a)).first->second;
    it->second = sign_index(a);
    return it->second;
}

const sign_index* table_sign_index(const ALPHABET& a) { return table_index(a); }

std::string_view alphabet_dict_name(const MESK_CONFIG* c, int alphabet, int lang) {
    if (alphabet < 1 || alphabet > ALPHABETS_COUNT) return {};
    const ALPHABET* a = c->alphabets[alphabet];
    if (!a) return {};
    // lang 1 selects the English file name and any other value the Russian one. A missing record
    // gives an empty view.
    return lang == 1 ? a->dict_file_en.str() : a->dict_file_ru.str();
}

}  // namespace mesk
