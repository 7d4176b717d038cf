/*
 * Loading, preloading, stamping and adding touch no file: buffers and paths are cleared, uploads
 * report DICT_LOAD_NO_FILE, the opener gives nullptr, and adding a word returns 1.
 * dict_holds_entry does a plain substring search of the text.
 */
#include "symbolisation/dict_keeper.h"

namespace mesk {

int16_t upload_a_dictionary(std::string& buf, const std::string&, int64_t, const MESK_CONFIG&) {
    buf.clear();
    return DICT_LOAD_NO_FILE;
}
// cut_flags is left untouched, so the caller's DICT_CUT_NONE stays and neither dictionary becomes
// report-only.
void dictionarist__preload_dict(MESK_CONFIG*, std::string_view, std::string& buf, std::string& path, int16_t*) {
    buf.clear();
    path.clear();
}
int dictionarist__write_empty_stamped_dict(const std::string&, int, int) { return 0; }
std::FILE* dictionarist__open_for_adding(const std::string&) { return nullptr; }
int16_t dictionarist__write_dd__new_w_entry(std::FILE*, std::string&, std::string_view, int) { return 0; }
int dictionarist__add_one_word_to_dict(const MESK_CONFIG&, const WORD_ENCYPH&, const ALPHABET&, std::string&,
                                       const std::string&, int) {
    return 1;
}
bool dict_holds_entry(const std::string& text, std::string_view entry) {
    return text.find(entry) != std::string::npos;
}
void dict_text_replaced(const std::string&) {}

}  // namespace mesk
