// The keywords of the options: one row an option, in the order the options
// router matches them, each with its Latin keyword, a Cyrillic abbreviation
// and each typed on the other keyboard layout (a row may take one more).
// An option's keywords are written here and nowhere else. The router's table
// pairs every row with its setter (options/router.h), and the prompts of the
// commands open an option through that table; the inline shortcuts, which
// the screens the router opens use in turn, read their option's row here.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace mesk {

enum class option_name : short {
    menu_language,
    screen_width,
    work_modes,
    logger,
    overall_view,
    planes,
    plane_sides,
    portrait_dicts,
    extraction_method,
    extraction_number,
    trines,
    names_for_sides,
    kronal_names_file,
    zero_sign,
    units_order,
    name_type,
    calendar,
    alphabet_1,
    alphabet_2,
    words_view,
    words_source,
    dictionarist,
    no_1_letters,
    no_2_letters,
    capitals,
    writable_dict_1,
    writable_dict_2,
    readonly_dict_1,
    readonly_dict_2,
    stream_file,
    found_file,
    portraits_file,
    cartotheque,
    writing_style,
    initial_dicts,
    reload_base,
    reload_user,
};
inline constexpr size_t OPTIONS_COUNT = 37;

// The keywords of an option's row.
std::span<const std::string_view> option_keywords(option_name option);
// Whether the whole line is one of the option's keywords.
bool is_option_keyword(std::string_view line, option_name option);
// The byte length of the option's keyword the line begins with, 0 when it
// begins with none: a keyword followed by its value ("sw 3").
size_t option_keyword_prefix(std::string_view line, option_name option);
// The same two tests over any set of keywords (a row, or a shortcut's set).
bool is_keyword(std::span<const std::string_view> keywords, std::string_view line);
size_t keyword_prefix(std::span<const std::string_view> keywords, std::string_view line);

// The keyword sets of inline shortcuts that differ from their rows.
// The letter filters' switches take only "lt1"/"бу1" and "lt2"/"бу2", whole,
// not the rows' spellings typed on the other layout.
inline constexpr std::array<std::string_view, 2> NO_1_LETTERS_SHORTCUT = {"lt1", "бу1"};
inline constexpr std::array<std::string_view, 2> NO_2_LETTERS_SHORTCUT = {"lt2", "бу2"};
// The planes' shortcut takes two keywords of the planes' row ("стр", "cnh")
// and two of the sides' row ("psd", "зыв"); all four set the planes.
inline constexpr std::array<std::string_view, 4> PLANES_SHORTCUT = {"psd", "зыв", "стр", "cnh"};
// The alphabet shortcut reads the keywords of the rows alphabet_1 and
// alphabet_2 without their digit, which it takes as the dictionary's number.
inline constexpr std::array<std::string_view, 4> ALPHABET_SHORTCUT = {"al", "fk", "ал", "фд"};

}  // namespace mesk
