// The query language of the dictionary search (command 45). A query line is
// cut into lexems at "/", "," and "."; its first sign chooses how they are
// read:
//   "1".."9"  key pairs read "s-o": the first sign of a lexem is the
//             instantial digit, the third the stantial digit ("4-5",
//             "4x5", "4-56" are 4-5); without a third sign every stantial
//             digit ("4", "45"); "-" in either place is every digit;
//   "0"       the nine equal-key pairs, "(1)(1)()" .. "(9)(9)()";
//   "*"       all 81 key pairs "1-1" .. "9-9";
//   "'"       letters: the text between a lexem's first and last apostrophe;
//   "("       up to three bracketed groups: instantial keys, stantial keys,
//             word ("(321)(3)(кот)"); "(кот)" alone is a word, "(0)(кот)"
//             the nine equal-key pairs with that word, "()" the raw texts.
// An underscore stands for an apostrophe. In a word an apostrophe in front
// asks for words that start with it, one behind for words that end with it.
// The parser only reads the line: it prints nothing and knows no dictionary.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/bounded_text.h"

namespace mesk {

// One lexem of a query. A key text is a row of digits; a key text with no
// digit 1..9 in it (empty, "-") stands for all nine.
struct SEARCH_QUERY {
    btext<150> instantial_keys;
    btext<150> stantial_keys;
    btext<150> word;
};

constexpr size_t SEARCH_LEXEMS_MAX = 81;

// Why a query line was refused.
enum class search_refusal {
    none,
    empty,              // nothing but blanks
    bracket_counts,     // as many "(" as ")" are needed
    first_sign,         // the first sign chooses no route
    too_many_lexems,    // more than 81 lexems (after the expansions)
    close_before_open,  // a ")" before its "(", or more than three groups
    missing_open,       // a lexem lacks a "("
    missing_close,      // a lexem lacks a ")"
    not_a_key_pair,     // a lexem of the digit route has no key in its first or third sign
};

struct SEARCH_PARSE {
    search_refusal refusal = search_refusal::none;
    std::string refused_lexem;          // the lexem a refusal names, where one does
    std::vector<std::string> echo;      // the lexems as cut, for the echo
    std::vector<SEARCH_QUERY> queries;  // empty with a refusal or with show_raw
    bool show_raw = false;              // "()", "()()" or "()()()": the raw dictionaries
};

// Reads one query line (blanks at both ends are dropped first).
SEARCH_PARSE parse_search_query(std::string_view line);

// Whether a key text stands for all nine digits.
bool search_keys_are_any(std::string_view keys);
// Whether a word asks for anything ("" and "-" do not).
bool search_word_is_given(std::string_view word);

}  // namespace mesk
