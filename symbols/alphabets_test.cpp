/*
 * Checks that every alphabet record reachable by number matches a table typed here: its names,
 * keys, dictionary files, counts and signs. It also checks that the record's sign groups, joined
 * texts and lookups follow from its letters and ligature weights. A value-parameterized suite runs
 * each check once per table row and fetches the record through alphabet_by_number. Small helper
 * predicates name the few signs that stand in no group, and the same predicates drive both the
 * rebuilt groups and the expected lookup answers. Separate tests pin the named exceptions, worked
 * group examples, out-of-range numbers, the by-name accessors and the default configuration.
 */
#include "symbols/alphabets.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "core/config.h"
#include "core/signs.h"
#include "symbols/defaults.h"

namespace mesk {
namespace {

// What the table of alphabets fixes for each alphabet, typed from it.
struct expected_alphabet {
    // Alphabet number; also names the test instance and selects the record through
    // alphabet_by_number.
    int number;
    // Expected letter_count; letters are indexed 1..letters.
    int letters;
    // Expected ligature_count; zero for most rows.
    int ligatures;
    const char* name_ru;
    const char* name_en;
    // Expected instance_key_letter, compared with the record's text exactly.
    const char* instance_key_letter;
    const char* stance_key_letter;
    // Expected instance_key_word; several rows use a placeholder text here and in stance_key_word.
    const char* instance_key_word;
    const char* stance_key_word;
    // Expected dict_file_ru; rows 1 to 4 are also the default dictionary names checked at the end.
    const char* dict_ru;
    const char* dict_en;
};

// Googletest calls this to print a parameter in failure messages, so a failing row is reported by
// its number alone, not by its many strings.
void PrintTo(const expected_alphabet& e, std::ostream* os) { *os << "alphabet " << e.number; }

// One row per alphabet, numbers 1 to 54 in order; ValuesIn turns each row into one instance of
// every EveryAlphabet test.
const expected_alphabet expected_alphabets[] = {
    {1, 33, 0, "русский современный алфавит", "russian modern alphabet", "я", "в", "явь", "вещь",
     "меск-русск-совр-словарь", "mesk-russian-modern-dict"},
    {2, 26, 0, "латинский современный алфавит", "latin modern alphabet", "i", "s", "instance", "stance",
     "меск-латинск-совр-словарь", "mesk-latin-mod-dict"},
    {3, 24, 134, "греческий алфавит", "greek alphabet", "ε", "π", "εἶδος", "πράγμα", "меск-греческ-словарь",
     "mesk-greek-dict"},
    {4, 22, 48, "еврейский алфавит", "hebrew alphabet", "מ", "ד", "מַרְאֶה", "דָּבָר", "меск-еврейск-словарь",
     "mesk-hebrew-dict"},
    {5, 28, 0, "шведский современный алфавит", "sweden modern alphabet", "s", "m", "se", "mot",
     "меск-шведский-совр-словарь", "mesk-sweden-modern-dict"},
    {6, 29, 0, "норвежский алфавит", "norwegian alphabet", "u", "g", "underlagt", "gjenstand", "меск-норвеж-словарь",
     "mesk-norweg-dict"},
    {7, 27, 0, "нидерландский алфавит", "dutch alphabet", "t", "d", "teken", "ding", "меск-нидерлан-словарь",
     "mesk-dutch-dict"},
    {8, 32, 0, "польский алфавит", "polish alphabet", "j", "r", "jawa", "rzecz", "меск-польский-словарь",
     "mesk-polish-dict"},
    {9, 27, 0, "испанский алфавит", "spanish alphabet", "s", "o", "sujeto", "objeto", "меск-испанск-словарь",
     "mesk-spanish-dict"},
    {10, 23, 0, "португальский алфавит", "portugal alphabet", "s", "o", "sujeito", "objecto", "меск-португал-словарь",
     "mesk-portugal-dict"},
    {11, 21, 0, "итальянский алфавит", "italian alphabet", "s", "o", "soggetto", "oggetto", "меск-итальянск-словарь",
     "mesk-italian-dict"},
    {12, 46, 2, "славяно-академическая клюквица", "slavo-academic klukvitsa", "а", "в", "азъ", "вещь",
     "меск-славян-академ-клюквица-словарь", "mesk-slavo-academic-klukvitsa-dict"},
    {13, 32, 0, "белорусский алфавит", "belorussian alphabet", "я", "р", "ява", "рэч", "меск-белорус-словарь",
     "mesk-belorus-dict"},
    {14, 30, 0, "сербский алфавит", "serbian alphabet", "j", "с", "јави", "ствар", "меск-сербск-словарь",
     "mesk-serbian-dict"},
    {15, 34, 0, "русино-лемковский алфавит", "rusino-lemkov alphabet", "я", "в", "ява", "вещ",
     "меск-русинолемков-словарь", "mesk-rusinolemkov-dict"},
    {16, 32, 0, "русино-паннонский алфавит", "rusino-pannon alphabet", "я", "в", "ява", "вещ",
     "меск-русинопаннонск-словарь", "mesk-rusinopannon-dict"},
    {17, 36, 0, "русино-пряшевский алфавит", "rusino-pryashev alphabet", "я", "в", "ява", "вещ",
     "меск-русинопряшевск-словарь", "mesk-rusinopryashev-dict"},
    {18, 33, 0, "украинский алфавит", "ukrainian alphabet", "я", "р", "ява", "речi", "меск-украинск-словарь",
     "mesk-ukrain-dict"},
    {19, 39, 0, "армянский современный алфавит", "armenian modern alphabet", "~", "~", "(--/--)", "(--/--)",
     "меск-армянск-совр-словарь", "mesk-armenian-modern-dict"},
    {20, 33, 33, "грузинский современный алфавит", "georgian modern alphabet", "ყ", "ს", "ყოფნა", "სახე",
     "меск-грузинск-совр-словарь", "mesk-georgian-mod-dict"},
    {21, 38, 0, "грузинский старый алфавит", "georgian old alphabet", "Ⴗ", "Ⴑ", "ႷႭႴႬႠ", "ႱႠႾႤ",
     "меск-грузинск-стар-словарь", "mesk-georgian-old-dict"},
    {22, 31, 17, "коптский алфавит", "coptic alphabet", "ⲉ", "ⲙ", "ⲉⲛⲭⲁⲓ", "ⲙⲑⲟ", "меск-коптский-словарь",
     "mesk-coptic-dict"},
    {23, 22, 9, "древний сирийский алфавит", "ancient syriac alphabet", "ܢ", "ܖ", "(--/--)", "(--/--)",
     "меск-древ-сирийск-словарь", "mesk-anci-syriac-dict"},
    {24, 22, 0, "древний арамейский алфавит", "ancient arameic alphabet", "𐡍", "𐡃", "(--/--)", "(--/--)",
     "меск-древ-арамейск-словарь", "mesk-anci-aramei-dict"},
    {25, 26, 1, "древний этрусский алфавит", "ancient etruscan alphabet", "𐌀", "𐌁", "(--/--)", "(--/--)",
     "меск-древ-этруск-словарь", "mesk-anci-etrusk-dict"},
    {26, 22, 0, "древний ханаанский алфавит", "ancient canaanite alphabet", "𐤍", "𐤃", "(--/--)", "(--/--)",
     "меск-древ-ханаан-словарь", "mesk-anci-canaan-dict"},
    {27, 30, 0, "древний угаритский алфавит", "ancient ugaritic alphabet", "s", "o", "--/--", "--/--",
     "меск-древ-угарит-словарь", "mesk-anci-ugarit-dict"},
    {28, 22, 0, "самаритянский алфавит", "samaritan alphabet", "ࠍ", "ࠃ", "(--/--)", "(--/--)", "меск-самарит-словарь",
     "mesk-samarit-dict"},
    {29, 40, 0, "корейский современный южный алфавит", "korean modern southern alphabet", "ㅈ", "ㅓ", "주", "개체",
     "меск-корейск-совр-ю-словарь", "mesk-korea-mod-south-dict"},
    {30, 40, 0, "корейский современный северный алфавит", "korean modern northern alphabet", "ㅈ", "ㅓ", "주", "개체",
     "меск-корейск-совр-с-словарь", "mesk-korea-mod-north-dict"},
    {31, 42, 0, "казахский расширенный алфавит", "kazakhian widened alphabet", "ш", "з", "шындық", "зат",
     "меск-казахск-расшир-словарь", "mesk-kazakh-widen-dict"},
    {32, 33, 0, "казахский сокращённый алфавит", "kazakhian shortened alphabet", "ш", "з", "шындық", "зат",
     "меск-казахск-сокр-словарь", "mesk-kazakh-shorten-dict"},
    {33, 31, 0, "казахский упрощённый алфавит", "kazakhian simplified alphabet", "ş", "z", "şyndyq", "zat",
     "меск-казахск-упрощ-словарь", "mesk-kazakh-simpl-dict"},
    {34, 35, 0, "монгольский современный расширенный алфавит", "mongolian modern widened alphabet", "г", "н", "гүн",
     "нүүр", "меск-монгольский-совр-расшир-словарь", "mesk-mongolian-modern-widened-dict"},
    {35, 31, 0, "монгольский современный сокращённый алфавит", "mongolian modern shortened alphabet", "г", "н", "гүн",
     "нүүр", "меск-монгольский-совр-сокращ-словарь", "mesk-mongolian-modern-shortened-dict"},
    {36, 36, 0, "кыргизский расширенный алфавит", "kyrgizian widened alphabet", "з", "ө", "зат", "өң",
     "меск-кыргиз-расшир-словарь", "mesk-kyrgiz-widen-dict"},
    {37, 26, 0, "кыргизский сокращённый алфавит", "kyrgizian shortened alphabet", "з", "ө", "зат", "өң",
     "меск-кыргиз-сокр-словарь", "mesk-kyrgiz-shorten-dict"},
    {38, 29, 0, "турецкий алфавит", "turkish alphabet", "ö", "ş", "ön", "şey", "меск-турецкий-словарь",
     "mesk-turkish-dict"},
    {39, 32, 1, "азербайджанский алфавит", "azerbaijanian alphabet", "o", "ş", "olma", "şey",
     "меск-азербайджанск-словарь", "mesk-azerbaijanian-dict"},
    {40, 33, 4, "общетюркский первый алфавит", "coturkian first alphabet", "ö", "ş", "ön", "şey",
     "меск-общетюрк-перв-словарь", "mesk-coturk-first-dict"},
    {41, 34, 0, "общетюркский второй алфавит", "coturkian second alphabet", "ö", "ş", "ön", "şey",
     "меск-общетюрк-втор-словарь", "mesk-coturk-sec-dict"},
    {42, 33, 0, "нигерийский алфавит", "nigerian alphabet", "r", "d", "ra–ayi", "duba", "меск-нигер-словарь",
     "mesk-niger-dict"},
    {43, 32, 3, "персидский современный алфавит", "persian modern alphabet", "~", "~", "(--/--)", "(--/--)",
     "меск-персидский-совр-словарь", "mesk-persian-modern-dict"},
    {44, 35, 0, "таджикский современный алфавит", "tajikian modern alphabet", "р", "н", "рӯъё", "навъ",
     "меск-таджикск-совр-словарь", "mesk-tajikian-modern-dict"},
    {45, 47, 13, "индийский современный гуджаратский каже-алфавит", "indian modern gujaratic pseudo-alphabet", "~", "~",
     "(--/--)", "(--/--)", "меск-индийск-совр-гуджаратск-словарь", "mesk-indian-modern-gujaratic-dict"},
    {46, 34, 253, "эфиопский современный амаринийский алфавит", "ethiopic modern amarinyan alphabet", "ት", "ህ", "ትዕዝብቲ",
     "ህላዌ", "меск-эфиопск-совр-амарин-словарь", "mesk-ethiopic-mod-amarin-dict"},
    {47, 33, 223, "эфиопский современный тигринийский алфавит", "ethiopic modern tigrinyan alphabet", "ት", "ህ", "ትዕዝብቲ",
     "ህላዌ", "меск-эфиопск-совр-тигрин-словарь", "mesk-ethiopic-mod-tigrin-dict"},
    {48, 29, 194, "эфиопский современный тигрэкский алфавит", "ethiopic modern tigrek alphabet", "ት", "ህ", "ትዕዝብቲ",
     "ህላዌ", "меск-эфиопск-совр-тигрэк-словарь", "mesk-ethiopic-mod-tigrek-dict"},
    {49, 26, 196, "эфиопский старый алфавит", "ethiopic old alphabet", "ት", "ህ", "ትዕዝብቲ", "ህላዌ",
     "меск-эфиопск-стар-словарь", "mesk-ethiopic-old-dict"},
    {50, 35, 0, "корейский старый алфавит", "korean old alphabet", "ㅈ", "ㅓ", "주", "개체",
     "меск-корейск-стар-словарь", "mesk-korea-old-dict"},
    {51, 25, 0, "готский старый алфавит", "gothic old alphabet", "~", "~", "(--/--)", "(--/--)",
     "меск-готск-стар-словарь", "mesk-gothic-old-dict"},
    {52, 21, 0, "латинский старый ранний алфавит", "latin old early alphabet", "s", "o", "subiectum", "obiectum",
     "меск-латин-стар-ранний-словарь", "mesk-latin-old-early-dict"},
    {53, 23, 0, "латинский старый поздний алфавит", "latin old late alphabet", "s", "o", "subiectum", "obiectum",
     "меск-латин-стар-поздний-словарь", "mesk-latin-old-late-dict"},
    {54, 30, 0, "русский старый восстановленный алфавит", "russian old restored alphabet", "я", "в", "явь", "вещь",
     "меск-русский-стар-восст-словарь", "mesk-russian-old-restored-dict"},
};

// Scripts without letter case: each letter is its own capital.
const std::set<int> unicameral = {4, 20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 43, 45, 46, 47, 48, 49, 50, 51};

// Signs that stand in no group: all ligatures of 20 and 40, ligature 1 of 39,
// ligature 2 of 43; and capital 39 of 19 in no capital group.
bool ligature_in_no_group(int alphabet, int k) {
    // Both predicates feed GroupsFollowTheRule and the lookup test, so a sign they select is left
    // out of the rebuilt groups and must answer group 0.
    return alphabet == 20 || alphabet == 40 || (alphabet == 39 && k == 1) || (alphabet == 43 && k == 2);
}
bool capital_in_no_group(int alphabet, int n) { return alphabet == 19 && n == 39; }

// Maps a letter number or ligature weight onto groups 1..9 cyclically: 1, 10, 19 and 28 give 1; 9,
// 18 and 27 give 9; 39 gives 3.
int group_of(int number) { return (number - 1) % 9 + 1; }

// A text is one sign when the byte length that lead_size reports for its first byte is positive
// and covers the whole text; the empty text and any text with bytes left over fail.
bool one_sign(std::string_view s) {
    if (s.empty()) return false;
    // The cast keeps bytes above 0x7F from turning negative before lead_size sees them.
    int n = lead_size(static_cast<unsigned char>(s[0]));
    return n > 0 && static_cast<size_t>(n) == s.size();
}

// Fixture for the table rows; every test here reads the record of the current row.
class EveryAlphabet : public ::testing::TestWithParam<expected_alphabet> {
protected:
    // Looks the record up afresh on each call and dereferences it; only the first test asserts
    // that the pointer is non-null.
    const ALPHABET& a() const { return *alphabet_by_number(GetParam().number); }
};

TEST_P(EveryAlphabet, HasTheNamesKeysAndFilesOfTheTable) {
    const expected_alphabet& e = GetParam();
    // Stops this test before a() dereferences a null record.
    ASSERT_NE(alphabet_by_number(e.number), nullptr);
    EXPECT_EQ(a().name_ru.str(), e.name_ru);
    EXPECT_EQ(a().name_en.str(), e.name_en);
    EXPECT_EQ(a().instance_key_letter.str(), e.instance_key_letter);
    EXPECT_EQ(a().stance_key_letter.str(), e.stance_key_letter);
    EXPECT_EQ(a().instance_key_word.str(), e.instance_key_word);
    EXPECT_EQ(a().stance_key_word.str(), e.stance_key_word);
    EXPECT_EQ(a().dict_file_ru.str(), e.dict_ru);
    EXPECT_EQ(a().dict_file_en.str(), e.dict_en);
    // The history, comment and date texts have no expected values in the table; only their
    // presence is required.
    EXPECT_FALSE(a().history_ru.empty());
    EXPECT_FALSE(a().history_en.empty());
    EXPECT_FALSE(a().comment_ru.empty());
    EXPECT_FALSE(a().comment_en.empty());
    EXPECT_FALSE(a().creation_date.empty());
    EXPECT_FALSE(a().update_date.empty());
}

TEST_P(EveryAlphabet, HasTheCountsOfTheTable) {
    EXPECT_EQ(a().letter_count, GetParam().letters);
    EXPECT_EQ(a().ligature_count, GetParam().ligatures);
    // Slot 0 of letters and capitals holds the text "0", and ligature slot 0 stays empty, so real
    // signs start at index 1.
    EXPECT_EQ(a().letters[0], "0");
    EXPECT_EQ(a().capitals[0], "0");
    EXPECT_TRUE(a().ligatures[0].empty());
    // The slot just past the last letter and the slot past the last ligature must be empty, so
    // each array reaches at least count + 2 entries.
    EXPECT_TRUE(a().letters[a().letter_count + 1].empty());
    EXPECT_TRUE(a().ligatures[a().ligature_count + 1].empty());
}

TEST_P(EveryAlphabet, EveryLetterIsOneSignWithItsCapital) {
    const int n_alpha = GetParam().number;
    // Shared by letters and ligatures, so a ligature may not repeat a letter or another ligature.
    std::set<std::string> seen;
    for (int n = 1; n <= a().letter_count; ++n) {
        SCOPED_TRACE("letter " + std::to_string(n));
        const std::string& letter = a().letters[n].str();
        const std::string& capital = a().capitals[n].str();
        EXPECT_TRUE(one_sign(letter)) << letter;
        EXPECT_TRUE(seen.insert(letter).second) << letter << " stands twice";
        // Even the one excepted capital must be present; only its single-sign and case checks are
        // skipped.
        ASSERT_FALSE(capital.empty());
        if (capital_in_no_group(n_alpha, n)) continue;  // և has a two-sign capital
        EXPECT_TRUE(one_sign(capital)) << capital;
        // Scripts in the unicameral set must repeat the letter as its capital; every other script
        // needs a capital that differs from its letter.
        if (unicameral.count(n_alpha))
            EXPECT_EQ(capital, letter);
        else
            EXPECT_NE(capital, letter);
    }
    for (int k = 1; k <= a().ligature_count; ++k) {
        SCOPED_TRACE("ligature " + std::to_string(k));
        EXPECT_TRUE(one_sign(a().ligatures[k].str())) << a().ligatures[k].str();
        // Capital ligatures must each be one sign too, but they are not checked for repeats.
        EXPECT_TRUE(one_sign(a().capital_ligatures[k].str()));
        EXPECT_TRUE(seen.insert(a().ligatures[k].str()).second) << a().ligatures[k].str() << " stands twice";
        // Weights point at letters, so they stay in 1..letter_count and group_of of a weight is
        // always a real group.
        EXPECT_GE(a().ligature_weights[k], 1);
        EXPECT_LE(a().ligature_weights[k], a().letter_count);
    }
}

// The groups and the all-letters texts follow from the letters, the weights
// and the named exceptions alone.
TEST_P(EveryAlphabet, GroupsFollowTheRule) {
    // Rebuilds every group and both joined texts from the letters, capitals, ligatures and
    // weights, then compares them with the record's precomputed texts.
    const int n_alpha = GetParam().number;
    // Group slots are indexed directly by group_of, so SIFFER_GROUPS must exceed 9.
    std::string groups[SIFFER_GROUPS], capital_groups[SIFFER_GROUPS], all, all_capitals;
    // Slot 0 is not a group; like letters[0], it holds the text "0".
    groups[0] = capital_groups[0] = "0";
    for (int n = 1; n <= a().letter_count; ++n) {
        // Letters are appended in number order, so Russian group 1 becomes а, и, с, ъ (numbers 1,
        // 10, 19, 28).
        groups[group_of(n)] += a().letters[n].str();
        // The excepted Armenian capital is left out of capital group 3, but it still joins
        // all_capitals below.
        if (!capital_in_no_group(n_alpha, n)) capital_groups[group_of(n)] += a().capitals[n].str();
        all += a().letters[n].str();
        all_capitals += a().capitals[n].str();
    }
    // Ligatures come after all letters, so within a group every letter precedes every ligature.
    for (int k = 1; k <= a().ligature_count; ++k) {
        if (!ligature_in_no_group(n_alpha, k)) {
            groups[group_of(a().ligature_weights[k])] += a().ligatures[k].str();
            capital_groups[group_of(a().ligature_weights[k])] += a().capital_ligatures[k].str();
        }
        // Joined texts take every ligature, including those that stand in no group.
        all += a().ligatures[k].str();
        all_capitals += a().capital_ligatures[k].str();
    }
    for (int l = 0; l < SIFFER_GROUPS; ++l) {
        SCOPED_TRACE("group " + std::to_string(l));
        EXPECT_EQ(a().siffer_groups[l].str(), groups[l]);
        EXPECT_EQ(a().capital_siffer_groups[l].str(), capital_groups[l]);
    }
    EXPECT_EQ(a().all_letters.str(), all);
    EXPECT_EQ(a().all_capitals.str(), all_capitals);
}

TEST_P(EveryAlphabet, LookUpsGiveNumberAndSifferOfEverySign) {
    const int n_alpha = GetParam().number;
    // Letters 10 and 18 fall in groups 1 and 9 (10 - 1 = 9 gives 1; 17 % 9 = 8 gives 9); every row
    // has at least 21 letters, so both exist.
    EXPECT_EQ(alphabet_sign_siffer(a(), a().letters[10].str()), 1);
    EXPECT_EQ(alphabet_sign_siffer(a(), a().letters[18].str()), 9);
    for (int n = 1; n <= a().letter_count; ++n) {
        SCOPED_TRACE("letter " + std::to_string(n));
        EXPECT_TRUE(alphabet_has_sign(a(), a().letters[n].str()));
        EXPECT_TRUE(alphabet_has_sign(a(), a().capitals[n].str()));
        // A capital answers the same number as its small letter.
        EXPECT_EQ(alphabet_sign_number(a(), a().letters[n].str()), n);
        EXPECT_EQ(alphabet_sign_number(a(), a().capitals[n].str()), n);
        EXPECT_EQ(alphabet_sign_siffer(a(), a().letters[n].str()), group_of(n));
        // Only the excepted Armenian capital skips the group check; it still must answer number
        // 39.
        if (!capital_in_no_group(n_alpha, n)) {
            EXPECT_EQ(alphabet_sign_siffer(a(), a().capitals[n].str()), group_of(n));
        }
    }
    for (int k = 1; k <= a().ligature_count; ++k) {
        SCOPED_TRACE("ligature " + std::to_string(k));
        const std::string& sign = a().ligatures[k].str();
        EXPECT_TRUE(alphabet_has_sign(a(), sign));
        // A ligature answers the group of the letter its weight names, or 0 when a predicate
        // excludes it; its number is not checked here.
        int want = ligature_in_no_group(n_alpha, k) ? 0 : group_of(a().ligature_weights[k]);
        EXPECT_EQ(alphabet_sign_siffer(a(), sign), want);
    }
}

// A record outside the table is answered by searching its texts; the
// records of the table by their sign index. Both give the same answers, for
// every sign the record holds and for signs it does not.
TEST_P(EveryAlphabet, IndexAnswersAsTheTextsDo) {
    // The copy is a separate record with the same contents; comparing it with the table record
    // checks that both ways of answering agree.
    const auto copy = std::make_unique<ALPHABET>(a());
    // Probe texts from other scripts, two-letter texts, stray bytes and the slot-0 text "0", to
    // which the record's own signs are added.
    std::set<std::string> signs = {"a", "Z", "я", "Ж", "ς", "ש", "0", "\xD0", "\x80", "\xC0\x80", "ab", "аб"};
    // Splits a text into signs by the byte count sign_at reports at each position and collects
    // each piece.
    auto add_signs_of = [&](std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            size_t n = sign_at(text, i).bytes;
            signs.emplace(text.substr(i, n));
            i += n;
        }
    };
    add_signs_of(a().all_letters.str());
    add_signs_of(a().all_capitals.str());
    // Group 0 is included, so the text "0" is probed from the record as well.
    for (int l = 0; l < SIFFER_GROUPS; ++l) {
        add_signs_of(a().siffer_groups[l].str());
        add_signs_of(a().capital_siffer_groups[l].str());
    }
    // All three lookups must agree for every collected text, whether or not it belongs to the
    // alphabet.
    for (const std::string& s : signs) {
        SCOPED_TRACE(s);
        EXPECT_EQ(alphabet_has_sign(a(), s), alphabet_has_sign(*copy, s));
        EXPECT_EQ(alphabet_sign_number(a(), s), alphabet_sign_number(*copy, s));
        EXPECT_EQ(alphabet_sign_siffer(a(), s), alphabet_sign_siffer(*copy, s));
    }
}

// The name generator gives each instance a name such as alphabet_19, so a failure names the row by
// number.
INSTANTIATE_TEST_SUITE_P(Table, EveryAlphabet, ::testing::ValuesIn(expected_alphabets),
                         [](const ::testing::TestParamInfo<expected_alphabet>& info) {
                             return "alphabet_" + std::to_string(info.param.number);
                         });

TEST(Alphabets, NamedExceptionsStandInNoGroup) {
    // Armenian letter 39 belongs in group 3 (38 % 9 = 2, plus 1), and only its small form is found
    // there.
    const ALPHABET& armenian = armenian_modern_alphabet();
    EXPECT_EQ(armenian.letters[39], "և");
    EXPECT_EQ(armenian.capital_siffer_groups[3].str().find(armenian.capitals[39].str()), std::string::npos);
    EXPECT_NE(armenian.siffer_groups[3].str().find("և"), std::string::npos);

    const ALPHABET& georgian = georgian_modern_alphabet();
    // Alphabet 20 has 33 ligatures, each weighted to the letter of the same number, each answering
    // that number but group 0.
    for (int k = 1; k <= 33; ++k) {
        EXPECT_EQ(georgian.ligature_weights[k], k);
        EXPECT_EQ(alphabet_sign_siffer(georgian, georgian.ligatures[k].str()), 0);
        EXPECT_EQ(alphabet_sign_number(georgian, georgian.ligatures[k].str()), k);
    }
    // The Azerbaijani ligature is weighted to letter 7 but stands in no group; its capital still
    // answers number 7.
    const ALPHABET& azerbaijani = azerbaijanian_alphabet();
    EXPECT_EQ(azerbaijani.ligatures[1], "ä");
    EXPECT_EQ(azerbaijani.ligature_weights[1], 7);
    EXPECT_EQ(azerbaijani.letters[7], "ə");
    EXPECT_EQ(alphabet_sign_siffer(azerbaijani, "ä"), 0);
    EXPECT_EQ(alphabet_sign_number(azerbaijani, "Ä"), 7);
    // Alphabet 40 has exactly 4 ligatures, and all of them answer group 0.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(alphabet_sign_siffer(coturkian_first_alphabet(), coturkian_first_alphabet().ligatures[k].str()), 0);
    // Of the Persian ligatures, 2 answers group 0 while 1 keeps a group, matching
    // ligature_in_no_group.
    EXPECT_EQ(alphabet_sign_siffer(persian_modern_alphabet(), persian_modern_alphabet().ligatures[2].str()), 0);
    EXPECT_NE(alphabet_sign_siffer(persian_modern_alphabet(), persian_modern_alphabet().ligatures[1].str()), 0);
}

TEST(Alphabets, ExamplesOfTheGroups) {
    // Group 9 of Russian holds letters 9, 18 and 27: з, р, щ.
    EXPECT_EQ(russian_modern_alphabet().siffer_groups[1], "аисъ");
    EXPECT_EQ(russian_modern_alphabet().siffer_groups[9], "зрщ");
    EXPECT_EQ(russian_modern_alphabet().capital_siffer_groups[1], "АИСЪ");
    // Latin group 1 holds letters 1, 10 and 19 (a, j, s); with 26 letters, group 9 holds only 9
    // and 18 (i, r).
    EXPECT_EQ(english_modern_alphabet().siffer_groups[1], "ajs");
    EXPECT_EQ(english_modern_alphabet().siffer_groups[9], "ir");
    EXPECT_EQ(english_modern_alphabet().all_letters, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(english_modern_alphabet().all_capitals, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The joined texts run in letter number order, so ё stands at 7, between е and ж.
    EXPECT_EQ(russian_modern_alphabet().all_letters, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
}

TEST(Alphabets, GreekFinalSigmaIsLetterEighteenAndSigmaItsLigature) {
    const ALPHABET& greek = greek_alphabet();
    // Final sigma is letter 18, so group_of gives group 9; its capital is Σ.
    EXPECT_EQ(greek.letters[18], "ς");
    EXPECT_EQ(greek.capitals[18], "Σ");
    EXPECT_EQ(alphabet_sign_siffer(greek, "ς"), 9);
    // Searches the ligatures for σ and keeps the last index found; 0 means it was not found.
    int sigma = 0;
    for (int k = 1; k <= greek.ligature_count; ++k)
        if (greek.ligatures[k] == "σ") sigma = k;
    ASSERT_NE(sigma, 0);
    // σ is weighted to letter 18, so it lands in group 9 and answers number 18, like final sigma.
    EXPECT_EQ(greek.ligature_weights[sigma], 18);
    EXPECT_NE(greek.siffer_groups[9].str().find("σ"), std::string::npos);
    EXPECT_EQ(alphabet_sign_siffer(greek, "σ"), 9);
    EXPECT_EQ(alphabet_sign_number(greek, "σ"), 18);
    // The accented sign answers the number and group of letter 1.
    EXPECT_EQ(alphabet_sign_number(greek, "ά"), 1);
    EXPECT_EQ(alphabet_sign_siffer(greek, "ά"), 1);
}

TEST(Alphabets, SignsOfAnotherScriptBelongToNoGroup) {
    const ALPHABET& russian = russian_modern_alphabet();
    // Latin, Greek and Coptic letters, a digit, a space and a hyphen all answer false, number 0
    // and group 0 in Russian.
    for (const char* sign : {"a", "z", "α", "ⲁ", "1", " ", "-"}) {
        SCOPED_TRACE(sign);
        EXPECT_FALSE(alphabet_has_sign(russian, sign));
        EXPECT_EQ(alphabet_sign_number(russian, sign), 0);
        EXPECT_EQ(alphabet_sign_siffer(russian, sign), 0);
    }
    // The empty text is not a sign and answers 0 for both lookups.
    EXPECT_FALSE(alphabet_has_sign(russian, ""));
    EXPECT_EQ(alphabet_sign_siffer(russian, ""), 0);
    EXPECT_EQ(alphabet_sign_number(russian, ""), 0);
    // the Latin "i" and the Turkish dotted capital are different signs
    EXPECT_EQ(alphabet_sign_number(turkish_alphabet(), "İ"), alphabet_sign_number(turkish_alphabet(), "i"));
    EXPECT_EQ(alphabet_sign_number(turkish_alphabet(), "I"), alphabet_sign_number(turkish_alphabet(), "ı"));
}

TEST(Alphabets, OnlyNumbersOneToFiftyFourNameAlphabets) {
    // Numbers 0, 55 and -1 give null, so valid numbers run from 1 to 54.
    EXPECT_EQ(alphabet_by_number(0), nullptr);
    EXPECT_EQ(alphabet_by_number(55), nullptr);
    EXPECT_EQ(alphabet_by_number(-1), nullptr);
    // Records are compared by address, so a lookup by number returns the very object the named
    // accessor returns.
    EXPECT_EQ(alphabet_by_number(1), &russian_modern_alphabet());
    EXPECT_EQ(alphabet_by_number(54), &russian_old_restored_alphabet());
}

// Each record reached by its name is the record of its number.
TEST(Alphabets, EveryRecordByItsName) {
    // Pairs a number with the accessor expected to return that record and the record's English
    // name.
    struct named_case {
        int number;
        const ALPHABET& (*record)();
        const char* name_en;
    };
    const named_case table[] = {
        {1, russian_modern_alphabet, "russian modern alphabet"},
        {2, english_modern_alphabet, "latin modern alphabet"},
        {3, greek_alphabet, "greek alphabet"},
        {4, hebrew_alphabet, "hebrew alphabet"},
        {5, sweden_modern_alphabet, "sweden modern alphabet"},
        {6, norwegian_alphabet, "norwegian alphabet"},
        {7, dutch_alphabet, "dutch alphabet"},
        {8, polish_alphabet, "polish alphabet"},
        {9, spanish_alphabet, "spanish alphabet"},
        {10, portuguese_alphabet, "portugal alphabet"},
        {11, italian_alphabet, "italian alphabet"},
        {12, slavo_academic_klukvitsa_alphabet, "slavo-academic klukvitsa"},
        {13, belorussian_alphabet, "belorussian alphabet"},
        {14, serbian_alphabet, "serbian alphabet"},
        {15, rusinolemkov_alphabet, "rusino-lemkov alphabet"},
        {16, rusinopannon_alphabet, "rusino-pannon alphabet"},
        {17, rusinopryashev_alphabet, "rusino-pryashev alphabet"},
        {18, ukrainian_alphabet, "ukrainian alphabet"},
        {19, armenian_modern_alphabet, "armenian modern alphabet"},
        {20, georgian_modern_alphabet, "georgian modern alphabet"},
        {21, georgian_old_alphabet, "georgian old alphabet"},
        {22, coptic_alphabet, "coptic alphabet"},
        {23, ancient_syriac_alphabet, "ancient syriac alphabet"},
        {24, ancient_arameic_alphabet, "ancient arameic alphabet"},
        {25, ancient_etruscan_alphabet, "ancient etruscan alphabet"},
        {26, ancient_canaanite_alphabet, "ancient canaanite alphabet"},
        {27, ancient_ugaritic_alphabet, "ancient ugaritic alphabet"},
        {28, samaritan_alphabet, "samaritan alphabet"},
        {29, korean_modern_southern_alphabet, "korean modern southern alphabet"},
        {30, korean_modern_northern_alphabet, "korean modern northern alphabet"},
        {31, kazakhian_widened_alphabet, "kazakhian widened alphabet"},
        {32, kazakhian_shortened_alphabet, "kazakhian shortened alphabet"},
        {33, kazakhian_simplified_alphabet, "kazakhian simplified alphabet"},
        {34, mongolian_modern_widened_alphabet, "mongolian modern widened alphabet"},
        {35, mongolian_modern_shortened_alphabet, "mongolian modern shortened alphabet"},
        {36, kyrgizian_widened_alphabet, "kyrgizian widened alphabet"},
        {37, kyrgizian_shortened_alphabet, "kyrgizian shortened alphabet"},
        {38, turkish_alphabet, "turkish alphabet"},
        {39, azerbaijanian_alphabet, "azerbaijanian alphabet"},
        {40, coturkian_first_alphabet, "coturkian first alphabet"},
        {41, coturkian_second_alphabet, "coturkian second alphabet"},
        {42, nigerian_alphabet, "nigerian alphabet"},
        {43, persian_modern_alphabet, "persian modern alphabet"},
        {44, tajikian_modern_alphabet, "tajikian modern alphabet"},
        {45, indian_modern_gujaratic_alphabet, "indian modern gujaratic pseudo-alphabet"},
        {46, ethiopic_modern_amarinyan_alphabet, "ethiopic modern amarinyan alphabet"},
        {47, ethiopic_modern_tigrinyan_alphabet, "ethiopic modern tigrinyan alphabet"},
        {48, ethiopic_modern_tigrek_alphabet, "ethiopic modern tigrek alphabet"},
        {49, ethiopic_old_alphabet, "ethiopic old alphabet"},
        {50, korean_old_alphabet, "korean old alphabet"},
        {51, gothic_old_alphabet, "gothic old alphabet"},
        {52, latin_old_early_alphabet, "latin old early alphabet"},
        {53, latin_old_late_alphabet, "latin old late alphabet"},
        {54, russian_old_restored_alphabet, "russian old restored alphabet"},
    };
    // Keeps the table complete: one entry per alphabet, as counted by ALPHABETS_COUNT.
    ASSERT_EQ(std::size(table), static_cast<size_t>(ALPHABETS_COUNT));
    for (const named_case& k : table) {
        // Same address proves that the named accessor and the lookup by number share a single
        // record.
        EXPECT_EQ(&k.record(), alphabet_by_number(k.number)) << k.number;
        EXPECT_EQ(k.record().name_en.str(), k.name_en) << k.number;
    }
}

TEST(Alphabets, DefaultConfigurationPointsToEveryAlphabet) {
    // The configuration is heap-allocated and then filled by two initializers, called in this
    // order, before any check.
    auto c = std::make_unique<MESK_CONFIG>();
    init_mesk_config_to_default(c.get());
    init_symbolisation_defaults(c.get());
    // Slot 0 stays null, so configured alphabets are indexed by their numbers, 1 to
    // ALPHABETS_COUNT.
    EXPECT_EQ(c->alphabets[0], nullptr);
    for (int n = 1; n <= ALPHABETS_COUNT; ++n) EXPECT_EQ(c->alphabets[n], alphabet_by_number(n)) << n;
    // The default dictionary names equal dict_ru of table rows 1 to 4; every pair uses rows 1 and
    // 2, and the portrait list adds rows 3 and 4.
    EXPECT_EQ(c->filename_dict_1, "меск-русск-совр-словарь");
    EXPECT_EQ(c->filename_dict_2, "меск-латинск-совр-словарь");
    EXPECT_EQ(c->filename_readonly_dict_1, "меск-русск-совр-словарь");
    EXPECT_EQ(c->filename_readonly_dict_2, "меск-латинск-совр-словарь");
    EXPECT_EQ(c->filename_portrait_dict_1, "меск-русск-совр-словарь");
    EXPECT_EQ(c->filename_portrait_dict_2, "меск-латинск-совр-словарь");
    EXPECT_EQ(c->filename_portrait_dict_3, "меск-греческ-словарь");
    EXPECT_EQ(c->filename_portrait_dict_4, "меск-еврейск-словарь");
}

}  // namespace
}  // namespace mesk
