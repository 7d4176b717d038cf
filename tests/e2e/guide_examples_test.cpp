// Every example the guide gives as input, typed at the prompt it is given
// for, in both languages: none may meet a wrong-input notice, a refusal or
// an out-of-bounds notice, none may leave its command refusing a line it
// took before (a line of its own typed after the examples), and a search or
// a guide query must find something. The examples are read from the guide
// the program shows, so an example added later is typed too.
//
// The examples are the example lines of each section (typed in their order,
// one after another, at the section's prompt) and every quoted text holding
// a digit in a section's note and items and in a chapter's outline (each
// typed alone). Quoted texts without a digit name signs and keywords ("+",
// "b", "sw"), not lines to type. The examples of the common short controls
// are typed at every prompt their section names. An example that sets an
// option with its value ("sw 3", "cns 8") must leave that value in the
// settings the program saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/menu.h"
#include "core/config.h"
#include "info/guide.h"
#include "tests/e2e/harness.h"
#include "tests/e2e/scenario.h"
#include "words/search_query.h"

using namespace mesk_test;

namespace {

// The lines that lead from the main menu to a prompt.
const std::map<std::string, std::string> prompt_ways = {
    {"44", "44\n"}, {"45", "45\n"}, {"55", "55\n"}, {"77", "77\n"}, {"33", "33\n"},
    {"21", "21\n"}, {"22", "22\n"}, {"23", "23\n"}, {"11", "11\n"}, {"7", "7\n"},
};

// The prompts where the common short controls work besides the main menu,
// as the note of their section says (21 reads its line up to the first
// blank: its own section gives its examples).
const std::vector<std::string> common_control_prompts = {"44", "45", "55", "77", "33", "22", "23"};
const std::string COMMON_CONTROLS = "common throwlets";

// What an option set with its value leaves in the saved settings: the
// keywords, the key of the settings file, the digits the line may give
// (the first of them, in this order, that the line holds is taken) and what
// is stored for a digit d: d less the offset.
struct option_effect {
    std::vector<std::string> keywords;
    std::string key;
    std::string digits;
    int offset = 0;
};
const std::vector<option_effect> option_effects = {
    {{"sw", "ши"}, "screen_mode", "123"},
    {{"mesk", "меск"}, "menu_lang_flag", "12", 1},
    {{"cns", "срг"}, "calendaric_name_type_flag", "78"},
    {{"cdr", "гдв"}, "calendar_flag", "1234"},
    {{"ord", "орд"}, "clndr_name_order_fmt_flag", "123"},
    {{"vi", "ви"}, "words_output_view_flag", "1234"},
};

// The key and the value a typed line sets through its option, when it is
// such a line: the keyword, then a blank or a digit, and one of the digits.
std::optional<std::pair<std::string, std::string>> effect_of(const std::string& line) {
    for (const option_effect& e : option_effects)
        for (const std::string& k : e.keywords) {
            if (!line.starts_with(k) || line.size() == k.size()) continue;
            const char after = line[k.size()];
            if (after != ' ' && (after < '0' || after > '9')) continue;
            for (char d : e.digits)
                if (line.find(d, k.size()) != std::string::npos) return {{e.key, std::to_string(d - '0' - e.offset)}};
        }
    return std::nullopt;
}

// Examples that the text gives for a prompt below its section's: the notes
// of the core-word tables are asked for at the menu of information section 8.
// The selection of word sets is typed at the initial dictionaries screen
// that the search prompt opens.
const std::map<std::string, std::string> deeper_ways = {
    {"69", "7\ns8\n"}, {"вз 1 3 2 4", "45\nзис\n"}, {"tk 3 1 2 4", "45\nwdd\n"}};

// A line that each prompt takes on the set-up of the first start (Russian,
// English; the words line holds a word of each dictionary), typed after the
// examples: an example must not leave its command refusing it (an alphabet
// set for a dictionary written in another does).
const std::map<std::string, std::array<std::string, 2>> probes = {
    {"44\n", {"кот cat", "cat кот"}},
    {"45\n", {"4-5", "4-5"}},
    {"55\n", {"15.05.1990 Анна", "15.05.1990 Anna"}},
    {"77\n", {"lh", "lh"}},
    {"33\n", {"15.05.1990", "15.05.1990"}},
    {"21\n", {"5", "5"}},
    {"22\n", {"мир", "world"}},
    {"23\n", {"15.05.1990", "15.05.1990"}},
};

// The notices by which a prompt refuses a line, in English and Russian as
// the plain program shows them.
const std::vector<std::string> refusals = {
    // every menu
    "wrong input. try again",
    "это бред! пробуй иначе",
    // the time-name parser
    "> nonsense",
    "> нет\n",
    "out of time boundaries",
    "вне ремов годовода",
    "too large width of calendaric name token",
    "превышен размер звена",
    "too large quantity of calendaric name",
    "превышена величина числа",
    "do not have place in calendaric names",
    "не имеют места в ремах",
    "has no sense, canceled",
    "бессмысленно длинное",
    "does not match chosen name type",
    "не совпадает с типом",
    // the shortcuts
    "me has no such option",
    "такой установки у меня нет",
    "no such view option",
    "нет такой установки вида",
    // the studies
    "query canceled",
    "действие отменено",
    "last word is too large",
    "конечное слово слишком большое",
    "last letter sequence is less",
    "конечное буквосочетание меньше",
    "bad bukva",
    "нет такой буквы",
    "names sizes do not match",
    "ширины имён не совпадают",
    "is not higner than the first",
    "не превосходит в числе",
    // the dictionary search
    "no input data",
    "wrong query",
    "incorrect query",
    "неверный запрос",
    "No more than 81 lexems",
    "не более 81-ой лексемы",
    "fix your input",
    "такой ввод не сработает",
    "You missed some control",
    "пропущен управляющий знак",
    "is no key pair",
    "не пара ключей",
    "out off from alphabets",
    "вне алфавитов словарей",
    "search in dict without a dict",
    "искать в словаре без словаря",
    // the date lists
    "wrong input, petal",
    "это ерунда",
    "canceled",
    "отменён",
    "too much units in timelet",
    "слишком много ремов",
    "too long field value",
    "слишком длинное значение",
    "this name is too long",
    "это имя слишком длинное",
    "trash up the list",
    "испортит список",
    "won't be added",
    "не добавляю",
    "too much queries",
    "слишком много подач",
    "what did you mean",
    "что ты хотел этим сказать",
    "don't mix letters and digits",
    "смешались буквы и цифры",
    "> no list ",
    "> нет списка ",
    "has no entry",
    "нет записи",
    // the portrait prompt
    "before repeating you have to act",
    "сперва сделай что-то",
    // a dictionary read in an alphabet it is not written in
    "> dict stamp '",
    "> печать словаря '",
};

struct example_run {
    std::string where;  // for the failure message
    std::string way;    // the lines that lead to the prompt
    std::vector<std::string> typed;
};

// The texts between double quotes that hold a digit.
std::vector<std::string> quoted_examples(const std::string& text) {
    std::vector<std::string> found;
    for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        const size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        const std::string quoted = text.substr(open + 1, close - open - 1);
        if (quoted.find_first_of("0123456789") != std::string::npos) found.push_back(quoted);
        open = close;
    }
    return found;
}

bool guide_line(const std::string& line) {
    for (const char* key : {"?", "h", "р", "ч", "x"})
        if (line.starts_with(key) && !mesk::menu_alias_known(line)) return true;
    return false;
}

// A line of the main menu whatever the section: a command (with its "+"
// for file output) or a guide query.
bool main_menu_line(std::string line) {
    if (guide_line(line)) return true;
    if (line.ends_with("+")) line.pop_back();
    return mesk::menu_alias_known(line);
}

// The prompt a section is about: the first of its marks that names a command
// with a prompt of its own; else the main menu.
std::string way_of(const mesk::USEBOOK_SECTION& s) {
    for (const std::string& alias : s.aliases)
        if (prompt_ways.count(alias)) return prompt_ways.at(alias);
    return "";
}

std::string way_of_example(const std::string& example, const std::string& section_way) {
    if (deeper_ways.count(example)) return deeper_ways.at(example);
    return main_menu_line(example) ? "" : section_way;
}

std::vector<example_run> guide_examples(int lang) {
    std::vector<example_run> runs;
    std::set<std::pair<std::string, std::string>> single;
    auto add_single = [&](const std::string& where, const std::string& way, const std::string& example) {
        const std::string to = way_of_example(example, way);
        if (single.insert({to, example}).second) runs.push_back({where, to, {example}});
    };
    const auto& chapters = mesk::mesk_usebook().chapters;
    for (size_t c = 0; c < chapters.size(); ++c) {
        const mesk::USEBOOK_CHAPTER& ch = chapters[c];
        // the outline of the information chapter speaks of the information menu
        const std::string outline_way = c == 1 ? prompt_ways.at("7") : "";
        for (const std::string& paragraph : ch.outline[lang])
            for (const std::string& ex : quoted_examples(paragraph))
                add_single(ch.name[1] + " outline", outline_way, ex);
        for (const mesk::USEBOOK_SECTION& s : ch.sections) {
            const std::string where = ch.name[1] + " / " + s.title[1];
            std::vector<std::string> ways = {way_of(s)};
            if (s.title[1] == COMMON_CONTROLS)
                for (const std::string& command : common_control_prompts) ways.push_back(prompt_ways.at(command));
            for (const std::string& way : ways) {
                if (!s.lines[lang].empty()) runs.push_back({where, way, s.lines[lang]});
                for (const std::string& ex : quoted_examples(s.note[lang])) add_single(where, way, ex);
                for (const mesk::USEBOOK_ITEM& item : s.items[lang])
                    for (const std::string& ex : quoted_examples(item.text[lang])) add_single(where, way, ex);
            }
        }
    }
    return runs;
}

// The script of a run: the lines typed at the main menu that ask for the
// guide are followed by the Enter of its pause.
std::string script_of(const std::string& way, const std::vector<std::string>& typed) {
    std::string script = way;
    for (const std::string& line : typed) {
        script += line + "\n";
        if (way.empty() && guide_line(line)) script += "\n";
    }
    return script;
}

// The probe typed after the examples at a prompt, or nothing.
std::vector<std::string> probe_of(const std::string& way, int lang) {
    if (!probes.count(way)) return {};
    return {probes.at(way)[lang]};
}

// The first lexem that the search prompt echoes for a query line; empty
// for a line that is no query (one of the prompt's keywords: "2." chooses
// the dictionary to search).
std::string search_echo(const std::string& line) {
    if (line.size() == 2 && line[1] == '.') return "";
    const mesk::SEARCH_PARSE p = mesk::parse_search_query(line);
    if (p.refusal != mesk::search_refusal::none || (p.queries.empty() && !p.show_raw) || p.echo.empty()) return "";
    return p.echo.front();
}

// The searches among the typed lines that found no word: after the echo of
// a query, before the search menu comes back, an entry such as
// "(я.3|в.3)--'свет'" must stand.
std::vector<std::string> searches_finding_nothing(const std::string& output, const std::vector<std::string>& typed) {
    std::vector<std::string> empty;
    size_t at = 0;
    for (const std::string& line : typed) {
        const std::string echoed = search_echo(line);
        if (echoed.empty()) continue;
        const size_t echo = output.find("> " + echoed + " ", at);
        if (echo == std::string::npos) {
            empty.push_back(line + " (no echo)");
            continue;
        }
        at = echo + 1;
        const size_t menu = output.find("{ - }", echo);
        const std::string results = output.substr(echo, menu == std::string::npos ? menu : menu - echo);
        if (results.find("--'") == std::string::npos) empty.push_back(line);
    }
    return empty;
}

// A guide query among the examples marks at least one section.
bool guide_query_finds(const std::string& line) {
    std::string query = line;
    for (const char* key : {"?", "h", "р", "ч", "x"})
        if (query.starts_with(key)) {
            query = query.substr(std::string(key).size());
            break;
        }
    for (const std::vector<int>& marked : mesk::guide__marked_sections(mesk::mesk_usebook(), query))
        if (!marked.empty()) return true;
    return false;
}

class GuideExamples : public ::testing::TestWithParam<int> {
protected:
    // One program folder after its first start; each run works on a copy.
    void SetUp() override {
        const run_result r =
            run_program("mesk-plain", template_.path(), GetParam() == 1 ? EN_FIRST_START : RU_FIRST_START);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    // A run on a copy of the program folder; *settings becomes the user
    // settings it saved (in the folder of the language it ended in).
    run_result run(const std::string& script, std::string* settings = nullptr) {
        temp_folder dir;
        std::filesystem::copy(template_.path(), dir.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
        // an Enter first: the press-ENTER of the start-up
        run_result r = run_program("mesk-plain", dir.path(), "\n" + script);
        if (settings) {
            *settings = read_file(dir.path() + "/" + RU_CONFIG);
            if (settings->empty()) *settings = read_file(dir.path() + "/" + EN_CONFIG);
        }
        return r;
    }
    // Types each run's lines at its prompt, then the prompt's probe: no
    // notice of refusal may come that the way and the probe alone do not
    // show, and every search and guide query finds something.
    void type_examples(const std::vector<example_run>& runs) {
        const int lang = GetParam();
        for (const example_run& e : runs) {
            const std::vector<std::string> probe = probe_of(e.way, lang);
            if (!baselines_.count(e.way)) baselines_[e.way] = run(script_of(e.way, probe)).output;
            const std::string& baseline = baselines_[e.way];
            std::vector<std::string> lines = e.typed;
            lines.insert(lines.end(), probe.begin(), probe.end());
            std::string settings;
            const run_result r = run(script_of(e.way, lines), &settings);
            std::string typed;
            for (const std::string& t : e.typed) typed += " [" + t + "]";
            if (!probe.empty()) typed += ", then [" + probe[0] + "]";
            ASSERT_EQ(r.status, 0) << e.where << typed << "\n" << r.output;
            ASSERT_FALSE(r.timed_out) << e.where << typed;
            for (const std::string& notice : refusals)
                EXPECT_EQ(count_of(r.output, notice), count_of(baseline, notice))
                    << e.where << typed << " (at \"" << e.way << "\"): " << notice << "\n"
                    << r.output.substr(std::min(r.output.size(), baseline.size()) > 2000
                                           ? std::min(r.output.size(), baseline.size()) - 2000
                                           : 0);
            // an option set with its value keeps the value the last such line gave
            std::map<std::string, std::string> set;
            for (const std::string& line : e.typed)
                if (const auto effect = effect_of(line)) set[effect->first] = effect->second;
            for (const auto& [key, value] : set)
                EXPECT_EQ(conf_value(settings, key), value)
                    << e.where << typed << " (at \"" << e.way << "\") leaves " << key << " unchanged";
            if (e.way == prompt_ways.at("45"))
                for (const std::string& line : searches_finding_nothing(r.output, e.typed))
                    ADD_FAILURE() << e.where << ": the search [" << line << "] finds nothing";
            for (const std::string& line : e.typed) {
                if (e.way.empty() && guide_line(line)) {
                    EXPECT_TRUE(guide_query_finds(line))
                        << e.where << ": the guide query [" << line << "] shows nothing";
                }
            }
        }
    }
    temp_folder template_;
    std::map<std::string, std::string> baselines_;  // what each way and its probe alone show
};

TEST_P(GuideExamples, EveryExampleIsTakenAtItsPrompt) {
    const std::vector<example_run> runs = guide_examples(GetParam());
    ASSERT_GT(runs.size(), 30u);
    type_examples(runs);
}

// The note of the common short controls names the prompts they are typed at.
TEST(GuideExamplesText, TheCommonControlsNameTheirPrompts) {
    int found = 0;
    for (const mesk::USEBOOK_CHAPTER& ch : mesk::mesk_usebook().chapters)
        for (const mesk::USEBOOK_SECTION& s : ch.sections) {
            if (s.title[1] != COMMON_CONTROLS) continue;
            ++found;
            for (int lang : {0, 1})
                for (const std::string& command : common_control_prompts)
                    EXPECT_NE(s.note[lang].find(command), std::string::npos) << command;
        }
    EXPECT_EQ(found, 1);
}

// The README's examples, each with the prompt it is typed at and the
// interface it is given for (-1 for both), the lines of a run in order.
struct readme_example {
    std::string way;
    std::vector<std::string> lines;
    int lang = -1;
};

const std::vector<readme_example> readme_examples = {
    {"45\n", {"4-5"}},
    {"45\n", {"4x5"}},
    {"45\n", {"45"}},
    {"45\n", {"4"}},
    {"45\n", {"'дом'"}, 0},
    {"45\n", {"(321)(3)(свет)"}, 0},
    {"45\n", {"'house'"}, 1},
    {"45\n", {"(321)(7)(light)"}, 1},
    {"45\n", {"2.", "'дом'", "(321)(3)(свет)"}, 1},
    {"45\n", {"*"}},
    {"45\n", {"+2", "-2", "сч", "cnt"}},
    {"45\n", {"зис", "вз 1 3 2 4", "+", "-", "++"}, 0},
    {"45\n", {"wdd", "tk 3 1 2 4", "+", "-", "++"}, 1},
    {"55\n", {"15.05.1990 Анна"}},
    {"55\n", {"07:09/12.04.1961 Юрий Гагарин"}},
    {"55\n", {"09:07 12.04.1961 Юрий Гагарин"}},
    {"55\n", {"ord 2", "12.04.1961 09:07 Юрий Гагарин"}},
    {"55\n", {"ord 3", "1961.04.12 09:07 Юрий Гагарин", "ord 1"}},
    {"55\n", {"cns 8", "cdr 1", "psd 12", "стр 12"}},
    {"55\n", {"cns 8", "cdr 1", "cns 7", "cdr 2"}},
    {"21\n", {"sw3"}},
    {"11\n", {"wdd"}, 1},
    {"11\n", {"зис"}, 0},
    {"77\n", {"lh", "alc", "ad 2", "07 09 12 04 1961 Юрий Гагарин"}},
    {"77\n", {"del 1: 1 3", "nl: name", "1: 3-7, 2", "++", "h"}},
    {"", {"sw 3", "mod 54", "? 55", "? 11", "mesk 2"}},
    {"7\n", {"1+", "s5", "s4", "s0"}},
    {"7\n", {"s8", "11", "69", "6 134"}},
};

TEST_P(GuideExamples, EveryReadmeExampleIsTakenAtItsPrompt) {
    const std::string readme = read_file(MESK_SOURCE_DIR "/README.md");
    ASSERT_FALSE(readme.empty());
    std::vector<example_run> runs;
    for (const readme_example& e : readme_examples) {
        if (e.lang >= 0 && e.lang != GetParam()) continue;
        // each as the README writes it, on one line
        for (const std::string& line : e.lines) EXPECT_NE(readme.find("`" + line + "`"), std::string::npos) << line;
        runs.push_back({"README", e.way, e.lines});
    }
    type_examples(runs);
}

// A reader copies an example from one line: no code span of the README
// runs over a line end.
TEST(Readme, NoExampleIsBrokenOverTwoLines) {
    std::istringstream lines(read_file(MESK_SOURCE_DIR "/README.md"));
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(std::count(line.begin(), line.end(), '`') % 2, 0) << line;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GuideExamples, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "English" : "Russian");
                         });

}  // namespace
