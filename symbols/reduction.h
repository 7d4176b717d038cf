// Sinduction, the digit arithmetic that every symbolisation rests on.
//
// Two decimal digits a and b are replaced by the digit sum of a + b; a row of
// digits is reduced pair by adjacent pair to a row one digit shorter, and so
// on down to one digit (the triangle of the row). On this step stand the
// signs of a digit text (stantial, instantial, false), the three krone values
// and the row builders that fill a square buffer of digit rows.
//
// Every routine works in a fixed work area on the stack, allocates nothing
// and prints nothing: the studies and the words stream call them millions of
// times. Texts are digit texts ("0".."9"); a text ends at its first NUL byte
// even when the view goes on. Callers pass digits only; a byte that is not a
// digit counts as 0, so that every sign is always a digit.
#pragma once
#include <cstdint>
#include <string_view>

namespace mesk {

// Digits a work area of the signs and krones holds: longer texts are reduced
// on their first 95 digits.
inline constexpr int SINDUCT_AREA_DIGITS = 95;
// Digits one row of the simple string reduction holds.
inline constexpr int SIMPLE_SINDUCT_DIGITS = 48;
// Row width of the three unused row builders.
inline constexpr int NON_SIMPLE_ROW = 401;

// The pair reduction r(a, b): the digit sum of a + b (0 only for 0 and 0).
constexpr int sinduct_pair(int a, int b) {
    int s = a + b;
    return s / 10 + s % 10;
}

// The last digit of the triangle of the decimal text of n (n >= 0).
int simple_sinduct_integer(int n);
// The last digit of the triangle of the text (its first 48 digits); 0 for "".
int simple_sinduct_digital_string(std::string_view text);
// Sum of the digits, counted in an unsigned 16-bit counter (it wraps) and
// returned as a signed 16-bit value.
int16_t sum_sfrs_of_str(std::string_view text);
// The stantial sign: the last digit of the triangle of the text's first 95
// digits; 0 for an empty text.
int16_t obj_sign_of_str(std::string_view text);
// The instantial sign: the stantial sign of the decimal text of the digit sum
// (the 16-bit counter read as unsigned).
int16_t subj_sign_of_str(std::string_view text);
// The false sign: the digital root of the digit sum (0 only for zeros or "").
int8_t false_symbolisation_sign_of_str(std::string_view text);
// The stantial sign of the decimal text of n (n >= 0).
int obj_sign_of_int(int n);
// The sum of the digit sums of every row of the triangle of the text's first
// 95 digits, the last one-digit row included, in a 16-bit total.
int sum_of_krone(std::string_view text);
// The instantial krone sign: obj_sign_of_int(sum_of_krone(text)).
int16_t subj_sign_of_krone(std::string_view text);
// The stantial krone sign: every row of two or more digits gives the sign of
// its digit sum, and the row of those signs is reduced to one digit. A
// one-digit text has no such row: its krone sign is the digit itself.
int16_t obj_sign_of_krone(std::string_view text);

// Row builders on a buffer of w rows of w bytes (row i at byte i * w; a row
// ends at its first zero byte or after w bytes). The rows below row 0 must be
// zero-filled; nothing is ever written outside the w * w bytes. All return 1.
//
// Rows 1, 2, ... become the reduction rows of row 0 (its triangle).
int create_tritrix(char* buf, int w);
// Each row of two or more digits is followed by the decimal text of its digit
// sum, down to the first one-digit row (9876 -> 30 -> 3).
int create_archain(char* buf, int w);
// Row 1 is the decimal text of the digit sum of row 0, then its triangle.
int create_sumsint(char* buf, int w);
// The triangle in which a pair summing to exactly 10 gives 0.
int create_true_krone(char* buf, int w);

// Row builders on `rows` rows of NON_SIMPLE_ROW bytes; row 0 is the input.
// Reduction rows of each row until an empty row.
int non_simple_sinduct_digital_string(char* buf, int rows);
// While a row is not one digit long, the next row is its digit sum.
int non_simple_reduct_digital_string(char* buf, int rows);
// Row 1 is the digit sum of row 0, then reduction rows until an empty row.
int non_simple_pizduct_digital_string(char* buf, int rows);

}  // namespace mesk
