/*
 * Runs the time-portrait command. Each round reloads the chosen portrait dictionaries into slots
 * 1..4. It then loops at a prompt until a line parses as a time-name or is a back word. Other
 * lines can be option setters, shortcuts, the settings display, a dump-check pick, or a repeat of
 * the last accepted time-name, which may first shift the extraction number. A parsed name is
 * logged and passed to decyphrate_one_chronomark. That draws either an encypherage sheet or a
 * TIME_PORTRAIT, with the planes overridden for views 4 and 5 and restored afterwards. The repeat
 * forms rely on c->last_date_text, which survives from one round and one call to the next.
 */
#include "portraits/portrait_command.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "core/data.h"
#include "core/files.h"
#include "core/notices.h"
#include "core/run_log.h"
#include "core/terminal.h"
#include "core/text.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"
#include "options/express_checks.h"
#include "options/option_kit.h"
#include "options/option_names.h"
#include "options/portrait_setters.h"
#include "options/router.h"
#include "options/screens.h"
#include "options/setters.h"
#include "options/shortcuts.h"
#include "portraits/encypherage.h"
#include "portraits/portrait.h"
#include "portraits/portrait_output.h"
#include "portraits/speech_names.h"

namespace mesk {

namespace {

// Slots 1 to 3 get their own file name. Every other value, 4 and anything out of range alike,
// falls to the fourth name.
const btext<384>& portrait_dict_name(const MESK_CONFIG* c, int slot) {
    switch (slot) {
        case 1:
            return c->filename_portrait_dict_1;
        case 2:
            return c->filename_portrait_dict_2;
        case 3:
            return c->filename_portrait_dict_3;
        default:
            return c->filename_portrait_dict_4;
    }
}

// Only the six ASCII white-space bytes count. Bytes of multibyte UTF-8 letters are above 127, so
// they never match.
bool is_white(int ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

// One line of the prompt: white space before it (blank lines included)
// skipped. False when the line holds PORTRAIT_LINE_LIMIT bytes or more (it
// is read to its end and dropped).
bool read_portrait_line(std::string& line) {
    line.clear();
    int ch;
    // Leading white space, newlines included, is consumed here, so blank lines never give an empty
    // line. End of input before any text throws end_of_input, which leaves the whole command.
    do {
        ch = term_getc();
        if (ch < 0) throw end_of_input();
    } while (is_white(ch));
    bool fits = true;
    // A negative value in mid-line ends the line as a newline would. Bytes beyond the limit are
    // still read and dropped, so the next call starts on the next line.
    while (ch >= 0 && ch != '\n') {
        if (line.size() < PORTRAIT_LINE_LIMIT)
            line.push_back(static_cast<char>(ch));
        else
            fits = false;
        ch = term_getc();
    }
    // Strips the CR of a CRLF ending. A 1023-byte line ending in CRLF is stored as 1024 bytes,
    // pops back to 1023 and still fits.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A line of exactly 1024 bytes is stored whole but refused. A 1100-byte line keeps its first
    // 1024 bytes and is refused as well.
    if (line.size() >= PORTRAIT_LINE_LIMIT) fits = false;
    return fits;
}

void trim(std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    // a found implies b found, so b - a + 1 is a valid length. Space, tab and CR are cut at both
    // ends, and an all-blank line becomes empty.
    s = a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string indent(const MESK_CONFIG* c) { return lay(c).cmd_indent.str(); }

void prompt_picture(const MESK_CONFIG* c) {
    const std::string modes = c->mesk_workmods.str();
    // A '5' in the work modes wins over a '4'. Without either, the common picture is used.
    const char* name = modes.find('5') != std::string::npos   ? "pictures/portrait-prompt-light.txt"
                       : modes.find('4') != std::string::npos ? "pictures/portrait-prompt-dark.txt"
                                                              : "pictures/portrait-prompt-common.txt";
    std::string_view picture = data_file(name);
    std::string out = "\n";
    size_t from = 0;
    // Each picture line gets the indent and its own cyan-to-reset pair, so no colour runs into the
    // next indent. A trailing newline in the file adds no empty line: for "a\nb\n", from reaches
    // 4, which equals the size, and the loop stops.
    while (from < picture.size()) {
        size_t nl = picture.find('\n', from);
        if (nl == std::string_view::npos) nl = picture.size();
        out += indent(c) + "\033[0;36m" + std::string(picture.substr(from, nl - from)) + "\033[0m\n";
        from = nl + 1;
    }
    term_write(out);
}

void option_done(MESK_CONFIG* c) { opt__fine_cmd55menu_optsuccess(c); }

void show_settings(MESK_CONFIG* c) {
    // The rule is 43 dashes when scm is 1, otherwise 82.
    const std::string rule = indent(c) + "\033[0;32m" + std::string(scm(c) == 1 ? 43 : 82, '-') + "\033[0m\n";
    term_write("\n" + rule);
    // The date-format option key is shown in Latin or Cyrillic to match the menu language. The
    // remaining settings come from the shared display that follows.
    term_write(indent(c) + "\033[0;33m'" + std::string(option_key(option_name::units_order, yaz(c) == 1)) +
               "'\033[0;34m" + tr(c, " формат времени", " date format") + " : \033[0;35m" +
               c->clndr_name_order_fmt_name.str() + "\033[0m\n");
    display_opt__show_setup_vals_cmd_55_77(c);
    term_write(rule + "\n");
}

// The option sub-commands: true when the line named one. A change of the
// portrait dictionaries loads them anew.
bool option_subcommand(std::string_view line, MESK_CONFIG* c) {
    // Only these eight options are opened at this prompt. A matched setter reads its own further
    // lines, as "вид" followed by "3" does.
    const OPTION_ROW* opened =
        open_option_among(line,
                          {opt__calendaric_name_order, opt__portrait_overall_view, opt__portrait_planes,
                           opt__portrait_plane_sides, opt__portrait_dicts, opt__portrait_words_extraction__method,
                           opt__portrait_words_extraction__number, opt__switch_zi_sign},
                          c);
    if (!opened) return false;
    option_done(c);
    // A dictionary change reloads at once, so the very next portrait uses the new files rather
    // than waiting for the next round.
    if (opened->option == option_name::portrait_dicts) upload_portrait_dicts(c);
    return true;
}

void before_repeating(const MESK_CONFIG* c) {
    // Shown when a repeat form arrives before any time-name has been accepted.
    if (yaz(c) == 1)
        smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width, 0.01f,
                                "\033[0;31m%s > before repeating you have to act.. \033[0m\n\n", indent(c));
    else
        smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width, 0.01f,
                                "\033[0;31m%s > сперва сделай что-то.. \033[0m\n\n", indent(c));
}

// "rl+N" and "rl-N": the extraction number moves by N (the first five
// digits of the line); a line with both signs or none leaves it.
void move_extraction_number(std::string_view line, MESK_CONFIG* c) {
    long n = 0;
    int digits = 0;
    // Digits are taken from anywhere in the line, at most five, and joined. "rl+1a2" gives 12, and
    // "rl+123456" gives 12345.
    for (char ch : line)
        if (ch >= '0' && ch <= '9' && digits < 5) {
            n = n * 10 + (ch - '0');
            ++digits;
        }
    const bool plus = line.find('+') != std::string_view::npos, minus = line.find('-') != std::string_view::npos;
    long x = c->portrait_dict_extract_noumer;
    // With the number at 10, "rl-3" gives 7. "gr+5-" holds both signs, so the number stays at 10.
    if (plus && !minus) x += n;
    if (minus && !plus) x -= n;
    // The clamp to 0..1'000'000'000 keeps the value inside int before the cast. From 3, "rl-9"
    // gives -6, which becomes 0.
    if (x < 0) x = 0;
    if (x > 1'000'000'000) x = 1'000'000'000;
    c->portrait_dict_extract_noumer = static_cast<int>(x);
    if (yaz(c) == 1)
        smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width, 0.01f,
                                "\033[0;32m%s > ok, new precise noumer to take words is: %d\033[0m\n\n", indent(c), x);
    else
        smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width, 0.01f,
                                "\033[0;32m%s > лад, точное число взятия имён изменено на: %d\033[0m\n\n", indent(c),
                                x);
}

// A portrait record that lives for one date; the planes text comes back
// whatever way the portrait ends.
class planes_kept {
public:
    // The planes text is copied here and written back by the destructor. An override for view 4 or
    // 5 therefore ends with the portrait, even when fill or output throws.
    explicit planes_kept(MESK_CONFIG* c) : c_(c), planes_(c->portrait_planes.str()) {}
    ~planes_kept() { c_->portrait_planes = planes_; }
    planes_kept(const planes_kept&) = delete;
    planes_kept& operator=(const planes_kept&) = delete;

private:
    MESK_CONFIG* c_;
    std::string planes_;
};

}  // namespace

int upload_portrait_dicts(MESK_CONFIG* c) {
    // Every status is reset first. A slot that is no longer chosen reads as 0, though its buffer
    // keeps its old text.
    for (short& s : c->portrait_dict_status) s = 0;
    const std::string chosen = c->portrait_dicts.str();
    for (int i = 1; i <= 4; ++i) {
        // A slot is chosen when its digit appears anywhere in the setting, so "13" loads slots 1
        // and 3.
        if (chosen.find(static_cast<char>('0' + i)) == std::string::npos) continue;
        const std::string path =
            create_path({c->exec_path.str(), c->folders[FOLDER_DICTS].str(), portrait_dict_name(c, i).str()});
        std::string text;
        // An empty path counts as a failed load. So does a result of 0 from an empty file, since
        // only a positive byte count loads.
        const int64_t got = path.empty() ? -1 : load_file_to_buf(path, text, DICT_BUF_SIZE);
        if (got > 0) {
            // The buffer is replaced before the stamp search, which reads the new text. A bad
            // stamp leaves that text in place, but the status stays 0.
            dict_buf[i].replace(std::move(text), path);
            const int16_t alphabet = dictionarist__find_any_header_in_dict(dict_buf[i], path, *c);
            if (alphabet > 0) {
                c->portrait_dict_status[i] = alphabet;
            } else {
                fine_notify("\033[0;31m> '%s' не имеет верной печати словаря",
                            "\033[0;31m> '%s' does not have proper dict stamp", path);
            }
        } else {
            fine_notify("\033[0;31m> '%s' словарь не загружен", "\033[0;31m> '%s' dict was not loaded", path);
            // After a failed load the slot's buffer is emptied.
            dict_buf[i].clear();
        }
    }
    return 1;
}

void draw_portrait__display_prompt(std::string_view, MESK_CONFIG* c) {
    // Draws the picture, the key help in the menu language, the name-order format and the
    // typed-out input label. It leaves the terminal green for the user's typing, and handle_input
    // resets the colour after the read.
    prompt_picture(c);
    const std::string at = indent(c);
    std::string help;
    if (yaz(c) == 1)
        help = at +
               "\033[0;33m'so'\033[0;34m show options  \033[0;33m'rl'\033[0;34m repeat last  \033[0;33m'd'\033[0;34m "
               "dumpcheck\033[0m\n" +
               at + "\033[0;34mformat —\033[0;35m " + c->clndr_name_order_fmt_name.str() + "\033[0m\n";
    else
        help = at + "\033[0;33m'св'\033[0;34m сверить установки  \033[0;33m'пк'\033[0;34m повтор крайней" +
               // the three keys take 55 columns: the narrow panel holds the last on a line of its own
               (scm(c) == 1 ? "\033[0m\n" + at : std::string("  ")) + "\033[0;33m'о'\033[0;34m обзор\033[0m\n" + at +
               "\033[0;34mпорядок \033[0;35m" + c->clndr_name_order_fmt_name.str() + "\033[0m\n";
    term_write(help);
    smooth_print(at + tr(c, "\033[0;36m твой ввод : ", "\033[0;36m your input: "), 0.9f);
    term_write(GREEN);
}

int draw_portrait__handle_input(int* status, CLNDR_NAME* rec, MESK_CONFIG* c) {
    // Each pass redraws the prompt. Every continue means the line was handled or refused, and the
    // prompt asks again.
    for (;;) {
        draw_portrait__display_prompt("", c);
        std::string line;
        const bool fits = read_portrait_line(line);
        term_write("\033[0m\n");
        // The whole over-long line is dropped; none of it is parsed.
        if (!fits) {
            fine_notify("\033[0;31m> строка ввода не короче 1024 байт, она не читается",
                        "\033[0;31m> the input line is 1024 bytes long or longer, it is not read");
            continue;
        }
        trim(line);
        if (line.empty()) continue;
        // Matching happens after trim, so "  B  " also leaves. Going back returns 0 with rec
        // untouched.
        if (in_x_match(line, {"b", "и", "B", "И"})) {
            *status = 1;
            return 0;
        }
        // General shortcuts are tried first. Then come the shortcuts of this command, and only
        // those show the option success notice.
        if (opts__shortcuts_check__allover(line, c)) continue;
        if (opts__shortcuts_check__cmd_55_66(line, c)) {
            option_done(c);
            continue;
        }
        if (in_x_match(line, {"so", "ыщ", "св", "cd"})) {
            show_settings(c);
            continue;
        }
        if (option_subcommand(line, c)) continue;
        // "0" gets a notice and is never handed to the parser.
        if (line == "0") {
            if (yaz(c) == 1)
                smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width, 0.01f,
                                        "\033[0;31m%s > ну я счас тебе облеку .. \033[0m\n\n", indent(c));
            else
                smooth_print_by_width_2(nullptr, 0, "", lay(c).text_width, 0.01f,
                                        "\033[0;31m%s > whuat a deept quaerey .. \033[0m\n\n", indent(c));
            continue;
        }
        if (in_x_match(line, {"d", "в", "о", "j"})) {
            // Only a return of 1 means a date was picked. The picked text becomes last_date_text
            // before it is parsed, so a repeat redraws it even if parsing refuses it.
            if (opt__express_check_dates_dump_tail(c) != 1) continue;
            line = c->dates_dump_pick.str();
            trim(line);
            c->last_date_text = line;
        } else if (in_x_match(line, {"rl", "кд", "пк", "gr"})) {
            if (c->last_date_text.empty()) {
                before_repeating(c);
                continue;
            }
            line = c->last_date_text.str();
        } else if (in_x_match_len2(line, {"rl-", "кд-", "пк-", "gr-", "rl+", "кд+", "пк+", "gr+"})) {
            if (c->last_date_text.empty()) {
                before_repeating(c);
                continue;
            }
            // The extraction number moves first; the last text is then drawn again with the new
            // number.
            move_extraction_number(line, c);
            line = c->last_date_text.str();
        }
        // the parser reports what it refuses; the prompt asks again
        const int16_t tokens = parse_calendaric_name(line, rec, c);
        if (tokens > 0) {
            // Only a text that parses becomes the last date. A refused line leaves the previous
            // one in place.
            c->last_date_text = line;
            // An unnamed date gets a placeholder in the menu language.
            if (rec->name.empty()) rec->name = tr(c, "(без-имени)", "(non-named)");
            return tokens;
        }
    }
}

int decyphrate_one_chronomark(MESK_CONFIG* c, const CLNDR_NAME& rec) {
    const std::string planes = c->portrait_planes.str();
    // the planes switch draws the date's encypherage sheet in place of the portrait
    if (planes.find_first_of("eE") != std::string::npos) return decyph_one_date__encyphrage(c, rec);
    std::unique_ptr<TIME_PORTRAIT> p;
    // Only an allocation failure is caught. It gives a notice and returns 1 like a drawn portrait.
    try {
        p = new_time_portrait(rec, c);
    } catch (const std::bad_alloc&) {
        fine_notify("\033[0;31m> вычислительная память переполнена", "\033[0;31m> processing memory had overflown");
        return 1;
    }
    planes_kept kept(c);
    // View 5 draws planes "69 12" and view 4 draws "69". The guard made just above restores the
    // user's planes.
    if (c->view_flag == 5)
        c->portrait_planes = "69 12";
    else if (c->view_flag == 4)
        c->portrait_planes = "69";
    fill_time_portrait(p.get(), c);
    decyph_one_date__output_portrait(p.get(), c);
    return 1;
}

int16_t decyph_one_date_command(MESK_CONFIG* c, int* status) {
    auto rec = std::make_unique<CLNDR_NAME>();
    draw_portrait__handle_input(status, rec.get(), c);
    // Status 1 means the user went back, so nothing is logged or drawn. Otherwise status is forced
    // to 0 so the command loop runs again.
    if (*status != 1) {
        write_log_cmd_55(c, rec->text.str(), rec->name.str());
        decyphrate_one_chronomark(c, *rec);
        *status = 0;
    }
    return 1;
}

void time_portrait_command(MESK_CONFIG* c) {
    int status = 0;
    // The dictionaries are reloaded before every date, so files changed between dates are picked
    // up.
    while (status == 0) {
        upload_portrait_dicts(c);
        const int16_t r = decyph_one_date_command(c, &status);
        // decyph_one_date_command always returns 1, so only the status decides whether the
        // completion notice appears.
        if (r != 0 && status != 1)
            fine_notify_no_nl("\033[1;32m> [ \033[0;32mоблечение завершено\033[1;32m ] <\033[0m\n",
                              "\033[1;32m> [ \033[0;32mportrait is created\033[1;32m ] <\033[0m\n");
    }
}

int draw_portrait_sequence__draw_one(int n, int64_t, const CLNDR_NAME_INTS& u, MESK_CONFIG* c) {
    auto rec = std::make_unique<CLNDR_NAME>();
    // Values are zero-padded to two digits: 5 gives "05", and 123 stays "123".
    auto two = [](int64_t v) {
        char b[32];
        std::snprintf(b, sizeof b, "%02lld", static_cast<long long>(v));
        return std::string(b);
    };
    // The first n units from the year down are filled in. With n = 3 and 1990/5/15 the result is
    // "1990", "05", "15". Tertia, quarta and msec are set whatever n is.
    if (n >= 1) rec->year = std::to_string(u.year);
    if (n >= 2) rec->month = two(u.month);
    if (n >= 3) rec->day = two(u.day);
    if (n >= 4) rec->hour = two(u.hour);
    if (n >= 5) rec->prima = two(u.prima);
    if (n >= 6) rec->secunda = two(u.secunda);
    rec->tertia = two(u.tertia);
    rec->quarta = two(u.quarta);
    rec->msec = two(u.msec);
    // n is recorded as the token count, and the portrait is drawn with no dictionary upload and no
    // log entry.
    rec->token_count = static_cast<int16_t>(n);
    return decyphrate_one_chronomark(c, *rec);
}

}  // namespace mesk
