/*
 * Tests the query parser on its own, with no dictionary or terminal involved. Each parse result is
 * turned into "instantial|stantial|word" strings, so whole lists of queries are compared at once.
 * The tests cover accepted lines of every route in order, the expansions of "*", "0" and "(0)(",
 * the raw request, each refusal reason, the 81-lexem limit before and after expansion, the echo,
 * and the width bound of a field.
 */
#include "words/search_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mesk {
namespace {

// A query as "instantial|stantial|word".
std::string shown(const SEARCH_QUERY& q) {
    // A key pair 4-5 with no word shows as "4|5|", and a letters query "кот" as "||кот".
    return q.instantial_keys.str() + "|" + q.stantial_keys.str() + "|" + q.word.str();
}

// The queries of a parse in their order; a refused or raw parse gives an empty list.
std::vector<std::string> shown(const SEARCH_PARSE& p) {
    std::vector<std::string> out;
    for (const SEARCH_QUERY& q : p.queries) out.push_back(shown(q));
    return out;
}

struct accepted_case {
    const char* line;
    std::vector<std::string> queries;
};

// Worked examples of the digit route: "  7 - 1  " is trimmed to "7 - 1", whose third sign is "-",
// so it reads 7 with every stantial digit written "-". In "4--" the third sign is also "-". In the
// letters route "__кот__" becomes "''кот''", whose outer apostrophes go, leaving "'кот'". In
// brackets, only digits and "-" stay in a key group, so "(1 2x)" gives "12".
TEST(SearchQuery, AcceptedLinesGiveTheirQueriesInOrder) {
    const accepted_case cases[] = {
        // the digit route reads "s-o": the first sign is the instantial
        // digit, the third the stantial digit, whatever stands between and
        // after; without a third sign every stantial digit
        {"4-5", {"4|5|"}},
        {"4x5", {"4|5|"}},
        {"4 5", {"4|5|"}},
        {"4ж5", {"4|5|"}},
        {"4-56", {"4|5|"}},
        {"4-5-6", {"4|5|"}},
        {"45", {"4||"}},
        {"4", {"4||"}},
        {"4-", {"4||"}},
        {"4--", {"4|-|"}},
        {"  7 - 1  ", {"7|-|"}},
        {"4-5, 3x", {"4|5|", "3||"}},
        // "-" is every digit: "-5" has no third sign, so it is every pair
        {"4, -5", {"4||", "-||"}},
        {"1-1, -", {"1|1|", "-||"}},
        {"4-5, 3-3/ 1-9. 2", {"4|5|", "3|3|", "1|9|", "2||"}},
        // the letters route: between the first and the last apostrophe
        {"'кот'", {"||кот"}},
        {"'кот', 'пёс'", {"||кот", "||пёс"}},
        {"''кот'", {"||'кот"}},
        {"'кот''", {"||кот'"}},
        {"_кот_", {"||кот"}},
        {"__кот__", {"||'кот'"}},
        {"'кот', пёс", {"||кот", "||пёс"}},
        // the bracket route
        {"(321)(3)", {"321|3|"}},
        {"(321)(3)(кот)", {"321|3|кот"}},
        {"(1)", {"1||"}},
        {"()(1)", {"|1|"}},
        {"(-)", {"-||"}},
        {"(1 2x)(-)( кот )", {"12|-|кот"}},
        {"(4)(5)('ко)", {"4|5|'ко"}},
        {"(4)(5)(_ко)", {"4|5|'ко"}},
        {"(кот)", {"||кот"}},
        {"(кот), (1)(2)", {"||кот", "1|2|"}},
        {"(0)(кот)",
         {"1|1|кот", "2|2|кот", "3|3|кот", "4|4|кот", "5|5|кот", "6|6|кот", "7|7|кот", "8|8|кот", "9|9|кот"}},
        {"(0)", {"1|1|", "2|2|", "3|3|", "4|4|", "5|5|", "6|6|", "7|7|", "8|8|", "9|9|"}},
        // "0": the nine equal-key pairs
        {"0", {"1|1|", "2|2|", "3|3|", "4|4|", "5|5|", "6|6|", "7|7|", "8|8|", "9|9|"}},
        // a lexem that asks for nothing is dropped
        {"'кот', ''", {"||кот"}},
    };
    // Every case must be accepted, must not ask for the raw texts, and must give exactly the
    // listed queries in order.
    for (const accepted_case& c : cases) {
        SCOPED_TRACE(c.line);
        const SEARCH_PARSE p = parse_search_query(c.line);
        EXPECT_EQ(p.refusal, search_refusal::none);
        EXPECT_FALSE(p.show_raw);
        EXPECT_EQ(shown(p), c.queries);
    }
}

// "*" is expanded to a digit-route line of 81 pairs, instantial digit first. Index 9 is "2-1"
// because each instantial digit takes nine places. The echo holds the 81 expanded lexems, not the
// single "*".
TEST(SearchQuery, StarGivesAllEightyOnePairsInOrder) {
    const SEARCH_PARSE p = parse_search_query("*");
    ASSERT_EQ(p.refusal, search_refusal::none);
    ASSERT_EQ(p.queries.size(), 81u);
    EXPECT_EQ(shown(p.queries[0]), "1|1|");
    EXPECT_EQ(shown(p.queries[1]), "1|2|");
    EXPECT_EQ(shown(p.queries[9]), "2|1|");
    EXPECT_EQ(shown(p.queries[80]), "9|9|");
    EXPECT_EQ(p.echo.size(), 81u);
}

// Blanks are ignored in an empty bracket lexem, so "( )" is raw too. A raw lexem anywhere in the
// line, as in "(1)(2), ()", clears the queries already read.
TEST(SearchQuery, EmptyBracketsAskForTheRawDictionaries) {
    for (const char* line : {"()", "()()", "()()()", "(1)(2), ()", "( )"}) {
        SCOPED_TRACE(line);
        const SEARCH_PARSE p = parse_search_query(line);
        EXPECT_EQ(p.refusal, search_refusal::none);
        EXPECT_TRUE(p.show_raw);
        EXPECT_TRUE(p.queries.empty());
    }
}

struct refused_case {
    const char* line;
    search_refusal why;
};

// "-4" and "-5" fail on the first sign because "-" chooses no route. "(1)(2))(" has three "(" and
// three ")", so it passes the count, then a ")" comes with no open group. "4-5, (3)(3)" is read by
// the digit route, where "(" is no key.
TEST(SearchQuery, RefusedLinesNameTheirReason) {
    const refused_case cases[] = {
        {"", search_refusal::empty},
        {"   ", search_refusal::empty},
        {"''", search_refusal::empty},
        {"(1)(2", search_refusal::bracket_counts},
        {"(1))", search_refusal::bracket_counts},
        {"кот", search_refusal::first_sign},
        {"+3", search_refusal::first_sign},
        {"-4", search_refusal::first_sign},
        {"-5", search_refusal::first_sign},
        {")1(", search_refusal::first_sign},
        {"(1)x(2)", search_refusal::missing_open},
        {"(1)(2), 3-4", search_refusal::missing_open},
        {"(1, 2)", search_refusal::missing_close},
        {"(1)(2)(3)(4)", search_refusal::close_before_open},
        {"(1)(2))(", search_refusal::close_before_open},
        {"4-5, (3)(3)", search_refusal::not_a_key_pair},
        // a first or third sign that is neither a digit 1..9 nor "-"
        {"4-0", search_refusal::not_a_key_pair},
        {"4-x", search_refusal::not_a_key_pair},
        {"4  5", search_refusal::not_a_key_pair},
        {"4жж", search_refusal::not_a_key_pair},
        {"4-5, кот", search_refusal::not_a_key_pair},
        {"4-5, 0-1", search_refusal::not_a_key_pair},
    };
    // A refusal always leaves the queries empty, whatever was read before it.
    for (const refused_case& c : cases) {
        SCOPED_TRACE(c.line);
        const SEARCH_PARSE p = parse_search_query(c.line);
        EXPECT_EQ(p.refusal, c.why);
        EXPECT_TRUE(p.queries.empty());
    }
}

// n lexems of the digit route.
std::string pairs(int n) {
    std::string line;
    for (int k = 0; k < n; ++k) line += (k ? ", " : "") + std::to_string(k % 9 + 1) + "-1";
    return line;
}

// The limit is checked after expansion: nine "(0)(а)" lexems give 9 x 9 = 81 queries, and the
// added "(1)" makes 82, which is refused.
TEST(SearchQuery, EightyOneLexemsAreTakenTheEightySecondIsRefused) {
    EXPECT_EQ(parse_search_query(pairs(81)).queries.size(), 81u);
    EXPECT_EQ(parse_search_query(pairs(82)).refusal, search_refusal::too_many_lexems);
    // the limit holds after "(0)(" is expanded: 9 x 9 fit, one more does not
    std::string nine_zeros, ten_zeros;
    for (int k = 0; k < 9; ++k) nine_zeros += "(0)(а),";
    ten_zeros = nine_zeros + "(1)";
    EXPECT_EQ(parse_search_query(nine_zeros).queries.size(), 81u);
    EXPECT_EQ(parse_search_query(ten_zeros).refusal, search_refusal::too_many_lexems);
}

// The echo holds the lexems as cut, before "(0)(" is expanded: 2 lexems but 10 queries (9 + 1). A
// refused line still fills the echo and names the lexem it failed on.
TEST(SearchQuery, EchoHoldsTheLexemsAsCut) {
    const SEARCH_PARSE p = parse_search_query("(0)(кот),  (1)");
    EXPECT_EQ(p.echo, (std::vector<std::string>{"(0)(кот)", "(1)"}));
    EXPECT_EQ(p.queries.size(), 10u);
    const SEARCH_PARSE refused = parse_search_query("4-5, 3-x");
    EXPECT_EQ(refused.echo, (std::vector<std::string>{"4-5", "3-x"}));
    EXPECT_EQ(refused.refused_lexem, "3-x");
}

// A btext<150> holds at most 149 bytes, so a 400-byte word is cut to 149.
TEST(SearchQuery, FieldsAreBoundedByTheirWidth) {
    const std::string long_word(400, 'a');
    const SEARCH_PARSE p = parse_search_query("(1)(2)(" + long_word + ")");
    ASSERT_EQ(p.queries.size(), 1u);
    EXPECT_EQ(p.queries[0].word.size(), 149u);
}

// A key text with no digit 1..9 stands for all digits, while a word of "'" alone still asks for
// something.
TEST(SearchQuery, KeysOfNoDigitStandForAll) {
    EXPECT_TRUE(search_keys_are_any(""));
    EXPECT_TRUE(search_keys_are_any("-"));
    EXPECT_FALSE(search_keys_are_any("3"));
    EXPECT_FALSE(search_word_is_given("-"));
    EXPECT_FALSE(search_word_is_given(""));
    EXPECT_TRUE(search_word_is_given("'"));
}

}  // namespace
}  // namespace mesk
