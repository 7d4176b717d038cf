/*
 * Checks the numbers of a time-portrait. Each test parses a typed time-name with
 * parse_calendaric_name, builds the record with new_time_portrait and runs fill_portrait_numbers.
 * It then compares the digit triangle, the inn counts, the twines, the trines and the krone of
 * time units against values worked by hand. Flags are set on the global mesk_c0 after SetUp resets
 * it, so a flag set in one test lasts only until the next reset. The last two suites check
 * portrait_age and the bounds of word_list without the fixture.
 */
#include "portraits/portrait.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/test_support.h"

namespace mesk {
namespace {

// Every test starts from the configuration that reset_config(0, 2) leaves, and out_ holds what the
// run prints.
class PortraitNumbers : public ::testing::Test {
protected:
    void SetUp() override { reset_config(0, 2); }
    // The record of a typed time-name, its numbers filled.
    std::unique_ptr<TIME_PORTRAIT> numbers_of(const char* line) {
        CLNDR_NAME rec;
        // A failed parse fails the test but the record is still built, so the checks below report
        // on whatever was made of it.
        EXPECT_GT(parse_calendaric_name(line, &rec, &mesk_c0), 0) << line;
        auto p = new_time_portrait(rec, &mesk_c0);
        // Only the numbers are filled here: fill_speech_portrait is never called, so the word
        // fields are not under test.
        fill_portrait_numbers(p.get(), &mesk_c0);
        return p;
    }
    // Joins the inn counts in inn order 0..9, each followed by a blank, so the text always ends
    // with a space.
    std::string inn_powers(const TIME_PORTRAIT& p) {
        std::string s;
        for (const INN& inn : p.inns) s += std::to_string(inn.pwr) + " ";
        return s;
    }
    captured_output out_;
};

// 15.05.1990: name digits 15051990; the triangle worked by hand:
// 15051990 / 6556199 / 212719 / 33981 / 6389 / 928 / 21 / 3
TEST_F(PortraitNumbers, TriangleAndInnQuantities) {
    auto p = numbers_of("15.05.1990 Анна");
    EXPECT_EQ(p->cndrc_name.digits, "15051990");
    EXPECT_EQ(p->cndrc_name.text, "15.05.1990");
    EXPECT_EQ(p->vremen.len, 8);
    // Each row adds neighbouring digits and keeps the digit sum, for example 1+5 -> 6, 5+0 -> 5,
    // 1+9 -> 10 -> 1, 9+9 -> 18 -> 9, which turns 15051990 into 6556199; every row is one digit
    // shorter until one digit is left.
    const char* rows[] = {"15051990", "6556199", "212719", "33981", "6389", "928", "21", "3"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p->vremen.krona[i], rows[i]) << i;
    // The -1 in row 8 marks the end after rows 0..7. The row signs below number seven for eight
    // rows, because the last, one-digit row gets none.
    EXPECT_EQ(p->vremen.row_counts[8][0], -1);
    // per row, the sign of its digit sum: 30 -> 3, 41 -> 5, 22 -> 4, 24 -> 6, 26 -> 8, 19 -> 1, 3 -> 3
    EXPECT_EQ(p->vremen.row_signs, "3546813");
    // Each count is how often the digit occurs in all eight rows: 0 occurs twice in 15051990 and
    // nowhere else, giving 2; 1 occurs 2+1+2+1+0+0+1+0 = 7 times.
    EXPECT_EQ(inn_powers(*p), "2 7 4 4 0 4 3 1 3 8 ");
    // inn 1 by rows: 2, 1, 2, 1, 0, 0, 1, 0, then the end mark
    const int stages[] = {2, 1, 2, 1, 0, 0, 1, 0, -1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p->inns[1].pwr_stages[i], stages[i]) << i;
    EXPECT_EQ(p->inns[3].n_sign, '6');
    EXPECT_EQ(p->inns[0].n_sign, '0');
    EXPECT_EQ(p->inns[9].n_sign, '9');
}

TEST_F(PortraitNumbers, TwinesOfTheInnsAndTheirCharges) {
    auto p = numbers_of("15.05.1990 Анна");
    const INN& nine = p->inns[9];
    // The twines of inn 9 pair the digits that add up to 9, in this order.
    const char* order[] = {"0-9", "1-8", "4-5", "3-6", "2-7"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(nine.twines[k].name, order[k]) << k;
    // 0-9 takes inn 0's count; the others the smaller count of their inns
    EXPECT_EQ(nine.twines[0].pwr, 2);
    EXPECT_EQ(nine.twines[0].root_inn, '9');
    // The twine's charge of 2 plus inn 9's own count of 8.
    EXPECT_EQ(nine.twines[0].inn_n_twine_pwr, 2 + 8);
    EXPECT_EQ(nine.twines[1].pwr, 3);  // min(7, 3)
    EXPECT_EQ(nine.twines[2].pwr, 0);  // min(0, 4)
    EXPECT_EQ(nine.twines[3].distance, 2);
    // Inn 9's own count of 8 plus the charges of its five twines.
    EXPECT_EQ(nine.inn_n_all_twines_pwr, 8 + 2 + 3 + 0 + 3 + 1);
    // inn 0 has no twines: its charge is its own count
    EXPECT_TRUE(p->inns[0].twines[0].name.empty());
    EXPECT_EQ(p->inns[0].inn_n_all_twines_pwr, 2);
    // the 45 pair twines in pair order
    EXPECT_EQ(p->twines[0].name, "0-1");
    EXPECT_EQ(p->twines[8].name, "0-9");
    EXPECT_EQ(p->twines[8].pwr, 2);
    EXPECT_EQ(p->twines[44].name, "8-9");
    // The smaller of the count of 8 (3) and the count of 9 (8).
    EXPECT_EQ(p->twines[44].pwr, 3);
}

TEST_F(PortraitNumbers, SimpleTrinesSet) {
    auto p = numbers_of("15.05.1990 Анна");
    // With the trine-set flag as reset leaves it, 20 trines are drawn.
    ASSERT_EQ(p->trines_count, 20);
    const TRINE& t = p->trines[0];
    EXPECT_EQ(t.base_sequence, "147");
    // All six orders of the three digits, with the base order bracketed.
    EXPECT_EQ(t.all_configs, "[147]--174--417--471--714--741");
    EXPECT_EQ(t.subjective_key, '3');  // 12 -> 3
    // 147 -> 5 2 -> 7; 174 -> 8 2 -> 1; 417 -> 5 8 -> 4
    EXPECT_EQ(std::string(t.objective_keys, 3), "714");
    // The final intensity adds the counts of inns 1, 4 and 7 (7, 0, 1). The initial intensity adds
    // only their counts in row 0 (2, 0, 0).
    EXPECT_EQ(t.final_intensity, 7 + 0 + 1);
    EXPECT_EQ(t.initial_intensity, 2 + 0 + 0);
    EXPECT_EQ(t.pwr_stages[8], 0);
    // A key pair is the subjective key 3 followed by the block's objective key 1; block 2 spells
    // its order 417.
    EXPECT_EQ(t.key_blocks[1].key_pair, "31");
    EXPECT_EQ(t.key_blocks[2].order_text, "4-1-7");
    EXPECT_EQ(p->trines[19].base_sequence, "048");
}

TEST_F(PortraitNumbers, AllTrinesSetAndNoSet) {
    mesk_c0.portrait_trines_set__flag = 2;
    auto p = numbers_of("15.05.1990");
    // Flag 2 draws all C(10,3) = 120 digit triples in ascending order, and flag 7 draws none.
    ASSERT_EQ(p->trines_count, 120);
    EXPECT_EQ(p->trines[0].base_sequence, "012");
    EXPECT_EQ(p->trines[119].base_sequence, "789");
    mesk_c0.portrait_trines_set__flag = 7;
    EXPECT_EQ(numbers_of("15.05.1990")->trines_count, 0);
}

TEST_F(PortraitNumbers, KroneOfTheTimeMark) {
    auto p = numbers_of("15.05.1990 Анна");
    // quarta .. hour not given; day 15 -> 6, month 05 -> 5, year 1990 -> 1
    EXPECT_EQ(std::string(p->vrem.krona[0], 8), "-----651");
    EXPECT_EQ(std::string(p->vrem.krona[1], 8), "-----261");  // 6+5 -> 2, 5+1 -> 6, the year's sign alone
    // Layer 2 pairs layer 1 again: 2+6 -> 8 and 6+1 -> 7. Each layer is one cell shorter than the
    // one before.
    EXPECT_EQ(std::string(p->vrem.krona[2], 7), "-----87");
    // unit_ints keeps the typed value at each krone position and -1 where the unit was not given:
    // position 5 is the day and 4 the hour.
    EXPECT_EQ(p->vrem.unit_ints[5], 15);
    EXPECT_EQ(p->vrem.unit_ints[4], -1);
    // Units that were not given print as xx in the time-mark.
    EXPECT_EQ(p->initials.time_mark_line, " xx'xx' [xx:xx:xx] --- 15.05.1990 ");
    // The legend puts the initial of each unit name under its place in the time-mark.
    EXPECT_EQ(p->initials.unit_legend, "к  т    с  м  ч       д  м  г    ");
}

TEST_F(PortraitNumbers, YearOnlyTimeName) {
    auto p = numbers_of("1990");
    // Only the year cell is set (1990 -> 19 -> 1), and layer 1 keeps the year's sign alone.
    EXPECT_EQ(std::string(p->vrem.krona[0], 8), "-------1");
    EXPECT_EQ(std::string(p->vrem.krona[1], 8), "-------1");
    for (int k = 0; k < 7; ++k) EXPECT_EQ(p->vrem.unit_ints[k], -1) << k;
    EXPECT_EQ(p->initials.time_mark_line, " xx'xx' [xx:xx:xx] --- xx.xx.1990 ");
}

TEST_F(PortraitNumbers, OneDigitName) {
    auto p = numbers_of("5");
    // A one-digit name makes a one-row triangle: that row has no sign, and inn 5's count in row 0
    // is 1, followed by the end mark.
    EXPECT_EQ(p->vremen.len, 1);
    EXPECT_TRUE(p->vremen.row_signs.empty());
    EXPECT_EQ(p->inns[5].pwr_stages[0], 1);
    EXPECT_EQ(p->inns[5].pwr_stages[1], -1);
    EXPECT_EQ(p->inns[4].pwr_stages[0], 0);
}

TEST_F(PortraitNumbers, FullTimeNameOfTypeSeven) {
    // type 7, units order 1: msec.secunda:prima:hour/day.month.year
    auto p = numbers_of("7.30:20:10/15.05.1990 Анна");
    EXPECT_EQ(p->seventh, UNIT_MSEC);
    // The digits join the groups in typed order, with the separators dropped.
    EXPECT_EQ(p->cndrc_name.digits, "730201015051990");
    EXPECT_EQ(p->vrem.unit_ints[0], -1);  // quarta: type 7 has none
    EXPECT_EQ(p->vrem.unit_ints[1], 7);   // the msec in the 7th position
    EXPECT_EQ(p->vrem.unit_ints[2], 30);
    EXPECT_EQ(p->vrem.unit_ints[4], 10);
}

// A type-7 time-name has no quarta: typed with eight groups it draws what
// the same name typed with seven draws. Worked by hand: order 1 gives msec 1,
// secunda 02, prima 03, hour 04, day 05, month 06, year 2000, whose signs are
// 1 2 3 4 5 6 2 (2000 -> 200 -> 20 -> 2); layer 1 pairs them: 1+2 -> 3, 2+3 -> 5,
// 3+4 -> 7, 4+5 -> 9, 5+6 -> 2, 6+2 -> 8, the year's 2 alone; layer 2: 3+5 -> 8,
// 5+7 -> 3, 7+9 -> 7, 9+2 -> 2, 2+8 -> 1, 8+2 -> 1. Order 2 gives msec 500 -> 5,
// 30 -> 3, 20 -> 2, 10 -> 1, 15 -> 6, 05 -> 5, 1990 -> 199 -> 19 -> 1, and layer 1
// 8 5 3 7 2 6 and the year's 1.
struct seven_units_case {
    int order;
    const char* eight_groups;
    const char* seven_groups;
    const char* digits;
    const char* layer_0;
    const char* layer_1;
    const char* time_mark;
};

// Each of the three orders is typed once with an extra group and once without it. The digits show
// that the extra group is dropped: the leading 9 in order 1 and the trailing 7 in orders 2 and 3.
const seven_units_case SEVEN_UNITS[] = {
    {1, "9.1.02:03:04/05.06.2000 Восемь", "1.02:03:04/05.06.2000 Восемь", "102030405062000", "-1234562", "-3579282",
     " xx'1' [02:03:04] --- 05.06.2000 "},
    {2, "15.05.1990|10:20:30.500.7 Восемь", "15.05.1990|10:20:30.500 Восемь", "15051990102030500", "-5321651",
     "-8537261", " xx'500' [30:20:10] --- 15.05.1990 "},
    {3, "1990.05.15.10.20.30.500.7", "1990.05.15.10.20.30.500", "19900515102030500", "-5321651", "-8537261",
     " xx'500' [30:20:10] --- 15.05.1990 "},
};

TEST_F(PortraitNumbers, TypeSevenWithEightGroupsDrawsSevenUnits) {
    for (const seven_units_case& c : SEVEN_UNITS) {
        SCOPED_TRACE(c.eight_groups);
        // This is set before both parses, since the order decides how the groups are read.
        mesk_c0.clndr_name_order_fmt_flag = c.order;
        auto eight = numbers_of(c.eight_groups);
        auto seven = numbers_of(c.seven_groups);
        EXPECT_EQ(eight->cndrc_name.digits, c.digits);
        EXPECT_EQ(std::string(eight->vrem.krona[0], 8), c.layer_0);
        EXPECT_EQ(std::string(eight->vrem.krona[1], 8), c.layer_1);
        // The quarta stays unset even though eight groups were typed.
        EXPECT_EQ(eight->vrem.unit_ints[0], -1);
        EXPECT_EQ(eight->initials.time_mark_line, c.time_mark);
        // one time-name, one krone: every layer, the digits and the time-mark agree
        EXPECT_EQ(eight->cndrc_name.digits, seven->cndrc_name.digits);
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(std::string(eight->vrem.krona[j], 9), std::string(seven->vrem.krona[j], 9)) << j;
        for (int k = 0; k < 9; ++k) EXPECT_EQ(eight->vrem.unit_ints[k], seven->vrem.unit_ints[k]) << k;
        EXPECT_EQ(eight->initials.time_mark_line, seven->initials.time_mark_line);
        EXPECT_EQ(eight->vremen.row_signs, seven->vremen.row_signs);
    }
    // order 1, layer 2 of the eight-group name
    mesk_c0.clndr_name_order_fmt_flag = 1;
    // Seven cells here because layer 2 is two cells shorter than layer 0.
    EXPECT_EQ(std::string(numbers_of(SEVEN_UNITS[0].eight_groups)->vrem.krona[2], 7), "-837211");
}

// Type 8 keeps its quarta: the eighth group is a unit of its own.
TEST_F(PortraitNumbers, TypeEightWithEightGroupsHasAQuarta) {
    mesk_c0.calendaric_name_type_flag = 8;
    mesk_c0.clndr_name_order_fmt_flag = 1;
    // With type 8 the leading 9 is kept as the quarta: layer 0 begins with 9 where the type-7 case
    // has '-', and the time-mark shows 09'01'.
    auto p = numbers_of("9.1.02:03:04/05.06.2000");
    EXPECT_EQ(p->vrem.unit_ints[0], 9);
    EXPECT_EQ(std::string(p->vrem.krona[0], 8), "91234562");
    EXPECT_EQ(p->initials.time_mark_line, " 09'01' [02:03:04] --- 05.06.2000 ");
}

// The expected ages count a month as 30 days and a year as 365 days. They add |day difference| +
// 30 × |month difference| days, taking the sign of the month difference, or of the day difference
// when the months agree. The first case is 36 years, 7 months and 3 days apart.
TEST(PortraitAge, ByMonthAndDay) {
    // today 12.12.2026
    EXPECT_FLOAT_EQ(portrait_age(1990, 5, 15, 2026, 12, 12), 36.0f + (3 + 7 * 30) / 365.0f);
    EXPECT_FLOAT_EQ(portrait_age(1990, 12, 20, 2026, 5, 12), 36.0f - (8 + 7 * 30) / 365.0f);
    EXPECT_FLOAT_EQ(portrait_age(2000, 3, 20, 2020, 3, 10), 20.0f - 10 / 365.0f);
    EXPECT_FLOAT_EQ(portrait_age(2000, 3, 5, 2020, 3, 10), 20.0f + 5 / 365.0f);
    EXPECT_FLOAT_EQ(portrait_age(2000, 3, 10, 2020, 3, 10), 20.0f);
    // an empty unit counts 0
    EXPECT_FLOAT_EQ(portrait_age(2000, 0, 0, 2020, 3, 10), 20.0f + (10 + 3 * 30) / 365.0f);
}

// Sets past index 299 are dropped and the size stays 300. Reads beyond the end give an empty
// string, count_to_empty reaches 300 on a full list, and word_slot cuts a word to 511 bytes.
TEST(WordList, FullListHasNoEndMark) {
    word_list l;
    for (int i = 0; i < 305; ++i) l.set(static_cast<size_t>(i), std::string("w").append(std::to_string(i)));
    EXPECT_EQ(l.size(), 300u);
    EXPECT_EQ(l[299], "w299");
    EXPECT_EQ(l[300], "");
    EXPECT_EQ(l[5000], "");
    EXPECT_EQ(l.count_to_empty(), 300);
    EXPECT_EQ(word_slot(std::string(600, 'a')).size(), 511u);
}

}  // namespace
}  // namespace mesk
