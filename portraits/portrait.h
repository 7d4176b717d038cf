// The time-portrait record: everything the renderers of a portrait read,
// built from one parsed time-name. This module fills its numbers (the units,
// the krone of the time-mark, the digit triangle of the time-name, the
// initials, the ten inns with their twines, the 45 pair twines and the
// trines); the words ("speech names") are filled by speech_names.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bounded_text.h"
#include "core/config.h"
#include "symbols/timenames.h"

namespace mesk {

constexpr int PORTRAIT_ROWS = 96;    // triangle rows (and row width)
constexpr int PORTRAIT_WORDS = 300;  // entries of a word list
constexpr size_t WORD_SLOT = 512;    // a word holds at most WORD_SLOT - 1 bytes
constexpr int PORTRAIT_TRINES = 120;

// A list of at most 300 words. A full list has no end mark: every index of
// 300 or more reads as an empty word, like an index past the filled ones.
class word_list {
public:
    const std::string& operator[](size_t i) const;
    void set(size_t i, std::string_view word);  // ignored for i >= 300
    size_t size() const { return words_.size(); }
    // The words before the first empty one.
    int count_to_empty() const;
    void swap_words(size_t a, size_t b);
    void clear() { words_.clear(); }

private:
    std::vector<std::string> words_;
};

// A word cut to its slot (at a whole sign).
std::string word_slot(std::string_view word);

struct TWINE {
    btext<8> name;  // "l-m"
    int16_t distance = 0;
    char root_inn = 0;
    int16_t root_inn_pwr = 0;
    int16_t pwr = 0;
    int16_t inn_n_twine_pwr = 0;
    std::array<std::string, 3> root_inn_words;
    std::array<std::array<std::string, 3>, 2> twine_inns_words;
};

struct INN {
    char p_sign = 0;
    char n_sign = 0;
    std::array<int32_t, PORTRAIT_ROWS + 1> pwr_stages{};
    int32_t pwr = 0;
    int32_t inn_n_all_twines_pwr = 0;
    std::array<TWINE, 5> twines;
    word_list all_key_words;
    std::array<std::string, 3> chosen_words;
};

struct VREM {
    std::array<btext<16>, 9> unit_strs;  // position order: quarta, 7th, secunda, prima, hour, day, month, year
    std::array<int32_t, 9> unit_ints{};  // -1: a unit not given
    std::array<std::string, 8> unit_names;
    char krona[9][9] = {};  // '0'..'9' or '-'; layer j holds 8 (j = 0) or 9 - j cells
    std::array<std::array<std::array<std::string, 3>, 9>, 9> krona_words;
};

struct VREMEN {
    int32_t len = 0;
    std::array<std::string, PORTRAIT_ROWS> krona;  // the triangle rows of the name digits
    int32_t row_counts[PORTRAIT_ROWS + 1][10] = {};
    std::string row_signs;  // one sign per row of two or more digits
    std::array<std::array<std::string, 4>, PORTRAIT_ROWS> row_words;
    std::string krone_subj_word;
    std::string krone_obj_word;
    std::string name_pick_word;
    std::string krone_pick_word;
    word_list name_words;
    word_list krone_words;
};

struct INITIALS {
    btext<1024> name;
    float age = 0;
    btext<384> time_mark_line;
    btext<196> unit_legend;
};

struct TRINE_KEY_BLOCK {
    btext<WORD_SLOT> key_pair;
    btext<WORD_SLOT> order_text;
    std::array<std::string, 3> chosen_words;
};

struct TRINE {
    btext<4> base_sequence;
    std::array<std::array<btext<4>, 2>, 6> isomeric_sequences;  // [k][0] the sign, [k][1] the digits
    btext<64> all_configs;
    char subjective_key = 0;
    char objective_keys[3] = {};
    std::array<int32_t, PORTRAIT_ROWS + 1> pwr_stages{};
    int32_t initial_intensity = 0;
    int32_t final_intensity = 0;
    std::array<word_list, 3> key_words;
    std::array<TRINE_KEY_BLOCK, 3> key_blocks;
};

struct TIME_PORTRAIT {
    CLNDR_NAME cndrc_name;
    CLNDR_NAME_INTS cndrc_ints;
    int seventh = UNIT_TERTIA;  // the unit of the 7th position: UNIT_MSEC (name type 7) or UNIT_TERTIA
    VREM vrem;
    VREMEN vremen;
    INITIALS initials;
    std::array<INN, 10> inns;
    std::array<TWINE, 45> twines;
    std::array<TRINE, PORTRAIT_TRINES> trines;
    int trines_count = 0;  // how many trines of the set were filled
};

// A zeroed record holding a copy of the time-name, its 7th unit aimed by
// the name type of the configuration.
std::unique_ptr<TIME_PORTRAIT> new_time_portrait(const CLNDR_NAME& name, const MESK_CONFIG* c);

// The numbers of the record, in the order they rest on each other (the
// whole fill, words included, is fill_time_portrait of speech_names).
void fill_portrait_numbers(TIME_PORTRAIT* p, const MESK_CONFIG* c);

void fill_portrait__cndrc_name(TIME_PORTRAIT* p, const MESK_CONFIG* c);
void fill_portrait__vrem(VREM* v, TIME_PORTRAIT* p);
void fill_portrait__vremen(TIME_PORTRAIT* p);
void fill_portrait__initials(INITIALS* in, TIME_PORTRAIT* p, const VREM* v, const MESK_CONFIG* c);
void fill_portrait__current_age(TIME_PORTRAIT* p);
void fill_cyph_portrait(TIME_PORTRAIT* p, const MESK_CONFIG* c);
void cyph_fill__one_inn(int d, const VREMEN* v, std::array<INN, 10>& inns);
void cyph_fill__one_twine(int l, int m, const std::array<INN, 10>& inns, TWINE* t);
void cyph_fill__one_trine(std::string_view digits, TIME_PORTRAIT* p, TRINE* t);
void copy_twine(TWINE* dst, const TWINE* src);

// The three-digit texts of the configured trine set (20 simple, 120 all, the
// manual set cut at 120; none for another set value).
std::vector<std::string> portrait_trine_set(const MESK_CONFIG* c);
// The age in years from today's date (d0, m0, y0) and the time-name's date.
float portrait_age(int64_t y, int64_t m, int64_t d, int y0, int m0, int d0);

}  // namespace mesk
