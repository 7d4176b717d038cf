/*
 * Builds the number portrait of a date. The date units, kept as digit texts, are padded and joined
 * into one digit sequence, which is folded row by row with sinduct_pair into a triangle whose last
 * row is one digit. fill_date_encyphrage runs the base fills in a fixed order: integer values,
 * joined sequence, triangle with per-row counts and totals, then per-digit totals, because each
 * step reads fields the earlier ones set. For views 4 to 6 it then fills only the sections the
 * sections text asks for. set_encyphrage_units sets the texts it starts from.
 */
#include "portraits/encypherage.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/dates.h"
#include "core/notices.h"
#include "portraits/portrait.h"
#include "symbols/alphabets.h"
#include "symbols/reduction.h"
#include "symbols/word_encyph.h"
#include "words/words_output.h"
#include "words/words_stream.h"

namespace mesk {

// Each triple names three digits whose counts fill_matrix_lines_intensity sums into one line's
// intensity.
const std::array<std::array<int, 3>, ENC_LINES> enc_line_digits = {{
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},  // rows of the printout
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},  // columns
    {3, 5, 7},
    {1, 5, 9},  // diagonals
}};

namespace {

bool all_digits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The value of a digit text, held at the largest 32-bit value when it is
// wider (a year may have up to 99 digits); 0 for "".
int32_t unit_value(std::string_view s) {
    int64_t v = 0;
    for (char ch : s) {
        // Stopping at the first value past the 32-bit maximum keeps v below ten times that
        // maximum, well inside int64_t.
        v = v * 10 + (ch - '0');
        if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(v);
}

// An empty text fits any field.
template <size_t N>
bool fits_field(std::string_view s) {
    return s.size() <= btext<N>::capacity && all_digits(s);
}

// Only a one-digit text is padded, "7" becoming "07"; empty and longer texts come back as they
// are.
std::string two_digits(std::string_view s) {
    std::string out(s.size() == 1 ? 1 : 0, '0');
    return out.append(s);
}

bool is_unnamed(std::string_view name) { return name.empty() || name == "(non-named)" || name == "(без-имени)"; }

// A number outside 1..ALPHABETS_COUNT gives nullptr; otherwise an alphabet set in the config takes
// the place of the built-in one of that number.
const ALPHABET* word_alphabet(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

bool has(std::string_view sections, char sign) { return sections.find(sign) != std::string_view::npos; }

}  // namespace

// 0 and 9 are their own opposites, and the others pair as 1-8, 2-7, 3-6 and 4-5.
int enc_opposite(int d) { return d == 0 || d == 9 ? d : 9 - d; }

// Each pass replaces every value with sinduct_pair of it and its right neighbour, which is read
// before it is overwritten, and the row shrinks by one. A text of n digits takes n-1 passes, and a
// single digit comes back as its own value. digits must hold only '0'..'9'.
int enc_reduced_sign(std::string_view digits) {
    if (digits.empty()) return 0;
    std::string row(digits);
    for (char& ch : row) ch = static_cast<char>(ch - '0');
    for (size_t n = row.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i) row[i] = static_cast<char>(sinduct_pair(row[i], row[i + 1]));
    return row[0];
}

// All six texts are checked before any is stored, so a refused call leaves e as it was. Each unit
// may have up to 20 digits and the year up to 100.
bool set_encyphrage_units(DATE_ENCYPHRAGE* e, std::string_view second, std::string_view minute, std::string_view hour,
                          std::string_view day, std::string_view month, std::string_view year) {
    if (!fits_field<20>(second) || !fits_field<20>(minute) || !fits_field<20>(hour) || !fits_field<20>(day) ||
        !fits_field<20>(month) || !fits_field<100>(year))
        return false;
    e->second = second;
    e->minute = minute;
    e->hour = hour;
    e->day = day;
    e->month = month;
    e->year = year;
    return true;
}

// Views 1 to 3 get only the base fill, and sections matter only for views 4 to 6. 'A' asks for
// every section, and '2' and 'S' both ask for the cells.
bool fill_date_encyphrage(DATE_ENCYPHRAGE* e, int view, std::string_view sections, const MESK_CONFIG* c) {
    if (view < 1 || view > 6) {
        fine_notify_no_nl(
            "\033[0;31m> неверная установка; энцифраж работает с установками видов '1' '2' '3' и '6'. \n",
            "\033[0;31m> bad view_flag; encyphrage scheme works only with view settings '1' '2' '3' and '6'. \n");
        return false;
    }
    // the base fill
    fill_all_date_int_elms_from_s(e);
    // On failure the five units are already padded, but digits keeps its old value.
    if (!prep_personal_time_seq_str(e)) {
        fine_notify("\033[0;31m> в дате больше %d цифр; энцифраж не строится",
                    "\033[0;31m> the date holds more than %d digits; no encyphrage is built", ENC_DIGITS);
        return false;
    }
    fill_sequence_of_mtrx_stages(e);
    fill_general_quanted_matrix(e);
    if (view <= 3) return true;
    const bool all = has(sections, 'A');
    if (all || has(sections, '0')) {
        fill_current_age(e);
        fill_onelined_encyph(e);
    }
    if (all || has(sections, '1')) fill_gmx_abils(e);
    if (all || has(sections, '2') || has(sections, 'S')) fill_gmx_cells(e);
    if (all || has(sections, '3')) fill_matrix_lines_intensity(e);
    if (all || has(sections, '4')) fill_paired_cyphras_intensity(e);
    if (all || has(sections, '5')) fill_positioning_signs(e);
    if (all || has(sections, '7')) fill_personal_path_outer_view(e);
    if (all || has(sections, 'N')) fill_name_encyphrage(e, c);
    return true;
}

// An empty unit gives 0, and a unit wider than int32_t gives its maximum.
void fill_all_date_int_elms_from_s(DATE_ENCYPHRAGE* e) {
    e->i_second = unit_value(e->second);
    e->i_minute = unit_value(e->minute);
    e->i_hour = unit_value(e->hour);
    e->i_day = unit_value(e->day);
    e->i_month = unit_value(e->month);
    e->i_year = unit_value(e->year);
}

// For example, second "7", minute "30", hour "9", day "12", month "4" and year "1961" join as
// "07300912041961", 14 digits. The year is never padded.
bool prep_personal_time_seq_str(DATE_ENCYPHRAGE* e) {
    e->second = two_digits(e->second);
    e->minute = two_digits(e->minute);
    e->hour = two_digits(e->hour);
    e->day = two_digits(e->day);
    e->month = two_digits(e->month);
    const std::string joined =
        e->second.str() + e->minute.str() + e->hour.str() + e->day.str() + e->month.str() + e->year.str();
    if (joined.size() > ENC_DIGITS || !all_digits(joined)) return false;
    e->digits = joined;
    return true;
}

// Row 0 is the whole sequence and each later row is one shorter, so rows_count equals the sequence
// length and the last row holds the one digit kept as top_digit. row_counts needs a slot past
// rows_count for the -1 end mark, and row_totals keeps the grand total at ENC_ROWS. An empty
// sequence gives no rows, a top_digit of 0 and the end mark in slot 0.
void fill_sequence_of_mtrx_stages(DATE_ENCYPHRAGE* e) {
    const std::string& seq = e->digits.str();
    e->rows_count = static_cast<int32_t>(seq.size());
    int64_t grand = 0;
    for (int r = 0; r < e->rows_count; ++r) {
        std::string& row = e->rows[static_cast<size_t>(r)];
        if (r == 0) {
            row = seq;
        } else {
            const std::string& above = e->rows[static_cast<size_t>(r) - 1];
            row.clear();
            for (size_t i = 0; i + 1 < above.size(); ++i)
                row.push_back(static_cast<char>('0' + sinduct_pair(above[i] - '0', above[i + 1] - '0')));
        }
        std::array<int32_t, 10>& counts = e->row_counts[static_cast<size_t>(r)];
        counts.fill(0);
        int32_t total = 0;
        for (char ch : row) {
            ++counts[static_cast<size_t>(ch - '0')];
            total += ch - '0';
        }
        // A row's total is the plain sum of its digits, and its sign is folded from the decimal
        // text of that sum.
        e->row_totals[static_cast<size_t>(r)] = {total, enc_reduced_sign(std::to_string(total))};
        grand += total;
    }
    // Clearing the rows past rows_count drops any triangle left from an earlier, longer date.
    for (size_t r = static_cast<size_t>(e->rows_count); r < e->rows.size(); ++r) e->rows[r].clear();
    e->row_counts[static_cast<size_t>(e->rows_count)].fill(0);
    e->row_counts[static_cast<size_t>(e->rows_count)][0] = -1;
    e->top_digit = e->rows_count > 0 ? e->rows[static_cast<size_t>(e->rows_count) - 1][0] - '0' : 0;
    e->row_totals[ENC_ROWS] = {static_cast<int32_t>(grand), enc_reduced_sign(std::to_string(grand))};
}

// Each digit's counts are summed over all rows. A digit counted 3 times gives three of it in
// digit_strs, and "- " followed by three of its opposite in opposite_strs.
void fill_general_quanted_matrix(DATE_ENCYPHRAGE* e) {
    e->totals.fill(0);
    for (int r = 0; r < e->rows_count; ++r)
        for (int d = 0; d < 10; ++d)
            e->totals[static_cast<size_t>(d)] += e->row_counts[static_cast<size_t>(r)][static_cast<size_t>(d)];
    for (int d = 0; d < 10; ++d) {
        const auto n = static_cast<size_t>(e->totals[static_cast<size_t>(d)]);
        e->digit_strs[static_cast<size_t>(d)] = std::string(n, static_cast<char>('0' + d));
        e->opposite_strs[static_cast<size_t>(d)] = "- " + std::string(n, static_cast<char>('0' + enc_opposite(d)));
    }
}

void fill_current_age(DATE_ENCYPHRAGE* e) {
    int d0 = 0, m0 = 0, y0 = 0;
    create_today_date_separate_dmy_ints(&d0, &m0, &y0);
    // the year is held at the largest 32-bit value when it is wider: no age then
    e->age_computable = e->i_year < std::numeric_limits<int32_t>::max();
    e->age = e->age_computable ? portrait_age(e->i_year, e->i_month, e->i_day, y0, m0, d0) : 0.0f;
}

// Digits 1 to 9 are joined by '-' with 0 last, so a digit that never occurs leaves two dashes side
// by side.
void fill_onelined_encyph(DATE_ENCYPHRAGE* e) {
    std::string s;
    for (int d = 1; d <= 9; ++d) {
        if (d > 1) s += "-";
        s += e->digit_strs[static_cast<size_t>(d)];
    }
    e->one_line_cipher = s + "-" + e->digit_strs[0];
}

// A digit counted more than 50 times gets the error text in place of its marks; any other gets one
// "+ " per count.
void fill_gmx_abils(DATE_ENCYPHRAGE* e) {
    for (int d = 0; d < 10; ++d) {
        const int32_t n = e->totals[static_cast<size_t>(d)];
        std::string& a = e->abilities[static_cast<size_t>(d)];
        if (n > 50) {
            a = " error: digits amount exceeds limit of 50! ";
            continue;
        }
        a.clear();
        for (int32_t i = 0; i < n; ++i) a += "+ ";
    }
}

// Each row gives one blank-separated group: the digit repeated by its count in that row, or "."
// when absent. The negated cell swaps each digit for its opposite and keeps the dots, so "33 ."
// becomes "¬ 66 .".
void fill_gmx_cells(DATE_ENCYPHRAGE* e) {
    for (int d = 0; d < 10; ++d) {
        std::string cell;
        for (int r = 0; r < e->rows_count; ++r) {
            if (r > 0) cell += " ";
            const auto n = static_cast<size_t>(e->row_counts[static_cast<size_t>(r)][static_cast<size_t>(d)]);
            cell += n == 0 ? std::string(".") : std::string(n, static_cast<char>('0' + d));
        }
        std::string negated = cell;
        for (char& ch : negated)
            if (ch >= '0' && ch <= '9') ch = static_cast<char>('0' + enc_opposite(ch - '0'));
        e->cells[static_cast<size_t>(d)] = cell;
        e->negated_cells[static_cast<size_t>(d)] = "¬ " + negated;
    }
}

// stages[r] is the running sum, through row r, of the counts of the line's three digits. The -1
// after the last row marks the end, so stages needs rows_count+1 slots.
void fill_matrix_lines_intensity(DATE_ENCYPHRAGE* e) {
    for (int l = 0; l < ENC_LINES; ++l) {
        auto& stages = e->line_stages[static_cast<size_t>(l)];
        int32_t running = 0;
        int r = 0;
        for (; r < e->rows_count; ++r) {
            for (int d : enc_line_digits[static_cast<size_t>(l)])
                running += e->row_counts[static_cast<size_t>(r)][static_cast<size_t>(d)];
            stages[static_cast<size_t>(r)] = running;
        }
        stages[static_cast<size_t>(r)] = -1;
    }
}

// The 45 pairs of distinct digits are sorted by their summed totals, and stable_sort keeps equal
// sums in their l-then-m order.
void fill_paired_cyphras_intensity(DATE_ENCYPHRAGE* e) {
    struct pair_text {
        int32_t sum;
        std::string text;
    };
    std::vector<pair_text> pairs;
    for (int l = 0; l < 10; ++l)
        for (int m = l + 1; m < 10; ++m) {
            const int32_t sum = e->totals[static_cast<size_t>(l)] + e->totals[static_cast<size_t>(m)];
            char b[64];
            std::snprintf(b, sizeof b, "[ %d-%d : %2d ]    ", l, m, sum);
            pairs.push_back({sum, b});
        }
    std::stable_sort(pairs.begin(), pairs.end(), [](const pair_text& a, const pair_text& b) { return a.sum < b.sum; });
    for (size_t i = 0; i < pairs.size(); ++i) e->pair_lines[i] = pairs[i].text;
    // nine rows of five: column k holds the sorted texts 9k..9k+8, the largest on top
    size_t at = 0;
    for (int row = 0; row < 9; ++row) {
        // For example, row 0, column 4 takes text 9*4+8 = 44, the largest sum of all. Each row
        // ends in a newline slot, 54 slots in all.
        for (int k = 0; k < 5; ++k) e->pair_grid[at++] = e->pair_lines[static_cast<size_t>(9 * k + 8 - row)].str();
        e->pair_grid[at++].assign(1, '\n');
    }
}

// Slots 0 to 2 hold the padded day, month and year. Slot 3 joins the signs of day and month, 4
// those of month and year, and 5 those of slots 3 and 4, so the calls must keep this order.
void fill_positioning_signs(DATE_ENCYPHRAGE* e) {
    auto put = [e](int k, const std::string& text) {
        e->pos_texts[static_cast<size_t>(k)] = text;
        e->pos_signs[static_cast<size_t>(k)] = enc_reduced_sign(text);
    };
    put(0, e->day.str());
    put(1, e->month.str());
    put(2, e->year.str());
    put(3, std::to_string(e->pos_signs[0]) + std::to_string(e->pos_signs[1]));
    put(4, std::to_string(e->pos_signs[1]) + std::to_string(e->pos_signs[2]));
    put(5, std::to_string(e->pos_signs[3]) + std::to_string(e->pos_signs[4]));
}

// The signs of all rows but the last one-digit row are folded into one; with fewer than two rows
// the text is empty and the path is 0.
void fill_personal_path_outer_view(DATE_ENCYPHRAGE* e) {
    std::string signs;
    for (int r = 0; r + 1 < e->rows_count; ++r)
        signs.push_back(static_cast<char>('0' + e->row_totals[static_cast<size_t>(r)].sign));
    e->outer_path = enc_reduced_sign(signs);
}

// name_text is cleared first, so an unnamed person or a missing alphabet leaves it empty.
void fill_name_encyphrage(DATE_ENCYPHRAGE* e, const MESK_CONFIG* c) {
    e->name_text.clear();
    if (is_unnamed(e->p_name.str())) return;
    const ALPHABET* a1 = word_alphabet(c, c->alphabet_for_dict_1);
    const ALPHABET* a2 = word_alphabet(c, c->alphabet_for_dict_2);
    if (!a1 || !a2) return;
    std::string text = e->p_name.str() + " ";
    filter_out__all_nonletter_signs(text, *a1, *a2);
    concatenate__words_with_non_letter_signs(text, '+');
    if (c->w_stream_filter__no_1_letters) filter_out__all_words_of_only_x_letters(1, text);
    if (c->w_stream_filter__no_2_letters) filter_out__all_words_of_only_x_letters(2, text);
    filter_out__all_words_with_mixed_alphabets_x_manage_caps(c, text, *a1, *a2);
    // One WORD_ENCYPH is allocated once and reset before each use, so nothing carries over from
    // one word to the next.
    auto w = std::make_unique<WORD_ENCYPH>();
    size_t i = 0;
    // The filtered text is split at blanks. A word is encyphered once for each of the two
    // alphabets it fits, so a word fitting both gives two sheets and a word fitting neither gives
    // none.
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(i, end - i);
        i = end;
        for (int k = 1; k <= 2; ++k) {
            const ALPHABET& a = k == 1 ? *a1 : *a2;
            if (!word_fits_azb(c, word, a)) continue;
            *w = WORD_ENCYPH{};
            w->word = word;
            w->alphabet = static_cast<uint16_t>(k == 1 ? c->alphabet_for_dict_1 : c->alphabet_for_dict_2);
            fill_one_word_encyph(*c, *w);
            e->name_text += words_sheet(c, *w, c->words_output_view_flag);
        }
    }
}

// Names under two bytes become the placeholder chosen by tr. Otherwise the cut falls after the
// blank that ends the sixth word, so "a b c d e f g" keeps "a b c d e f ". A name of six words or
// fewer stays whole.
void shortenize_p_name(DATE_ENCYPHRAGE* e, const MESK_CONFIG* c) {
    const std::string& name = e->p_name.str();
    if (name.size() < 2) {
        e->p_name = tr(c, "(без-имени)", "(non-named)");
        e->short_name = e->p_name.str();
        return;
    }
    size_t cut = name.size();
    int words = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != ' ' || i == 0 || name[i - 1] == ' ') continue;
        if (++words == 6) {
            cut = i + 1;
            break;
        }
    }
    e->short_name = std::string_view(name).substr(0, cut);
}

}  // namespace mesk
