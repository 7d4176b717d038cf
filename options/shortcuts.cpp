#include "options/shortcuts.h"

#include <algorithm>
#include <string>

#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/localisation.h"
#include "options/option_kit.h"
#include "options/option_names.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"

namespace mesk {

namespace {

// The keywords of an option's row.
OPTION_SHORTCUT row_of(option_name option) { return {option_keywords(option)}; }

// The name of the time-name type 7 begins like the work modes' keyword.
constexpr std::string_view MODERNO_NAMES[] = {"moderno", "модерна", "vjlthyf", "ьщвуктщ"};
const OPTION_SHORTCUT MODERNO{MODERNO_NAMES};

const OPTION_SHORTCUT NO_1_LETTERS{NO_1_LETTERS_SHORTCUT};
const OPTION_SHORTCUT NO_2_LETTERS{NO_2_LETTERS_SHORTCUT};
const OPTION_SHORTCUT PLANES{PLANES_SHORTCUT};
const OPTION_SHORTCUT ALPHABET_KEY{ALPHABET_SHORTCUT};

constexpr std::string_view PLANE_DIGITS = "45123069";

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

void localise(MESK_CONFIG* c) { opt__translate_opt_names_to_locale(c); }

// The prefix test, and at a prompt of free words the end of the keyword too.
bool global_keyword(const OPTION_SHORTCUT& s, std::string_view line, shortcut_prompt where) {
    const size_t k = s.prefix_of(line);
    if (k == 0) return false;
    if (where == shortcut_prompt::free_words && k < line.size() && line[k] != ' ' && !is_digit(line[k])) return false;
    return true;
}

// The prefix test of a command shortcut: the bare keyword stays free for the
// full setter that the command opens with it.
bool prefix_not_exact(const OPTION_SHORTCUT& s, std::string_view line) {
    return s.prefix_of(line) > 0 && !s.is_exact(line);
}

// The digits of the line in their order, every "3" left out (the
// experimental mode comes only from the configuration file); what does not
// fit the field is dropped.
std::string work_mode_digits(std::string_view line) {
    std::string digits;
    for (char ch : line)
        if (is_digit(ch) && ch != '3') digits.push_back(ch);
    digits.resize(std::min(digits.size(), decltype(MESK_CONFIG::mesk_workmods)::capacity));
    return digits;
}

int toggled(int value) { return value == 0 ? 1 : 0; }

// After a value was taken: the localiser rebuilds the names, the new name
// is confirmed and the "option set" banner follows.
template <size_t N>
void confirm(MESK_CONFIG* c, fmt_lit ru, fmt_lit en, const btext<N>& name) {
    localise(c);
    fine_option(ru, en, name);
    opt__fine_optmenu_optsuccess(c);
}

// After a command shortcut took the line.
void command_shortcut_taken() { term_write("\033[0m\n\n\n"); }

}  // namespace

size_t OPTION_SHORTCUT::prefix_of(std::string_view line) const {
    return static_cast<size_t>(in_x_match_len2(line, aliases));
}

bool OPTION_SHORTCUT::is_exact(std::string_view line) const { return in_x_match(line, aliases) != 0; }

char first_allowed_digit(std::string_view line, std::string_view allowed) {
    for (char d : allowed)
        if (line.find(d) != std::string_view::npos) return d;
    return 0;
}

// ---- the global check ------------------------------------------------------------------------

int opts__shortcuts_check__allover(std::string_view line, MESK_CONFIG* c, shortcut_prompt where) {
    if (global_keyword(row_of(option_name::menu_language), line, where)) {
        if (const char d = first_allowed_digit(line, "12")) c->menu_lang_flag = d - '1';
        confirm(c, "\033[0;36mвыбрано наречие оболочки: \033[1;36m%s",
                "\033[0;36mchosen interface language: \033[1;36m%s", c->menu_lang_name);
    } else if (global_keyword(row_of(option_name::screen_width), line, where)) {
        if (const char d = first_allowed_digit(line, "123")) c->screen_mode = d - '0';
        confirm(c, "выбрана ширина: \033[1;31m%s", "chosen width: \033[1;31m%s", c->screen_mode_name);
    } else if (global_keyword(row_of(option_name::work_modes), line, where) && !MODERNO.is_exact(line)) {
        // a line without mode digits keeps the old modes
        const std::string digits = work_mode_digits(line);
        if (!digits.empty()) c->mesk_workmods = digits;
        confirm(c, "поведение МЕСКа: \033[1;31m%s", "MESK character: \033[1;31m%s", c->mesk_workmods_name);
    } else {
        return 0;
    }
    return 1;
}

// ---- the shortcuts -----------------------------------------------------------------------------

int shortcut__dic__switch(std::string_view line, MESK_CONFIG* c) {
    if (!is_option_keyword(line, option_name::dictionarist)) return 0;
    c->dict_flag = toggled(c->dict_flag);
    return 1;
}

int shortcut__n_letters_filter__switch(std::string_view line, MESK_CONFIG* c) {
    if (NO_1_LETTERS.is_exact(line)) {
        c->w_stream_filter__no_1_letters = toggled(c->w_stream_filter__no_1_letters);
        return 1;
    }
    if (NO_2_LETTERS.is_exact(line)) {
        c->w_stream_filter__no_2_letters = toggled(c->w_stream_filter__no_2_letters);
        return 1;
    }
    return 0;
}

int shortcut__words_view__choose(std::string_view line, MESK_CONFIG* c) {
    if (!prefix_not_exact(row_of(option_name::words_view), line) || std::none_of(line.begin(), line.end(), is_digit))
        return 0;
    const char d = first_allowed_digit(line, "1234");
    if (!d) {
        term_write(yaz(c) == 1 ? "\033[0;31m\n > no such view option.\n\n\n\n\033[0m"
                               : "\033[0;31m\n > нет такой установки вида.\n\n\n\n\033[0m");
        return 1;
    }
    c->words_output_view_flag = d - '0';
    localise(c);
    return 1;
}

int shortcut__time_units_order__choose(std::string_view line, MESK_CONFIG* c) {
    if (!prefix_not_exact(row_of(option_name::units_order), line)) return 0;
    const char d = first_allowed_digit(line, "123");
    if (!d) {
        shortcut__msg__no_such_option();
        return 1;
    }
    c->clndr_name_order_fmt_flag = d - '0';
    confirm(c, "выбран порядок ремов годовода: %s", "chosen calendaric name units order: %s",
            c->clndr_name_order_fmt_name);
    return 1;
}

int shortcut__time_units_set__choose(std::string_view line, MESK_CONFIG* c) {
    if (!prefix_not_exact(row_of(option_name::name_type), line)) return 0;
    if (const char d = first_allowed_digit(line, "78")) c->calendaric_name_type_flag = d - '0';
    confirm(c, "выбран состав ремов годохода: %s", "chosen calendaric name type: %s", c->calendaric_name_type_name);
    return 1;
}

int shortcut__calendar_choose(std::string_view line, MESK_CONFIG* c) {
    if (!prefix_not_exact(row_of(option_name::calendar), line)) return 0;
    const char d = first_allowed_digit(line, "1234");
    if (!d) {
        shortcut__msg__no_such_option();
        return 1;
    }
    c->calendar_flag = d - '0';
    c->calendar = calendar_by_flag(c->calendar_flag);
    confirm(c, "выбран календарь: %s", "chosen calendar: %s", c->calendar_name);
    return 1;
}

int shortcut__portrait_planes__choose(std::string_view line, MESK_CONFIG* c) {
    if (!prefix_not_exact(PLANES, line)) return 0;
    if (line.find_first_of(PLANE_DIGITS) == std::string_view::npos) {
        shortcut__msg__no_such_option();
        return 1;
    }
    std::string digits;
    for (char ch : line)
        if (is_digit(ch)) digits.push_back(ch);
    // the localiser writes them in the planes' form, bounded by the field
    c->portrait_planes = digits;
    confirm(c, "выбраны стороны облеченья: %s", "chosen compute options: %s", c->portrait_planes);
    return 1;
}

// "al", the dictionary digit right after it, then the alphabet number made of
// the digits among the next three characters: "al254" sets alphabet 54 for
// dictionary 2.
int shortcut__n_alphabet__choose(std::string_view line, MESK_CONFIG* c) {
    const size_t k = ALPHABET_KEY.prefix_of(line);
    if (k == 0 || line.find_first_of("12") == std::string_view::npos) return 0;
    // the keyword with its dictionary digit alone opens the option's setter
    if (is_option_keyword(line, option_name::alphabet_1) || is_option_keyword(line, option_name::alphabet_2)) return 0;
    const char dict = k < line.size() ? line[k] : '\0';
    int number = 0;
    for (size_t i = k + 1; i < line.size() && i <= k + 3; ++i)
        if (is_digit(line[i])) number = number * 10 + (line[i] - '0');
    // without a dictionary digit no field would change: no confirmation
    if (number < 1 || number > ALPHABETS_COUNT || (dict != '1' && dict != '2')) {
        shortcut__msg__no_such_option();
    } else {
        (dict == '1' ? c->alphabet_for_dict_1 : c->alphabet_for_dict_2) = number;
        const ALPHABET* a = alphabet_by_number(number);
        fine_option("выбран алфавит: %s", "chosen alphabet: %s", yaz(c) == 1 ? a->name_en.str() : a->name_ru.str());
    }
    localise(c);
    return 1;
}

// ---- the checks of the commands -------------------------------------------------------------------

int opts__shortcuts_check__cmd_44(std::string_view line, MESK_CONFIG* c) {
    if (!(shortcut__dic__switch(line, c) || shortcut__n_letters_filter__switch(line, c) ||
          shortcut__words_view__choose(line, c) || shortcut__n_alphabet__choose(line, c)))
        return 0;
    command_shortcut_taken();
    return 1;
}

int opts__shortcuts_check__cmd_45(std::string_view line, MESK_CONFIG* c) {
    if (!shortcut__words_view__choose(line, c)) return 0;
    command_shortcut_taken();
    return 1;
}

int opts__shortcuts_check__cmd_55_66(std::string_view line, MESK_CONFIG* c) {
    return shortcut__time_units_order__choose(line, c) || shortcut__time_units_set__choose(line, c) ||
           shortcut__calendar_choose(line, c) || shortcut__portrait_planes__choose(line, c);
}

int opts__shortcuts_check__cmd_77(std::string_view line, MESK_CONFIG* c) {
    return shortcut__time_units_set__choose(line, c) || shortcut__portrait_planes__choose(line, c);
}

int opts__shortcuts_check__cmd_22(std::string_view line, MESK_CONFIG* c) {
    return shortcut__time_units_order__choose(line, c) || shortcut__time_units_set__choose(line, c) ||
           shortcut__calendar_choose(line, c);
}

int opts__shortcuts_check__cmd_23(std::string_view line, MESK_CONFIG* c) {
    return shortcut__n_alphabet__choose(line, c);
}

int opts__shortcuts_check__cmd_33(std::string_view, MESK_CONFIG*) { return 0; }
int opts__shortcuts_check__cmd_21(std::string_view, MESK_CONFIG*) { return 0; }

}  // namespace mesk
