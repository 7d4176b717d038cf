// Main-menu command 23: every time-name between two typed time-names,
// walked unit by unit like an odometer, each with its six signs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/config.h"
#include "symbols/timenames.h"

namespace mesk {

int do_algo__calendaric(MESK_CONFIG* c);
void algo_calendaric__display_descr_once();
void algo_calendaric__display_menu(MESK_CONFIG* c);
// 1 when the last time-name is not before the first (msec not compared).
int is_last_cldr_name_greater_than_first(const CLNDR_NAME& last, const CLNDR_NAME& first);
// Walks from first to last over count units; mode "no drawing" (the only one
// any command uses) prints one line a time-name.
void go_through_all_clndr_names(std::string_view mode, const CLNDR_NAME& first, const CLNDR_NAME& last, int count,
                                MESK_CONFIG* c);
int is_loop_at_init_point_except_curr(const CLNDR_NAME_INTS& current, const CLNDR_NAME& rec, int level,
                                      const MESK_CONFIG* c);
// Prints one line and advances the counter.
void print_all_crap(uint64_t* counter, std::string_view label, std::string_view time_name, MESK_CONFIG* c);
// The line itself.
std::string calendaric_line(uint64_t number, std::string_view label, std::string_view time_name);

}  // namespace mesk
