// The program's decorations: the pictures of its start, menu and exit, the
// first-run welcome, the slow loading line, and the quotations drawn from
// the three quote sets (dark, light, neutral).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"

namespace mesk {

// One quotation: a short scripture reference and its text in each language.
// The texts end with "\n".
struct QUOTE {
    std::string ref_ru;
    std::string text_ru;
    std::string ref_en;
    std::string text_en;
};

struct QUOTESET {
    std::string note_ru;  // what the set holds; never printed
    std::string note_en;
    std::vector<QUOTE> quotes;
    uint16_t count = 0;
};

// The three sets, read once from data/quotes/.
extern const QUOTESET quoteset_1__dark;
extern const QUOTESET quoteset_2__light;
extern const QUOTESET quoteset_3__neutral;

// Reads a quote set from the text of its data file: "note-ru:"/"note-en:"
// lines and blocks of "ref-ru:", "ru:", "ref-en:", "en:" lines; "#" lines are
// comments. A block without all four is left out.
QUOTESET parse_quote_set(std::string_view text);

// ---- quotes ----------------------------------------------------------------------
// Quote n (0-based, capped at the last) in the interface language, with its
// "[NN/CC] — reference" line.
void print_certain_quote(const QUOTESET& set, int n);
// A quote drawn at random (the generator is reseeded from the clock first).
void print_random_quote(const QUOTESET& set);
// mode "not-styled": the menu's quote command; "styled": one quote of the
// work mode; "certain": the quotes that data names ("<set> <n> <n> ...").
void print_quote(std::string_view mode, std::string_view data, MESK_CONFIG* c);
// One, two or three quotes of random sets, then waits for Enter.
void print_random_style_random_quote(const QUOTESET& dark, const QUOTESET& light, const QUOTESET& neutral);
// A quote of the set of the work mode: dark (4), else light (5), else
// neutral (6), else none.
void print_random_styled_one_quote(MESK_CONFIG* c, const QUOTESET& dark, const QUOTESET& light,
                                   const QUOTESET& neutral);
// Prints in red the quotes a line names: "<set digit 1-3> <number> ...".
void print_certain_style_certain_quote(MESK_CONFIG* c, const QUOTESET& dark, const QUOTESET& light,
                                       const QUOTESET& neutral, std::string_view line);
// Reads such a line: its first word is the set digit, every later word that
// is a number 1 to 99999 names a quote (1-based). False when the line does
// not fit (no set digit, no number).
bool parse_certain_quote_line(std::string_view line, int* set_digit, std::vector<int>* numbers);
// The last dark quote, shown on the very first run.
void display_first_time_quote();

// ---- start-up and exit ------------------------------------------------------------------
// The start-up picture of the current screen mode.
void mesk_ascii_photo(MESK_CONFIG* c);
// The first-run welcome: the product word, the version, a greeting and the
// slow loading line.
void display_welcome_message(MESK_CONFIG* c);
void the_first_welcome(MESK_CONFIG* c);
void init_fine_slow_loading(MESK_CONFIG* c);
// After a normal start: the pictures and quotes of the work modes, then a
// wait for Enter.
void display_startup_styled_finery(MESK_CONFIG* c);
void print_mesk_menu_dark_finery(MESK_CONFIG* c);
void print_mesk_menu_light_finery(MESK_CONFIG* c);
// After every command: the light, then the dark menu picture, by work mode.
void display_menu_styled_finery(MESK_CONFIG* c);
// At exit: the light, then the dark closing picture, by work mode.
void display_endover_styled_finery(MESK_CONFIG* c);

// ---- pictures -----------------------------------------------------------------------------
// A picture of data/pictures/ ("startup-1", "menu-dark", ...) with its colour
// marks ("{red}", "{cyan_b}", "{reset}", ...) turned into colour sequences.
std::string picture_text(std::string_view name);
// Turns the colour marks of a text into colour sequences; a brace that starts
// no known mark stays as it is.
std::string expand_colour_marks(std::string_view text);
// The line prefix of a menu picture ("dark" or "light") in a screen mode.
std::string menu_picture_prefix(std::string_view which, int screen_mode);

}  // namespace mesk
