#include "symbols/reduction.h"

#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mesk {

namespace {

// One work area of digit values (not characters). Bytes past the row are zero.
constexpr int LANE = 16;
constexpr int AREA_BYTES = 128;  // 95 digits in six lanes of sixteen, and zero lanes after them
static_assert(SINDUCT_AREA_DIGITS <= 6 * LANE);

struct digit_row {
    alignas(LANE) uint8_t d[AREA_BYTES] = {};
    int n = 0;
};

inline uint8_t digit_value(char c) {
    unsigned v = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
    return v <= 9 ? static_cast<uint8_t>(v) : 0;
}

// Length of the text up to its first NUL, at most limit bytes.
inline int text_length(std::string_view text, size_t limit) {
    size_t n = text.size() < limit ? text.size() : limit;
    if (n == 0) return 0;
    const void* z = std::memchr(text.data(), 0, n);
    if (z) n = static_cast<size_t>(static_cast<const char*>(z) - text.data());
    return static_cast<int>(n);
}

inline void load(digit_row& row, std::string_view text, int limit) {
    row.n = text_length(text, static_cast<size_t>(limit));
    for (int i = 0; i < row.n; ++i) row.d[i] = digit_value(text[static_cast<size_t>(i)]);
}

// The decimal text of n as digit values ("-" counts as 0 like any non-digit).
inline void load_int(digit_row& row, long long n) {
    char text[24];
    auto res = std::to_chars(text, text + sizeof text, n);
    load(row, std::string_view(text, static_cast<size_t>(res.ptr - text)), SINDUCT_AREA_DIGITS);
}

#if defined(__SSE2__)

// The triangle sixteen digits at a time, the row held in registers. Lane
// bytes past the row's length keep leftovers of earlier rows (digits still):
// the pair at j reads only j and j + 1, so they never reach the row, and the
// row sums mask them out.
inline __m128i lane_pair(__m128i a, __m128i b) {
    const __m128i nine = _mm_set1_epi8(9);
    __m128i s = _mm_add_epi8(a, b);
    return _mm_sub_epi8(s, _mm_and_si128(_mm_cmpgt_epi8(s, nine), nine));
}

// Each digit's right neighbour: the lane moved one byte down, with the first
// byte of the next lane shifted in.
inline __m128i lane_next(__m128i cur, __m128i next) {
    return _mm_or_si128(_mm_srli_si128(cur, 1), _mm_slli_si128(next, 15));
}

inline int lanes_sum(const __m128i* v, int n) {
    const __m128i iota = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m128i len = _mm_set1_epi8(static_cast<char>(n));
    __m128i acc = _mm_setzero_si128();
    for (int k = 0; k * LANE < n; ++k) {
        __m128i in_row = _mm_cmpgt_epi8(len, _mm_add_epi8(iota, _mm_set1_epi8(static_cast<char>(k * LANE))));
        acc = _mm_add_epi8(acc, _mm_and_si128(v[k], in_row));  // at most 6 x 9 a byte
    }
    __m128i halves = _mm_sad_epu8(acc, _mm_setzero_si128());
    return _mm_cvtsi128_si32(halves) + _mm_cvtsi128_si32(_mm_srli_si128(halves, 8));
}

// Reduces the rows whose reduction row still needs L lanes.
template <int L, bool SUMS, class F>
inline void reduce_phase(__m128i* v, int& n, F& on_row) {
    while (n - 1 > LANE * (L - 1)) {
        if constexpr (SUMS) on_row(lanes_sum(v, n));
#pragma GCC unroll 8
        for (int k = 0; k < L; ++k) v[k] = lane_pair(v[k], lane_next(v[k], v[k + 1]));
        --n;
    }
}

// Reduces the row to its last digit (0 for an empty row); with SUMS, hands
// the digit sum of every row of two or more digits to on_row, top row first.
template <bool SUMS, class F>
inline int walk_triangle(const digit_row& row, F on_row) {
    int n = row.n;
    if (n == 0) return 0;
    __m128i v[7];
    for (int k = 0; k < 7; ++k) v[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(row.d + k * LANE));
    reduce_phase<6, SUMS>(v, n, on_row);
    reduce_phase<5, SUMS>(v, n, on_row);
    reduce_phase<4, SUMS>(v, n, on_row);
    reduce_phase<3, SUMS>(v, n, on_row);
    reduce_phase<2, SUMS>(v, n, on_row);
    reduce_phase<1, SUMS>(v, n, on_row);
    return _mm_cvtsi128_si32(v[0]) & 0xFF;
}

#else

template <bool SUMS, class F>
inline int walk_triangle(const digit_row& row, F on_row) {
    int n = row.n;
    if (n == 0) return 0;
    uint8_t d[AREA_BYTES];
    std::memcpy(d, row.d, sizeof d);
    for (; n > 1; --n) {
        if constexpr (SUMS) {
            int s = 0;
            for (int j = 0; j < n; ++j) s += d[j];
            on_row(s);
        }
        for (int j = 0; j + 1 < n; ++j) {
            int s = d[j] + d[j + 1];
            d[j] = static_cast<uint8_t>(s > 9 ? s - 9 : s);
        }
    }
    return d[0];
}

#endif

// The last digit of the triangle; 0 for an empty row.
inline int triangle_end(const digit_row& row) {
    return walk_triangle<false>(row, [](int) {});
}

inline int triangle_end_of_int(long long n) {
    digit_row row;
    load_int(row, n);
    return triangle_end(row);
}

// Stantial signs of the numbers below 1000 (every digit sum of a work area).
struct small_signs {
    uint8_t sign[1000];
    constexpr small_signs() : sign() {
        for (int n = 0; n < 1000; ++n) {
            int a = n / 100, b = n / 10 % 10, c = n % 10;
            sign[n] = static_cast<uint8_t>(n >= 100  ? sinduct_pair(sinduct_pair(a, b), sinduct_pair(b, c))
                                           : n >= 10 ? sinduct_pair(b, c)
                                                     : c);
        }
    }
};
constexpr small_signs SMALL_SIGNS;

inline int sign_of_int(long long n) { return n >= 0 && n < 1000 ? SMALL_SIGNS.sign[n] : triangle_end_of_int(n); }

// Writes the decimal text of v (with its NUL) into at most room bytes.
void put_decimal(char* dst, int room, int v) {
    if (room <= 0) return;
    char text[16];
    auto res = std::to_chars(text, text + sizeof text, v);
    int len = static_cast<int>(res.ptr - text);
    if (len > room - 1) len = room - 1;
    std::memcpy(dst, text, static_cast<size_t>(len));
    dst[len] = '\0';
}

int digit_sum_of_row(const char* row, int len) {
    int s = 0;
    for (int i = 0; i < len; ++i) s += digit_value(row[i]);
    return s;
}

inline int row_length(const char* row, int w) { return static_cast<int>(strnlen(row, static_cast<size_t>(w))); }

// The triangle of the first row into the rows below it, within `rows` rows
// of w bytes. A full row of w digits gives a next row of w - 1 digits.
void triangle_rows(char* buf, int rows, int w, bool ten_is_zero) {
    for (int i = 0; i + 1 < rows; ++i) {
        const char* row = buf + static_cast<long>(i) * w;
        char* next = buf + static_cast<long>(i + 1) * w;
        int len = row_length(row, w);
        if (len == 0) break;
        for (int j = 0; j + 1 < len; ++j) {
            int s = digit_value(row[j]) + digit_value(row[j + 1]);
            int r = (ten_is_zero && s == 10) ? 0 : s / 10 + s % 10;
            next[j] = static_cast<char>('0' + r);
        }
    }
}

}  // namespace

int simple_sinduct_integer(int n) { return sign_of_int(n); }

int simple_sinduct_digital_string(std::string_view text) {
    digit_row row;
    load(row, text, SIMPLE_SINDUCT_DIGITS);
    return triangle_end(row);
}

int16_t sum_sfrs_of_str(std::string_view text) {
    uint16_t total = 0;
    int n = text_length(text, text.size());
    for (int i = 0; i < n; ++i) total = static_cast<uint16_t>(total + digit_value(text[static_cast<size_t>(i)]));
    return static_cast<int16_t>(total);
}

int16_t obj_sign_of_str(std::string_view text) {
    digit_row row;
    load(row, text, SINDUCT_AREA_DIGITS);
    return static_cast<int16_t>(triangle_end(row));
}

int16_t subj_sign_of_str(std::string_view text) {
    uint16_t sum = static_cast<uint16_t>(sum_sfrs_of_str(text));
    return static_cast<int16_t>(sign_of_int(sum));
}

int8_t false_symbolisation_sign_of_str(std::string_view text) {
    long long t = 0;
    int n = text_length(text, text.size());
    for (int i = 0; i < n; ++i) t += digit_value(text[static_cast<size_t>(i)]);
    while (t > 9) {
        long long s = 0;
        for (; t > 0; t /= 10) s += t % 10;
        t = s;
    }
    return static_cast<int8_t>(t);
}

int obj_sign_of_int(int n) { return sign_of_int(n); }

int sum_of_krone(std::string_view text) {
    digit_row row;
    load(row, text, SINDUCT_AREA_DIGITS);
    uint16_t total = 0;
    int last = walk_triangle<true>(row, [&](int sum) { total = static_cast<uint16_t>(total + sum); });
    // the final one-digit row counts too (the digit sum of a one-digit row is its digit)
    return static_cast<uint16_t>(total + last);
}

int16_t subj_sign_of_krone(std::string_view text) { return static_cast<int16_t>(obj_sign_of_int(sum_of_krone(text))); }

int16_t obj_sign_of_krone(std::string_view text) {
    digit_row row;
    load(row, text, SINDUCT_AREA_DIGITS);
    // a one-digit text has no row to give a sign: the digit stands for itself
    if (row.n == 1) return row.d[0];
    digit_row signs;
    walk_triangle<true>(row, [&](int sum) { signs.d[signs.n++] = SMALL_SIGNS.sign[sum]; });
    return static_cast<int16_t>(triangle_end(signs));
}

int create_tritrix(char* buf, int w) {
    if (buf && w > 0) triangle_rows(buf, w, w, false);
    return 1;
}

int create_true_krone(char* buf, int w) {
    if (buf && w > 0) triangle_rows(buf, w, w, true);
    return 1;
}

int create_archain(char* buf, int w) {
    if (!buf || w <= 0) return 1;
    for (int i = 0; i + 1 < w; ++i) {
        const char* row = buf + static_cast<long>(i) * w;
        int len = row_length(row, w);
        if (len < 2) break;
        put_decimal(buf + static_cast<long>(i + 1) * w, w, digit_sum_of_row(row, len));
    }
    return 1;
}

int create_sumsint(char* buf, int w) {
    if (!buf || w < 2) return 1;
    put_decimal(buf + w, w, digit_sum_of_row(buf, row_length(buf, w)));
    triangle_rows(buf + w, w - 1, w, false);
    return 1;
}

namespace {

// Reduction rows (each with its NUL) from row `from` on, until an empty row.
void reduction_rows(char* buf, int from, int rows) {
    for (int i = from; i + 1 < rows; ++i) {
        const char* row = buf + static_cast<long>(i) * NON_SIMPLE_ROW;
        char* next = buf + static_cast<long>(i + 1) * NON_SIMPLE_ROW;
        int len = row_length(row, NON_SIMPLE_ROW - 1);
        if (len == 0) break;
        for (int j = 0; j + 1 < len; ++j)
            next[j] = static_cast<char>('0' + sinduct_pair(digit_value(row[j]), digit_value(row[j + 1])));
        next[len - 1] = '\0';
    }
}

}  // namespace

int non_simple_sinduct_digital_string(char* buf, int rows) {
    if (buf && rows > 0) reduction_rows(buf, 0, rows);
    return 1;
}

int non_simple_reduct_digital_string(char* buf, int rows) {
    if (!buf) return 1;
    for (int i = 0; i + 1 < rows; ++i) {
        const char* row = buf + static_cast<long>(i) * NON_SIMPLE_ROW;
        int len = row_length(row, NON_SIMPLE_ROW - 1);
        if (len == 1) break;
        put_decimal(buf + static_cast<long>(i + 1) * NON_SIMPLE_ROW, NON_SIMPLE_ROW, digit_sum_of_row(row, len));
    }
    return 1;
}

int non_simple_pizduct_digital_string(char* buf, int rows) {
    if (!buf || rows < 2) return 1;
    put_decimal(buf + NON_SIMPLE_ROW, NON_SIMPLE_ROW, digit_sum_of_row(buf, row_length(buf, NON_SIMPLE_ROW - 1)));
    reduction_rows(buf, 1, rows);
    return 1;
}

}  // namespace mesk
