// Command 55, the time-portrait command: before each date the portrait
// dictionaries are read, the prompt reads a time-name with a person's name
// (or one of its sub-commands), the time-name is parsed, logged and drawn as
// a portrait, until the user goes back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/config.h"
#include "symbols/timenames.h"

namespace mesk {

// A line of the portrait prompt holds less than this many bytes.
constexpr size_t PORTRAIT_LINE_LIMIT = 1024;

// The whole command as the main menu runs it: one date after another until
// the user goes back, the completion notice after each portrait.
void time_portrait_command(MESK_CONFIG* c);

// Reads the portrait dictionaries chosen in the settings into dictionary
// slots 1..4 and records the alphabet of each slot's stamp. Returns 1.
int upload_portrait_dicts(MESK_CONFIG* c);
// One date: the prompt, then (unless the user went back: *status 1) the
// log entry and the portrait. Returns 1.
int16_t decyph_one_date_command(MESK_CONFIG* c, int* status);
// Reads lines until one is a time-name that parses (its token count is
// returned) or the user goes back (*status 1, 0 returned).
int draw_portrait__handle_input(int* status, CLNDR_NAME* rec, MESK_CONFIG* c);
void draw_portrait__display_prompt(std::string_view label, MESK_CONFIG* c);
// One portrait of a parsed time-name. Returns 1.
int decyphrate_one_chronomark(MESK_CONFIG* c, const CLNDR_NAME& rec);
// One portrait of integer units (n units from the year down), without a
// dictionary upload or a log entry.
int draw_portrait_sequence__draw_one(int n, int64_t counter, const CLNDR_NAME_INTS& ints, MESK_CONFIG* c);

}  // namespace mesk
