// The initial dictionaries writer: shows the seven built-in word sets, lets
// the user choose some of them and the dictionary file of each, writes them
// into stamped dictionary files (clean, or added to what a file holds), and
// makes the written files the dictionaries in use. Start-up runs it when both
// word dictionaries are missing or empty.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bounded_text.h"
#include "dictionaries/wordsets.h"

namespace mesk {

constexpr int DICTS_INIT_CHOICE_MAX = 24;
constexpr int DICTS_INIT_WORDS_PER_BLOCK = 195;

// One run of the writer.
struct DICTS_INIT_SETTINGS {
    int32_t words_per_block = DICTS_INIT_WORDS_PER_BLOCK;
    // running numbers of the chosen sets, in the order of the scroll; the
    // list ends at the first 0
    uint16_t chosen[DICTS_INIT_CHOICE_MAX] = {};
    btext<100> scroll = "\033[0;31m-/-";
    // the dictionary file of each set, by running number (1..7)
    btext<256> file_names[WORD_SETS_COUNT + 1];
    int16_t debug = 0;
    int16_t show = 1;  // show words while appending
    // the file each chosen set was last written to (its name in the
    // dictionaries folder; a set sent beside an unstamped file has "-(k)")
    btext<256> written[WORD_SETS_COUNT + 1];
};

// The writer's loop on the global configuration record.
void mesktool__dicts_initializer();

// The settings of a fresh run: each set takes its own file name in the
// interface language.
DICTS_INIT_SETTINGS dicts_initializer_fresh_settings();
// One line typed at the writer's prompt; false when it ends the writer.
bool dicts_initializer_take_line(DICTS_INIT_SETTINGS& st, std::string_view line);

void mesktool__dicts_initializer__display_menu(const std::array<DICT_LANG, DICT_LANGS>& langs,
                                               const DICTS_INIT_SETTINGS& st);

// The dictionaries in use become the chosen sets' files, as written: up to
// four portrait dictionaries, writable dictionaries 1 and 2 and read-only
// dictionaries 1 and 2 by the order of the scroll. Slots beyond the number of
// written sets stay as they were. Returns 1.
int switch_all_active_dicts_to_chosen(const std::array<DICT_LANG, DICT_LANGS>& langs, const DICTS_INIT_SETTINGS& st);

enum class extract_mode { full_entry, only_word };
// The lines of the text that hold the search key of a key pair, in order, at
// most n: whole (full_entry) or only their word (only_word). Returns how many.
int w_extractor__from_dictbuf_x_w_by_keys(int n, std::string_view text, int alphabet_number, int instantial,
                                          int stantial, std::vector<std::string>& out, extract_mode mode);

}  // namespace mesk
