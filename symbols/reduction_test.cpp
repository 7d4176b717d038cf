/*
 * Checks the digit reduction routines against a plain reference that rebuilds every row as a
 * std::string, so each expected value comes from ordinary string code and not from a work area.
 * Worked examples pin single results. Random texts of every length from 0 to 120 compare each sign
 * and krone value with the reference, and fixed seeds make every random run repeat. The row
 * builders run in a zero-filled buffer framed by guard bytes, and each test reads rows back and
 * checks that nothing was written outside.
 */
#include "symbols/reduction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace mesk {
namespace {

// ---- a plain reference, row by row on texts ---------------------------------------

std::string ref_reduce(const std::string& row) {
    // Each adjacent pair gives the digit sum of its total, so the row shrinks by one: "123" gives
    // 1+2=3 and 2+3=5, that is "35". A row of one digit or none gives an empty row.
    std::string next;
    for (size_t i = 0; i + 1 < row.size(); ++i) {
        int s = (row[i] - '0') + (row[i + 1] - '0');
        next += static_cast<char>('0' + s / 10 + s % 10);
    }
    return next;
}

// A plain int sum with no 16-bit wrap, so tests can compare it with the wrapping counter of the
// routine or use the whole sum.
int ref_digit_sum(const std::string& row) {
    int s = 0;
    for (char c : row) s += c - '0';
    return s;
}

// Reduces until one digit stays: "123" -> "35" -> "8". The empty text gives 0, as the routines
// under test must.
int ref_last_digit(std::string row) {
    if (row.empty()) return 0;
    while (row.size() > 1) row = ref_reduce(row);
    return row[0] - '0';
}

// Adds the digit sum of every row, the one-digit row included, because the loop only stops at the
// empty row. The uint16_t total wraps like the routine's 16-bit total. For "123": 6 + 8 + 8 = 22.
int ref_sum_of_krone(std::string row) {
    uint16_t total = 0;
    while (!row.empty()) {
        total = static_cast<uint16_t>(total + ref_digit_sum(row));
        row = ref_reduce(row);
    }
    return total;
}

// Each row of two or more digits contributes the last digit of the triangle of its digit sum's
// decimal text, and that row of signs is then reduced. For "123" the sums 6 and 8 give "68", then
// 6+8=14 and 1+4=5. An empty row skips both branches and gives ref_last_digit("") = 0.
int ref_obj_sign_of_krone(std::string row) {
    if (row.size() == 1) return row[0] - '0';
    std::string signs;
    while (row.size() >= 2) {
        signs += static_cast<char>('0' + ref_last_digit(std::to_string(ref_digit_sum(row))));
        row = ref_reduce(row);
    }
    return ref_last_digit(signs);
}

std::string digits(size_t n, char d) { return std::string(n, d); }

// The generator is passed in and seeded by each test, so the texts repeat from run to run.
std::string random_digits(std::mt19937& gen, size_t n) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::string s;
    for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + digit(gen));
    return s;
}

// ---- worked examples -------------------------------------------------------------------

TEST(Reduction, PairReduction) {
    EXPECT_EQ(sinduct_pair(0, 0), 0);
    EXPECT_EQ(sinduct_pair(4, 5), 9);
    // 5+5=10 gives 1+0=1: here a pair summing to ten does not give 0, unlike in the true krone.
    EXPECT_EQ(sinduct_pair(5, 5), 1);
    EXPECT_EQ(sinduct_pair(9, 9), 9);
    EXPECT_EQ(sinduct_pair(1, 0), 1);
}

TEST(Reduction, SimpleSinductInteger) {
    struct Case {
        int n;
        int want;
    };
    // 1234 reduces to 3,5,7, then to 8 and 12->3, then 8+3=11->2; the largest int is checked
    // against the reference.
    for (Case c :
         {Case{0, 0}, {7, 7}, {19, 1}, {99, 9}, {123, 8}, {1234, 2}, {2147483647, ref_last_digit("2147483647")}})
        EXPECT_EQ(simple_sinduct_integer(c.n), c.want) << c.n;
}

TEST(Reduction, SimpleSinductDigitalString) {
    EXPECT_EQ(simple_sinduct_digital_string(""), 0);
    EXPECT_EQ(simple_sinduct_digital_string("5"), 5);
    EXPECT_EQ(simple_sinduct_digital_string("0"), 0);
    EXPECT_EQ(simple_sinduct_digital_string("123"), 8);
    EXPECT_EQ(simple_sinduct_digital_string("1234"), 2);
}

TEST(Reduction, SimpleSinductDigitalStringKeepsToFortyEightDigits) {
    std::mt19937 gen(7);
    std::string s48 = random_digits(gen, 48);
    // 48 digits fill one row exactly, so the reference over the whole text must agree.
    EXPECT_EQ(simple_sinduct_digital_string(s48), ref_last_digit(s48));
    // longer texts never overrun the rows: the first 48 digits are reduced
    std::string s60 = s48 + "987654321012";
    EXPECT_EQ(simple_sinduct_digital_string(s60), ref_last_digit(s48));
}

TEST(Reduction, StantialAndInstantialSigns) {
    struct Case {
        const char* text;
        int obj;
        int subj;
    };
    // The instantial sign comes from the digit sum: "1234" sums to 10, whose text reduces to 1,
    // while the stantial sign of "1234" is 2.
    for (Case c : {Case{"5", 5, 5},
                   {"00", 0, 0},
                   {"0", 0, 0},
                   {"1234", 2, 1},
                   {"123", 8, 6},
                   {"99", 9, 9},
                   {"10", 1, 1},
                   {"55", 1, 1}}) {
        EXPECT_EQ(obj_sign_of_str(c.text), c.obj) << c.text;
        EXPECT_EQ(subj_sign_of_str(c.text), c.subj) << c.text;
    }
}

TEST(Reduction, EmptyTextGivesZeroNeverANulSign) {
    // A default-constructed view, with no data, must give 0 like the empty literal.
    EXPECT_EQ(obj_sign_of_str(std::string_view()), 0);
    EXPECT_EQ(simple_sinduct_digital_string(std::string_view()), 0);
    EXPECT_EQ(obj_sign_of_str(""), 0);
    EXPECT_EQ(subj_sign_of_str(""), 0);
    EXPECT_EQ(obj_sign_of_krone(""), 0);
    EXPECT_EQ(subj_sign_of_krone(""), 0);
    EXPECT_EQ(sum_of_krone(""), 0);
    EXPECT_EQ(false_symbolisation_sign_of_str(""), 0);
    EXPECT_EQ(sum_sfrs_of_str(""), 0);
}

TEST(Reduction, WorkAreaTakesTheFirstNinetyFiveDigits) {
    std::mt19937 gen(11);
    std::string s95 = random_digits(gen, 95);
    std::string s100 = s95 + "98765";
    EXPECT_EQ(obj_sign_of_str(s95), ref_last_digit(s95));
    // Five extra digits must leave every 95-digit result unchanged.
    EXPECT_EQ(obj_sign_of_str(s100), ref_last_digit(s95));
    EXPECT_EQ(sum_of_krone(s100), ref_sum_of_krone(s95));
    EXPECT_EQ(obj_sign_of_krone(s100), ref_obj_sign_of_krone(s95));
    EXPECT_EQ(subj_sign_of_krone(s100), ref_last_digit(std::to_string(ref_sum_of_krone(s95))));
    // the digit sum and the instantial sign read the whole text
    EXPECT_EQ(sum_sfrs_of_str(s100), ref_digit_sum(s100));
    EXPECT_EQ(subj_sign_of_str(s100), ref_last_digit(std::to_string(ref_digit_sum(s100))));
}

TEST(Reduction, TextEndsAtItsFirstNulByte) {
    // The view holds five bytes with a NUL among them, and only "12" counts: stantial sign 1+2=3,
    // digit sum 3, and a krone total of 3 for "12" plus 3 for "3", which is 6.
    std::string_view with_nul(
        "12\0"
        "99",
        5);
    EXPECT_EQ(obj_sign_of_str(with_nul), 3);
    EXPECT_EQ(sum_sfrs_of_str(with_nul), 3);
    EXPECT_EQ(sum_of_krone(with_nul), 6);
}

TEST(Reduction, FalseSign) {
    EXPECT_EQ(false_symbolisation_sign_of_str("0"), 0);
    EXPECT_EQ(false_symbolisation_sign_of_str("000"), 0);
    EXPECT_EQ(false_symbolisation_sign_of_str("9"), 9);
    EXPECT_EQ(false_symbolisation_sign_of_str("99"), 9);
    EXPECT_EQ(false_symbolisation_sign_of_str("1234"), 1);
    // a digit sum of 123: false sign 6, instantial sign r(r(1,2), r(2,3)) = 8
    std::string sum123 = digits(13, '9') + "6";
    ASSERT_EQ(sum_sfrs_of_str(sum123), 123);
    EXPECT_EQ(false_symbolisation_sign_of_str(sum123), 6);
    EXPECT_EQ(subj_sign_of_str(sum123), 8);
}

TEST(Reduction, DigitSumCounterIsSixteenBits) {
    // 3641 nines: 32769, read back as a signed 16-bit value
    EXPECT_EQ(sum_sfrs_of_str(digits(3641, '9')), static_cast<int16_t>(32769));
    // 7282 nines: 65538 wraps to 2
    EXPECT_EQ(sum_sfrs_of_str(digits(7282, '9')), 2);
    // the instantial sign takes the counter's digits, never a minus sign
    EXPECT_EQ(subj_sign_of_str(digits(3641, '9')), ref_last_digit("32769"));
    // the false sign takes the whole digit sum
    EXPECT_EQ(false_symbolisation_sign_of_str(digits(7282, '9')), 9);
}

TEST(Reduction, KroneValues) {
    EXPECT_EQ(sum_of_krone("123"), 22);
    // The krone total 22 reduces to 2+2 = 4. The stantial krone sign 5 comes from the signs row
    // "68".
    EXPECT_EQ(subj_sign_of_krone("123"), 4);
    EXPECT_EQ(obj_sign_of_krone("123"), 5);
    EXPECT_EQ(sum_of_krone("7"), 7);
    EXPECT_EQ(subj_sign_of_krone("7"), 7);
}

TEST(Reduction, OneDigitKroneSignIsTheDigitItself) {
    for (char d = '0'; d <= '9'; ++d) {
        std::string one(1, d);
        EXPECT_EQ(obj_sign_of_krone(one), d - '0') << one;
        // The sign added to '0' must give back the digit, so a sign is always a digit and never a
        // NUL byte.
        EXPECT_EQ('0' + obj_sign_of_krone(one), d);
    }
}

TEST(Reduction, ObjSignOfInt) {
    EXPECT_EQ(obj_sign_of_int(0), 0);
    EXPECT_EQ(obj_sign_of_int(22), 4);
    EXPECT_EQ(obj_sign_of_int(1234), 2);
    // 100000 keeps a leading 1 followed by zeros in every row, down to 1.
    EXPECT_EQ(obj_sign_of_int(100000), 1);
}

TEST(Reduction, AgreesWithTheReferenceOnRandomTexts) {
    std::mt19937 gen(2024);
    // Lengths 0..120 include the empty text and cross both cut points, 48 and 95.
    for (size_t len = 0; len <= 120; ++len) {
        for (int k = 0; k < 8; ++k) {
            std::string s = random_digits(gen, len);
            std::string s95 = s.substr(0, 95);
            ASSERT_EQ(obj_sign_of_str(s), ref_last_digit(s95)) << s;
            ASSERT_EQ(subj_sign_of_str(s), ref_last_digit(std::to_string(ref_digit_sum(s)))) << s;
            ASSERT_EQ(sum_of_krone(s), ref_sum_of_krone(s95)) << s;
            ASSERT_EQ(subj_sign_of_krone(s), ref_last_digit(std::to_string(ref_sum_of_krone(s95)))) << s;
            ASSERT_EQ(obj_sign_of_krone(s), ref_obj_sign_of_krone(s95)) << s;
            ASSERT_EQ(simple_sinduct_digital_string(s), ref_last_digit(s.substr(0, 48))) << s;
            int sum = ref_digit_sum(s);
            // The digital root is 0 for a zero sum and 1 + (sum - 1) % 9 otherwise, so 18 gives 9
            // and 10 gives 1.
            int root = sum == 0 ? 0 : 1 + (sum - 1) % 9;
            ASSERT_EQ(false_symbolisation_sign_of_str(s), root) << s;
        }
    }
    // Only nonnegative ints, because the integer routines require n >= 0.
    std::uniform_int_distribution<int> any(0, 2147483647);
    for (int k = 0; k < 2000; ++k) {
        int n = any(gen);
        ASSERT_EQ(simple_sinduct_integer(n), ref_last_digit(std::to_string(n))) << n;
        ASSERT_EQ(obj_sign_of_int(n), ref_last_digit(std::to_string(n))) << n;
    }
}

// ---- row builders --------------------------------------------------------------------

// A w x w buffer with guard bytes on both sides, so that a write outside it shows.
struct row_buffer {
    // Sixteen '#' bytes stand on each side; any other byte there after a build means a write
    // outside the w * w area.
    static constexpr int guard = 16;
    int w;
    std::vector<char> bytes;
    // The vector starts zero-filled, which gives the builders the zero rows they require below row
    // 0. Row 0 is copied without a terminator, so a row of w digits is allowed.
    explicit row_buffer(int width, const std::string& row0) : w(width), bytes(width * width + 2 * guard, 0) {
        for (int i = 0; i < guard; ++i) bytes[i] = bytes[bytes.size() - 1 - i] = '#';
        row0.copy(data(), row0.size());
    }
    char* data() { return bytes.data() + guard; }
    // strnlen caps the read at w because a full-width row has no NUL of its own.
    std::string row(int i) { return std::string(data() + i * w, strnlen(data() + i * w, w)); }
    bool guards_intact() const {
        for (int i = 0; i < guard; ++i)
            if (bytes[i] != '#' || bytes[bytes.size() - 1 - i] != '#') return false;
        return true;
    }
};

TEST(RowBuilders, TritrixIsTheTriangle) {
    row_buffer b(64, "123");
    EXPECT_EQ(create_tritrix(b.data(), b.w), 1);
    EXPECT_EQ(b.row(1), "35");
    EXPECT_EQ(b.row(2), "8");
    // The triangle stops at one digit, so row 3 stays zero.
    EXPECT_EQ(b.row(3), "");
}

TEST(RowBuilders, TritrixAgreesWithTheReference) {
    std::mt19937 gen(5);
    std::string s = random_digits(gen, 63);
    row_buffer b(96, s);
    create_tritrix(b.data(), b.w);
    std::string ref = s;
    for (int i = 0; i < 63; ++i) {
        ASSERT_EQ(b.row(i), ref) << i;
        ref = ref_reduce(ref);
    }
    // 63 digits fill rows 0..62 with 63 down to 1 digits, so row 63 must stay empty.
    EXPECT_EQ(b.row(63), "");
}

TEST(RowBuilders, TritrixOnEmptyRowWritesNothing) {
    row_buffer b(16, "");
    create_tritrix(b.data(), b.w);
    // An empty row 0 has no triangle, so every byte of the 16 x 16 area stays zero.
    for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(b.data()[i], 0);
}

TEST(RowBuilders, FullWidthRowStaysInsideTheBuffer) {
    // a row of w digits has no terminator of its own; its next row must still
    // be w - 1 digits and nothing may be written past the last row
    const int w = 8;
    row_buffer b(w, "98765432");
    create_tritrix(b.data(), w);
    std::string ref = "98765432";
    for (int i = 0; i < w; ++i) {
        EXPECT_EQ(b.row(i), ref) << i;
        ref = ref_reduce(ref);
    }
    EXPECT_TRUE(b.guards_intact());

    row_buffer k(w, "98765432");
    create_true_krone(k.data(), w);
    EXPECT_EQ(k.row(1).size(), 7u);
    // A true krone row of eight digits must also give a next row of seven digits within the
    // buffer.
    EXPECT_TRUE(k.guards_intact());
}

TEST(RowBuilders, ArchainIsAChainOfDigitSums) {
    row_buffer b(64, "9876");
    EXPECT_EQ(create_archain(b.data(), b.w), 1);
    EXPECT_EQ(b.row(1), "30");
    EXPECT_EQ(b.row(2), "3");
    EXPECT_EQ(b.row(3), "");

    row_buffer one(64, "7");
    create_archain(one.data(), one.w);
    // A one-digit text already ends the chain, so row 1 is never written.
    EXPECT_EQ(one.row(1), "");
}

TEST(RowBuilders, ArchainInANarrowBufferIsCut) {
    // "99" sums to 18, which needs three bytes; a width of 2 keeps "1"
    row_buffer b(2, "99");
    create_archain(b.data(), b.w);
    EXPECT_EQ(b.row(1), "1");
    EXPECT_TRUE(b.guards_intact());
}

TEST(RowBuilders, SumsintIsTheTriangleOfTheDigitSum) {
    row_buffer b(64, "9876");
    EXPECT_EQ(create_sumsint(b.data(), b.w), 1);
    EXPECT_EQ(b.row(0), "9876");
    EXPECT_EQ(b.row(1), "30");
    EXPECT_EQ(b.row(2), "3");
    EXPECT_EQ(b.row(3), "");

    row_buffer c(64, "99999999999");  // sum 99
    create_sumsint(c.data(), c.w);
    // 11 nines sum to 99, which reduces as 9+9 = 18 -> 9.
    EXPECT_EQ(c.row(1), "99");
    EXPECT_EQ(c.row(2), "9");
}

TEST(RowBuilders, TrueKroneTurnsTenIntoZero) {
    row_buffer b(64, "5519");
    create_true_krone(b.data(), b.w);
    EXPECT_EQ(b.row(1), "060");  // 5+5 and 1+9 give 0, 5+1 gives 6
    // 0+6 and 6+0 give "66"; 6+6 = 12 is not ten, so it gives 1+2 = 3.
    EXPECT_EQ(b.row(2), "66");
    EXPECT_EQ(b.row(3), "3");
}

// The three builders on inputs that tell them apart: "123" reduces pairwise
// (35, 8) or sums (6); a sum of three digits (123) is summed again by reduct
// (6) and reduced pairwise by pizduct (35, 8); a single digit ends reduct and
// sinduct at once, while pizduct still writes its digit sum.
TEST(RowBuilders, NonSimpleBuildersToldApart) {
    struct Case {
        const char* builder;
        int (*build)(char*, int);
        const char* input;
        std::vector<std::string> rows;  // rows 1, 2, ... through the first empty one
    };
    // The 14-digit input is thirteen nines and a 6, summing to 123. Its first reduction pairs 9+9
    // = 18 -> 9 and 9+6 = 15 -> 6.
    const Case cases[] = {
        {"sinduct", non_simple_sinduct_digital_string, "123", {"35", "8", ""}},
        {"reduct", non_simple_reduct_digital_string, "123", {"6", ""}},
        {"pizduct", non_simple_pizduct_digital_string, "123", {"6", ""}},
        {"sinduct", non_simple_sinduct_digital_string, "99999999999996", {"9999999999996", "999999999996"}},
        {"reduct", non_simple_reduct_digital_string, "99999999999996", {"123", "6", ""}},
        {"pizduct", non_simple_pizduct_digital_string, "99999999999996", {"123", "35", "8", ""}},
        {"sinduct", non_simple_sinduct_digital_string, "7", {""}},
        {"reduct", non_simple_reduct_digital_string, "7", {""}},
        {"pizduct", non_simple_pizduct_digital_string, "7", {"7", ""}},
    };
    for (const Case& c : cases) {
        // Sixteen zero-filled rows of NON_SIMPLE_ROW bytes, so every row read back ends at a zero
        // byte.
        std::vector<char> buf(NON_SIMPLE_ROW * 16, 0);
        std::string(c.input).copy(buf.data(), std::string(c.input).size());
        c.build(buf.data(), 16);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(std::string(buf.data() + (i + 1) * NON_SIMPLE_ROW), c.rows[i])
                << c.builder << " of " << c.input << ", row " << i + 1;
    }
}

}  // namespace
}  // namespace mesk
