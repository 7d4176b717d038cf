/*
 * Holds the keyword rows of every option and answers lookups on them. A row is picked by the
 * option's enum value, and a spelling by its place in the row. Whole-line and line-start matches
 * run over every entry of the row. The only data is the constant table.
 */
#include "options/option_names.h"

#include <initializer_list>

#include "core/text.h"

namespace mesk {

namespace {

// In the order of option_name.
const std::initializer_list<std::string_view> keywords[] = {
    {"mesk", "ьуыл", "меск", "vtcr"},  // menu_language
    {"sw", "ыц", "ши", "ib"},          // screen_width
    {"mod", "ьщв", "мод", "vjl"},      // work_modes
    {"log", "дщп", "лог", "kju"},      // logger
    {"vid", "мшв", "вид", "dbl"},      // overall_view
    {"ppl", "ззд", "стр", "cnh"},      // planes
    {"psd", "зыв", "чрт", "xhn"},      // plane_sides
    {"ssn", "ыыт", "иви", "bdb"},      // portrait_dicts
    {"wxm", "цчь", "спв", "cgd"},      // extraction_method
    {"wn", "цт", "пч", "gx"},          // extraction_number
    {"trn", "ект", "трн", "nhy"},      // trines
    {"nsd", "тыв", "чдн", "xly"},      // names_for_sides
    {"fnk", "атл", "идк", "blr"},      // kronal_names_file
    {"zi", "яш", "зи", "pb"},          // zero_sign
    {"ord", "щкв", "орд", "jhl"},      // units_order
    {"cns", "сты", "срг", "chu"},      // name_type
    {"cdr", "свк", "гдв", "uld"},      // calendar
    {"al1", "фд1", "ал1", "fk1"},      // alphabet_1
    {"al2", "фд2", "ал2", "fk2"},      // alphabet_2
    {"vi", "мш", "ви", "db"},          // words_view
    {"nis", "тшы", "ипи", "bgb"},      // words_source
    {"dic", "вшс", "пиш", "gbi"},      // dictionarist
    {"lt1", "де1", "бу1", ",e1"},      // no_1_letters
    {"lt2", "де2", "бу2", ",e2"},      // no_2_letters
    {"cpl", "сзд", "сзг", "cpu"},      // capitals
    {"dt1", "ве1", "сл1", "ck1"},      // writable_dict_1
    {"dt2", "ве2", "сл2", "ck2"},      // writable_dict_2
    {"bk1", "ил1", "чт1", "xn1"},      // readonly_dict_1
    {"bk2", "ил2", "чт2", "xn2"},      // readonly_dict_2
    // "цыь" is accepted beside "цые", "wst" typed on the Russian layout
    {"wst", "цые", "ток", "njr", "цыь"},  // stream_file
    {"wfi", "цаш", "най", "yfq"},         // found_file
    {"pts", "зеы", "коб", "rj,"},         // portraits_file
    {"ctq", "сей", "ктк", "rnr"},         // cartotheque
    {"ppm", "ззь", "зап", "pfg"},         // writing_style
    {"wdd", "цвв", "зис", "pbc"},         // initial_dicts
    {"rbs", "киы", "зау", "pfe"},         // reload_base
    {"rcs", "ксы", "зан", "pfy"},         // reload_user
};
// Rows are found by the enum's number, so there must be exactly one row per enum value; an option
// without a row, or a row without an option, stops the build.
static_assert(std::size(keywords) == OPTIONS_COUNT);

}  // namespace

std::span<const std::string_view> option_keywords(option_name option) {
    // Rows differ in length (stream_file's has five), so the span is built from the row's own
    // begin and size.
    const std::initializer_list<std::string_view>& row = keywords[static_cast<size_t>(option)];
    return {row.begin(), row.size()};
}

std::string_view option_keyword(option_name option, spelling which) {
    // There is no bounds check here. Every row has the four spelling places, as the test over all
    // rows asserts; a fifth entry is reachable only through option_keywords.
    return option_keywords(option)[static_cast<size_t>(which)];
}

std::string_view option_key(option_name option, bool english) {
    return option_keyword(option, english ? spelling::latin : spelling::cyrillic);
}

bool is_option_keyword(std::string_view line, option_name option) {
    // The match is exact and case-sensitive against every entry of the row, a fifth one included:
    // "ши" is a screen_width keyword, but "ши " and "SW" are not.
    return in_x_match(line, option_keywords(option)) != 0;
}

size_t option_keyword_prefix(std::string_view line, option_name option) {
    // The tests expect a prefix match with no word boundary. For screen_width, "swx" gives 2 and
    // "ши3" gives 4 (a Cyrillic letter is two bytes). " sw 3" gives 0, since the keyword must open
    // the line.
    return static_cast<size_t>(in_x_match_len2(line, option_keywords(option)));
}

}  // namespace mesk
