// The keywords of the options: one row an option, in the order the options
// router matches them. A row holds the option's Latin keyword, that keyword
// typed on the Russian layout, its Cyrillic keyword and that one typed on
// the Latin layout, in that order (a row may take one more after them).
// Every keyword a typed line is matched against as an option's is written
// here and nowhere else: the router's table pairs every row with its setter
// (options/router.h), the prompts of the commands open an option through
// that table, and the inline shortcuts, which the screens the router opens
// use in turn, read their option's row here. A screen line that shows an
// option's key beside its value (the settings of the portrait and date-list
// prompts, the dictionaries and the view of the words and search menus, the
// option lines of the studies) takes the key from the row. The options
// overview, the help pages, the guides and the notes of the option screens
// show keys in their own fixed texts (the overview shows "впр." for the
// words view, which is no keyword).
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
// The places of the spellings in a row.
enum class spelling : short {
    latin,              // "ord"
    latin_typed_ru,     // the Latin keyword typed on the Russian layout: "щкв"
    cyrillic,           // "орд"
    cyrillic_typed_en,  // the Cyrillic keyword typed on the Latin layout: "jhl"
};
std::string_view option_keyword(option_name option, spelling which);
// The key a screen line shows in the interface language: the Latin keyword
// in English, the Cyrillic one in Russian.
std::string_view option_key(option_name option, bool english);
// Whether the whole line is one of the option's keywords.
bool is_option_keyword(std::string_view line, option_name option);
// The byte length of the option's keyword the line begins with, 0 when it
// begins with none: a keyword followed by its value ("sw 3").
size_t option_keyword_prefix(std::string_view line, option_name option);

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
