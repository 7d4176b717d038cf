/*
 * Checks the dictionary search in two layers. The first tests parse a query line with
 * parse_search_query and run each resulting query through dict_entries over a hand-made dictionary
 * text, comparing the words found and their order. The DictSearchRun fixture instead writes
 * dictionary files into a program folder, sets the shared mesk_c0 configuration and runs
 * search_in_dictionaries as the prompt would. It then judges the captured terminal output, the
 * numbered result files and the dictionary buffers left behind. A last test checks how
 * dict_is_searched reads the text of chosen dictionaries.
 */
#include "words/dict_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/terminal.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "tests/support/pdf_tools.h"
#include "tests/support/program_folder.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// A small Russian dictionary whose answers are worked out by hand. The keys
// are the fixture's own (the search reads them, it does not compute them).
std::string fixture_dictionary(int lang = 0) {
    std::string text;
    // The header comes first and names the modern Russian alphabet with number 1, matching
    // alphabet_for_dict_1 in the runner fixture; the cancelling test shows a file with no stamp,
    // or another alphabet's stamp, stops the whole search.
    dictionarist__dict_header(static_cast<int16_t>(lang), text, russian_modern_alphabet(), 1);
    // Entries start after the header's newline, each as (i-key|s-key)--'word'; the expected lists
    // below follow from these keys and this text order.
    text +=
        "\n(я.4|в.5)--'кот'\n"
        "(я.4|в.5)--'котёл'\n"
        "(я.3|в.3)--'скот'\n"
        "(я.2|в.3)--'пёс'\n"
        "(я.1|в.3)--'кошка'\n"
        // "кот" only in the annotation, not in the word
        "(я.3|в.3)--'сокол'-«< (G1)-«кот»-[kot] >»-\n"
        // another alphabet's keys: no key pair of this one
        "(i.4|s.5)--'cat'\n"
        "(я.1|в.1)--'лоток'\n"
        // a concordance entry over several lines: only its first line is an entry
        "(я.9|в.9)--'ток'-«< \n"
        "/: zdq-entry /:\n"
        "——: (G2)-«кот»-[kot] /:\n"
        " >»-\n";
    return text;
}

std::vector<std::string> words_found(std::string_view text, const char* line) {
    // A refused parse fails the test but does not return early, so the refusal is reported
    // together with the query line.
    const SEARCH_PARSE p = parse_search_query(line);
    EXPECT_EQ(p.refusal, search_refusal::none) << line;
    // Only key pairs of the modern Russian alphabet are read, which is why the i/s keyed 'cat'
    // entry never appears.
    const dict_entries entries(text, russian_modern_alphabet());
    std::vector<std::string> out;
    // Finds are joined query by query, so a line parsed into several queries lists them in query
    // order, and in text order only within one query.
    for (const SEARCH_QUERY& q : p.queries)
        for (std::string_view w : entries.find(q)) out.emplace_back(w);
    return out;
}

// One query line and the words it must find, in the order they are found.
struct found_case {
    const char* line;
    std::vector<std::string> words;
};

TEST(DictSearch, QueriesFindTheFixtureWordsWorkedOutByHand) {
    const std::string text = fixture_dictionary();
    // Worked traces: '(321)(3)' is searched as 3-3, 2-3, 1-3, so скот and сокол (both 3-3, text
    // order) come before пёс and кошка. '()(3)' walks the i-keys upward, giving кошка (1) before
    // пёс (2). '0' means the pairs 1-1 to 9-9, matching лоток, скот, сокол and ток. '(0)(кот)'
    // keeps only скот, since сокол holds кот only in its annotation. Letters alone keep text
    // order: кот and котёл precede скот although 3-3 sorts first.
    const found_case cases[] = {
        {"4-5", {"кот", "котёл"}},
        {"45", {"кот", "котёл"}},
        {"(4)(5)", {"кот", "котёл"}},
        // the key pairs 3-3, 2-3, 1-3 in this order, entries in text order
        {"(321)(3)", {"скот", "сокол", "пёс", "кошка"}},
        {"()(3)", {"кошка", "пёс", "скот", "сокол"}},
        {"9", {"ток"}},
        // letters: only the word part of an entry counts
        {"'кот'", {"кот", "котёл", "скот"}},
        {"'ток'", {"лоток", "ток"}},
        {"(-)(-)(кот)", {"кот", "котёл", "скот"}},
        {"(кот)", {"кот", "котёл", "скот"}},
        // apostrophes: starts with, ends with, whole word
        {"(-)(-)('кот)", {"кот", "котёл"}},
        {"(-)(-)(кот')", {"кот", "скот"}},
        {"(-)(-)('кот')", {"кот"}},
        {"(-)(-)(_кот_)", {"кот"}},
        {"''кот'", {"кот", "котёл"}},
        // keys with a word
        {"(4)()(ёл')", {"котёл"}},
        {"(3)(3)(ко)", {"скот", "сокол"}},
        // the nine equal-key pairs, with and without letters
        {"(0)(о)", {"лоток", "скот", "сокол", "ток"}},
        {"0", {"лоток", "скот", "сокол", "ток"}},
        {"(0)(кот)", {"скот"}},
        {"6-6", {}},
        {"'собака'", {}},
    };
    for (const found_case& c : cases) {
        // SCOPED_TRACE names the query line in any failure raised inside the loop's body.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(words_found(text, c.line), c.words);
    }
}

TEST(DictSearch, AStarQueryFindsEveryEntryOfThisAlphabetOnce) {
    const std::vector<std::string> all = words_found(fixture_dictionary(), "*");
    // The star walks all 81 pairs, i-key first: 1-1 лоток, 1-3 кошка, 2-3 пёс, 3-3 скот and сокол,
    // 4-5 кот and котёл, 9-9 ток. The 'cat' entry is missing, and ток appears once because its
    // continuation lines are not entries.
    EXPECT_EQ(all, (std::vector<std::string>{"лоток", "кошка", "пёс", "скот", "сокол", "кот", "котёл", "ток"}));
}

TEST(DictSearch, AnEntryWithoutClosingApostropheEndsAtItsLine) {
    // The first entry lacks its closing apostrophe; the newline still ends it, so the second entry
    // is read whole and both words match.
    const std::string text = "(я.1|в.2)--'незакрытое\n(я.1|в.2)--'закрытое'\n";
    EXPECT_EQ(words_found(text, "1-2"), (std::vector<std::string>{"незакрытое", "закрытое"}));
    EXPECT_EQ(words_found(text, "'крыт'"), (std::vector<std::string>{"незакрытое", "закрытое"}));
    // An empty text finds nothing, and so does a fragment with neither a key bracket nor a word.
    EXPECT_EQ(words_found("", "1-2"), std::vector<std::string>{});
    EXPECT_EQ(words_found(")--'", "'а'"), std::vector<std::string>{});
}

// The runner over dictionary files in a program folder of its own.
class DictSearchRun : public program_folder_test {
protected:
    void SetUp() override {
        // The folder is made and the dictionaries folder created before the fixture file is
        // written into it. Only dictionary 1 is searched, since the text "1 " holds no other
        // digit.
        make_folder(0);
        fs::create_directories(dicts());
        mesk_c0.filename_dict_1 = "fixture";
        mesk_c0.alphabet_for_dict_1 = 1;
        mesk_c0.dicts_to_search = "1 ";
        mesk_c0.words_output_view_flag = 1;
        write_file(dicts() + "/fixture", fixture_dictionary());
    }
    std::string dicts() const { return root_ + "/" + mesk_c0.folders[FOLDER_DICTS].str(); }
    std::string founds() const { return root_ + "/" + mesk_c0.folders[FOLDER_FOUNDS].str(); }
    // Result files are numbered from 1: found_file(2) is the words-found name, a dash, 2 and the
    // extension, .txt by default.
    std::string found_file(int n, const char* ext = ".txt") const {
        return founds() + "/" + mesk_c0.filename_words_found.str() + "-" + std::to_string(n) + ext;
    }
    // Runs the search of a line; what it showed.
    std::string search(const char* line) {
        const SEARCH_PARSE p = parse_search_query(line);
        // A raw-display line such as "()" runs with show_raw_dicts; any other line runs its parsed
        // queries with no command, without the prompt's refusal and alphabet checks.
        search_command command = p.show_raw ? search_command::show_raw_dicts : search_command::none;
        // Terminal output made while cap lives is collected and handed back by take().
        captured_output cap;
        search_in_dictionaries(command, p.queries, &mesk_c0);
        return cap.take();
    }
};

TEST_F(DictSearchRun, AFoundWordIsShownWithItsControlSignsMadeVisible) {
    // a hand-edited dictionary: a word that would set the terminal's title
    write_file(dicts() + "/fixture", fixture_dictionary() + "(я.7|в.7)--'кот\x1b]0;owned\x07'\n");
    // The ESC and BEL bytes of the word are shown as ^[ and ^G, so once colour sequences are
    // stripped no raw ESC or BEL is left anywhere in the output.
    const std::string shown = search("7-7");
    EXPECT_EQ(sheet_words(shown), (std::vector<std::string>{"кот^[]0;owned^G"})) << shown;
    EXPECT_EQ(strip_colour_sequences(shown).find_first_of("\x07\x1b"), std::string::npos) << shown;
    // and so in the dictionary shown whole
    const std::string raw = strip_colour_sequences(search("()"));
    EXPECT_NE(raw.find("(я.7|в.7)--'кот^[]0;owned^G'"), std::string::npos) << raw;
    EXPECT_EQ(raw.find_first_of("\x07\x1b"), std::string::npos) << raw;
}

TEST_F(DictSearchRun, EachQueryInEachDictionaryIsWrittenToItsOwnFile) {
    mesk_c0.write_to_file = 1;
    mesk_c0.words_counter_flag = 1;
    // Two queries in one line write files 1 and 2; the later letters query writes file 3, so no
    // file 4 may exist.
    std::string shown = search("4-5, 1-3");
    EXPECT_EQ(sheet_words(shown), (std::vector<std::string>{"кот", "котёл", "кошка"})) << shown;
    shown += search("'кот'");
    const std::string first = read_file(found_file(1));
    const std::string second = read_file(found_file(2));
    const std::string third = read_file(found_file(3));
    EXPECT_FALSE(fs::exists(found_file(4)));
    EXPECT_NE(first.find("по запросу 4 | 5 — ''"), std::string::npos) << first;
    EXPECT_NE(first.find("--'котёл'"), std::string::npos) << first;
    EXPECT_NE(first.find("'-> всего найдено слов: { 2 }"), std::string::npos) << first;
    // The written file holds no ESC byte, even though the shown output is coloured.
    EXPECT_EQ(first.find('\033'), std::string::npos);
    EXPECT_NE(second.find("по запросу 1 | 3 — ''"), std::string::npos) << second;
    EXPECT_NE(second.find("{ 1 }"), std::string::npos) << second;
    // A letters-only query is headed with every i-key and s-key, 123456789 on both sides, and
    // counts кот, котёл and скот.
    EXPECT_NE(third.find("по запросу 123456789 | 123456789 — 'кот'"), std::string::npos) << third;
    EXPECT_NE(third.find("> по запросу кот (больше) ничего не найдено"), std::string::npos) << third;
    EXPECT_NE(third.find("{ 3 }"), std::string::npos) << third;
    // One success notice per written file, summed over both runs.
    EXPECT_EQ(count_of(flat(shown), "файл успешно записан"), 3u);
    // the dictionaries are emptied after the search
    EXPECT_TRUE(dict_buf[1].empty());
}

TEST_F(DictSearchRun, WithoutPlusNothingIsWrittenButTheFolderIsMade) {
    // Without writing, the result folder is still created, but no file and no word count appear.
    mesk_c0.write_to_file = 0;
    const std::string shown = search("4-5");
    EXPECT_EQ(sheet_words(shown), (std::vector<std::string>{"кот", "котёл"}));
    EXPECT_TRUE(fs::is_directory(founds()));
    EXPECT_FALSE(fs::exists(found_file(1)));
    EXPECT_EQ(flat(shown).find("всего найдено"), std::string::npos);
}

TEST_F(DictSearchRun, AReadOnlyDictionaryTakesTheAlphabetOfItsStamp) {
    std::string english;
    dictionarist__dict_header(1, english, english_modern_alphabet(), 2);
    english += "\n(i.4|s.5)--'cat'\n";
    write_file(dicts() + "/english", english);
    mesk_c0.filename_readonly_dict_1 = "english";
    mesk_c0.alphabet_for_readonly_dict_1 = 1;  // as left from another file
    // Digit 3 adds the first read-only dictionary to dictionary 1.
    mesk_c0.dicts_to_search = "1 3 ";
    const std::string shown = search("4-5");
    // The search replaced the stale alphabet number with the 2 named in the file's stamp.
    EXPECT_EQ(mesk_c0.alphabet_for_readonly_dict_1, 2);
    // The Russian words of dictionary 1 come before cat from dictionary 3.
    EXPECT_EQ(sheet_words(shown), (std::vector<std::string>{"кот", "котёл", "cat"}));
    // The i-key digit of the found English entry is printed bold magenta right after "(i.".
    EXPECT_NE(shown.find("(i.\033[1;35m"), std::string::npos);
    // the read-only heading is magenta, the writable one green
    EXPECT_NE(shown.find("\033[0;35m\n\n   • \033[0;33menglish \n"), std::string::npos);
    EXPECT_NE(shown.find("\033[0;32m\n\n   • \033[0;33mfixture \n"), std::string::npos);
}

TEST_F(DictSearchRun, ADictionaryThatCannotBeUsedCancelsTheWholeSearch) {
    struct bad_case {
        const char* name;
        std::string text;  // "" with write: false means a missing file
        bool write;
    };
    // Dictionary 1 stays valid in every case; one unusable second dictionary is enough to cancel,
    // so no words are shown and no file is written.
    const bad_case cases[] = {
        {"missing", "", false},
        {"empty", "", true},
        {"unstamped", "(я.4|в.5)--'кот'\n", true},
        {"other-stamp",
         [] {
             std::string t;
             // A stamp of the English alphabet with number 2, while alphabet_for_dict_2 is set to
             // 1.
             dictionarist__dict_header(0, t, english_modern_alphabet(), 2);
             return t + "\n(я.4|в.5)--'кот'\n";
         }(),
         true},
    };
    mesk_c0.write_to_file = 1;
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.write) write_file(dicts() + "/" + c.name, c.text);
        mesk_c0.filename_dict_2 = c.name;
        mesk_c0.alphabet_for_dict_2 = 1;
        mesk_c0.dicts_to_search = "1 2 ";
        const std::string shown = search("4-5");
        EXPECT_TRUE(sheet_words(shown).empty());
        EXPECT_NE(flat(shown).find("> поиск отменён"), std::string::npos) << flat(shown);
        EXPECT_FALSE(fs::exists(found_file(1)));
        // Even a cancelled search leaves dictionary 1's buffer emptied.
        EXPECT_TRUE(dict_buf[1].empty());
    }
}

TEST_F(DictSearchRun, ADictionaryLoadedOnlyInPartIsNotSearched) {
    std::string text = fixture_dictionary();
    // Appending DICT_BUF_SIZE bytes makes the file longer than the buffer, so the entry after them
    // cannot be loaded, and the whole search is cancelled rather than run on the part that was
    // read.
    text.append(static_cast<size_t>(DICT_BUF_SIZE), 'x');
    text += "\n(я.4|в.5)--'хвост'\n";
    write_file(dicts() + "/fixture", text);
    mesk_c0.write_to_file = 1;
    const std::string shown = search("4-5");
    EXPECT_NE(flat(shown).find("словарь слишком большой и прочитан не полностью"), std::string::npos);
    EXPECT_NE(flat(shown).find("> поиск отменён"), std::string::npos);
    EXPECT_TRUE(sheet_words(shown).empty());
    EXPECT_FALSE(fs::exists(found_file(1)));
}

TEST_F(DictSearchRun, RawDictionariesAreShownWhole) {
    // Raw display prints annotations and continuation lines too, which a word search never lists.
    const std::string shown = strip_colour_sequences(search("()"));
    EXPECT_NE(shown.find("(я.3|в.3)--'сокол'-«< (G1)-«кот»-[kot] >»-"), std::string::npos);
    EXPECT_NE(shown.find("——: (G2)-«кот»-[kot] /:"), std::string::npos);
    // "()()" lists no found words either.
    EXPECT_TRUE(sheet_words(search("()()")).empty());
}

TEST_F(DictSearchRun, WithPdfFormatTheResultIsADocument) {
    // The PDF check needs pdftotext and is skipped when it is not installed.
    if (!mesk_pdf_tools::have_tool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
    mesk_c0.write_to_file = 1;
    mesk_c0.write_fmt = "pdf";
    search("(4)(5)");
    ASSERT_TRUE(fs::exists(found_file(1, ".pdf")));
    // With the pdf format only the .pdf file is written, no .txt beside it.
    EXPECT_FALSE(fs::exists(found_file(1)));
    // The document is opened with the configured owner password.
    const std::string text = mesk_pdf_tools::tool_output("pdftotext -opw '" + mesk_c0.pdf__owner_password.str() +
                                                         "' '" + found_file(1, ".pdf") + "' -");
    // the cover names the searched dictionary and its alphabet
    for (const std::string piece :
         {"по запросу 4 | 5", "котёл", "в словаре 1 : fixture", "русский современный алфавит"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

TEST_F(DictSearchRun, NumberedFilesFollowThoseAlreadyThere) {
    mesk_c0.write_to_file = 1;
    fs::create_directories(founds());
    // An existing file 1 must be kept: the new result takes the next number, 2.
    write_file(found_file(1), "old");
    search("4-5");
    EXPECT_EQ(read_file(found_file(1)), "old");
    EXPECT_NE(read_file(found_file(2)).find("котёл"), std::string::npos);
}

TEST(DictSearchChoice, ADictionaryIsSearchedWhenItsDigitStandsInTheText) {
    MESK_CONFIG c;
    // Each text holds the digit 1 and none holds 4; "dict-1" shows that other characters around
    // the digit do not matter.
    for (const char* text : {"dict-1", "1", "1 2 ", "1 3"}) {
        c.dicts_to_search = text;
        EXPECT_TRUE(dict_is_searched(&c, 1)) << text;
        EXPECT_FALSE(dict_is_searched(&c, 4)) << text;
    }
}

}  // namespace
}  // namespace mesk
