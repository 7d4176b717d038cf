/*
 * Fills the numbers of a time-portrait record from a parsed time-name. Unit integers and the
 * name's digits come first, then the krone of the time-mark, the digit-triangle rows with their
 * per-row digit counts, and the initials and age. Last come the inns, twines and trines. Each
 * later step reads what an earlier one wrote: inns read the row counts up to their -1 end mark,
 * twines read inn pwr, and trines read inn pwr_stages. word_list is a bounded list that reads as
 * empty beyond its filled entries.
 */
#include "portraits/portrait.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/dates.h"
#include "core/notices.h"
#include "core/numbers.h"
#include "core/trines.h"
#include "symbols/reduction.h"

namespace mesk {

// ---- word lists ----------------------------------------------------------------

const std::string& word_list::operator[](size_t i) const {
    // A static empty string gives out-of-range reads a reference that stays valid.
    static const std::string empty;
    return i < words_.size() ? words_[i] : empty;
}

// Indexes of 300 or more are dropped. Growing to reach i leaves empty words in any gap, and those
// end count_to_empty.
void word_list::set(size_t i, std::string_view word) {
    if (i >= static_cast<size_t>(PORTRAIT_WORDS)) return;
    if (words_.size() <= i) words_.resize(i + 1);
    words_[i] = word_slot(word);
}

// set(0,"a") then set(2,"c") counts 1, because the empty word at 1 stops the count.
int word_list::count_to_empty() const {
    int n = 0;
    while (n < static_cast<int>(words_.size()) && !words_[n].empty()) ++n;
    return n;
}

// Grows to the larger index, so swapping with an unfilled index moves the word and leaves an empty
// one behind.
void word_list::swap_words(size_t a, size_t b) {
    const size_t top = std::max(a, b);
    if (top >= static_cast<size_t>(PORTRAIT_WORDS)) return;
    if (words_.size() <= top) words_.resize(top + 1);
    std::swap(words_[a], words_[b]);
}

std::string word_slot(std::string_view word) { return std::string(word.substr(0, utf8_fit(word, WORD_SLOT - 1))); }

// ---- the record ------------------------------------------------------------------

std::unique_ptr<TIME_PORTRAIT> new_time_portrait(const CLNDR_NAME& name, const MESK_CONFIG* c) {
    auto p = std::make_unique<TIME_PORTRAIT>();
    p->cndrc_name = name;
    // Name type 7 makes the seventh position milliseconds, otherwise tertia. The name keeps the
    // same choice.
    p->seventh = c->calendaric_name_type_flag == 7 ? UNIT_MSEC : UNIT_TERTIA;
    p->cndrc_name.seventh = p->seventh;
    return p;
}

// The order is required: vrem and age read cndrc_ints, initials read vrem.unit_ints, and the
// cipher step reads vremen's row counts.
void fill_portrait_numbers(TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    fill_portrait__cndrc_name(p, c);
    fill_portrait__vrem(&p->vrem, p);
    fill_portrait__vremen(p);
    fill_portrait__initials(&p->initials, p, &p->vrem, c);
    fill_portrait__current_age(p);
    fill_cyph_portrait(p, c);
}

namespace {

// Empty or negative unit text counts as 0.
int64_t unit_value(std::string_view text) {
    if (text.empty()) return 0;
    int64_t v = sfr_ustr_to_long_int(text);
    return v < 0 ? 0 : v;
}

int sign_char(int sign) { return '0' + sign; }

// The unit of each position of the time-mark, from the smallest.
std::array<int, 8> position_units(int seventh) {
    // Smallest unit first, the order of VREM's arrays.
    return {UNIT_QUARTA, seventh, UNIT_SECUNDA, UNIT_PRIMA, UNIT_HOUR, UNIT_DAY, UNIT_MONTH, UNIT_YEAR};
}

}  // namespace

void fill_portrait__cndrc_name(TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    CLNDR_NAME& n = p->cndrc_name;
    CLNDR_NAME_INTS& u = p->cndrc_ints;
    // Each unit text becomes an integer, then the name text is rebuilt from those integers.
    for (int unit = 0; unit < UNIT_COUNT; ++unit) unit_int(u, unit) = unit_value(unit_text(n, unit));
    cal_name_from_ints(n.token_count, n.text, &u, c);
    std::string digits = n.text.str();
    filter_colors_out(digits, digits.size());
    std::string only;
    // Only digits are kept from the colour-free text, at most 63.
    for (char ch : digits)
        if (ch >= '0' && ch <= '9' && only.size() < 63) only.push_back(ch);
    n.digits = only;
}

void fill_portrait__vrem(VREM* v, TIME_PORTRAIT* p) {
    const std::array<int, 8> units = position_units(p->seventh);
    for (int k = 0; k < 8; ++k) {
        v->unit_ints[k] = static_cast<int32_t>(unit_int(p->cndrc_ints, units[k]));
        v->unit_strs[k] = unit_text(p->cndrc_name, units[k]);
    }
    v->unit_ints[8] = 0;
    v->unit_strs[8].clear();
    // the units the time-name did not give, from the smallest up; a type-7
    // name has no quarta, so one typed with eight groups counts seven units
    const int n = p->seventh == UNIT_MSEC ? std::min<int>(p->cndrc_name.token_count, 7) : p->cndrc_name.token_count;
    for (int k = 0; k < 7; ++k)
        if (n <= 7 - k) v->unit_ints[k] = -1;

    for (auto& layer : v->krona) std::fill(std::begin(layer), std::end(layer), '\0');
    // Layer 0 holds one sign per unit, or '-' for a unit not given.
    for (int k = 0; k < 8; ++k)
        v->krona[0][k] =
            v->unit_ints[k] == -1 ? '-' : static_cast<char>(sign_char(obj_sign_of_str(v->unit_strs[k].str())));
    // Each layer is one cell shorter, and each cell is the sign of its two neighbours above. A '-'
    // in either neighbour spreads down, so missing units blank a whole wedge of the krone.
    int above = 8;  // cells of the layer before
    for (int j = 1; j <= 8; ++j) {
        const int cells = 9 - j;
        for (int k = 0; k < cells; ++k) {
            const char a = v->krona[j - 1][k];
            const char b = k + 1 < above ? v->krona[j - 1][k + 1] : '\0';
            if (a == '-' || b == '-') {
                v->krona[j][k] = '-';
                continue;
            }
            char pair[3] = {a, b, '\0'};
            v->krona[j][k] = static_cast<char>(sign_char(obj_sign_of_str(pair)));
        }
        above = cells;
    }
}

void fill_portrait__vremen(TIME_PORTRAIT* p) {
    VREMEN& v = p->vremen;
    const std::string digits = p->cndrc_name.digits.str();
    // Digits go into a zero-filled 96 by 96 area, and each row is then read up to its first '\0'.
    std::vector<char> area(PORTRAIT_ROWS * PORTRAIT_ROWS, '\0');
    std::copy(digits.begin(), digits.end(), area.begin());
    create_tritrix(area.data(), PORTRAIT_ROWS);
    v.len = static_cast<int32_t>(digits.size());
    v.row_signs.clear();
    for (int i = 0; i < PORTRAIT_ROWS; ++i) {
        const char* row = area.data() + i * PORTRAIT_ROWS;
        v.krona[i] = i < v.len ? std::string(row, strnlen(row, PORTRAIT_ROWS)) : std::string();
    }
    // Row signs come only from rows of two or more digits. The eight-digit name 15051990 yields
    // seven signs in the tests.
    for (int i = 0; i < v.len; ++i) {
        std::fill(std::begin(v.row_counts[i]), std::end(v.row_counts[i]), 0);
        for (char ch : v.krona[i]) ++v.row_counts[i][ch - '0'];
        if (v.krona[i].size() >= 2)
            v.row_signs.push_back(
                static_cast<char>(sign_char(obj_sign_of_int(static_cast<uint16_t>(sum_sfrs_of_str(v.krona[i]))))));
    }
    // The -1 marks the end of the rows for cyph_fill__one_inn.
    v.row_counts[v.len][0] = -1;
}

void fill_portrait__initials(INITIALS* in, TIME_PORTRAIT* p, const VREM* v, const MESK_CONFIG* c) {
    in->name = p->cndrc_name.name.str();
    std::array<std::string, 8> pos;
    // Units not given show as "xx". The legend gets one blank per sign of the year text, 4 for
    // "1990".
    for (int k = 0; k < 8; ++k) pos[k] = v->unit_ints[k] == -1 ? std::string("xx") : v->unit_strs[k].str();
    in->time_mark_line = " " + pos[0] + "'" + pos[1] + "' [" + pos[2] + ":" + pos[3] + ":" + pos[4] + "] --- " +
                         pos[5] + "." + pos[6] + "." + pos[7] + " ";
    std::string legend = tr(c, "к  т    с  м  ч       д  м  г", "q  t    s  m  h       d  m  y");
    legend.append(pos[7].size(), ' ');
    in->unit_legend = legend;
}

// Months count as 30 days and a year as 365, and the day gap is taken unsigned in both month
// branches. Example: m=5, d=15, m0=7, d0=20 gives years + (5 + 2*30)/365, about years + 0.178.
float portrait_age(int64_t y, int64_t m, int64_t d, int y0, int m0, int d0) {
    const double years = static_cast<double>(y0 - y);
    const double day_gap = static_cast<double>(d > d0 ? d - d0 : d0 - d);
    if (m0 < m) return static_cast<float>(years - (day_gap + static_cast<double>(m - m0) * 30) / 365);
    if (m < m0) return static_cast<float>(years + (day_gap + static_cast<double>(m0 - m) * 30) / 365);
    if (d >= d0) return static_cast<float>(years - static_cast<double>(d - d0) / 365);
    return static_cast<float>(years + static_cast<double>(d0 - d) / 365);
}

// The age depends on the day the portrait is filled.
void fill_portrait__current_age(TIME_PORTRAIT* p) {
    int d0 = 0, m0 = 0, y0 = 0;
    create_today_date_separate_dmy_ints(&d0, &m0, &y0);
    const CLNDR_NAME_INTS& u = p->cndrc_ints;
    p->initials.age = portrait_age(u.year, u.month, u.day, y0, m0, d0);
}

// n_sign mirrors d as 9 - d (1 and 8, 2 and 7), while 0 and 9 keep themselves. pwr sums the counts
// of d over the rows until the -1 mark, and pwr_stages gets its own -1 at that row.
void cyph_fill__one_inn(int d, const VREMEN* v, std::array<INN, 10>& inns) {
    INN& inn = inns[d];
    inn.p_sign = static_cast<char>('0' + d);
    inn.n_sign = static_cast<char>('0' + ((d == 0 || d == 9) ? d : 9 - d));
    inn.pwr = 0;
    int i = 0;
    for (; i < v->len && v->row_counts[i][0] != -1; ++i) {
        inn.pwr_stages[i] = v->row_counts[i][d];
        inn.pwr += inn.pwr_stages[i];
    }
    inn.pwr_stages[i] = -1;
}

namespace {

// l + m is at most 17, so one step gives a single digit: 4+9=13 gives 4, and 1+9=10 gives 1.
int pair_root(int l, int m) { return (l + m) / 10 + (l + m) % 10; }

bool name_has(const TWINE& t, char ch) { return t.name.str().find(ch) != std::string::npos; }

void swap_twines(std::array<TWINE, 5>& t, int a, int b) {
    TWINE scratch;
    copy_twine(&scratch, &t[a]);
    copy_twine(&t[a], &t[b]);
    copy_twine(&t[b], &scratch);
}

// A twine whose name holds 0 moves to slot 0 and one holding 9 to slot 1. Slots 2 to 4 are swapped
// by distance, smaller first.
void order_inn_twines(std::array<TWINE, 5>& t) {
    for (int n = 0; n < 5; ++n) {
        if (name_has(t[n], '0') && n != 0) swap_twines(t, n, 0);
        if (name_has(t[n], '9') && n != 1) swap_twines(t, n, 1);
        if ((n == 3 || n == 4) && t[n].distance < t[2].distance) swap_twines(t, n, 2);
        if (n == 4 && t[4].distance < t[3].distance) swap_twines(t, 4, 3);
        if (n == 3 && t[3].distance < t[4].distance) swap_twines(t, 3, 4);
    }
}

}  // namespace

// Distance counts the digits strictly between l and m: 2-7 gives 4. A twine starting at 0 takes
// inn 0's pwr, and any other takes the smaller pwr of its two inns.
void cyph_fill__one_twine(int l, int m, const std::array<INN, 10>& inns, TWINE* t) {
    const int r = pair_root(l, m);
    t->name = std::to_string(l) + "-" + std::to_string(m);
    t->distance = static_cast<int16_t>((l > m ? l - m : m - l) - 1);
    t->root_inn = static_cast<char>('0' + r);
    t->root_inn_pwr = static_cast<int16_t>(inns[r].pwr);
    t->pwr = static_cast<int16_t>(l == 0 ? inns[0].pwr : std::min(inns[l].pwr, inns[m].pwr));
    t->inn_n_twine_pwr = static_cast<int16_t>(t->pwr + t->root_inn_pwr);
}

void copy_twine(TWINE* dst, const TWINE* src) { *dst = *src; }

std::vector<std::string> portrait_trine_set(const MESK_CONFIG* c) {
    std::vector<std::string> set;
    // Case 2 gives all 120 increasing triples. Case 3 keeps only manual entries of exactly three
    // bytes. Any other value gives an empty set.
    switch (c->portrait_trines_set__flag) {
        case 1: {
            btext<4> slots[TRINES_MAX];
            const int n = load_trines_structure(SIMPLE_TRINES_TEXT, slots);
            for (int i = 0; i < n; ++i) set.push_back(slots[i].str());
            break;
        }
        case 2:
            for (int x = 0; x < 10; ++x)
                for (int y = x + 1; y < 10; ++y)
                    for (int z = y + 1; z < 10; ++z) set.push_back({char('0' + x), char('0' + y), char('0' + z)});
            break;
        case 3:
            for (int i = 0; i < c->trines_count && i < TRINES_MAX && i < PORTRAIT_TRINES; ++i)
                if (c->trines_manual[i].size() == 3) set.push_back(c->trines_manual[i].str());
            break;
        default:
            break;
    }
    return set;
}

void cyph_fill__one_trine(std::string_view digits, TIME_PORTRAIT* p, TRINE* t) {
    const int x = digits[0] - '0', y = digits[1] - '0', z = digits[2] - '0';
    t->base_sequence = digits;
    const int orders[6][3] = {{x, y, z}, {x, z, y}, {y, x, z}, {y, z, x}, {z, x, y}, {z, y, x}};
    std::string configs;
    // Each of the six orders gets its sign in [k][0]. all_configs reads "[xyz]--xzy--..." in
    // order.
    for (int k = 0; k < 6; ++k) {
        const std::string seq = {char('0' + orders[k][0]), char('0' + orders[k][1]), char('0' + orders[k][2])};
        t->isomeric_sequences[k][1] = seq;
        t->isomeric_sequences[k][0] = std::string(1, static_cast<char>(sign_char(simple_sinduct_digital_string(seq))));
        configs += k == 0 ? "[" + seq + "]" : "--" + seq;
    }
    t->all_configs = configs;
    int sum = x + y + z;
    while (sum > 9) sum = sum / 10 + sum % 10;
    t->subjective_key = static_cast<char>('0' + sum);
    for (int i = 0; i < 3; ++i) t->objective_keys[i] = t->isomeric_sequences[i][0][0];
    const std::array<INN, 10>& inns = p->inns;
    const int len = p->vremen.len;
    // Clamps each inn's -1 end mark to 0, so the stage at row len adds nothing.
    auto stage = [&](int d, int i) {
        int v = inns[d].pwr_stages[i];
        return v < 0 ? 0 : v;
    };
    for (int i = 0; i <= len && i < PORTRAIT_ROWS; ++i) t->pwr_stages[i] = stage(x, i) + stage(y, i) + stage(z, i);
    t->initial_intensity = stage(x, 0) + stage(y, 0) + stage(z, 0);
    t->final_intensity = inns[x].pwr + inns[y].pwr + inns[z].pwr;
    for (int i = 0; i < 3; ++i) {
        t->key_blocks[i].key_pair = std::string{t->subjective_key, t->objective_keys[i]};
        t->key_blocks[i].order_text =
            std::string{char('0' + orders[i][0]), '-', char('0' + orders[i][1]), '-', char('0' + orders[i][2])};
    }
}

void fill_cyph_portrait(TIME_PORTRAIT* p, const MESK_CONFIG* c) {
    std::array<INN, 10>& inns = p->inns;
    for (int d = 0; d < 10; ++d) cyph_fill__one_inn(d, &p->vremen, inns);
    // Exactly five pairs reach each root 1 to 9 (for root 1: 0-1, 1-9, 2-8, 3-7, 4-6) and none
    // reach 0. So inns 1 to 9 each get five twines, inn 0 none, and inn 0's charge is its own pwr.
    for (int j = 0; j < 10; ++j) {
        int found = 0;
        for (int l = 0; l < 9 && found < 5; ++l)
            for (int m = l + 1; m < 10 && found < 5; ++m)
                if (pair_root(l, m) == j) cyph_fill__one_twine(l, m, inns, &inns[j].twines[found++]);
        if (found == 5) order_inn_twines(inns[j].twines);
        int charge = inns[j].pwr;
        for (int k = 0; k < found; ++k) charge += inns[j].twines[k].pwr;
        inns[j].inn_n_all_twines_pwr = charge;
    }
    int k = 0;
    // All 45 pairs l < m in order, 0-1 first and 8-9 last.
    for (int l = 0; l < 9; ++l)
        for (int m = l + 1; m < 10; ++m) cyph_fill__one_twine(l, m, inns, &p->twines[k++]);
    const std::vector<std::string> set = portrait_trine_set(c);
    // Capped at 120, the size of the trines array.
    p->trines_count = static_cast<int>(std::min<size_t>(set.size(), PORTRAIT_TRINES));
    for (int i = 0; i < p->trines_count; ++i) cyph_fill__one_trine(set[i], p, &p->trines[i]);
}

}  // namespace mesk
