// The 54 alphabets: each letter has a number (its place in the alphabet) and a
// siffer, the digit 1..9 of its group. The tables are read-only data under
// data/alphabets/, read once at first use into constant records; everything
// else reaches them by number through MESK_CONFIG::alphabets.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/bounded_text.h"

namespace mesk {

struct MESK_CONFIG;

constexpr int ALPHABET_MAX_LETTERS = 64;     // slot 0 holds "0"
constexpr int ALPHABET_MAX_LIGATURES = 256;  // slot 0 is empty
constexpr int SIFFER_GROUPS = 11;            // groups 1..9 are used

struct ALPHABET {
    btext<256> name_ru;
    btext<256> name_en;
    btext<256> dict_file_ru;  // default dictionary file name, Russian interface
    btext<256> dict_file_en;  // the same for the English interface
    uint16_t letter_count = 0;
    uint16_t ligature_count = 0;
    btext<8> letters[ALPHABET_MAX_LETTERS];
    btext<8> capitals[ALPHABET_MAX_LETTERS];
    btext<8> ligatures[ALPHABET_MAX_LIGATURES];
    btext<8> capital_ligatures[ALPHABET_MAX_LIGATURES];
    // The number of the letter whose value ligature k carries.
    uint16_t ligature_weights[ALPHABET_MAX_LIGATURES] = {};
    // Group l (1..9): every letter and ligature of siffer l, in order; group 0
    // holds "0", group 10 stays empty.
    btext<256> siffer_groups[SIFFER_GROUPS];
    btext<256> capital_siffer_groups[SIFFER_GROUPS];
    // The letters in order followed by the ligatures, and their capitals.
    btext<2048> all_letters;
    btext<2048> all_capitals;
    btext<16> instance_key_letter;
    btext<16> stance_key_letter;
    btext<256> history_ru;
    btext<256> history_en;
    btext<32> creation_date;  // day.month.year, "~" for an uncertain part
    btext<32> update_date;
    btext<2048> comment_ru;
    btext<2048> comment_en;
    btext<64> instance_key_word;
    btext<64> stance_key_word;
};

// The record of alphabet n (1..54); nullptr for any other number.
const ALPHABET* alphabet_by_number(int n);

// A sign belongs to the alphabet when its all-letters or all-capitals text
// holds it. An empty sign belongs to none.
bool alphabet_has_sign(const ALPHABET& a, std::string_view sign);
// The number of a sign: k when it equals letter k or capital k, the weight of
// ligature k when it equals ligature k or capital ligature k; 0 otherwise.
int alphabet_sign_number(const ALPHABET& a, std::string_view sign);
// The siffer of a sign: the last group l (1..9) whose group or capital group
// text holds it; 0 when it stands in no group.
int alphabet_sign_siffer(const ALPHABET& a, std::string_view sign);

// ---- what an alphabet makes of one sign ------------------------------------------
// One index a record, by code point, built once for the records of the table:
// the words stream asks it for every sign of every word, symbolisation for
// every letter, and the texts it replaces searching through are long.
enum : uint8_t {
    SIGN_PART = 1,          // occurs in one of the letters, capitals or ligatures
    SIGN_SMALL_LETTER = 2,  // is one of the letters 1..count
    SIGN_CAPITAL = 4,       // is a capital or a capital ligature
    SIGN_LIGATURE = 8,      // is a ligature or a capital ligature
    SIGN_LIG_CAPITAL = 16,  // its ligature is matched in the capital form only
    SIGN_POSITIONAL = 32,   // a positional form, kept as typed
    SIGN_MEMBER = 64,       // stands in the all-letters or all-capitals text
};

struct sign_info {
    uint8_t flags = 0;
    uint8_t letter = 0;     // the first k whose letter or capital it is
    uint8_t siffer = 0;     // the last group 1..9 whose text holds it
    uint16_t ligature = 0;  // the first k whose ligature or capital ligature it is
};

class sign_index {
public:
    explicit sign_index(const ALPHABET& a);
    // The facts of a code point; none for -1 (a broken byte).
    sign_info get(int32_t cp) const {
        if (cp < 0 || cp > 0x10FFFF) return {};
        int32_t p = page_of_[static_cast<size_t>(cp >> 8)];
        return p < 0 ? sign_info{} : pages_[static_cast<size_t>(p)][static_cast<size_t>(cp & 0xFF)];
    }
    // A letter slot of more than one sign: letter tests fall back to text search.
    bool letters_not_single() const { return letters_not_single_; }

private:
    sign_info& at(int32_t cp);
    template <class F>
    void each_sign(std::string_view text, F mark);

    std::vector<int32_t> page_of_ = std::vector<int32_t>(0x1100, -1);  // pages of 256 code points
    std::vector<std::array<sign_info, 256>> pages_;
    bool letters_not_single_ = false;
};

// The index of a record: kept for the records of the table, built afresh
// for any other record (its letters may have changed since).
const sign_index& sign_index_of(const ALPHABET& a);
// The kept index of a record of the table; nullptr for any other record.
const sign_index* table_sign_index(const ALPHABET& a);

// Default dictionary file name of an alphabet (1..54) in a language, from the
// record's table of alphabets; empty for a number that names no alphabet.
std::string_view alphabet_dict_name(const MESK_CONFIG* c, int alphabet, int lang);

// The records by their names; each is alphabet_by_number of its number.
// clang-format off
inline const ALPHABET& russian_modern_alphabet() { return *alphabet_by_number(1); }
inline const ALPHABET& english_modern_alphabet() { return *alphabet_by_number(2); }
inline const ALPHABET& greek_alphabet() { return *alphabet_by_number(3); }
inline const ALPHABET& hebrew_alphabet() { return *alphabet_by_number(4); }
inline const ALPHABET& sweden_modern_alphabet() { return *alphabet_by_number(5); }
inline const ALPHABET& norwegian_alphabet() { return *alphabet_by_number(6); }
inline const ALPHABET& dutch_alphabet() { return *alphabet_by_number(7); }
inline const ALPHABET& polish_alphabet() { return *alphabet_by_number(8); }
inline const ALPHABET& spanish_alphabet() { return *alphabet_by_number(9); }
inline const ALPHABET& portuguese_alphabet() { return *alphabet_by_number(10); }
inline const ALPHABET& italian_alphabet() { return *alphabet_by_number(11); }
inline const ALPHABET& slavo_academic_klukvitsa_alphabet() { return *alphabet_by_number(12); }
inline const ALPHABET& belorussian_alphabet() { return *alphabet_by_number(13); }
inline const ALPHABET& serbian_alphabet() { return *alphabet_by_number(14); }
inline const ALPHABET& rusinolemkov_alphabet() { return *alphabet_by_number(15); }
inline const ALPHABET& rusinopannon_alphabet() { return *alphabet_by_number(16); }
inline const ALPHABET& rusinopryashev_alphabet() { return *alphabet_by_number(17); }
inline const ALPHABET& ukrainian_alphabet() { return *alphabet_by_number(18); }
inline const ALPHABET& armenian_modern_alphabet() { return *alphabet_by_number(19); }
inline const ALPHABET& georgian_modern_alphabet() { return *alphabet_by_number(20); }
inline const ALPHABET& georgian_old_alphabet() { return *alphabet_by_number(21); }
inline const ALPHABET& coptic_alphabet() { return *alphabet_by_number(22); }
inline const ALPHABET& ancient_syriac_alphabet() { return *alphabet_by_number(23); }
inline const ALPHABET& ancient_arameic_alphabet() { return *alphabet_by_number(24); }
inline const ALPHABET& ancient_etruscan_alphabet() { return *alphabet_by_number(25); }
inline const ALPHABET& ancient_canaanite_alphabet() { return *alphabet_by_number(26); }
inline const ALPHABET& ancient_ugaritic_alphabet() { return *alphabet_by_number(27); }
inline const ALPHABET& samaritan_alphabet() { return *alphabet_by_number(28); }
inline const ALPHABET& korean_modern_southern_alphabet() { return *alphabet_by_number(29); }
inline const ALPHABET& korean_modern_northern_alphabet() { return *alphabet_by_number(30); }
inline const ALPHABET& kazakhian_widened_alphabet() { return *alphabet_by_number(31); }
inline const ALPHABET& kazakhian_shortened_alphabet() { return *alphabet_by_number(32); }
inline const ALPHABET& kazakhian_simplified_alphabet() { return *alphabet_by_number(33); }
inline const ALPHABET& mongolian_modern_widened_alphabet() { return *alphabet_by_number(34); }
inline const ALPHABET& mongolian_modern_shortened_alphabet() { return *alphabet_by_number(35); }
inline const ALPHABET& kyrgizian_widened_alphabet() { return *alphabet_by_number(36); }
inline const ALPHABET& kyrgizian_shortened_alphabet() { return *alphabet_by_number(37); }
inline const ALPHABET& turkish_alphabet() { return *alphabet_by_number(38); }
inline const ALPHABET& azerbaijanian_alphabet() { return *alphabet_by_number(39); }
inline const ALPHABET& coturkian_first_alphabet() { return *alphabet_by_number(40); }
inline const ALPHABET& coturkian_second_alphabet() { return *alphabet_by_number(41); }
inline const ALPHABET& nigerian_alphabet() { return *alphabet_by_number(42); }
inline const ALPHABET& persian_modern_alphabet() { return *alphabet_by_number(43); }
inline const ALPHABET& tajikian_modern_alphabet() { return *alphabet_by_number(44); }
inline const ALPHABET& indian_modern_gujaratic_alphabet() { return *alphabet_by_number(45); }
inline const ALPHABET& ethiopic_modern_amarinyan_alphabet() { return *alphabet_by_number(46); }
inline const ALPHABET& ethiopic_modern_tigrinyan_alphabet() { return *alphabet_by_number(47); }
inline const ALPHABET& ethiopic_modern_tigrek_alphabet() { return *alphabet_by_number(48); }
inline const ALPHABET& ethiopic_old_alphabet() { return *alphabet_by_number(49); }
inline const ALPHABET& korean_old_alphabet() { return *alphabet_by_number(50); }
inline const ALPHABET& gothic_old_alphabet() { return *alphabet_by_number(51); }
inline const ALPHABET& latin_old_early_alphabet() { return *alphabet_by_number(52); }
inline const ALPHABET& latin_old_late_alphabet() { return *alphabet_by_number(53); }
inline const ALPHABET& russian_old_restored_alphabet() { return *alphabet_by_number(54); }
// clang-format on

}  // namespace mesk
