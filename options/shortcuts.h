// Inline option shortcuts: at a command prompt an option keyword followed by
// its value on the same line ("sw 3", "ord 2") changes the option without
// opening the options menu. Every prompt offers its line first to the global
// check (interface language, screen width, work modes), then to the check of
// its own command; a line a check took is not read as input of the command.
#pragma once
#include <span>
#include <string_view>

#include "core/config.h"

namespace mesk {

// One shortcut keyword: its aliases, those of its option's row (Latin,
// Cyrillic, each typed on the other layout) or a set that differs from the
// row (both in options/option_names.h).
struct OPTION_SHORTCUT {
    std::span<const std::string_view> aliases;

    // The length of the alias the line begins with, 0 when it begins with none.
    size_t prefix_of(std::string_view line) const;
    // The whole line is one of the aliases.
    bool is_exact(std::string_view line) const;
};

// The first of the allowed digits (tried in their order) that occurs
// anywhere in the line; 0 when none does.
char first_allowed_digit(std::string_view line, std::string_view allowed);

// What a prompt takes as its input. At a prompt of free words a global
// keyword is a shortcut only when a blank, a digit or the end of the line
// follows it, so that "sweet" or "модель" stay words.
enum class shortcut_prompt : short { commands, free_words };

// The global check: 1 when the line was taken (a confirmation and the
// "option set" banner shown), else 0.
int opts__shortcuts_check__allover(std::string_view line, MESK_CONFIG* c,
                                   shortcut_prompt where = shortcut_prompt::commands);

// The checks of the commands, each 1 when one of its shortcuts took the line.
int opts__shortcuts_check__cmd_44(std::string_view line, MESK_CONFIG* c);     // words command
int opts__shortcuts_check__cmd_45(std::string_view line, MESK_CONFIG* c);     // dictionary search
int opts__shortcuts_check__cmd_55_66(std::string_view line, MESK_CONFIG* c);  // portrait command
int opts__shortcuts_check__cmd_77(std::string_view line, MESK_CONFIG* c);     // date lists
int opts__shortcuts_check__cmd_22(std::string_view line, MESK_CONFIG* c);     // calendaric study (23)
int opts__shortcuts_check__cmd_23(std::string_view line, MESK_CONFIG* c);     // alphabetic study (22)
int opts__shortcuts_check__cmd_33(std::string_view line, MESK_CONFIG* c);     // close look: none
int opts__shortcuts_check__cmd_21(std::string_view line, MESK_CONFIG* c);     // numeric study: none

// The shortcuts themselves; each returns 1 once its keyword test passed,
// whether or not a value was taken.
int shortcut__dic__switch(std::string_view line, MESK_CONFIG* c);
int shortcut__n_letters_filter__switch(std::string_view line, MESK_CONFIG* c);
int shortcut__words_view__choose(std::string_view line, MESK_CONFIG* c);
int shortcut__time_units_order__choose(std::string_view line, MESK_CONFIG* c);
int shortcut__time_units_set__choose(std::string_view line, MESK_CONFIG* c);
int shortcut__calendar_choose(std::string_view line, MESK_CONFIG* c);
int shortcut__portrait_planes__choose(std::string_view line, MESK_CONFIG* c);
int shortcut__n_alphabet__choose(std::string_view line, MESK_CONFIG* c);

}  // namespace mesk
