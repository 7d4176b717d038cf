#include "options/option_names.h"

#include <algorithm>
#include <initializer_list>

namespace mesk {

namespace {

// In the order of option_name.
const std::initializer_list<std::string_view> keywords[] = {
    {"mesk", "ьуыл", "меск", "vtcr"},  // menu_language
    {"sw", "ыц", "ши", "ib"},          // screen_width
    {"mod", "ьщв", "мод", "vjl"},      // work_modes
    {"log", "лог", "дщп", "kju"},      // logger
    {"vid", "мшв", "вид", "dbl"},      // overall_view
    {"стр", "cnh", "ppl", "ззд"},      // planes
    {"чрт", "xhn", "psd", "зыв"},      // plane_sides
    {"ssn", "иви", "ыыт", "bdb"},      // portrait_dicts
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
    {"бу1", ",e1", "lt1", "де1"},      // no_1_letters
    {"бу2", ",e2", "lt2", "де2"},      // no_2_letters
    {"сзг", "cpu", "cpl", "сзд"},      // capitals
    {"dt1", "ве1", "сл1", "ck1"},      // writable_dict_1
    {"dt2", "ве2", "сл2", "ck2"},      // writable_dict_2
    {"bk1", "ил1", "чт1", "xn1"},      // readonly_dict_1
    {"bk2", "ил2", "чт2", "xn2"},      // readonly_dict_2
    // "цые" is "wst" typed on the Russian layout, accepted beside "цыь"
    {"wst", "цыь", "ток", "njr", "цые"},  // stream_file
    {"wfi", "цаш", "най", "yfq"},         // found_file
    {"pts", "зеы", "коб", "rj,"},         // portraits_file
    {"ctq", "сей", "ктк", "rnr"},         // cartotheque
    {"ppm", "ззь", "зап", "pfg"},         // writing_style
    {"wdd", "цвв", "зис", "pbc"},         // initial_dicts
    {"rbs", "зау", "киы", "pfe"},         // reload_base
    {"rcs", "зан", "ксы", "pfy"},         // reload_user
};
static_assert(std::size(keywords) == OPTIONS_COUNT);

}  // namespace

std::span<const std::string_view> option_keywords(option_name option) {
    const std::initializer_list<std::string_view>& row = keywords[static_cast<size_t>(option)];
    return {row.begin(), row.size()};
}

bool is_keyword(std::span<const std::string_view> keywords, std::string_view line) {
    return std::find(keywords.begin(), keywords.end(), line) != keywords.end();
}

size_t keyword_prefix(std::span<const std::string_view> keywords, std::string_view line) {
    for (std::string_view keyword : keywords)
        if (!keyword.empty() && line.starts_with(keyword)) return keyword.size();
    return 0;
}

bool is_option_keyword(std::string_view line, option_name option) { return is_keyword(option_keywords(option), line); }

size_t option_keyword_prefix(std::string_view line, option_name option) {
    return keyword_prefix(option_keywords(option), line);
}

}  // namespace mesk
