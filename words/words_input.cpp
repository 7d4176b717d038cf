/*
 * Runs the words command: a prompt loop that turns each typed line, sample, file or dump into a
 * buffer of words and hands it on for processing. decide sorts a line into a step, and
 * decyph_words_command_input turns that step into a result, loading a file when the step asks for
 * one. decyph_words_command logs and processes every buffer until a back word or the end of a file
 * read. The configuration flags are shared state: supress_flags turns off dictionary writing and
 * logging for a sample or check, and restore_suspended turns them back on. file_source_once and
 * back_dump_recycled mark one-time file and dump reads, and command_scope undoes both on any way
 * out.
 */
#include "words/words_input.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/files.h"
#include "core/notices.h"
#include "core/run_log.h"
#include "core/signs.h"
#include "core/terminal.h"
#include "core/text.h"
#include "options/express_checks.h"
#include "options/localisation.h"
#include "options/option_kit.h"
#include "options/option_names.h"
#include "options/router.h"
#include "options/setters.h"
#include "options/shortcuts.h"
#include "symbols/alphabets.h"
#include "words/words_stream.h"

namespace mesk {

namespace {

// Keywords searched as a substring, so any part of this text counts as in the list, blanks
// included.
constexpr std::string_view KEYWORD_LIST =
    " a1  ф1  а1  f1  a2  ф2  а2  f2  n1  т1  и1  b1  n2  т2  и2  b2  vi  мш  ви  db ";
// Letters that make a line mixing them with digits a bad letter line, unless the line is found in
// KEYWORD_LIST.
constexpr std::string_view LETTERS_LIST =
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTU"
    "VWXYZ";
constexpr const char* RUSSIAN_SAMPLE = "раз один пять шесть ноль три десять четыре семь восемь девять нуль два";
constexpr const char* ENGLISH_SAMPLE = "zero three seven ten two eight null five four twelve nine one six nil eleven";
// Only this many leading bytes of a digit line are translated to letters.
constexpr size_t DIGITS_READ = 96;

// Out-of-range numbers give nullptr. An alphabet held in the configuration is used before the
// built-in one with that number.
const ALPHABET* alphabet_of(const MESK_CONFIG* c, int n) {
    if (n < 1 || n > ALPHABETS_COUNT) return nullptr;
    return c->alphabets[n] ? c->alphabets[n] : alphabet_by_number(n);
}

bool is_white(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

// One line of the prompt: white space before it skipped (empty lines
// included), the rest of the line kept up to the limit, cut at a whole sign.
std::string read_words_line(size_t limit) {
    int ch;
    do {
        // End of input while only white space has come throws end_of_input, so an empty tail of
        // input never yields an empty line.
        ch = term_getc();
        if (ch < 0) throw end_of_input();
    } while (is_white(ch));
    std::string line;
    while (ch >= 0 && ch != '\n') {
        // One byte past the limit is kept, so utf8_fit can see that the line ran over and cut it
        // back to the limit at a whole sign. The rest of a long line is still read and dropped, so
        // it never becomes the next line.
        if (line.size() <= limit) line.push_back(static_cast<char>(ch));
        ch = term_getc();
    }
    line.resize(utf8_fit(line, limit));
    // A line ending in "\r\n" loses its "\r" here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool has_digit(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// At least one digit is needed, so a line of blanks is not a digit line; tabs do not count as
// blanks here.
bool digits_and_blanks_only(std::string_view s) {
    return has_digit(s) &&
           std::all_of(s.begin(), s.end(), [](char ch) { return ch == ' ' || (ch >= '0' && ch <= '9'); });
}

bool has_listed_letter(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        // Each sign is looked up whole, so a multi-byte letter is compared as one piece of
        // LETTERS_LIST.
        size_t n = sign_at(s, i).bytes;
        if (LETTERS_LIST.find(s.substr(i, n)) != std::string_view::npos) return true;
        i += n;
    }
    return false;
}

bool in_keyword_list(std::string_view s) { return KEYWORD_LIST.find(s) != std::string_view::npos; }

// The source goes back to the console, and the option names follow.
void console_again(MESK_CONFIG* c) {
    // Source 1 is the console, and the option names are translated again afterwards.
    c->words_input_source_flag = 1;
    opt__translate_opt_names_to_locale(c);
}

void restore_suspended(MESK_CONFIG* c) {
    // Only a switch that supress_flags turned off is turned back on, so one that was already off
    // stays off.
    if (c->dictionarist_suspended) {
        c->dict_flag = 1;
        c->dictionarist_suspended = 0;
    }
    if (c->logging_suspended) {
        c->log_flag = 1;
        c->logging_suspended = 0;
    }
}

// Whatever way the command is left, the suspended switches come back and a
// one-shot file source returns to the console, so that nothing of a sample
// or of a one-time file outlives the command (not even at the end of input,
// when the settings are saved).
class command_scope {
public:
    explicit command_scope(MESK_CONFIG* c) : c_(c) {}
    // The destructor also runs when end_of_input leaves the command, so suspended switches are
    // back before the settings are saved.
    ~command_scope() {
        restore_suspended(c_);
        // A dump read is never carried into the next command.
        c_->back_dump_recycled = 0;
        if (c_->file_source_once) {
            c_->file_source_once = 0;
            // Source 2 is a file; a one-time file source goes back to the console only if it is
            // still set.
            if (c_->words_input_source_flag == 2) console_again(c_);
        }
    }
    command_scope(const command_scope&) = delete;
    command_scope& operator=(const command_scope&) = delete;

private:
    MESK_CONFIG* c_;
};

void show_prompt(MESK_CONFIG* c) {
    // Screen mode 1 gets a short two-line prompt, and every other mode the full menu, which ends
    // with its own prompt.
    if (scm(c) == 1) {
        smooth_print_by_width_2(nullptr, 0, "", 51, 0.019f,
                                "\n                                           \033[0;36m'\033[0;33m??\033[0;36m'  \n"
                                "\033[0;35m  * \033[0m----------------------------------- \033[0;35m,\033[0m* "
                                "\033[0;34m''''  \n");
        smooth_print_by_width_2(nullptr, 0, "", 51, 1.3f, "\033[0;35m    > > > \033[0;33m: \033[0;32m");
        return;
    }
    decyph_words__display_menu(c);
}

std::string name_before(std::string_view name, std::string_view tail) {
    // The name up to the first occurrence of the tail; the whole name when the tail is absent.
    size_t at = name.find(tail);
    return std::string(at == std::string_view::npos ? name : name.substr(0, at));
}

std::string short_alphabet_name(const MESK_CONFIG* c, int n) {
    const ALPHABET* a = alphabet_of(c, n);
    if (!a) return {};
    // Empty for a missing alphabet. Otherwise the English or Russian name by the language setting,
    // with its trailing alphabet word removed.
    return yaz(c) == 1 ? name_before(a->name_en.str(), " alphabet") : name_before(a->name_ru.str(), " алфавит");
}

void file_notice(const MESK_CONFIG* c, int processed) {
    if (processed)
        fine_notify_no_nl(
            "\033[1;32m\n> > > \033[0;34m все слова из файла '\033[0;35m%s\033[0;34m' прочитаны по алфавитам \n\n",
            "\033[1;32m\n> > > \033[0;34m all words from file '\033[0;35m%s\033[0;34m' were read by alphabets \n\n",
            c->filename_words_to_read);
    else
        fine_notify_no_nl("\033[1;32m\n> > > \033[0;34m работа с файлом '\033[0;35m%s\033[0;34m' была прервана \n\n",
                          "\033[1;32m\n> > > \033[0;34m work with file '\033[0;35m%s\033[0;34m' was stopped \n\n",
                          c->filename_words_to_read);
}

void option_banner(MESK_CONFIG* c, std::string_view colour) { opt__fine_cmd44menu_optsuccess(c, colour); }

enum class step { again, process, back, nothing, read_file };

// which is 0 for the dump in the logs folder, 1 for dictionary 1 and anything else for dictionary
// 2. Switches are suspended first. A failed check returns again, and the prompt loop then restores
// them.
step express_check(MESK_CONFIG* c, std::string& buffer, int which) {
    supress_flags(c);
    const bool dump = which == 0;
    const std::string folder = c->folders[dump ? FOLDER_LOGS : FOLDER_DICTS].str();
    const std::string file = dump         ? c->names_dump_name.str()
                             : which == 1 ? c->filename_dict_1.str()
                                          : c->filename_dict_2.str();
    if (dump)
        term_write(std::string(yaz(c) == 1 ? "\033[1;32m\n\n  \033[0;35m45 last words from '"
                                           : "\033[1;32m\n\n  \033[0;35m45 слов с конца из '") +
                   file + "'");
    else
        term_write(std::string(yaz(c) == 1 ? "\033[1;32m\n\n  \033[0;31m45 last words from '"
                                           : "\033[1;32m\n\n  \033[0;31m45 слов с конца из '") +
                   file + "'");
    // On success the checked words come from words_tail_text, not from the typed line.
    if (opt__express_check_words_FILE_tail(folder, file, c) != 1) return step::again;
    buffer = c->words_tail_text.str();
    return step::process;
}

// What a typed line asks for; the buffer gets the words to process.
step decide(std::string& line, std::string& buffer, MESK_CONFIG* c) {
    // Digit lines are taken before every keyword test, so no later test ever sees a line of digits
    // and blanks. The line is echoed, replaced by its letters, and processed with switches
    // suspended.
    if (digits_and_blanks_only(line)) {
        term_write("\n\n\n" + lay(c).cmd_indent.str() + "'\033[0;31m" + line + "\033[0m'");
        translate_nums_to_letters(line, c);
        term_write("\033[0;35m ~~~~> \033[0;33m'\033[0;32m" + line + "\033[0;33m'\n\033[0m");
        supress_flags(c);
        buffer = line;
        return step::process;
    }
    if (go_back(line)) return step::back;
    if (opts__shortcuts_check__allover(line, c, shortcut_prompt::free_words)) return step::again;
    // A command-44 shortcut that was taken gets the option banner before the prompt returns.
    if (opts__shortcuts_check__cmd_44(line, c)) {
        option_banner(c, "\033[0;35m");
        return step::again;
    }
    if (line == "??") {
        term_write("\n\n");
        decyph_words__display_menu(c);
        return step::again;
    }
    if (in_x_match(line, {"a1", "ф1", "а1", "f1"})) {
        decyph_words__show_alphabet(c->alphabet_for_dict_1, c);
        return step::again;
    }
    if (in_x_match(line, {"a2", "ф2", "а2", "f2"})) {
        decyph_words__show_alphabet(c->alphabet_for_dict_2, c);
        return step::again;
    }
    // The first group of keywords processes one sample line and the second group the other, both
    // with switches suspended.
    if (in_x_match(line, {"n1", "т1", "и1", "b1"}) || in_x_match(line, {"n2", "т2", "и2", "b2"})) {
        buffer = in_x_match(line, {"n1", "т1", "и1", "b1"}) ? RUSSIAN_SAMPLE : ENGLISH_SAMPLE;
        supress_flags(c);
        return step::process;
    }
    if (in_x_match(line, {"свал", "cdfk", "dump", "вгьз"})) return express_check(c, buffer, 0);
    if (in_x_match(line, {"кон1", "rjy1", "end1", "утв1"})) return express_check(c, buffer, 1);
    if (in_x_match(line, {"кон2", "rjy2", "end2", "утв2"})) return express_check(c, buffer, 2);
    if (open_option_among(
            line, {opt__alphabet_for_dict_1, opt__alphabet_for_dict_2, opt__writable_dict_1, opt__writable_dict_2},
            c)) {
        option_banner(c, "\033[0;35m");
        return step::again;
    }
    if (open_option_among(line, {opt__words_decyphering_view}, c)) {
        option_banner(c, "\033[0;34m");
        return step::again;
    }
    // The dump keyword leaves "d" in the buffer as the mark that decyph_words_command_input uses
    // to pick the dump path, and marks the read as one-time.
    if (in_x_match(line, {"d", "в", "о", "j"})) {
        buffer.assign(1, 'd');
        c->file_source_once = 1;
        c->back_dump_recycled = 1;
        return step::read_file;
    }
    if (in_x_match(line, {"file", "ашду", "файл", "afqk"})) {
        c->file_source_once = 1;
        // The source is chosen here. If it stays the console, nothing is read and the prompt
        // returns.
        opt__words_decyphering_source(c);
        if (c->words_input_source_flag == 1) {
            buffer.clear();
            return step::nothing;
        }
        return step::read_file;
    }
    // Reached only by lines no keyword took. A line with a digit and a listed letter is refused,
    // unless the line is found inside KEYWORD_LIST; any other line is processed as it stands.
    if (!in_keyword_list(line) && has_digit(line) && has_listed_letter(line)) {
        term_write(yaz(c) == 1 ? "\033[0;31m\n   - - - bad bukva! - - - "
                               : "\033[0;31m\n   - - - нет такой буквы! - - - ");
        return step::again;
    }
    buffer = line;
    return step::process;
}

void recycling_notice() {
    if (yaz() == 1)
        term_write(
            "\033[1;35m\n\n\n > > > MESK DUMP RECYCLING INITIATED.. > > > \n\033[0;36m   this operation takes all "
            "words from "
            "\n\033[0;36m   file, by address: '\033[0;32mmesk-logs/mesk-names-dump\033[0;36m' \n\033[0;36m   and reads "
            "them "
            "in order; that is the \n\033[0;36m   fastest way to look up queries history. \n\033[0;36m   sometimes, "
            "'\033[0;33mmesk-names-dump\033[0;36m' file must be \n\033[0;36m   cleared by hands: maximum allowed "
            "weight "
            "\n\033[0;36m   of file to be recycled is about 30 000 words. \n");
    else
        term_write(
            "\033[1;35m\n\n\n > > > ПЕРЕРАБОТКА СВАЛКИ ЗАПУЩЕНА.. > > > \n\033[0;36m   это действие достаёт все слова "
            "из "
            "файла \n\033[0;36m   по адресу: '\033[0;32mмеск-логи/меск-свалка-имён\033[0;36m' \n\033[0;36m   и читает "
            "их по "
            "порядку; так быстро можно \n\033[0;36m   посмотреть историю ручных запросов. \n\033[0;36m   файл "
            "'\033[0;33mмеск-свалка-имён\033[0;36m' нужно иногда очищать \n\033[0;36m   вручную: максимальный размер "
            "файла "
            "для \n\033[0;36m   переработки около 30 000 слов. \n");
}

// The text of a file that was too large, cut at its last blank or line end,
// with every line end a blank.
std::string fragment_of(std::string_view text) {
    // The last partial word is dropped: for "ab cd\nef" the cut falls at the line end, leaving "ab
    // cd". With no blank or line end at all the fragment is empty.
    size_t cut = text.find_last_of(" \n");
    std::string out(text.substr(0, cut == std::string_view::npos ? 0 : cut));
    for (char& ch : out)
        if (is_white(static_cast<unsigned char>(ch)) || ch == '\0') ch = ' ';
    return out;
}

std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t i = 0; i < text.size();) {
        // Runs of blanks part words like a single blank, and blanks at either end give no empty
        // word.
        size_t start = text.find_first_not_of(' ', i);
        if (start == std::string_view::npos) break;
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        words.push_back(text.substr(start, end - start));
        i = end;
    }
    return words;
}

void too_large_report(const std::string& path, std::string_view text) {
    const std::string fragment = fragment_of(text);
    const std::vector<std::string_view> words = words_of(fragment);
    if (yaz() == 1)
        term_write("\033[1;31m\nTOO MUCH WORDS IN THE FILE: \n> \033[0;35m" + path +
                   "\n\n\033[0;33mWORDS TILL END OF THIS FRAGMENT CAN BE TAKEN: \n");
    else
        term_write("\033[1;31m\nСЛИШКОМ МНОГО СЛОВ В ФАЙЛЕ: \n> \033[0;35m" + path +
                   "\n\n\033[0;33mПРОЧЕСТЬ РАЗОМ МОЖНО СЛОВА ПО КОНЕЦ ФРАГМЕНТА: \n");
    term_write("\033[0;31m'''''''''''''''''''''''''''''''''''''''''''''''''\n\n\033[0;33m...\033[0;32m");
    std::string last;
    // At most the last four words of the fragment are shown; a fragment of six words shows words
    // three to six.
    for (size_t k = words.size() > 4 ? words.size() - 4 : 0; k < words.size(); ++k) {
        last += ' ';
        last += words[k];
    }
    term_write(shown_safely(last));
    term_write("\033[0;33m ...\n\n");
    term_write("\033[0;31m,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\033[0m\n\n");
    // Text holding ")--'", as the key lines of dictionary sheets do, gets the notice that names
    // the count of words in the fragment as the point to cut the file after.
    if (text.find(")--'") != std::string_view::npos)
        fine_notify("\033[0;31m> запрос отменён. файл нужно обрезать после %s' слова ",
                    "\033[0;31m> query canceled. this file must be sliced after %s' word ",
                    std::to_string(words.size()));
    else
        fine_notify("\033[0;31m> запрос отменён. ", "\033[0;31m> query canceled. ");
}

}  // namespace

void supress_flags(MESK_CONFIG* c) {
    // Each switch that was on is turned off and remembered, so restore_suspended brings back only
    // that one. A second call leaves the memory as it was.
    if (c->dict_flag) {
        c->dict_flag = 0;
        c->dictionarist_suspended = 1;
    }
    if (c->log_flag) {
        c->log_flag = 0;
        c->logging_suspended = 1;
    }
}

// The letters come from the alphabet of dictionary 1, and every sign that is not a digit is
// dropped. With no alphabet the text becomes empty. Example: "1 20" becomes letter 1, letter 2 and
// letter 9 joined with no blanks, since 0 stands for letter 9.
void translate_nums_to_letters(std::string& text, const MESK_CONFIG* c) {
    const ALPHABET* a = alphabet_of(c, c->alphabet_for_dict_1);
    std::string out;
    const size_t n = std::min(text.size(), DIGITS_READ);
    for (size_t i = 0; a && i < n; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') continue;
        const int d = ch - '0';
        // A digit from 1 to 9 is turned into a letter only when it is below the alphabet's letter
        // count; other digits add nothing.
        if (d == 0)
            out += a->letters[9].str();
        else if (d < a->letter_count)
            out += a->letters[d].str();
    }
    text = out;
}

void decyph_words__load_words_from_file(int one_shot, const std::string& path, std::string& buffer, MESK_CONFIG* c) {
    const bool dump = c->back_dump_recycled != 0;
    buffer.clear();
    // Set for every read and cleared again on each failing path below, so it stays set only when
    // words were loaded.
    c->skip_next_words_log = 1;
    // at most the limit: a file that reaches it is too large
    if (!read_file_head(path, static_cast<size_t>(WORDS_FILE_TOO_LARGE), buffer)) {
        fine_notify("\033[0;31m> не могу прочесть файл\nнет прав на чтение или нет файла: '\033[0m%s\033[0;31m'",
                    "\033[0;31m> can't read a file\nno user-access-rights or no file: '\033[0m%s\033[0;31m'", path);
        c->skip_next_words_log = 0;
        c->back_dump_recycled = 0;
        // An unreadable file always sends the source back to the console, one-time or not.
        console_again(c);
        return;
    }

    if (buffer.empty()) {
        // An empty dump clears only the dump mark. An empty one-time file goes back to the
        // console, while an empty file source stays as it is.
        if (dump) {
            fine_notify("\033[0;31m> на свалке ничего не найдено\nпуть: '\033[0m%s\033[0;31m'",
                        "\033[0;31m> nothing found on the dump\npath: '\033[0m%s\033[0;31m'", path);
            c->back_dump_recycled = 0;
        } else {
            fine_notify("\033[0;31m> '\033[0m%s\033[0;31m'\nфайл пуст",
                        "\033[0;31m> '\033[0m%s\033[0;31m'\nfile is empty", path);
            if (one_shot) console_again(c);
        }
        c->skip_next_words_log = 0;
        return;
    }
    // read_file_head stops at the limit, so a buffer that reaches it marks a file too large. Its
    // words are reported and the buffer is released, so none of them is processed.
    if (buffer.size() >= static_cast<size_t>(WORDS_FILE_TOO_LARGE)) {
        too_large_report(path, buffer);
        buffer.clear();
        buffer.shrink_to_fit();
        c->skip_next_words_log = 0;
        c->back_dump_recycled = 0;
        if (one_shot) console_again(c);
        return;
    }
    // a NUL byte parts words like a blank: nothing after it is lost
    std::replace(buffer.begin(), buffer.end(), '\0', ' ');
}

void decyph_words__show_alphabet(int alphabet, MESK_CONFIG* c) {
    const ALPHABET* a = alphabet_of(c, alphabet);
    if (!a) return;
    const bool en = yaz(c) == 1;
    std::string t =
        "\033[0;31m.———————————————————————————————————————————.\n\033[1;35m  1    2    3    4    5    6    7    8    "
        "9  "
        "\n\033[0;31m  `    `    `    `    `    `    `    `    `  \033[1;32m";
    t += "\n  ";
    // Three alphabet numbers get a gap one blank narrower between letters.
    const char* gap = (alphabet == 29 || alphabet == 30 || alphabet == 50) ? "   " : "    ";
    for (int k = 1; k <= a->letter_count; ++k) {
        t += a->letters[k].str();
        t += gap;
        // Nine letters to a row, matching the digits 1..9 of the header; no break after the last
        // letter.
        if (k % 9 == 0 && k < a->letter_count) t += "\n\n  ";
    }
    t += "\n\033[0;31m'———————————————————————————————————————————.\n\033[0;34m."
         "———————————————————————————————————————————'"
         "\n| ";
    t += en ? "letters amount:" : "число букв:";
    t += " \033[0;31m" + std::to_string(a->letter_count) +
         "\033[0;34m\n\033[0;34m'-------------------------------------------.\n";
    if (a->ligature_count > 0) {
        t += "\033[0;34m| ";
        t += en ? "extra-signs:" : "ещё начерты:";
        t += " \033[0;32m";
        for (int k = 1; k <= a->ligature_count; ++k) {
            t += a->ligatures[k].str();
            t += "   ";
            // Ligatures break after the 7th and then after every further ten (17th, 27th ...),
            // never after the last one.
            if ((k == 7 || (k > 7 && (k - 7) % 10 == 0)) && k < a->ligature_count) t += "\n   ";
        }
        t += "\n";
    }
    t += "\033[0;34m|————————————————————————————————————— ' ' '\n";
    t += "\n\n\n\n";
    const std::string prefix(by_mode(2, 23, 44, scm(c)), ' ');
    smooth_print_by_width_2(nullptr, 0, prefix, lay(c).text_width + 3, 0.019f, "%s", t);
}

void decyph_words__display_menu(MESK_CONFIG* c) {
    const bool en = yaz(c) == 1;
    // While dictionary writing is on, the menu lists both writable dictionary files.
    const bool rec = c->dict_flag != 0;
    std::string t = "\033[0;34m  // ";
    if (rec)
        t += en ? "\033[0;32mrec ON  \033[0;34m/ " : "\033[0;32mпишем \033[0;34m/ / ";
    else
        t += en ? "\033[0;31mrec OFF \033[0;34m/ " : "\033[0;31mне пишем  \033[0;34m";
    t += "/ / / / / / / / / / / / / / / / \n";
    if (rec) {
        t += "\033[1;32m   — ——————————————————————————————————————————.  \n\033[0;34m :   \033[0;34m'\033[0;32m";
        t += option_key(option_name::writable_dict_1, en);
        t += "\033[0;34m' — '\033[0m" + c->filename_dict_1.str() + "\033[0;34m'\n\033[0;34m :   \033[0;34m'\033[0;32m";
        t += option_key(option_name::writable_dict_2, en);
        t += "\033[0;34m' — '\033[0m" + c->filename_dict_2.str() +
             "\033[0;34m'\n\033[1;32m   — ——————————————————————————————————————————'  \n";
    } else {
        t += "\033[1;35m  . ```````````````````````````````````   \n";
    }
    const char* kept = "\033[0;32m+\033[0;34m";
    const char* dropped = "\033[0;31m-\033[0;34m";
    t += "\033[0;32m | \033[0;34m'\033[0;33m";
    t += option_key(option_name::alphabet_1, en);
    t += "\033[0;34m' \033[0;32m| \033[0;34m" + short_alphabet_name(c, c->alphabet_for_dict_1) +
         "\n\033[0;32m | \033[0;34m'\033[0;33m";
    t += option_key(option_name::alphabet_2, en);
    t += "\033[0;34m' \033[0;32m| \033[0;34m" + short_alphabet_name(c, c->alphabet_for_dict_2) +
         "\n\033[0;34m : \033[1;32m—————                           ";
    // A red "-" marks words of that length as filtered out of the stream, and a green "+" as kept.
    t += c->w_stream_filter__no_1_letters ? dropped : kept;
    t += "'\033[0;33m1\033[0;34m' | ";
    t += c->w_stream_filter__no_2_letters ? dropped : kept;
    t += "'\033[0;33m2\033[0;34m'  \033[0;34m: \n";
    const std::string view_key(option_key(option_name::words_view, en));
    if (en)
        t += "\033[0;34m :  \033[0;35m'\033[0;32m" + view_key + "\033[0;35m'\033[0;36m w-view: '\033[0;35m" +
             c->words_output_view_name.str() +
             "\033[0;36m'                    \033[0;34m  \n\033[0;34m :                                              : "
             "\n\033[0;34m :  \033[0;36m'\033[0;33mb\033[0;36m' back     \033[0;36m'\033[0;33md\033[0;36m' dump      "
             "\033[0;36m'\033[0;33mfile\033[0;36m'           \033[0;34m: \n\033[0m- * "
             "----------------------------------- "
             "\033[0;35m,\033[0m* \033[0;34m''''  \n\033[0;34m  ` ————— . word_1 word_2 word_x ...      \n";
    else
        t += "\033[0;34m :  \033[0;32m'\033[0;35m" + view_key + "\033[0;32m'\033[0;36m в виде: '\033[0;32m" +
             c->words_output_view_name.str() +
             "\033[0;36m'                    \033[0;34m  \n\033[0;34m :                                              : "
             "\n\033[0;34m :  \033[0;36m'\033[0;33mи\033[0;36m' назад    \033[0;36m'\033[0;33mо\033[0;36m' свалка    "
             "\033[0;36m'\033[0;33mфайл\033[0;36m'           \033[0;34m: \n\033[0m- * "
             "----------------------------------- "
             "\033[0;35m,\033[0m* \033[0;34m''''  \n\033[0;34m  ` ————— . слово_1 слово_2 слово_3 ...      \n";
    const std::string indent = lay(c).cmd_indent.str();
    // The menu is indented one place less than the command indent; an empty indent stays empty.
    const std::string prefix = indent.empty() ? indent : indent.substr(1);
    const int width = lay(c).text_width + 3;
    smooth_print_by_width_2(nullptr, 0, prefix, width, 0.019f, "%s", t);
    smooth_print_by_width_2(nullptr, 0, prefix, width, 1.3f, "\033[0;35m    > > > \033[0;33m: \033[0;32m");
}

words_input_result decyph_words_command_input(std::string& buffer, MESK_CONFIG* c) {
    term_write("\n");
    // Both are cleared on each entry, so a one-time mark or words from the last round never leak
    // into this one.
    c->file_source_once = 0;
    buffer.clear();
    // With source 2, a file, the prompt is skipped and the file is read at once.
    if (c->words_input_source_flag != 2) {
        restore_suspended(c);
        for (bool asked = false; !asked;) {
            show_prompt(c);
            std::string line = read_words_line(WORDS_INPUT_LIMIT);
            term_write("\033[0m");
            switch (decide(line, buffer, c)) {
                case step::again:
                    // switches suspended by a cancelled express check come back
                    // before the next line, and the redraw starts on a line of its own
                    restore_suspended(c);
                    term_write("\n");
                    continue;
                case step::back:
                    // The back word itself is left in the buffer for the caller.
                    buffer = line;
                    return words_input_result::back;
                case step::nothing:
                    return words_input_result::nothing;
                case step::process:
                    if (buffer != "0") term_write("\033[0m");
                    // An empty buffer from a processed step is nothing, so the loop asks again
                    // instead of processing it.
                    return buffer.empty() ? words_input_result::nothing : words_input_result::stream;
                case step::read_file:
                    asked = true;
                    break;
            }
        }
    }
    // Only the "d" mark together with the dump flag picks the dump path; any other file read uses
    // the words file beside the program.
    const bool dump = buffer == "d" && c->back_dump_recycled;
    if (c->back_dump_recycled) recycling_notice();
    const std::string path = dump ? folder_file_path(c->folders[FOLDER_LOGS].str(), c->names_dump_name.str())
                                  : create_path({c->exec_path.str(), c->filename_words_to_read.str()});
    // Taken before loading: a one-time read ends as a plain stream or nothing, while a file source
    // ends the command with file_stream or file_ends.
    const int one_shot = c->file_source_once;
    decyph_words__load_words_from_file(one_shot, path, buffer, c);
    if (buffer != "0") term_write("\033[0m");
    if (one_shot) return buffer.empty() ? words_input_result::nothing : words_input_result::stream;
    return buffer.empty() ? words_input_result::file_ends : words_input_result::file_stream;
}

words_end decyph_words_command(MESK_CONFIG* c) {
    // Declared first, so its restoring runs on every return and also when end_of_input is thrown
    // out of the prompt.
    command_scope scope(c);
    std::string buffer;  // the words input buffer, released on every way out
    for (;;) {
        const words_input_result got = decyph_words_command_input(buffer, c);
        if (got == words_input_result::back) return words_end::left;
        if (got == words_input_result::file_ends) return words_end::file_read;
        // Nothing read, so the prompt comes again without logging or processing.
        if (got == words_input_result::nothing) continue;
        write_log_cmd_44(c, buffer);
        const int processed = decyphrate_one_words_stream(c, buffer);
        // A words file read as the source is processed once, reported, and ends the command.
        if (got == words_input_result::file_stream) {
            file_notice(c, processed);
            return words_end::file_read;
        }
        // After a dump has been processed its mark is cleared, so the next line is read from the
        // console again.
        if (c->back_dump_recycled) {
            fine_notify_no_nl("\033[1;32m\n                   /\\ \n                   || ", nullptr);
            fine_notify_no_nl("\033[1;31m> > > ПЕРЕРАБОТКА СВАЛКИ ВЫПОЛНЕНА.  < < < \n",
                              "\033[1;31m> > > BACK_DUMP RECYCLING DONE.  < < < \n");
            c->back_dump_recycled = 0;
        }
        term_write("\n\n");
        // A one-time file chosen with the file keyword is reported and the source returns to the
        // console, so the loop prompts again. A lasting file source ends the command here.
        if (c->words_input_source_flag == 2) {
            file_notice(c, processed);
            if (!c->file_source_once) return words_end::left;
            console_again(c);
        }
        buffer.clear();
        // The buffer's memory is released before the next round, since a file may have filled it.
        buffer.shrink_to_fit();
    }
}

}  // namespace mesk
