#include "words/words_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "dictionaries/dict_format.h"
#include "symbols/alphabets.h"
#include "tests/support/test_support.h"

namespace mesk {
namespace {

namespace fs = std::filesystem;

// The words a text leaves after the filters, as the stream runs them.
std::vector<std::string> cleaned_words(std::string text, const ALPHABET& a1, const ALPHABET& a2) {
    text.push_back(' ');
    filter_out__active_dicts_keys(text, a1, a2);
    filter_out__all_nonletter_signs(text, a1, a2);
    concatenate__words_with_non_letter_signs(text, '+');
    if (mesk_c0.w_stream_filter__no_1_letters) filter_out__all_words_of_only_x_letters(1, text);
    if (mesk_c0.w_stream_filter__no_2_letters) filter_out__all_words_of_only_x_letters(2, text);
    filter_out__all_words_with_mixed_alphabets_x_manage_caps(&mesk_c0, text, a1, a2);
    std::vector<std::string> words;
    for (size_t i = 0; i < text.size();) {
        size_t start = text.find_first_not_of(' ', i);
        if (start == std::string::npos) break;
        size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end - start));
        i = end;
    }
    return words;
}

using words = std::vector<std::string>;

class WordsStream : public temp_folder_test {
protected:
    void SetUp() override {
        reset_config_here(0, 2);
        mesk_c0.dict_flag = 0;
        mesk_c0.write_to_file = 0;
        glb_reset();
    }
    void TearDown() override { glb_reset(); }
    std::string run(std::string text, int* result = nullptr) {
        captured_output cap;
        int r = decyphrate_one_words_stream(&mesk_c0, text);
        if (result) *result = r;
        return cap.take();
    }
};

TEST_F(WordsStream, MixedRussianAndEnglishText) {
    mesk_c0.w_stream__capital_letters_mng = 1;
    mesk_c0.w_stream_filter__no_1_letters = 1;
    const std::string text = "Кошка, Кошка-2 и dog's (я.1|в.2)--'кот'";
    EXPECT_EQ(cleaned_words(text, russian_modern_alphabet(), english_modern_alphabet()),
              (words{"кошка", "кошка", "dogs", "кот"}));
    int result = 0;
    const std::string shown = run(text, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(sheet_words(shown), (words{"кошка", "кошка", "dogs", "кот"}));
    EXPECT_EQ(shown.find("смесь букв"), std::string::npos);
    EXPECT_EQ(shown.find("усечена"), std::string::npos);
}

TEST_F(WordsStream, CapitalsKeptWhenTheOptionSaysSo) {
    mesk_c0.w_stream__capital_letters_mng = 2;
    EXPECT_EQ(cleaned_words("Кошка Dog", russian_modern_alphabet(), english_modern_alphabet()),
              (words{"Кошка", "Dog"}));
}

TEST_F(WordsStream, ShortWordFiltersCountSignsNotBytes) {
    mesk_c0.w_stream_filter__no_2_letters = 1;
    EXPECT_EQ(cleaned_words("я он ok дом cat", russian_modern_alphabet(), english_modern_alphabet()),
              (words{"я", "дом", "cat"}));
}

TEST_F(WordsStream, ForeignSignIsDroppedAndMixedWordExcluded) {
    // a sign of no chosen alphabet is dropped and the word joined; a word
    // holding letters of both alphabets fits neither and is excluded
    const std::string text = "caf€e дoм";  // the "o" of the second word is Latin
    int result = 0;
    const std::string shown = run(text, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(sheet_words(shown), (words{"cafe"}));
    EXPECT_NE(shown.find("смесь букв из выбранных алфавитов"), std::string::npos) << shown;
    EXPECT_NE(shown.find("'\033[0mдoм\033[0;31m'"), std::string::npos) << shown;
}

TEST_F(WordsStream, WordFittingBothAlphabetsGivesTwoSheetsFromClearedRecords) {
    mesk_c0.alphabet_for_dict_1 = 2;
    mesk_c0.alphabet_for_dict_2 = 2;
    mesk_c0.words_output_view_flag = 3;
    const std::string shown = run("abc");
    size_t first = shown.find("(\033[0;34m6\033[0;36m)");
    ASSERT_NE(first, std::string::npos) << shown;
    EXPECT_NE(shown.find("(\033[0;34m6\033[0;36m)", first + 1), std::string::npos);
    // a record not cleared between the two would add its sums up to 12
    EXPECT_EQ(shown.find("(\033[0;34m12\033[0;36m)"), std::string::npos);
}

TEST_F(WordsStream, LigaturesBecomeBaseLettersAndShorterWordsLeaveTheNextAlone) {
    mesk_c0.alphabet_for_dict_1 = 3;  // Greek
    // ἀ (3 bytes) and ά (2 bytes) become α (2 bytes); σ stays as typed
    EXPECT_EQ(cleaned_words("ἀγάπη σοφία λόγος", greek_alphabet(), english_modern_alphabet()),
              (words{"αγαπη", "σοφια", "λογος"}));
    // the same with Greek the second alphabet
    mesk_c0.alphabet_for_dict_1 = 2;
    mesk_c0.alphabet_for_dict_2 = 3;
    EXPECT_EQ(cleaned_words("ἀγάπη σοφία λόγος", english_modern_alphabet(), greek_alphabet()),
              (words{"αγαπη", "σοφια", "λογος"}));
    std::string word = "ἀγάπη";
    subfilter_w__manage_ligatures(&mesk_c0, word, greek_alphabet());
    EXPECT_EQ(word, std::string("αγαπη") + " ");
}

TEST_F(WordsStream, HebrewFinalFormsStayAndPresentationFormsGo) {
    std::string with_final = "מלך";
    subfilter_w__manage_ligatures(&mesk_c0, with_final, hebrew_alphabet());
    EXPECT_EQ(with_final, "מלך");
    std::string presentation =
        "\xEF\xAC\xAA"
        "לום";  // U+FB2A shin with shin dot
    subfilter_w__manage_ligatures(&mesk_c0, presentation, hebrew_alphabet());
    EXPECT_EQ(presentation, std::string("שלום") + " ");
}

TEST_F(WordsStream, LigatureWhoseLetterIsLongerKeepsTheWord) {
    // an alphabet of our own: ligature "q" weighs as letter 2, "ж" (2 bytes)
    ALPHABET a;
    a.letter_count = 2;
    a.letters[1] = "a";
    a.capitals[1] = "A";
    a.letters[2] = "ж";
    a.capitals[2] = "Ж";
    a.ligature_count = 1;
    a.ligatures[1] = "q";
    a.capital_ligatures[1] = "Q";
    a.ligature_weights[1] = 2;
    std::string word = "aqa";
    subfilter_w__manage_ligatures(&mesk_c0, word, a);
    EXPECT_EQ(word, "aqa");
    std::string capital = "Q";
    subfilter_w__manage_ligatures(&mesk_c0, capital, a);
    EXPECT_EQ(capital, "Q");
    // a capital whose small letter is longer is rebuilt, not written over
    ALPHABET t = a;
    t.letters[1] = "ı";  // 2 bytes, capital "A" 1 byte
    std::string upper = "AAж";
    subfilter_w__manage_capitals(&mesk_c0, upper, t);
    EXPECT_EQ(upper, "ııж");
}

TEST_F(WordsStream, WordTests) {
    const ALPHABET& ru = russian_modern_alphabet();
    const ALPHABET& el = greek_alphabet();
    EXPECT_EQ(word_fits_azb(&mesk_c0, "", ru), 1);
    EXPECT_EQ(word_fits_azb(&mesk_c0, "ЁЖик", ru), 1);
    EXPECT_EQ(word_fits_azb(&mesk_c0, "ёжa", ru), 0);    // a Latin "a"
    EXPECT_EQ(word_fits_azb(&mesk_c0, "ё\xD0", ru), 0);  // a cut sign
    EXPECT_EQ(w_has_capitals("ёЖ", ru), 1);
    EXPECT_EQ(w_has_capitals("ёж", ru), 0);
    EXPECT_EQ(w_has_ligatures("λόγος", el), 1);
    EXPECT_EQ(w_has_ligatures("λογος", el), 0);
    EXPECT_EQ(azbset_is_in_word("Дом", ru.letters, ru.letter_count), 1);
    EXPECT_EQ(azbset_is_in_word("ДОМ", ru.letters, ru.letter_count), 0);
}

TEST_F(WordsStream, KeyTokensOfEitherAlphabetAreBlanked) {
    std::string text = "(я.1|в.2)--'кот' (i.3|s.4)--'cat' (s.5|o.6) (x.7";
    filter_out__active_dicts_keys(text, russian_modern_alphabet(), english_modern_alphabet());
    EXPECT_EQ(text, "    1    2)--'кот'    3   4)--'cat'    5   6) (x.7");
}

TEST_F(WordsStream, NonLetterSignsSeparatorsAndBrokenBytes) {
    std::string text = std::string(
                           "a-b,c\td\x80"
                           "e\0f",
                           11) +
                       "|g9h";
    filter_out__all_nonletter_signs(text, russian_modern_alphabet(), english_modern_alphabet());
    EXPECT_EQ(text, "a+b c d+e f g+h");
    concatenate__words_with_non_letter_signs(text, '+');
    EXPECT_EQ(text, "ab c de f gh");
}

TEST_F(WordsStream, OnlySeparatorsGiveHeaderAndFooterAndNoWord) {
    int result = 0;
    const std::string shown = run(" ,,, ... \n | ;; ", &result);
    EXPECT_EQ(result, 1);
    EXPECT_NE(shown.find("П О Т В О Р Ы   И М Ё Н"), std::string::npos);
    EXPECT_NE(shown.find("  ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' ' "), std::string::npos);
    EXPECT_TRUE(sheet_words(shown).empty());
}

TEST_F(WordsStream, OverlongWordsAreTrimmedOrRefused) {
    // 300 two-byte letters: 600 bytes, refused by the mixed-alphabet filter
    // with its notice; the next word is still read
    std::string longer;
    for (int i = 0; i < 300; ++i) longer += "ж";
    const std::string shown = run(longer + " дом");
    EXPECT_NE(shown.find("> ряд букв '"), std::string::npos);
    EXPECT_NE(shown.find("чересчур длинный; отмена."), std::string::npos);
    EXPECT_EQ(sheet_words(shown), (words{"дом"}));
}

TEST_F(WordsStream, LowercasingThatLengthensPastTheLimitIsTrimmedToWholeSigns) {
    // with a small letter longer than its capital, 300 capitals "I" become
    // 600 bytes of "ı"; the stream trims the word to whole signs within 511
    // bytes, and symbolisation then keeps its 63 letters
    ALPHABET t = english_modern_alphabet();
    t.letters[9] = "ı";
    mesk_c0.alphabets[2] = &t;
    mesk_c0.w_stream__capital_letters_mng = 1;
    std::string shown = run(std::string(300, 'I'));
    mesk_c0.alphabets[2] = alphabet_by_number(2);
    // the sheet line is longer than the screen: undo the printer's breaks
    for (size_t at; (at = shown.find("\n" + lay().cmd_indent.str())) != std::string::npos;)
        shown.erase(at, 1 + lay().cmd_indent.size());
    EXPECT_NE(shown.find("усечена до 512 байт"), std::string::npos) << shown;
    std::string kept;
    for (int i = 0; i < 63; ++i) kept += "ı";
    EXPECT_EQ(sheet_words(shown), (words{kept}));
}

// The capitals filter writes over the text while its words keep their
// length and goes on in a copy once one grows: the words and blanks before,
// at and after the first grown word all come out in place.
TEST_F(WordsStream, CapitalsFilterKeepsEveryWordAroundOnesThatGrow) {
    ALPHABET t = english_modern_alphabet();
    t.letters[9] = "ı";
    mesk_c0.w_stream__capital_letters_mng = 1;
    const ALPHABET& ru = russian_modern_alphabet();
    struct row {
        std::string in, out;
    } rows[] = {
        {"Abc  DEF Iad  xyz III qq ", "abc  def ıad  xyz ııı qq "},
        {"III Дом", "ııı дом"},
        {"кот  Кот I", "кот  кот ı"},
        {"pure words only ", "pure words only "},
        {"  ДОМ   ", "  дом   "},
    };
    for (const row& r : rows) {
        std::string text = r.in;
        filter_out__all_words_with_mixed_alphabets_x_manage_caps(&mesk_c0, text, ru, t);
        EXPECT_EQ(text, r.out) << r.in;
    }
}

TEST_F(WordsStream, DictionariesAreNotReadWhenTheDictionaristIsOff) {
    mesk_c0.dict_flag = 0;
    mesk_c0.filename_dict_1 = "missing-one";
    int result = 0;
    const std::string shown = run("дом", &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(sheet_words(shown), (words{"дом"}));
}

TEST_F(WordsStream, FullBufferStopsTheStreamAndPrintsNothing) {
    glb_append(std::string(static_cast<size_t>(GLOBAL_BUF_OVERFLOW) - 10, 'x'));
    int result = 1;
    const std::string shown = run("дом кот", &result);
    EXPECT_EQ(result, 0);
    EXPECT_NE(shown.find("вычислительная память переполнена"), std::string::npos);
    EXPECT_EQ(gl_buf_len(), 0);
    EXPECT_EQ(shown.find("xxxxxxxx"), std::string::npos);
}

// ---- with the dictionarist on -------------------------------------------------------

class WordsStreamDictionaries : public WordsStream {
protected:
    void SetUp() override {
        WordsStream::SetUp();
        mesk_c0.dict_flag = 1;
        mesk_c0.filename_dict_1 = "ru";
        mesk_c0.filename_dict_2 = "en";
        fs::create_directory(dicts());
    }
    std::string dicts() const { return dir_ + "/" + mesk_c0.folders[FOLDER_DICTS].str(); }
    std::string stamp(int alphabet) {
        std::string s;
        dictionarist__dict_header(0, s, *alphabet_by_number(alphabet), static_cast<int16_t>(alphabet));
        return s;
    }
    void write(const std::string& name, const std::string& text) { write_file(dicts() + "/" + name, text); }
    std::string read(const std::string& name) { return read_file(dicts() + "/" + name); }
};

TEST_F(WordsStreamDictionaries, NewWordsAreAddedOnce) {
    write("ru", stamp(1) + "(я.3|в.1)--'кот'\n");
    write("en", stamp(2));
    const std::string shown = run("кот дом дом dog");
    EXPECT_EQ(sheet_words(shown), (words{"кот", "дом", "дом", "dog"}));
    EXPECT_EQ(read("ru"), stamp(1) + "(я.3|в.1)--'кот'\n(я.8|в.6)--'дом'\n");
    EXPECT_EQ(read("en"), stamp(2) + "(i.8|s.5)--'dog'\n");
    EXPECT_NE(shown.find("уже есть в словаре"), std::string::npos);
}

TEST_F(WordsStreamDictionaries, WithoutStampsNothingIsProcessedAndNothingLost) {
    write("ru", "(я.3|в.1)--'кот'\n");
    write("en", stamp(2));
    int result = 1;
    const std::string shown = run("дом dog", &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(sheet_words(shown).empty());
    EXPECT_NE(unwrapped(shown).find("не найдена в файле"), std::string::npos) << shown;
    EXPECT_EQ(read("ru"), "(я.3|в.1)--'кот'\n");
    EXPECT_EQ(read("en"), stamp(2));
    EXPECT_EQ(gl_buf_len(), 0);
}

TEST_F(WordsStreamDictionaries, MissingDictionarySendsWordsBackToTheConsole) {
    write("en", stamp(2));
    mesk_c0.words_input_source_flag = 2;
    mesk_c0.words_input_source_name = "читать из:";
    mesk_c0.back_dump_recycled = 1;
    mesk_c0.skip_next_words_log = 1;
    int result = 1;
    const std::string shown = run("дом dog", &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(holds_unbroken(strip_colour_sequences(shown), "/ru' не открывается.")) << shown;
    EXPECT_EQ(mesk_c0.words_input_source_flag, 1);
    EXPECT_EQ(mesk_c0.back_dump_recycled, 0);
    EXPECT_EQ(mesk_c0.skip_next_words_log, 0);
    EXPECT_EQ(mesk_c0.words_input_source_name, "консоль") << "the option's name follows the source";
    EXPECT_EQ(read("en"), stamp(2));
}

TEST_F(WordsStreamDictionaries, DictionaryLoadedAsAFragmentOnlyReports) {
    // dictionary 1 passes the 47,999,998 bytes a loaded text may hold
    std::string big = stamp(1);
    const std::string filler = "(я.1|в.1)--'аааааааааааааааааааа'\n";
    big.reserve(48'100'000);
    while (big.size() < 48'050'000) big += filler;
    big += "(я.3|в.1)--'кот'\n";  // past the fragment: not seen
    write("ru", big);
    write("en", stamp(2));
    const std::string shown = run("кот dog");
    EXPECT_EQ(sheet_words(shown), (words{"кот", "dog"}));
    EXPECT_NE(shown.find("'кот'\033[0;34m во фрагменте не найдено"), std::string::npos);
    EXPECT_EQ(fs::file_size(dicts() + "/ru"), big.size());
    EXPECT_EQ(read("en"), stamp(2) + "(i.8|s.5)--'dog'\n");
}

// A stream that keeps what it learnt of the words it has met gives the same
// output as one that symbolises and looks up every word each time it comes:
// random streams of repeating words (capitals, words of both alphabets and
// of neither, words past 63 letters and past 510 bytes) in every view, with
// the dictionaries on and off, some entries in them from the start, and the
// kept memory unbounded, none, or too small for every word.
TEST_F(WordsStreamDictionaries, KeptWordsGiveTheSameOutputAsPlainOnes) {
    std::mt19937 gen(2412);
    auto pick = [&](size_t n) { return static_cast<size_t>(gen() % n); };
    const ALPHABET& ru = russian_modern_alphabet();
    const ALPHABET& en = english_modern_alphabet();
    auto random_word = [&]() {
        std::string w;
        const size_t kind = pick(20);
        const size_t length = kind == 0 ? 60 + pick(10) : kind == 1 ? 300 : 1 + pick(9);
        const ALPHABET& a = pick(2) ? ru : en;
        for (size_t i = 0; i < length; ++i) {
            const int k = 1 + static_cast<int>(pick(a.letter_count));
            w += pick(6) == 0 ? a.capitals[k].str() : a.letters[k].str();
        }
        if (kind == 2) w += "mix";
        if (kind == 3) w += "-2";
        return w;
    };
    const size_t old_bound = set_words_stream_memory(WORDS_STREAM_MEMORY_DEFAULT);
    for (int round = 0; round < 24; ++round) {
        std::vector<std::string> vocabulary(40);
        for (auto& w : vocabulary) w = random_word();
        std::string text, warm_up;
        for (int i = 0; i < 300; ++i)
            (pick(9) == 0 ? text += ",\n" : text += ' ') += vocabulary[pick(vocabulary.size())];
        for (int i = 0; i < 10; ++i) (warm_up += ' ') += vocabulary[pick(vocabulary.size())];
        const int view = 1 + round % 4;
        const bool dictionaries = round % 3 != 2;
        const int capitals = 1 + round / 4 % 2;
        const size_t bounds[] = {WORDS_STREAM_MEMORY_DEFAULT, 0, 3000};
        std::string shown[3], ru_file[3], en_file[3];
        for (int b = 0; b < 3; ++b) {
            reset_config_here(round % 2, 2);
            mesk_c0.write_to_file = 0;
            mesk_c0.dict_flag = dictionaries ? 1 : 0;
            mesk_c0.filename_dict_1 = "ru";
            mesk_c0.filename_dict_2 = "en";
            mesk_c0.words_output_view_flag = view;
            mesk_c0.w_stream__capital_letters_mng = capitals;
            write("ru", stamp(1));
            write("en", stamp(2));
            // the warm-up stream puts some of the words in the dictionaries
            set_words_stream_memory(0);
            run(warm_up);
            set_words_stream_memory(bounds[b]);
            shown[b] = run(text);
            ru_file[b] = read("ru");
            en_file[b] = read("en");
        }
        SCOPED_TRACE("round " + std::to_string(round));
        for (int b : {0, 2}) {
            EXPECT_EQ(shown[b], shown[1]);
            EXPECT_EQ(ru_file[b], ru_file[1]);
            EXPECT_EQ(en_file[b], en_file[1]);
        }
        EXPECT_FALSE(sheet_words(shown[1]).empty());
    }
    set_words_stream_memory(old_bound);
}

// A long stream of new words, then words that repeat: the memo, which
// stops keeping most new words while few come again and starts again when
// they do, still gives the output of a stream that keeps nothing.
TEST_F(WordsStreamDictionaries, MemoThatPausesOverNewWordsGivesThePlainOutput) {
    std::mt19937 gen(77);
    auto random_word = [&]() {
        std::string w;
        for (size_t i = 0, n = 4 + gen() % 6; i < n; ++i) w += static_cast<char>('a' + gen() % 26);
        return w;
    };
    std::vector<std::string> common(50);
    for (auto& w : common) w = random_word();
    std::string text;
    for (int i = 0; i < 140'000; ++i) (text += ' ') += random_word();
    for (int i = 0; i < 140'000; ++i) (text += ' ') += gen() % 4 ? common[gen() % common.size()] : random_word();
    const size_t old_bound = set_words_stream_memory(WORDS_STREAM_MEMORY_DEFAULT);
    fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    std::string shown[2], en_file[2];
    for (int plain = 0; plain < 2; ++plain) {
        set_words_stream_memory(plain ? 0 : WORDS_STREAM_MEMORY_DEFAULT);
        write("ru", stamp(1));
        write("en", stamp(2));
        shown[plain] = run(text);
        en_file[plain] = read("en");
    }
    set_words_stream_memory(old_bound);
    EXPECT_TRUE(shown[0] == shown[1]);
    EXPECT_TRUE(en_file[0] == en_file[1]);
    EXPECT_GT(en_file[0].size(), 2'000'000u);
}

// Additions written a block at a time give the same files and output as
// entries written one by one, also when the disk fills up part way: random
// streams of mostly new words (some repeating, some past 63 letters or past
// 510 bytes, which go entry by entry) of both alphabets, with a file size
// limit that falls in the first block, in a later one, at an entry's end,
// or nowhere; and with both dictionaries one file.
TEST_F(WordsStreamDictionaries, BlockWrittenEntriesGiveTheSameOutputAsSingle) {
    std::mt19937 gen(1312);
    auto pick = [&](size_t n) { return static_cast<size_t>(gen() % n); };
    const ALPHABET& ru = russian_modern_alphabet();
    const ALPHABET& en = english_modern_alphabet();
    auto random_word = [&]() {
        std::string w;
        const size_t kind = pick(400);
        const size_t length = kind == 0 ? 64 + pick(10) : kind == 1 ? 520 : 3 + pick(7);
        const ALPHABET& a = pick(2) ? ru : en;
        for (size_t i = 0; i < length; ++i) w += a.letters[1 + static_cast<int>(pick(a.letter_count))].str();
        return w;
    };
    const bool old_blocks = set_words_stream_blocks(true);
    // the output folder is there before, so that no run tells of making it
    fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    for (int round = 0; round < 10; ++round) {
        std::vector<std::string> seen;
        std::string text;
        for (int i = 0; i < 12000; ++i) {
            std::string w = !seen.empty() && pick(8) == 0 ? seen[pick(seen.size())] : random_word();
            (pick(50) == 0 ? text += '\n' : text += ' ') += w;
            seen.push_back(w);
        }
        const bool one_file = round == 9;
        const size_t stamps = stamp(1).size() + (one_file ? 0 : stamp(2).size());
        // where the files stop growing: nowhere, in the first block, later
        const rlim_t limits[] = {0, 2000, 30'000 + pick(40'000), 70'000 + pick(60'000)};
        const rlim_t limit = limits[round % 4];
        std::string shown[2], ru_file[2], en_file[2];
        for (int blocks = 0; blocks < 2; ++blocks) {
            set_words_stream_blocks(blocks == 1);
            mesk_c0.filename_dict_2 = one_file ? "ru" : "en";
            if (one_file) mesk_c0.alphabet_for_dict_2 = 1;
            write("ru", stamp(1));
            write("en", stamp(2));
            if (limit) {
                file_size_limit full(limit);
                shown[blocks] = run(text);
            } else {
                shown[blocks] = run(text);
            }
            ru_file[blocks] = read("ru");
            en_file[blocks] = read("en");
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", limit " + std::to_string(limit));
        EXPECT_EQ(shown[1], shown[0]);
        EXPECT_EQ(ru_file[1], ru_file[0]);
        EXPECT_EQ(en_file[1], en_file[0]);
        // the stream added words, and a limit stopped the files where it lies
        if (limit == 0) {
            EXPECT_GT(ru_file[0].size() + en_file[0].size(), stamps + 150'000);
        } else {
            EXPECT_LE(ru_file[0].size(), limit);
            EXPECT_NE(unwrapped(shown[0]).find("не дописан"), std::string::npos);
        }
    }
    set_words_stream_blocks(old_blocks);
}

// Ctrl+C stops the run before a word: the words before it are added whole,
// each reported, that word and the rest are not, and no sheet is shown; the
// fast path does it as the plain path does, also when the stop comes after
// blocks were written, within a block whose commit fails on a full disk, at
// the first word and past the last.
TEST_F(WordsStreamDictionaries, StopBeforeAWordKeepsTheWordsBeforeItOnBothPaths) {
    std::mt19937 gen(3303);
    const ALPHABET& ru = russian_modern_alphabet();
    std::vector<std::string> words;
    std::string text;
    for (int i = 0; i < 9000; ++i) {
        std::string w;
        for (size_t k = 0, n = 4 + gen() % 5; k < n; ++k)
            w += ru.letters[1 + static_cast<int>(gen() % static_cast<unsigned>(ru.letter_count))].str();
        if (i > 0 && gen() % 6 == 0) w = words[gen() % words.size()];
        (text += ' ') += w;
        words.push_back(w);
    }
    // where each word starts in the text the stream runs (the filters keep
    // a text of small words and single blanks in place)
    std::vector<size_t> starts;
    for (size_t at = text.find_first_not_of(' '); at != std::string::npos;
         at = text.find_first_not_of(' ', text.find(' ', at)))
        starts.push_back(at);
    ASSERT_EQ(starts.size(), words.size());
    // the disk full nowhere, in an early block, or in the block the stop
    // comes in (a little before the last entry it keeps)
    enum { NONE, EARLY, LATE };
    struct row {
        size_t stop_word;  // words.size(): past the last
        int full;
    } rows[] = {{0, NONE}, {1, NONE}, {6000, NONE}, {6000, EARLY}, {6000, LATE}, {words.size(), LATE}};
    fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    const size_t old_place = set_words_stream_stop_place(std::string::npos);
    for (const row& r : rows) {
        SCOPED_TRACE("stop before word " + std::to_string(r.stop_word) + ", disk full " + std::to_string(r.full));
        set_words_stream_stop_place(r.stop_word < words.size() ? starts[r.stop_word] : std::string::npos);
        // the words before the stop, each new one added in its order
        std::string kept = stamp(1);
        std::set<std::string> added;
        for (size_t i = 0; i < r.stop_word && i < words.size(); ++i) {
            if (!added.insert(words[i]).second) continue;
            const WORD_ENCYPH w = symbolised(words[i], 1);
            dict_append_entry_line(kept, ru, w.instantial_sign, w.stantial_sign, words[i]);
            kept += '\n';
        }
        const rlim_t limit = r.full == EARLY ? 60'000 : r.full == LATE ? kept.size() - 3000 : 0;
        std::string shown[2], file[2];
        int result[2] = {};
        for (int fast = 0; fast < 2; ++fast) {
            set_words_stream_path(fast == 1);
            write("ru", stamp(1));
            write("en", stamp(2));
            if (limit) {
                file_size_limit full(limit);
                shown[fast] = run(text, &result[fast]);
            } else {
                shown[fast] = run(text, &result[fast]);
            }
            file[fast] = read("ru");
        }
        EXPECT_EQ(result[1], result[0]);
        EXPECT_TRUE(shown[1] == shown[0]);
        EXPECT_TRUE(file[1] == file[0]);
        if (limit == 0) {
            EXPECT_TRUE(file[0] == kept);
        } else {
            // a full disk stops the file at a whole entry
            EXPECT_LE(file[0].size(), limit);
            EXPECT_EQ(kept.compare(0, file[0].size(), file[0]), 0);
            EXPECT_EQ(file[0].back(), '\n');
            EXPECT_NE(unwrapped(shown[0]).find("не дописан"), std::string::npos);
        }
        EXPECT_EQ(count_of(shown[0], " добавлено в словарь"), count_of(file[0], "\n") - count_of(stamp(1), "\n"));
        if (r.stop_word < words.size()) {
            EXPECT_EQ(result[0], 0);
            EXPECT_TRUE(sheet_words(shown[0]).empty());
        } else {
            EXPECT_EQ(result[0], 1);
            EXPECT_EQ(sheet_words(shown[0]).size(), words.size());
        }
    }
    set_words_stream_stop_place(old_place);
    set_words_stream_path(true);
}

// The sheets buffer filling up part way: the stream stops at the word that
// passes the bound, with the notice and no sheet shown, and the dictionaries
// hold the words up to and including that one; the fast path does it as the
// plain path does, with lines kept as parts (view 1) or spelt (view 4, whose
// sheets of long words pass the buffer's last free bytes and are cut).
TEST_F(WordsStreamDictionaries, FullBufferPartWayGivesThePlainOutput) {
    std::mt19937 gen(505);
    const ALPHABET& ru = russian_modern_alphabet();
    const ALPHABET& en = english_modern_alphabet();
    std::string text;
    for (int i = 0; i < 400; ++i) {
        const ALPHABET& a = gen() % 2 ? ru : en;
        std::string w;
        for (size_t k = 0, n = gen() % 10 == 0 ? 64 + gen() % 6 : 3 + gen() % 6; k < n; ++k)
            w += a.letters[1 + static_cast<int>(gen() % static_cast<unsigned>(a.letter_count))].str();
        (text += ' ') += w;
    }
    const std::string filler(static_cast<size_t>(GLOBAL_BUF_OVERFLOW), 'x');
    fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    for (int view : {1, 4}) {
        // the room left before the bound, beside 400 bytes for the header
        for (size_t room : {size_t{0}, size_t{700}, size_t{6000}, size_t{20'000}}) {
            SCOPED_TRACE("view " + std::to_string(view) + ", room " + std::to_string(room));
            std::string shown[2], ru_file[2], en_file[2];
            int result[2] = {1, 1};
            for (int fast = 0; fast < 2; ++fast) {
                set_words_stream_path(fast == 1);
                mesk_c0.words_output_view_flag = view;
                write("ru", stamp(1));
                write("en", stamp(2));
                glb_reset();
                glb_append(std::string_view(filler).substr(0, filler.size() - room - 400));
                shown[fast] = run(text, &result[fast]);
                ru_file[fast] = read("ru");
                en_file[fast] = read("en");
                EXPECT_EQ(gl_buf_len(), 0);
            }
            EXPECT_EQ(result[0], 0);
            EXPECT_EQ(result[1], 0);
            EXPECT_TRUE(shown[1] == shown[0]);
            EXPECT_TRUE(ru_file[1] == ru_file[0]);
            EXPECT_TRUE(en_file[1] == en_file[0]);
            EXPECT_NE(shown[0].find("вычислительная память переполнена"), std::string::npos);
            EXPECT_EQ(shown[0].find("xxxxxxxx"), std::string::npos);
            if (room > 0) {
                EXPECT_GT(count_of(shown[0], " добавлено в словарь"), 0u);
            }
            EXPECT_LT(count_of(shown[0], " добавлено в словарь"), 400u);
        }
    }
    set_words_stream_path(true);
}

// A dictionary that fills up part way through a block: the addition that
// would pass its size is refused with a notice, as is every later one, and
// the words before it stay added; the fast path, which takes its block back
// and goes through it again entry by entry, shows and writes what the plain
// path does.
TEST_F(WordsStreamDictionaries, DictionaryFillingUpGivesThePlainOutput) {
    std::mt19937 gen(4848);
    const ALPHABET& ru = russian_modern_alphabet();
    std::string text;
    for (int i = 0; i < 3000; ++i) {
        std::string w;
        for (size_t k = 0, n = 4 + gen() % 5; k < n; ++k)
            w += ru.letters[1 + static_cast<int>(gen() % static_cast<unsigned>(ru.letter_count))].str();
        (text += ' ') += w;
    }
    // loaded whole: at most 47,999,998 bytes
    std::string big = stamp(1);
    const std::string filler = "(я.1|в.1)--'аааааааааааааааааааа'\n";
    big.reserve(48'000'000);
    while (big.size() + filler.size() <= 47'999'998 - 40'000) big += filler;
    fs::create_directories(dir_ + "/" + mesk_c0.folders[FOLDER_STREAMS].str());
    // room for about a thousand entries, or for none
    for (size_t room : {size_t{30'000}, size_t{0}}) {
        SCOPED_TRACE("room " + std::to_string(room));
        const std::string start = big + std::string(47'999'998 - room - big.size() - 1, 'x') + "\n";
        std::string shown[2], file[2];
        for (int fast = 0; fast < 2; ++fast) {
            set_words_stream_path(fast == 1);
            write("ru", start);
            write("en", stamp(2));
            shown[fast] = run(text);
            file[fast] = read("ru");
        }
        EXPECT_TRUE(shown[1] == shown[0]);
        EXPECT_TRUE(file[1] == file[0]);
        EXPECT_NE(unwrapped(shown[0]).find("превышен размер словаря"), std::string::npos);
        EXPECT_EQ(sheet_words(shown[0]).size(), 3000u);
        EXPECT_EQ(file[0].compare(0, start.size(), start), 0);
        EXPECT_LT(file[0].size(), 48'000'000u);
        if (room > 0) {
            EXPECT_GT(file[0].size(), start.size() + room / 2);
        } else {
            EXPECT_TRUE(file[0] == start);
        }
    }
    set_words_stream_path(true);
}

}  // namespace
}  // namespace mesk
