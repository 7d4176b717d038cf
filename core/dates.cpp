/*
 * Every date and time read goes through local_now and clock_ticks. While fixed_time holds a time,
 * they return the values a test fixed; otherwise they read the live clock. The text builders turn
 * std::tm fields into calendar numbers by adding 1 to the month and 1900 to the year. seed_ymd_hms
 * packs the same fields and the tick remainder into one decimal integer.
 */
#include "core/dates.h"

#include "core/config.h"
#include "core/terminal.h"

namespace mesk {
namespace {

// When this is set, both readers return fixed values, and fixed_ticks is only used while it holds
// a time.
std::optional<std::tm> fixed_time;
long fixed_ticks = 0;

std::string two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

}  // namespace

std::tm local_now() {
    if (fixed_time) return *fixed_time;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

long clock_ticks() { return fixed_time ? fixed_ticks : static_cast<long>(std::clock()); }

void fix_clock(std::optional<std::tm> t, long ticks) {
    fixed_time = t;
    fixed_ticks = ticks;
}

void create_current_timestamp(int* sec, int* min, int* hour, int* day, int* month, int* year) {
    std::tm t = local_now();
    *sec = t.tm_sec;
    *min = t.tm_min;
    *hour = t.tm_hour;
    *day = t.tm_mday;
    *month = t.tm_mon + 1;
    *year = t.tm_year + 1900;
}

std::string create_today_date_qtt_string() {
    std::tm t = local_now();
    char b[48];
    std::snprintf(b, sizeof b, "-%d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return b;
}

std::string create_today_date_string() {
    std::tm t = local_now();
    char b[48];
    std::snprintf(b, sizeof b, "-%02d-%02d-%d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return b;
}

void create_today_date_separate_dmy_strings(std::string* day, std::string* month, std::string* year) {
    std::tm t = local_now();
    *day = two(t.tm_mday);
    *month = two(t.tm_mon + 1);
    *year = std::to_string(t.tm_year + 1900);
}

void create_today_date_separate_dmy_ints(int* day, int* month, int* year) {
    std::tm t = local_now();
    *day = t.tm_mday;
    *month = t.tm_mon + 1;
    *year = t.tm_year + 1900;
}

std::string time_line(int with_label) {
    std::tm t = local_now();
    std::string s;
    // Only 1 adds a label. Language 1 gets the English label, and any other value gets the Russian
    // one.
    if (with_label == 1) s = yaz() == 1 ? "query time:" : "время запроса:";
    char b[96];
    std::snprintf(b, sizeof b, " %02d/%02d/%02d - [ %02d:%02d:%02d ]\n", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                  t.tm_hour, t.tm_min, t.tm_sec);
    s += b;
    return s;
}

void fprintf_time(int with_label, std::FILE* f) {
    std::string s = time_line(with_label);
    std::fwrite(s.data(), 1, s.size(), f);
}

int64_t seed_ymd_hms() {
    std::tm t = local_now();
    char text[64];
    // Example: 2026-01-07 09:05:03 with 142 ticks gives the text "2026010709050342". Taking the
    // ticks mod 100 keeps that last field to two digits.
    std::snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d%02u", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec, static_cast<unsigned>(clock_ticks() % 100));
    int64_t v = 0;
    // The text holds only digits, so folding it digit by digit gives the same number. Sixteen
    // digits stay well below the int64_t limit.
    for (const char* p = text; *p; ++p) v = v * 10 + (*p - '0');
    return v;
}

void mesk_sleep(long microseconds) { pace(microseconds); }

}  // namespace mesk
