// The dictionary search of command 45: the four dictionaries in use
// (writable 1 and 2, read-only 1 and 2, as the search text names them by
// their digits) are loaded and checked for their stamps, every query of a
// parsed line is run in each of them, and each result (the word sheets of
// the found words) is printed and, when the menu line asked for it with "+",
// written to a numbered file of the name-founds folder or to a PDF.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "words/search_query.h"

namespace mesk {

struct ALPHABET;

// The entries of one dictionary text, read once: every entry mark ")--'"
// with the key pair in front of it (when the key letters are the
// alphabet's) and the quoted word after it. Every query then runs on this
// index, so a text is scanned once per search however many queries it gets.
class dict_entries {
public:
    dict_entries(std::string_view text, const ALPHABET& a);

    // The words a query finds, in the order of the text (for every key pair
    // of the query in the order of its key texts).
    std::vector<std::string_view> find(const SEARCH_QUERY& q) const;

private:
    struct entry {
        size_t quoted;  // the opening apostrophe of the word
        size_t end;     // the closing apostrophe, or the end of the line
    };
    // Whether the word text occurs inside the entry's quoted word, its
    // apostrophes included (so "'кот" asks for words starting with "кот").
    bool word_part_holds(const entry& e, std::string_view word) const;
    std::string_view word_of(const entry& e) const;

    std::string_view text_;
    std::vector<entry> entries_;
    std::vector<uint32_t> by_pair_[81];  // entry numbers of each key pair, in text order
};

// What the command's prompt hands to the runner besides the queries.
enum class search_command { none, go_back, show_raw_dicts, skip_search };

// Loads the chosen dictionaries and runs every query in each of them; the
// dictionaries are emptied afterwards. A dictionary that is missing, empty,
// loaded only in part or without its stamp cancels the whole search.
void search_in_dictionaries(search_command& command, const std::vector<SEARCH_QUERY>& queries, MESK_CONFIG* c);

// One query in one loaded dictionary (digit 1..4): the sheets of the words
// found, the counter when it is on, then the result printed and written.
// False when Ctrl+C stopped the output.
bool find_lexem_in_dict(const SEARCH_QUERY& q, const dict_entries& entries, int alphabet_number, int dict_digit,
                        MESK_CONFIG* c);

// Prints the result in the global text buffer under its heading and writes
// it when writing was asked, then empties the buffer. False when Ctrl+C
// stopped the printing.
bool search_in_dict__output_found_words(std::string_view heading, int dict_digit, MESK_CONFIG* c);

// Takes into the record the alphabets named by the stamps of the chosen
// read-only dictionaries (3 and 4): the configuration files do not keep
// them, so after a restart only the stamps know them, and the alphabet
// check of a query needs them before the search loads anything. Quiet: a
// dictionary that cannot be read or bears no stamp keeps its alphabet, and
// the search reports it when it loads the dictionary.
void take_searched_stamp_alphabets(MESK_CONFIG* c);

// Whether dictionary digit (1..4) is among those the search text names.
bool dict_is_searched(const MESK_CONFIG* c, int digit);

}  // namespace mesk
