/*
 * Header lookup, stamp checks and entry formatting give empty strings, 0 or false, whatever their
 * arguments. dict_has_words alone reads its text: it is true when DICT_ENTRY_MARK appears anywhere
 * in it. A 0 from dictionarist__find_one_header_in_dict makes decyphrate_one_words_stream return
 * 0.
 */
#include "symbolisation/dict_format.h"

namespace mesk {

std::string& dictionarist__dict_header(int16_t, std::string& dst, const ALPHABET&, int16_t) {
    dst.clear();
    return dst;
}
int dictionarist__find_one_header_in_dict(std::string_view, std::string_view, const ALPHABET&, int) { return 0; }
int16_t dictionarist__find_any_header_in_dict(std::string_view, std::string_view, const MESK_CONFIG&) { return 0; }
bool dict_text_has_stamp_of(std::string_view, const ALPHABET&, int) { return false; }
bool dict_has_words(std::string_view text) { return text.find(DICT_ENTRY_MARK) != std::string_view::npos; }
std::string dict_search_key(const ALPHABET&, char, char) { return {}; }
std::string dict_entry_line(const ALPHABET&, char, char, std::string_view) { return {}; }

}  // namespace mesk
