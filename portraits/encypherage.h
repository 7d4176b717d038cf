// The date encypherage: a personal sheet of a date and a name, apart from
// the time-portrait. The digits of the date (second, minute, hour, day,
// month, year) are reduced to a triangle; the digits 0 to 9 are counted over
// it and shown as up to thirteen sections (linear views, a 3 x 3 grid of the
// digits with 0 above it, its lines, digit pairs, positioning signs, the
// triangle's rows and top), then, when asked, the word sheets of the name.
// The portrait command draws it in place of the portrait when the planes
// text holds "e" or "E"; the planes text then names the sections.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "core/config.h"
#include "symbols/timenames.h"

namespace mesk {

// The digit sequence holds at most this many digits, so the triangle at most
// this many rows.
constexpr int ENC_DIGITS = 99;
constexpr int ENC_ROWS = 100;

struct ENC_ROW_TOTAL {
    int32_t total = 0;  // the sum of the row's digits
    int32_t sign = 0;   // that sum reduced to one digit
};

// The eight lines of the grid, in the order the line stages keep them.
constexpr int ENC_LINES = 8;
extern const std::array<std::array<int, 3>, ENC_LINES> enc_line_digits;

struct DATE_ENCYPHRAGE {
    btext<1024> p_name;
    btext<128> short_name;
    // Unit texts as the caller gives them; the fill pads one-digit texts of
    // the first five to two digits.
    btext<20> second, minute, hour, day, month;
    btext<100> year;
    btext<100> digits;  // the six texts joined in that order
    int32_t i_second = 0, i_minute = 0, i_hour = 0, i_day = 0, i_month = 0, i_year = 0;
    float age = 0;
    // False when the year is too wide for the age to be worked out (past 32
    // bits): the sheet then shows "--" in place of the age.
    bool age_computable = true;
    // The strings that grow with a count are kept whole: a digit may stand
    // hundreds of times in the triangle of a long date.
    std::string one_line_cipher;
    int32_t rows_count = 0;
    std::array<std::string, ENC_ROWS> rows;  // row 0 is the digit sequence
    // Per row the counts of 0..9; the row after the last holds -1 first.
    std::array<std::array<int32_t, 10>, ENC_ROWS + 1> row_counts{};
    std::array<std::string, 10> abilities;      // "+ " count(d) times
    std::array<int32_t, 10> totals{};           // count(d) over the whole triangle
    std::array<std::string, 10> digit_strs;     // d count(d) times
    std::array<std::string, 10> opposite_strs;  // "- " and the opposite digit count(d) times
    std::array<std::string, 10> cells, negated_cells;
    // Per grid line a running total over the rows; -1 after the last row.
    std::array<std::array<int32_t, ENC_ROWS + 1>, ENC_LINES> line_stages{};
    std::array<btext<20>, 45> pair_lines;
    std::array<std::string, 54> pair_grid;
    // day, month, year, day+month, month+year, and the sign of those two;
    // beside each the digit text it was reduced from.
    std::array<int32_t, 6> pos_signs{};
    std::array<btext<20>, 6> pos_texts;
    int32_t top_digit = 0;
    int32_t outer_path = 0;
    std::array<ENC_ROW_TOTAL, ENC_ROWS + 1> row_totals{};  // [ENC_ROWS]: the grand total
    std::string name_text;                                 // the word sheets of the name
};

// The opposite of a digit: 9 - d for 1..8; 0 and 9 are their own.
int enc_opposite(int d);
// The last digit of the triangle of a digit text of any length; 0 for "".
int enc_reduced_sign(std::string_view digits);

// Sets the name and the six unit texts. False (nothing changed) when a text
// is not made of digits or is wider than its field.
bool set_encyphrage_units(DATE_ENCYPHRAGE* e, std::string_view second, std::string_view minute, std::string_view hour,
                          std::string_view day, std::string_view month, std::string_view year);

// Fills the record for the overall view and the sections text (see the
// sections of the sheet). False, with a notice, for a view outside 1..6 or a
// date whose digits do not fit the record; nothing is filled then.
bool fill_date_encyphrage(DATE_ENCYPHRAGE* e, int view, std::string_view sections, const MESK_CONFIG* c);

// The fillers, in the order they rest on each other.
void fill_all_date_int_elms_from_s(DATE_ENCYPHRAGE* e);
bool prep_personal_time_seq_str(DATE_ENCYPHRAGE* e);
void fill_sequence_of_mtrx_stages(DATE_ENCYPHRAGE* e);
void fill_general_quanted_matrix(DATE_ENCYPHRAGE* e);
void fill_current_age(DATE_ENCYPHRAGE* e);
void fill_onelined_encyph(DATE_ENCYPHRAGE* e);
void fill_gmx_abils(DATE_ENCYPHRAGE* e);
void fill_gmx_cells(DATE_ENCYPHRAGE* e);
void fill_matrix_lines_intensity(DATE_ENCYPHRAGE* e);
void fill_paired_cyphras_intensity(DATE_ENCYPHRAGE* e);
void fill_positioning_signs(DATE_ENCYPHRAGE* e);
void fill_personal_path_outer_view(DATE_ENCYPHRAGE* e);
void fill_name_encyphrage(DATE_ENCYPHRAGE* e, const MESK_CONFIG* c);
// The name up to and including the blank after its sixth word; a name of
// fewer than two bytes becomes "(без-имени)" / "(non-named)".
void shortenize_p_name(DATE_ENCYPHRAGE* e, const MESK_CONFIG* c);

// Appends the sheet of the view to the global text buffer (what does not
// fit marks the sheet cut, see portrait_overflown). False, with the view's
// notice shown and nothing appended, for a view the sheet does not take.
bool decyph_one_date__encyph_constructor(const DATE_ENCYPHRAGE* e, int view, std::string_view sections,
                                         const MESK_CONFIG* c);
// The sheet of the configured view and planes: built, shown and, when
// writing to file was asked, appended colour-free to its file. Nothing is
// shown or written of a sheet that did not fit the buffer. Returns 1.
int decyph_one_date__output_encyphrage(const DATE_ENCYPHRAGE* e, MESK_CONFIG* c);
// The output file path; empty when no file is asked for or the path is
// refused (the reason in *err, when given).
std::string decyph_one_date__encyphrage__prep_path(const DATE_ENCYPHRAGE* e, const MESK_CONFIG* c, int* err = nullptr);

// The sheet of a parsed time-name and its person's name, in the configured
// view and with the sections of the planes text: the road of the portrait
// command when the planes hold "e" or "E". Returns 1.
int decyph_one_date__encyphrage(MESK_CONFIG* c, const CLNDR_NAME& rec);

}  // namespace mesk
