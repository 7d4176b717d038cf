/*
 * Builds one shared, read-only table of the seven word sets and of their grouping by language on
 * first use, and answers lookups from it. Each set's fixed facts sit in SET_FACTS in set-number
 * order. make_set joins those facts with the set's data text and its two descriptions, both
 * fetched through data_file. the_tables calls make_set for numbers 1 to 7 and files each result
 * both by number and under its language id, then names languages 1 to 4 and lists their ids. The
 * public lookups only read that table, while count_dict_entries works on any text.
 */
#include "dictionaries/wordsets.h"

#include <string>

#include "core/data.h"

namespace mesk {

namespace {

// The fixed facts of one set; its text and descriptions come from data/wordsets/.
struct set_facts {
    // Index into the language table; the values used in SET_FACTS are 1 to 4, the ids that
    // LANGUAGE_NAMES names.
    int16_t language_id;
    const char* name_ru;
    const char* name_en;
    const char* file_ru;
    const char* file_en;
    int32_t kind;
    // Name passed to data_file to get the set's text.
    const char* data_name;
    // Expected number of entries, which must equal what count_dict_entries finds in the text.
    int32_t entry_count;
    const char* last_update;
};

// clang-format off
const set_facts SET_FACTS[WORD_SETS_COUNT] = {
    {1, "чистые русские существительные", "clean russian nouns", "чист-русск-существ", "clean-russian-nouns",
     DICT_SET_KEYED, "wordsets/1-clean-russian-nouns.txt", 972, "27.01.2025"},
    {1, "иноречные русские существительные", "foreign russian nouns", "инореч-русск-существ", "foreign-russian-nouns",
     DICT_SET_KEYED, "wordsets/2-foreign-russian-nouns.txt", 972, "21.01.2025"},
    {2, "английские существительные", "english nouns", "англ-существ", "english-nouns",
     DICT_SET_KEYED, "wordsets/3-english-nouns.txt", 972, "01.12.2023"},
    {3, "греческий лексикон Нового Завета", "greek lexicon of New Testament", "греческ-словарь-нов-завета", "greek-dict-new-testament",
     DICT_SET_KEYED, "wordsets/4-greek-lexicon.txt", 5523, "30.01.2025"},
    {3, "ЖВП словарь Нового Завета", "ZDQ lexicon of New Testament", "греческ-конкорданс-нов-завета", "greek-concordance-new-testament",
     DICT_SET_CONCORDANCE, "wordsets/5-greek-concordance.txt", 5523, "20.03.2025"},
    {4, "еврейский лексикон Старого Завета", "hebrew lexicon of Old Testament", "еврейск-словарь-стар-завета", "hebrew-dict-old-testament",
     DICT_SET_KEYED, "wordsets/6-hebrew-lexicon.txt", 8674, "21.03.2025"},
    {4, "ЖВП словарь Старого Завета", "ZDQ lexicon of Old Testament", "еврейск-конкорданс-стар-завета", "hebrew-concordance-old-testament",
     DICT_SET_CONCORDANCE, "wordsets/7-hebrew-concordance.txt", 8674, "11.03.2025"},
};

// Indexed by language id, then [Russian, English]; row 0 is empty because ids start at 1.
const char* const LANGUAGE_NAMES[5][2] = {
    {"", ""},
    {"русское современное наречие", "russian modern language"},
    {"английского современное наречие", "english modern language"},
    {"греческое наречие", "greek language"},
    {"еврейское наречие", "hebrew language"},
};
// clang-format on

// The description of set n in language lang ("ru" or "en"): the rest of the
// line "set n lang: ..." of the descriptions file.
std::string_view description(int n, std::string_view lang) {
    std::string_view text = data_file("wordsets/descriptions.txt");
    // For n 5 and lang "en" the key is "set 5 en: "; the space after the number is part of the
    // key, so a line for set 50 cannot match set 5.
    std::string key = "set " + std::to_string(n) + " " + std::string(lang) + ": ";
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(at, eol - at);
        // The first matching line wins, and the returned view starts after the key and stops
        // before the newline.
        if (line.substr(0, key.size()) == key) return line.substr(key.size());
        at = eol + 1;
    }
    // No matching line gives an empty description.
    return {};
}

DICT_SET make_set(int n) {
    // n must be 1 to 7; SET_FACTS is zero-based, so set 1 is row 0.
    const set_facts& f = SET_FACTS[n - 1];
    DICT_SET s;
    s.language_id = f.language_id;
    s.names[0] = f.name_ru;
    s.names[1] = f.name_en;
    s.file_names[0] = f.file_ru;
    s.file_names[1] = f.file_en;
    s.kind = f.kind;
    s.text = data_file(f.data_name);
    s.entry_count = f.entry_count;
    s.last_update = f.last_update;
    s.descriptions[0] = description(n, "ru");
    s.descriptions[1] = description(n, "en");
    return s;
}

// Built once; nothing changes the table afterwards.
struct tables {
    // Indexed directly by set number, so slot 0 stays a default record that word_set never
    // returns.
    std::array<DICT_SET, WORD_SETS_COUNT + 1> by_number;
    std::array<DICT_LANG, DICT_LANGS> by_lang;
    std::array<EXISTENT_DICT, 5> existent;
};

const tables& the_tables() {
    // A function-local static, built by the lambda on the first call and shared by every later
    // call.
    static const tables t = [] {
        tables t;
        for (int n = 1; n <= WORD_SETS_COUNT; ++n) {
            t.by_number[n] = make_set(n);
            DICT_LANG& lang = t.by_lang[t.by_number[n].language_id];
            // Sets are appended in number order, so within a language they keep that order: Greek
            // gets set 4 at position 0 and set 5 at position 1.
            lang.sets[lang.set_count++] = t.by_number[n];
        }
        // Only ids 1 to 4 get names; existent gets ids 1 to 4 in its first four slots, and its
        // fifth keeps the default id 0, which ends the list.
        for (int id = 1; id <= 4; ++id) {
            t.by_lang[id].names[0] = LANGUAGE_NAMES[id][0];
            t.by_lang[id].names[1] = LANGUAGE_NAMES[id][1];
            t.existent[id - 1].id = static_cast<int16_t>(id);
        }
        return t;
    }();
    return t;
}

}  // namespace

const std::array<DICT_LANG, DICT_LANGS>& mesk_def_dict_by_lang() { return the_tables().by_lang; }

const std::array<EXISTENT_DICT, 5>& existent_dicts() { return the_tables().existent; }

const DICT_SET* word_set(int number) {
    // Numbers outside 1 to WORD_SETS_COUNT give nullptr instead of reaching slot 0 or going past
    // the array.
    if (number < 1 || number > WORD_SETS_COUNT) return nullptr;
    return &the_tables().by_number[number];
}

int count_dict_entries(std::string_view text) {
    int count = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t eol = text.find('\n', at);
        if (eol == std::string_view::npos) eol = text.size();
        // A line counts as one entry when it holds ")--'" anywhere. A last line without a newline
        // is still checked, because eol falls back to the text's end.
        if (text.substr(at, eol - at).find(")--'") != std::string_view::npos) ++count;
        at = eol + 1;
    }
    return count;
}

}  // namespace mesk
