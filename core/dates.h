// Dates and times of the local clock, the random seed and pauses. The clock
// is read only here.
#pragma once
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace mesk {

// Local time now (or the time fixed by a test).
std::tm local_now();
// Processor clock ticks (or the ticks fixed by a test).
long clock_ticks();
// Test support: fix the clock; nullopt lets it run again.
void fix_clock(std::optional<std::tm> t, long ticks = 0);

void create_current_timestamp(int* sec, int* min, int* hour, int* day, int* month, int* year);
// "-YYYY-MM-DD": the suffix of the daily log name.
std::string create_today_date_qtt_string();
// "-DD-MM-YYYY".
std::string create_today_date_string();
void create_today_date_separate_dmy_strings(std::string* day, std::string* month, std::string* year);
void create_today_date_separate_dmy_ints(int* day, int* month, int* year);
// " DD/MM/YYYY - [ hh:mm:ss ]\n", after "время запроса:" / "query time:" when labelled.
std::string time_line(int with_label);
void fprintf_time(int with_label, std::FILE* f);
// The seed: year, month, day, hour, minute, second and clock ticks mod 100
// as one 16-digit decimal number.
int64_t seed_ymd_hms();
void mesk_sleep(long microseconds);

}  // namespace mesk
