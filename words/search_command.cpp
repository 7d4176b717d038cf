/*
 * Runs the interactive search-in-dictionaries command on the shared MESK_CONFIG. Each round shows
 * the menu, then reads prompt lines: inline shortcuts and the command's keywords change settings
 * or show guides and bring the menu back, while any other line ends the reading. That line is
 * either a go-back word, or it is parsed into queries and echoed, then refused, shown raw, or
 * checked against the dictionaries' alphabets before search_in_dictionaries runs it. The outer
 * loop repeats rounds until a go-back or the 44 keyword ends them.
 */
#include "words/search_command.h"

#include <algorithm>

#include "core/notices.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/option_names.h"
#include "options/router.h"
#include "options/setters.h"
#include "options/shortcuts.h"
#include "symbols/alphabets.h"
#include "words/words_input.h"
#include "words/words_stream.h"

namespace mesk {

namespace {

// A query line of this many bytes or more is not read.
constexpr size_t SEARCH_LINE_LIMIT = 8192;
// A line starting with + or - is read as a dictionary choice only up to this length; a longer one
// is not a keyword and goes on to be parsed as a query.
constexpr size_t DICT_CHOICE_LINE_MAX = 14;

std::string indent() { return lay().cmd_indent.str(); }

// The command's own texts go through the smooth printer at the command
// indent; typed text only ever as an argument.
template <class... A>
void say(fmt_lit ru, fmt_lit en, A&&... args) {
    // A yaz() of 1 picks the English text, any other value the Russian one.
    smooth_print_by_width_2(nullptr, 0, indent(), lay().text_width + 3, 0.005f, yaz() == 1 ? en : ru,
                            std::forward<A>(args)...);
}

// A guide text at the option-screen indent and width.
void guide(const MESK_CONFIG* c, std::string_view text) {
    smooth_print_by_width_2(nullptr, 0, lay(c).opts_indent.str(), lay(c).text_width + 1, 0.009f, "%s", text);
}

// Numbers outside 1 to ALPHABETS_COUNT give null, which callers skip; an alphabet held in the
// configuration is preferred over the built-in one of that number.
const ALPHABET* alphabet_of(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

// The one place where a line of the prompt is offered to the inline option
// shortcuts (the global ones, then the search's own); a taken line is not
// read as input. The prompt takes free words: "sweet" stays a query.
bool taken_by_shortcuts(std::string_view line, MESK_CONFIG* c) {
    // The global shortcuts are tried first; the search's own are asked only when the global ones
    // do not take the line.
    return opts__shortcuts_check__allover(line, c, shortcut_prompt::free_words) ||
           opts__shortcuts_check__cmd_45(line, c);
}

// The prompt switches to magenta for the text the user types next; the caller resets the colour
// after the line is read.
void show_prompt(const MESK_CONFIG* c) {
    if (yaz(c) == 1)
        smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width + 60, 0.009f, "\033[0;36m%s  your input: \033[0;35m",
                                lay(c).cmd_indent.str());
    else
        smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width + 60, 0.009f, "\033[0;36m%s  твой выбор: \033[0;35m",
                                lay(c).cmd_indent.str());
}

// The query line; false when it was too long to be read.
bool read_query_line(std::string& line) {
    // The read is given room beyond the limit, so an overlong line shows up in its length. A
    // trailing carriage return is dropped first, so 8192 bytes ended by CR still fit, while 8193
    // bytes do not.
    line = read_line(SEARCH_LINE_LIMIT + 4);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.size() <= SEARCH_LINE_LIMIT;
}

void dict_choice_notice(const std::string& text) {
    // The text comes from dicts_to_search_after, so it holds only dictionary digits and spaces.
    say("\033[0;34m\n > \033[1;32m%s\033[0;34m словари включены в поиск\n\n",
        "\033[0;34m\n > \033[1;32m%s\033[0;34m dicts added to search\n\n", text);
}

// The keywords of the prompt; true when the line was one (the screen is then
// shown again). words_command is set by "44", which ends the prompt.
bool keyword(const std::string& line, bool& words_command, MESK_CONFIG* c) {
    // 44 is checked first and ends the prompt with words_command set, without the menu being shown
    // again.
    if (line == "44") {
        smooth_print_by_width_2(nullptr, 0, lay(c).opts_indent.str(), lay(c).text_width + 1, 0.009f,
                                "\033[0;35m\n   - - - - - - - ->  \033[0;32m44\033[0m\n\n");
        words_command = true;
        return true;
    }
    if (in_x_match(line, {"sg", "ып", "да", "lf"})) {
        search_in_dict__display_main_guide(c);
    } else if (in_x_match(line, {"fm", "аь", "ос", "jc"})) {
        search_in_dict__display_queries_guide(c);
    } else if (in_x_match(line, {"cnt", "сте", "сч", "cx"})) {
        // Toggles the count flag to 0 or 1, turning any nonzero value into 0.
        c->words_counter_flag = c->words_counter_flag ? 0 : 1;
    } else if (open_option_among(line,
                                 {opt__writable_dict_1, opt__writable_dict_2, opt__readonly_dict_1,
                                  opt__readonly_dict_2, opt__words_decyphering_view},
                                 c)) {
        // Reached after one of the listed dictionary or view options was opened, adding a newline;
        // the initial-dictionaries branch below opens its option without one.
        term_write("\n");
    } else if (open_option_among(line, {opt__initial_dicts}, c)) {
    } else if (line == "++") {
        // Every dictionary digit, in the same digit-and-space form that dicts_to_search_after
        // produces.
        c->dicts_to_search = "1 2 3 4 ";
        say("\033[0;34m\n > все словари включены в поиск\n\n", "\033[0;34m\n > all dicts added to search\n\n");
    } else if (in_x_match(line, {"1.", "2.", "3.", "4."})) {
        // Replaces the whole choice with the one digit: "3." leaves "3 ".
        c->dicts_to_search = std::string(1, line[0]) + " ";
        say("\033[0;34m\n > \033[1;32m%s\033[0;34m словарь выбран\n\n",
            "\033[0;34m\n > \033[1;32m%s\033[0;34m dict to search\n\n", std::string(1, line[0]));
    } else if (!line.empty() && (line[0] == '+' || line[0] == '-') && line.size() <= DICT_CHOICE_LINE_MAX) {
        const std::string chosen = dicts_to_search_after(c->dicts_to_search.str(), line);
        // Removing every chosen dictionary, as "-12" on "1 2 ", would leave none, so the choice
        // falls back to dictionary 1 and the notice says so.
        if (chosen.empty()) {
            c->dicts_to_search = "1";
            say("\033[0;31m\n > искать в словаре без словаря? искать не ища?\n\n   уф...\n\n",
                "\033[0;31m\n > search in dict without a dict?\n\n   are you a «philosopher»?\n\n");
        } else {
            c->dicts_to_search = chosen;
            dict_choice_notice(chosen);
        }
    } else {
        // Not a keyword: the caller stops reading and takes the line as a query or a go-back.
        return false;
    }
    // Each handled keyword returns true so that the caller shows the menu again.
    return true;
}

// Nothing is printed for an empty list; otherwise each lexem gets its own line between the two
// ornaments.
void echo_lexems(const std::vector<std::string>& lexems) {
    if (lexems.empty()) return;
    std::string t =
        "\033[0;36m                                   ' ' ' ' ' '\n\033[0;36m* - - - - - - - - - - - - - - - - - - - - "
        "- -\n"
        "\033[0;36m* '-'-'-'-'-'-'-' \n\033[0m\n";
    // typed text is shown back with its control signs made visible
    for (const std::string& lexem : lexems) t += indent() + "   > " + shown_safely(lexem) + " \n";
    t += "\033[0;36m\n* ,-,-,-,-,-,-,-, \033[0;36m\n- ------------------------------------- -\033[0m\n";
    // The assembled block goes out in one write.
    term_write(t);
}

// One message per refusal kind; none prints nothing, though the caller calls this only after a
// refusal.
void refusal_notice(const SEARCH_PARSE& p) {
    switch (p.refusal) {
        case search_refusal::empty:
            smooth_print("\n no input data \n", 0.01f);
            break;
        case search_refusal::bracket_counts:
            say("\033[0;31m\n неверный запрос.\033[0;34m\n\n не совпадает число управляющих знаков "
                "'\033[1;32m(\033[0;34m' и "
                "'\033[1;32m)\033[0;34m'. \n\n\n\n\n\n",
                "\033[0;31m\n wrong query.\033[0;34m\n\n mismatch of control signs '\033[1;32m(\033[0;34m' and "
                "'\033[1;32m)\033[0;34m' quantities. \n\n\n\n\n\n");
            break;
        case search_refusal::first_sign:
            say("\033[0;31m\n неверный запрос. \033[0;34mчитаются только эти знаки: \n\n\033[1;32m *  "
                "\033[0;34mили\033[1;32m  "
                "0  \033[0;34mили\033[1;32m  1-9  \033[0;34mили\033[1;32m  '  \033[0;34mили\033[1;32m  _  "
                "\033[0;34mили\033[1;32m  ( \n\n\n\n",
                "\033[0;31m\n incorrect query. \033[0;34mfirst sign can only be: \n\n\033[1;32m *  "
                "\033[0;34mor\033[1;32m  0  "
                "\033[0;34mor\033[1;32m  1-9  \033[0;34mor\033[1;32m  '  \033[0;34mor\033[1;32m  _  "
                "\033[0;34mor\033[1;32m  "
                "( \n\n\n\n");
            break;
        case search_refusal::too_many_lexems:
            say("\033[0;31m\n допустимо не более 81-ой лексемы за раз \n",
                "\033[0;31m\n too large input, sorry. No more than 81 lexems \n");
            break;
        case search_refusal::close_before_open:
            say("\033[0;31m\n > такой ввод не сработает \n\n", "\033[0;31m\n > shit gone bad, fix your input \n\n");
            break;
        case search_refusal::missing_open:
            say("\033[0;31m\n > пропущен управляющий знак '(' \n\n",
                "\033[0;31m\n > You missed some control '('-symbols \n\n");
            break;
        case search_refusal::missing_close:
            say("\033[0;31m\n > пропущен управляющий знак ')' \n\n",
                "\033[0;31m\n > You missed some control ')'-symbols \n\n");
            break;
        case search_refusal::not_a_key_pair:
            // The refused lexem is typed text, so it goes through shown_safely and is passed as an
            // argument.
            say("\033[0;31m\n > лексема '\033[0m%s\033[0;31m' не пара ключей (например \033[1;32m4-5\033[0;31m) \n\n",
                "\033[0;31m\n > lexem '\033[0m%s\033[0;31m' is no key pair (such as \033[1;32m4-5\033[0;31m) \n\n",
                shown_safely(p.refused_lexem));
            break;
        case search_refusal::none:
            break;
    }
}

// Whether a query's word is checked against the alphabets: a word holding
// an apostrophe is taken as it is.
bool word_to_check(const SEARCH_QUERY& q) { return !q.word.empty() && q.word.str().find('\'') == std::string::npos; }

// The word of a query that fits none of the four dictionaries' alphabets;
// empty when all fit. A chosen read-only dictionary counts with the
// alphabet its stamp names.
std::string word_outside_alphabets(const std::vector<SEARCH_QUERY>& queries, MESK_CONFIG* c) {
    // When no query carries a checkable word, the stamps are not read at all.
    if (std::none_of(queries.begin(), queries.end(), word_to_check)) return {};
    // Stamps are taken before the four numbers are copied below, so a chosen read-only dictionary
    // is checked with the alphabet its stamp names.
    take_searched_stamp_alphabets(c);
    // All four numbers are checked, whether or not that dictionary is chosen for the search.
    const int numbers[] = {c->alphabet_for_dict_1, c->alphabet_for_dict_2, c->alphabet_for_readonly_dict_1,
                           c->alphabet_for_readonly_dict_2};
    for (const SEARCH_QUERY& q : queries) {
        if (!word_to_check(q)) continue;
        const std::string& word = q.word.str();
        bool fits = false;
        for (int n : numbers)
            if (const ALPHABET* a = alphabet_of(c, n); a && word_fits_azb(c, word, *a)) fits = true;
        // The first word that fits nowhere, in query order, is returned and later queries are not
        // checked.
        if (!fits) return word;
    }
    return {};
}

// The menu's ornament by the work modes: light, dark, or neither.
std::string ornament(const MESK_CONFIG* c) {
    const std::string modes = c->mesk_workmods.str();
    // 5 is tested before 4, so modes holding both digits get the first ornament.
    if (modes.find('5') != std::string::npos)
        return "\033[0;33m   ~ ~ ~ ~ ~ ~ ~  \033[0;36m{ o }\033[0;33m  ~ ~ ~ ~ ~ ~ ~\n";
    if (modes.find('4') != std::string::npos)
        return "\033[0;35m   # # # # # # #  \033[0;31m{ x }\033[0;35m  # # # # # # #\n";
    return "\033[0;34m   * * * * * * *  \033[0;36m{ - }\033[0;34m  * * * * * * *\n";
}

}  // namespace

// For each digit 1 to 4 in turn, a '+' line keeps digits found in either text and any other line
// keeps old digits the line does not name. Digits are matched anywhere in either text and come out
// ascending, each followed by a space: old "1 3 " with "+2" gives "1 2 3 ", with "-31" gives "".
std::string dicts_to_search_after(std::string_view old_text, std::string_view line) {
    const bool add = !line.empty() && line[0] == '+';
    std::string out;
    for (char d = '1'; d <= '4'; ++d) {
        const bool in_old = old_text.find(d) != std::string_view::npos;
        const bool in_line = line.find(d) != std::string_view::npos;
        if (add ? (in_old || in_line) : (in_old && !in_line)) {
            out += d;
            out += ' ';
        }
    }
    return out;
}

// Builds the whole menu in one string and prints it once: the mode ornament, a row per dictionary
// marked + when dict_is_searched says so, the count state, the words view and the keyword hints.
void search_in_dict__display_menu(MESK_CONFIG* c) {
    const bool en = yaz(c) == 1;
    std::string t(1, '\n');
    t += ornament(c);
    t += "\033[0;34m .———————————————————————————————————————————————.\n";
    const option_name dicts[] = {option_name::writable_dict_1, option_name::writable_dict_2,
                                 option_name::readonly_dict_1, option_name::readonly_dict_2};
    // in Russian the read-only dictionaries show their Latin keys typed on the Russian layout
    const spelling russian_key[] = {spelling::cyrillic, spelling::cyrillic, spelling::latin_typed_ru,
                                    spelling::latin_typed_ru};
    // Rows follow this order, two writable dictionaries then two read-only ones, numbered 1 to 4
    // as in dicts_to_search.
    const btext<384>* files[] = {&c->filename_dict_1, &c->filename_dict_2, &c->filename_readonly_dict_1,
                                 &c->filename_readonly_dict_2};
    for (int k = 0; k < 4; ++k) {
        t += "\033[0;34m | \033[1;33m" + std::to_string(k + 1) + ".";
        t += dict_is_searched(c, k + 1) ? " \033[1;32m+ " : " \033[0;31m- ";
        // In English the keyword is always in Latin spelling; in Russian each row's spelling comes
        // from russian_key.
        t += "\033[0;34m'\033[0;32m" + std::string(option_keyword(dicts[k], en ? spelling::latin : russian_key[k])) +
             "\033[0;34m' \033[0m" + files[k]->str() + "\n";
    }
    t += "\033[0;34m '———————————————————————————————————————————————'\n";
    // The count line shows the current state of the counter flag, toggled by the cnt keyword.
    if (c->words_counter_flag)
        t += en ? "\033[0;32m  with count /" : "\033[0;32m  со счётом /";
    else
        t += en ? "\033[0;31m  no count /" : "\033[0;31m  без счёта /";
    t += en ? " \033[0;35m'\033[0;32mcnt\033[0;35m'\n" : " \033[0;35m'\033[0;32mсч\033[0;35m'\n";
    t += "\033[0;35m'\033[0;32m" + std::string(option_key(option_name::words_view, en)) + "\033[0;35m'\033[0;36m" +
         (en ? " w-view: " : " в виде: ");
    t += "'\033[0;35m" + c->words_output_view_name.str() + "\033[0;36m'\n";
    t += en ? "\033[0;36m  '\033[0;33msg\033[0;36m' guide    \033[0;36m'\033[0;33mfm\033[0;36m' forms    "
              "\033[0;36m'\033[0;33mb\033[0;36m' back\n"
            : "\033[0;36m  '\033[0;33mда\033[0;36m' помощь   \033[0;36m'\033[0;33mос\033[0;36m' ости    "
              "\033[0;36m'\033[0;33mи\033[0;36m' назад\n";
    t += "\033[0;35m<—\033[0;35m[\033[0;32m44\033[0;35m] \033[1;32m|";
    t += en ? "\033[0;34m  (i-keys)(s-keys)(letters)\033[0m\n" : "\033[0;34m  (я-ключи)(в-ключи)(буквы)\033[0m\n";
    smooth_print_by_width_2(nullptr, 0, lay(c).cmd_indent.str(), lay(c).text_width + 30, 0.009f, "%s", t);
}

// Lists the command's keywords in the chosen language at the option-screen indent.
void search_in_dict__display_main_guide(MESK_CONFIG* c) {
    if (yaz(c) == 1)
        guide(c,
              "\033[0;36m\n  search in dictionaries: commands\n\033[0;34m  ————————————————————————————————\n"
              "\033[0;33m  wdd \033[0;34m    write the initial dictionaries\n"
              "\033[0;33m  cnt \033[0;34m    count the words found: on / off\n"
              "\033[0;33m  1.  \033[0;34m    search only dictionary 1 (2., 3., 4. alike)\n"
              "\033[0;33m  +23 \033[0;34m    add dictionaries 2 and 3 to the search\n"
              "\033[0;33m  -12 \033[0;34m    take dictionaries 1 and 2 out of the search\n"
              "\033[0;33m  ++  \033[0;34m    search all four dictionaries\n"
              "\033[0;33m  0   \033[0;34m    the core names: the nine pairs of equal keys\n"
              "\033[0;33m  (1) \033[0;34m    every word of i-key 1\n"
              "\033[0;33m  ()(1) \033[0;34m  every word of s-key 1\n"
              "\033[0;33m  ()  \033[0;34m    show the dictionaries as they are\n"
              "\033[0;33m  (-) \033[0;34m    every word of every key\n"
              "\033[0;33m  *   \033[0;34m    all 81 key pairs, one by one\n"
              "\033[0;34m  a '+' in the menu line (45+) writes every result to a file\n\n");
    else
        guide(c,
              "\033[0;36m\n  поиск по словарям: управки\n\033[0;34m  ——————————————————————————\n"
              "\033[0;33m  зис \033[0;34m    записать исходные словари\n"
              "\033[0;33m  сч  \033[0;34m    считать найденные слова: да / нет\n"
              "\033[0;33m  1.  \033[0;34m    искать только в словаре 1 (так же 2., 3., 4.)\n"
              "\033[0;33m  +23 \033[0;34m    добавить в поиск словари 2 и 3\n"
              "\033[0;33m  -12 \033[0;34m    убрать из поиска словари 1 и 2\n"
              "\033[0;33m  ++  \033[0;34m    искать во всех четырёх словарях\n"
              "\033[0;33m  0   \033[0;34m    стержневые имена: девять пар равных ключей\n"
              "\033[0;33m  (1) \033[0;34m    все слова я-ключа 1\n"
              "\033[0;33m  ()(1) \033[0;34m  все слова в-ключа 1\n"
              "\033[0;33m  ()  \033[0;34m    показать словари как есть\n"
              "\033[0;33m  (-) \033[0;34m    все слова всех ключей\n"
              "\033[0;33m  *   \033[0;34m    все 81 пары ключей по очереди\n"
              "\033[0;34m  '+' в строке меню (45+) пишет каждый итог в файл\n\n");
}

// Lists the query forms in the chosen language, ending with a mixed query whose first sign makes
// it wrong.
void search_in_dict__display_queries_guide(MESK_CONFIG* c) {
    if (yaz(c) == 1)
        guide(c,
              "\033[0;36m\n  forms of queries\n\033[0;34m  ————————————————\n"
              "\033[0;34m  one component:\n"
              "\033[0;33m    4-5      \033[0;34m  the words of keys 4 and 5 (or 4x5)\n"
              "\033[0;33m    45       \033[0;34m  i-key 4 with every s-key (also 4)\n"
              "\033[0;33m    'cat'    \033[0;34m  the words holding 'cat' (_cat_ alike)\n"
              "\033[0;33m    (cat)    \033[0;34m  the same in brackets\n"
              "\033[0;34m  two components:\n"
              "\033[0;33m    (321)(3) \033[0;34m  the key pairs 3-3, 2-3, 1-3 in this order\n"
              "\033[0;33m    (0)(cat) \033[0;34m  the nine equal pairs, words holding 'cat'\n"
              "\033[0;34m  three components:\n"
              "\033[0;33m    (4)(5)('ca)  \033[0;34m  keys 4 and 5, words starting with 'ca'\n"
              "\033[0;33m    ()(2)(at')   \033[0;34m  s-key 2, words ending with 'at'\n"
              "\033[0;33m    (-)(-)('cat')\033[0;34m  the whole word 'cat' under any keys\n"
              "\033[0;34m  combined, up to 81 lexems, parted by ',' '/' '.':\n"
              "\033[0;33m    (1)(2)(a), (3)(4), ()()(dog)\n"
              "\033[0;34m  a wrong mixed query: the first sign chooses one form for all\n"
              "\033[0;31m    4-5, (1)(1)\n\n");
    else
        guide(c,
              "\033[0;36m\n  ости запросов\n\033[0;34m  —————————————\n"
              "\033[0;34m  в одну ость:\n"
              "\033[0;33m    4-5      \033[0;34m  слова ключей 4 и 5 (так же 4x5)\n"
              "\033[0;33m    45       \033[0;34m  я-ключ 4, все в-ключи (так же 4)\n"
              "\033[0;33m    'кот'    \033[0;34m  слова, в которых есть 'кот' (так же _кот_)\n"
              "\033[0;33m    (кот)    \033[0;34m  то же в скобках\n"
              "\033[0;34m  в две ости:\n"
              "\033[0;33m    (321)(3) \033[0;34m  пары ключей 3-3, 2-3, 1-3 по порядку\n"
              "\033[0;33m    (0)(кот) \033[0;34m  девять равных пар, слова с 'кот'\n"
              "\033[0;34m  в три ости:\n"
              "\033[0;33m    (4)(5)('ко)  \033[0;34m  ключи 4 и 5, слова, начатые на 'ко'\n"
              "\033[0;33m    ()(2)(от')   \033[0;34m  в-ключ 2, слова, конченные на 'от'\n"
              "\033[0;33m    (-)(-)('кот')\033[0;34m  слово 'кот' целиком при любых ключах\n"
              "\033[0;34m  вместе, до 81 лексемы, через ',' '/' '.':\n"
              "\033[0;33m    (1)(2)(а), (3)(4), ()()(пёс)\n"
              "\033[0;34m  неверный смешанный запрос: первый знак задаёт ость для всех\n"
              "\033[0;31m    4-5, (1)(1)\n\n");
}

// Collects one round of input. The outputs are reset first, so a return of 0 leaves no queries
// and, except on a go-back, command none. It returns 1 only when the caller should search: for a
// raw display with an empty query list, or with the parsed queries after they passed the refusal
// and alphabet checks.
int search_in_dict_command_input(search_command& command, std::vector<SEARCH_QUERY>& queries, bool& words_command,
                                 MESK_CONFIG* c) {
    command = search_command::none;
    words_command = false;
    queries.clear();
    search_in_dict__display_menu(c);
    std::string line;
    for (;;) {
        show_prompt(c);
        // An overlong line is reported and the prompt repeats; it is neither trimmed nor parsed.
        const bool fits = read_query_line(line);
        // Resets the colour the prompt switched on for typed text.
        term_write("\033[0m");
        if (!fits) {
            fine_notify("\033[0;31m> строка запроса не короче 8193 байт, она не читается",
                        "\033[0;31m> the query line is 8193 bytes long or longer, it is not read");
            continue;
        }
        line = trimmed(line);
        // A line taken by shortcuts may have changed settings, so the menu is shown again before
        // the next prompt.
        if (taken_by_shortcuts(line, c)) {
            search_in_dict__display_menu(c);
            continue;
        }
        // A non-keyword line ends the loop; keywords other than 44 show the menu again.
        if (!keyword(line, words_command, c)) break;
        // 44 leaves at once as a go-back with words_command set, so the outer loop exits to the
        // words command.
        if (words_command) {
            command = search_command::go_back;
            return 0;
        }
        search_in_dict__display_menu(c);
    }
    // The back word is checked before parsing so it is never refused as a malformed query.
    if (go_back(line)) {
        command = search_command::go_back;
        return 0;
    }
    const SEARCH_PARSE p = parse_search_query(line);
    // Lexems are echoed before any refusal, so the user sees what was read even when it is
    // rejected.
    echo_lexems(p.echo);
    if (p.refusal != search_refusal::none) {
        refusal_notice(p);
        return 0;
    }
    // A raw display needs no queries and skips the alphabet check.
    if (p.show_raw) {
        command = search_command::show_raw_dicts;
        return 1;
    }
    // A word outside every dictionary's alphabet cancels the round and is shown via shown_safely;
    // queries stay empty.
    if (const std::string word = word_outside_alphabets(p.queries, c); !word.empty()) {
        say("\033[0;31m\n > ряд '\033[0m%s\033[0;31m' вне алфавитов словарей;\n\n > отмена.",
            "\033[0;31m\n > sequence '\033[0m%s\033[0;31m' is out off from alphabets;\n\n > canceled.",
            shown_safely(word));
        term_write("\n\n");
        return 0;
    }
    queries = p.queries;
    return 1;
}

// Repeats input rounds, searching after each one that returns 1, until the command becomes
// go-back. Refused and cancelled rounds leave command none and simply start a new round;
// words_command tells whether 44 or a back word ended the command.
search_exit search_in_dict_command(MESK_CONFIG* c) {
    search_command command = search_command::none;
    std::vector<SEARCH_QUERY> queries;
    bool words_command = false;
    for (;;) {
        if (search_in_dict_command_input(command, queries, words_command, c))
            search_in_dictionaries(command, queries, c);
        if (command == search_command::go_back) return words_command ? search_exit::words_command : search_exit::back;
    }
}

}  // namespace mesk
