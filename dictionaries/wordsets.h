// The seven built-in word sets: Russian nouns (native and borrowed), English
// nouns, the Greek and Hebrew lexicons and their concordance sets. Their texts
// are read-only data under data/wordsets/ (entry lines of dictionary files);
// the records here name them, say how they are written and describe them.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "core/bounded_text.h"

namespace mesk {

constexpr int WORD_SETS_COUNT = 7;
constexpr int DICT_LANGS = 56;  // blocks of the language table, by language id
constexpr int DICT_SETS_PER_LANG = 9;

enum : int32_t {
    DICT_SET_KEYED = 1,        // keyed entries, written block by block
    DICT_SET_CONCORDANCE = 2,  // multi-line entries, written whole
};

struct DICT_SET {
    // 1 Russian, 2 English, 3 Greek, 4 Hebrew: also the alphabet whose stamp
    // and key letters the set uses.
    int16_t language_id = 0;
    std::string_view names[2];  // [Russian, English]
    btext<256> file_names[2];   // default dictionary file [Russian, English]
    int32_t kind = 0;
    std::string_view text;
    int32_t entry_count = 0;
    std::string_view last_update;      // "dd.mm.yyyy"
    std::string_view descriptions[2];  // [Russian, English]
};

struct DICT_LANG {
    std::string_view names[2];
    uint16_t set_count = 0;
    DICT_SET sets[DICT_SETS_PER_LANG];
};

struct EXISTENT_DICT {
    int16_t id = 0;
    btext<512> text;  // always empty
};

// The language blocks by language id; ids without sets have no names.
const std::array<DICT_LANG, DICT_LANGS>& mesk_def_dict_by_lang();
// The ids of the languages that have sets, in display order, ended by id 0.
const std::array<EXISTENT_DICT, 5>& existent_dicts();

// Set by its running number 1..7 (the number the writer shows and accepts);
// nullptr for any other number.
const DICT_SET* word_set(int number);

// Number of entries in a dictionary text: the lines that hold an entry key.
int count_dict_entries(std::string_view text);

}  // namespace mesk
