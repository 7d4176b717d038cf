/*
 * Writes to the terminal through term_write and term_putc: colour codes, text cut or counted by
 * visible signs, paced printing, bilingual notices and fixed messages. smooth_run is the one
 * layout engine under all the smooth printers. It puts text run by run into a buffer or, paced, to
 * the terminal, opening each line with a prefix. It breaks lines at blanks past the first third of
 * the room, or where the column reaches the width less the prefix. Quoted examples stay whole when
 * their blanks are turned into KEPT_BLANK before layout and back after it (kept_blanks_restored or
 * show_laid_out). Notices take the English text when yaz() is 1, and their margins and widths from
 * the screen mode scm().
 */
#include "core/notices.h"

#include <algorithm>
#include <cstdlib>

#include "core/chance.h"
#include "core/signs.h"
#include "core/terminal.h"

namespace mesk {

// ---- colours ---------------------------------------------------------------------
void reset_color() { term_write(RESET); }
void red() { term_write(RED); }
void red_b() { term_write(RED_B); }
void green() { term_write(GREEN); }
void green_b() { term_write(GREEN_B); }
void yellow() { term_write(YELLOW); }
void yellow_b() { term_write(YELLOW_B); }
void blue() { term_write(BLUE); }
void blue_b() { term_write(BLUE_B); }
void magenta() { term_write(MAGENTA); }
void magenta_b() { term_write(MAGENTA_B); }
void cyan() { term_write(CYAN); }
void cyan_b() { term_write(CYAN_B); }

int vtf() { return 0; }

// ---- counting ----------------------------------------------------------------------
int signs_in_multibyte_s(std::string_view text) { return visible_signs(text); }

// Sums the columns of each run; a run of zero columns never stops the walk, so zero-column runs
// after the n-th sign are taken too, up to the next visible sign.
int print_x_signs_from_mbyte_s(std::string* dst, int n, std::string_view text) {
    size_t i = 0;
    int seen = 0;
    while (i < text.size()) {
        sign_run r = run_at(text, i);
        // The test is seen + 1, not seen + columns: a sign two columns wide met at seen = n - 1 is
        // still taken, ending at n + 1 columns. With n = 0 the first visible sign stops the walk,
        // so only the zero-column runs before it are taken.
        if (r.columns && seen + 1 > n) break;
        seen += r.columns;
        i += r.bytes;
    }
    if (dst)
        *dst = std::string(text.substr(0, i));
    else
        term_write(text.substr(0, i));
    return static_cast<int>(i);
}

// Only colour runs are dropped; every other byte is copied one at a time. Bytes past length are
// dropped, so length 0 leaves the text empty.
void filter_colors_out(std::string& text, size_t length) {
    size_t end = length < text.size() ? length : text.size();
    std::string out;
    out.reserve(end);
    for (size_t i = 0; i < end;) {
        // a run cut by the length goes whole: nothing of a sequence is left
        const sign_run r = run_at(text, i);
        if (r.colour) {
            i += r.bytes;
            continue;
        }
        out.push_back(text[i++]);
    }
    text = out;
}

// ---- smooth printers ---------------------------------------------------------------------
void smooth_print(std::string_view text, float k) {
    // The pause comes before each byte, not each sign: k = 1 paces 7 ms a byte, so a two-byte
    // letter takes 14 ms.
    const long us = static_cast<long>(7000 * k);
    for (char c : text) {
        pace(us);
        term_putc(c);
    }
}

namespace {

// A null dst means the terminal, so one walk serves both the buffer and the printed form.
void put(std::string* dst, std::string_view bytes) {
    if (dst)
        dst->append(bytes);
    else
        term_write(bytes);
}

// What stays the same through a run and the nested runs of its inserted directives: the buffer
// (null for the terminal), the line prefix, the full width and the pace factor.
struct smooth_state {
    std::string* dst;
    std::string_view prefix;
    int width;
    float delay;
};

// start_column -1 and 0 both start at column 0, and -1 also leaves out the opening prefix; any
// other value continues a line whose prefix is already out. limit is the room after the prefix,
// counted in prefix bytes: width 10 with prefix "  " gives limit 8, and blanks may break from
// column 8/3+1 = 3 on. Pauses of 3000 × delay microseconds are taken only on the terminal.
void smooth_run(const smooth_state& st, int start_column, std::string_view fmt, const parg_list* args) {
    bool skip = start_column == -1;
    int col = skip ? 0 : start_column;
    const int limit = st.width - static_cast<int>(st.prefix.size());
    const long pause_us = static_cast<long>(3000 * st.delay);
    // The first call only clears skip, so with start_column -1 the prefix left out is the one that
    // would open the text; each later call puts the prefix.
    auto write_prefix = [&]() {
        if (skip)
            skip = false;
        else
            put(st.dst, st.prefix);
    };
    size_t argi = 0;

    size_t i = 0;
    while (i < fmt.size()) {
        // A literal line narrower than the limit can neither wrap at a blank
        // nor break at the limit: into a buffer it goes whole (long streams).
        if (!args && st.dst && col == 0 && (i == 0 || fmt[i - 1] == '\n')) {
            // A run of lines narrower than the limit goes whole, each with
            // its newline and the prefix of the line after it, as the sign
            // by sign path gives them (a line of fewer bytes than the limit
            // has fewer signs too, uncounted).
            bool ran = false;
            // Each line taken here ends with its newline. An empty line, or one that may reach the
            // limit (at least limit bytes and at least limit signs), stops the run; the bytes test
            // comes first so short lines are never counted.
            for (;;) {
                const size_t nl = fmt.find('\n', i);
                if (nl == std::string_view::npos || nl == i) break;
                if (nl - i >= static_cast<size_t>(std::max(limit, 0)) && visible_signs(fmt.substr(i, nl - i)) >= limit)
                    break;
                if (i == 0 && (start_column == 0 || start_column == -1)) write_prefix();
                st.dst->append(fmt.data() + i, nl + 1 - i);
                i = nl + 1;
                ran = true;
                // The prefix follows a newline only while text remains, just as the check after
                // each sign below does, so the buffer gets the same bytes the terminal would.
                if (i < fmt.size()) st.dst->append(st.prefix);
            }
            if (ran) {
                col = 0;
                continue;
            }
            // One line left, possibly the last one without a newline, is taken whole when its
            // signs stay under the limit. col becomes its signs, or 0 for a short line, whose
            // newline and the prefix after it the sign-by-sign path then puts.
            size_t end = fmt.find('\n', i);
            if (end == std::string_view::npos) end = fmt.size();
            // a line of fewer bytes than the limit has fewer signs too; the
            // newline after it sets the column back, so only a last line
            // without one needs its signs counted
            const bool short_line = end - i < static_cast<size_t>(std::max(limit, 0)) && end < fmt.size();
            const int columns = short_line ? 0 : visible_signs(fmt.substr(i, end - i));
            // end > i keeps an empty line out, so a newline standing at i goes through the
            // sign-by-sign path.
            if (end > i && (short_line || columns < limit)) {
                if (i == 0 && (start_column == 0 || start_column == -1)) write_prefix();
                st.dst->append(fmt.data() + i, end - i);
                col = columns;
                i = end;
                continue;
            }
        }
        // A '%' as the last byte is printed as itself.
        if (args && fmt[i] == '%' && i + 1 < fmt.size()) {
            directive d = read_directive(fmt, i, *args, argi);
            if (d.kind == directive::inserted) {
                // An inserted text is laid out by a nested run with the same state. At a line
                // start after the first byte the prefix is already out (put after the newline
                // below), so -1 keeps the nested run from putting it again; elsewhere the nested
                // run continues from col.
                int inner_start = (i != 0 && col == 0) ? -1 : col;
                smooth_run(st, inner_start, d.text, nullptr);
                col += visible_signs(d.text);
            } else if (d.kind != directive::missing) {
                if (!st.dst) pace(pause_us);
                put(st.dst, d.text);
                col += d.columns;
            }
            i += d.bytes;
        } else {
            unsigned char b = static_cast<unsigned char>(fmt[i]);
            sign_run r = run_at(fmt, i);
            if (b == '\n') {
                col = 0;
            } else if (b == ' ') {
                // wraps_at_blank is asked with the column, limit/3+1 and limit. On a break the
                // blank stays at the end of the line, the next line opens with the prefix, and the
                // blank adds no column.
                if (wraps_at_blank(fmt, i, col, limit / 3 + 1, limit)) {
                    put(st.dst, " \n");
                    write_prefix();
                    col = 0;
                    ++i;
                    continue;
                }
                col += 1;
            } else {
                col += r.columns;
            }
            // Before the first byte the opening prefix goes out (or skip is cleared); with any
            // other start_column nothing is put.
            if (i == 0 && (start_column == 0 || start_column == -1)) write_prefix();
            if (!st.dst) pace(pause_us);
            put(st.dst, fmt.substr(i, r.bytes));
            i += r.bytes;
        }
        if (i < fmt.size()) {
            if (fmt[i - 1] == '\n') put(st.dst, st.prefix);
            // The hard break comes when col equals the limit, and only while text remains, so a
            // text ending flush at the limit gets no trailing newline.
            if (col == limit) {
                put(st.dst, "\n");
                put(st.dst, st.prefix);
                col = 0;
            }
        }
    }
}

}  // namespace

int smooth_print_by_width_2_v(std::string* dst, int start_column, std::string_view prefix, int width, float delay,
                              fmt_lit fmt, const parg_list& args) {
    // Returns the bytes appended to dst, or 0 when printed to the terminal.
    size_t before = dst ? dst->size() : 0;
    smooth_run({dst, prefix, width, delay}, start_column, fmt.view(), &args);
    return dst ? static_cast<int>(dst->size() - before) : 0;
}

void smooth_layout(std::string& dst, std::string_view prefix, int width, std::string_view text) {
    // Delay 0 and start column 0: the prefix opens the buffer and no pause is taken.
    smooth_run({&dst, prefix, width, 0.0f}, 0, text, nullptr);
}

bool smooth_layout_breaks_at_blanks(std::string_view line, std::string_view prefix, int width) {
    std::string laid;
    // Only the first line is laid out, with a newline added so that it goes through the same path
    // as a full line. No prefix follows that final newline, so it is the layout's last byte and is
    // removed.
    smooth_layout(laid, prefix, width, std::string(line.substr(0, line.find('\n'))) + "\n");
    laid.pop_back();  // the newline that ends the line
    std::string_view rest = laid;
    std::string before;
    for (bool first = true;; first = false) {
        const size_t nl = rest.find('\n');
        std::string_view printed = rest.substr(0, nl);
        // Each laid line loses its prefix and colour sequences before the test; the first line is
        // never tested, only kept as the line before.
        if (printed.starts_with(prefix)) printed.remove_prefix(prefix.size());
        std::string piece = strip_colour_sequences(printed);
        // nothing but blanks pushed onto a line of their own, or a break
        // with a sign on either side of it
        const bool only_blanks = piece.find_first_not_of(' ') == std::string::npos;
        // A break passes only where the line before ends with a blank or this one starts with one.
        // Laying "ab cd" as "ab " and "cd" passes; "ab c" and "d" does not.
        if (!first && (only_blanks || (!before.ends_with(' ') && !piece.starts_with(' ')))) return false;
        if (nl == std::string_view::npos) return true;
        before = std::move(piece);
        rest.remove_prefix(nl + 1);
    }
}

void smooth_print_by_width(int no_first_prefix, std::string_view prefix, int width, std::string_view text,
                           float delay) {
    smooth_run({nullptr, prefix, width, delay}, no_first_prefix ? -1 : 0, text, nullptr);
}

// ---- quoted examples kept whole ----------------------------------------------------------
namespace {

// Where the quote that opens at byte i closes (the byte of its closing mark),
// and the bytes of that mark; npos when no quote opens there or it does not
// close within the line.
size_t quote_close(std::string_view text, size_t i, size_t* mark) {
    static constexpr std::string_view open_angle = "«", close_angle = "»";
    std::string_view closing;
    if (text[i] == '"')
        closing = "\"";
    else if (text.substr(i, open_angle.size()) == open_angle)
        closing = close_angle;
    else
        return std::string_view::npos;
    // The search starts past the opening mark: 1 byte for '"', the bytes of « otherwise. With no
    // newline after it, line_end is npos and any close counts. In `say "sw 3" now` the quote
    // opening at 4 closes at 9, mark 1.
    const size_t from = i + (closing == "\"" ? 1 : open_angle.size());
    const size_t close = text.find(closing, from);
    const size_t line_end = text.find('\n', from);
    // *mark is written only when a close is found.
    if (close == std::string_view::npos || close > line_end) return std::string_view::npos;
    *mark = closing.size();
    return close;
}

}  // namespace

std::string quotes_kept_whole(std::string_view text, int limit) {
    std::string out(text);
    for (size_t i = 0; i < out.size();) {
        size_t mark = 0;
        const size_t close = quote_close(out, i, &mark);
        if (close == std::string::npos) {
            ++i;
            continue;
        }
        const size_t end = close + mark;
        // The whole quote, marks included, is kept when its signs are at most two thirds of limit:
        // limit 60 keeps quotes of up to 40 signs.
        if (3 * visible_signs(std::string_view(out).substr(i, end - i)) <= 2 * limit)
            std::replace(out.begin() + static_cast<std::ptrdiff_t>(i), out.begin() + static_cast<std::ptrdiff_t>(end),
                         ' ', KEPT_BLANK);
        // The walk resumes past the closing mark, kept or not, so a closing '"' is never taken for
        // an opening one. A mark with no partner on its line is passed one byte on.
        i = end;
    }
    return out;
}

// Works in place and returns its argument, so the restore can be chained.
std::string& kept_blanks_restored(std::string& laid) {
    std::replace(laid.begin(), laid.end(), KEPT_BLANK, ' ');
    return laid;
}

void show_laid_out(std::string_view laid, float delay) {
    // One pause per run_at run rather than per byte: delay 1 gives 3 ms a sign.
    const long pause_us = static_cast<long>(3000 * delay);
    for (size_t i = 0; i < laid.size();) {
        const sign_run r = run_at(laid, i);
        pace(pause_us);
        if (laid[i] == KEPT_BLANK)
            term_write(" ");
        else
            term_write(laid.substr(i, r.bytes));
        i += r.bytes;
    }
}

// ---- bilingual notices ------------------------------------------------------------------
namespace {

// before and after are written around the printed notice. margin and width hold one value per
// screen mode, indexed by scm(); width is subtracted from lay().notice_width when
// width_from_notice is set. notify in mode 2 gets margin 6 and width notice_width − 15.
struct notice_shape {
    const char* before;
    short margin[4];
    short width[4];  // for notify: subtracted from the layout's notice width
    bool width_from_notice;
    short first_indent, next_indent;
    float delay;
    const char* after;
};

// notify and notify2 share one shape; the return after the switch serves a value outside the enum.
const notice_shape& shape_of(notice_kind k) {
    static const notice_shape notify{"\033[0m\n", {0, 1, 6, 31}, {0, 4, 15, 16}, true, 0, 2, 0.001f, "\033[0m\n\n"};
    static const notice_shape no_nl{"", {0, 1, 22, 43}, {0, 79, 79, 79}, false, 0, 0, 0.009f, ""};
    static const notice_shape initlz{"", {0, 1, 1, 25}, {0, 50, 79, 79}, false, 0, 2, 0.009f, "\033[0m\n"};
    static const notice_shape servcz{"", {0, 1, 1, 25}, {0, 45, 79, 79}, false, 3, 6, 0.009f, "\033[0m\n"};
    switch (k) {
        case notice_kind::notify:
        case notice_kind::notify2:
            return notify;
        case notice_kind::no_nl:
            return no_nl;
        case notice_kind::initlz:
            return initlz;
        case notice_kind::servcz:
            return servcz;
    }
    return notify;
}

}  // namespace

pr_args notice_layout(notice_kind k) {
    const notice_shape& s = shape_of(k);
    int m = scm();
    pr_args a;
    pr_args_init(&a);
    a.margin = s.margin[m];
    a.width = s.width_from_notice ? static_cast<short>(lay().notice_width - s.width[m]) : s.width[m];
    a.first_indent = s.first_indent;
    a.next_indent = s.next_indent;
    a.delay = s.delay;
    return a;
}

void notice_v(notice_kind k, fmt_lit ru, const fmt_lit* en, const parg_list& args) {
    const notice_shape& s = shape_of(k);
    // The English text is used only when yaz() is 1 and one was given (the nullptr form of the
    // notice macros passes none); otherwise the Russian text is used.
    fmt_lit text = (yaz() == 1 && en) ? *en : ru;
    term_write(s.before);
    mesk_fine_printer_v(nullptr, text, notice_layout(k), args);
    term_write(s.after);
}

// ---- fixed messages ------------------------------------------------------------------------
namespace {

int text_width() { return lay().text_width; }

}  // namespace

void fine_press_ENTER() {
    // Each of the prints below starts at column 0, so each puts the prefix before its first byte.
    std::string prefix(by_mode(7, 25, 48), ' ');
    smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f, "\n");
    if (yaz() == 1)
        smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f, "  [  press ENTER to continue  ]  ");
    else
        smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f, "  [  нажми ENTER и продолжим  ]  ");
    smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f, "\n\n");
    // the whole line is taken, so that nothing typed before Enter reaches the next prompt
    if (read_char() != '\n') drop_rest_of_line();
    smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f, "\n\n");
}

void fine_success() {
    std::string prefix(by_mode(7, 25, 48), ' ');
    smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f, "\n");
    // A pause of 200000 µs (0.2 s) before the frame.
    pace(200000);
    const char* word = yaz() == 1 ? "^ ------ >  \033[0;32m SUCCESS \033[0;35m  < ------ ^"
                                  : "^ ------ >  \033[0;32m УСПЕШНО \033[0;35m  < ------ ^";
    // The word goes in through %s, so a nested run lays it out, continuing the line with its
    // colour codes inside it.
    smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.01f,
                            "\033[0;35m^ - - - - - - - - - - - - - - - ^ \n%s\n^ - - - - - - - - - - - - - - - ^ "
                            "\033[0m\n\n\n\n",
                            word);
}

void fine_command_completion() {
    // The success frame first, then the wait for Enter.
    fine_success();
    fine_press_ENTER();
}

void fine_wrong_input_msg() {
    // Delay 0.2 paces 600 µs a sign.
    if (yaz() == 1)
        smooth_print_by_width_2(nullptr, 0, lay().info_indent.str(), text_width(), 0.2f,
                                "\033[0;31m      - - - wrong input. try again. - - - \033[0m\n\n\n");
    else
        smooth_print_by_width_2(nullptr, 0, lay().info_indent.str(), text_width(), 0.2f,
                                "\033[0;31m      - - - это бред! пробуй иначе. - - - \033[0m\n\n\n");
}

void unfit_signs_notice() {
    fine_notify("\033[0;31m> в тексте есть управляющие знаки или битые буквы (не UTF-8); он не принят",
                "\033[0;31m> the text holds control signs or broken letters (not UTF-8); it is not taken");
}

void fine_return_back_msg() {
    std::string prefix(by_mode(16, 36, 55), ' ');
    smooth_print_by_width_2(
        nullptr, 0, prefix, text_width(), 0.01f,
        "\n\n\033[0;33m%s\n\n\033[0;36m     ' , '   \n\033[0;36m      . .   \n\033[0;36m       '   \n"
        "\033[0m\n\n",
        yaz() == 1 ? "> turning back <" : "> возвращаемся <");
}

namespace {

// Sayings of the dark work mode: a red line each, six a language.
constexpr const char* sayings[2][6] = {
    {"Тише едешь — дальше будешь.", "Всему своё время.", "Утро вечера мудренее.", "Что посеешь, то и пожнёшь.",
     "Терпение и труд всё перетрут.", "Слово — серебро, молчание — золото."},
    {"More haste, less speed.", "To every thing there is a season.", "The morning is wiser than the evening.",
     "As you sow, so shall you reap.", "Patience and labour overcome all.", "Speech is silver, silence is golden."},
};

// Width 200 leaves far more room than the ornament's thirty-odd signs after any prefix used here
// (at most 72 blanks), so it stays on one line.
void exit_ornament(std::string_view prefix, float delay) {
    smooth_print_by_width_2(nullptr, 0, prefix, 200, delay,
                            "\033[0;36m- ' - \033[0;35m' - ' \033[0;33m- ' - \033[0;35m' - ' \033[0;36m- ' -\033[0m\n");
}

}  // namespace

// Any lang other than 1 picks the Russian row; k is taken modulo 6, so k = 7 gives the second
// saying.
std::string_view exit_saying(int lang, int k) { return sayings[lang == 1 ? 1 : 0][k % 6]; }

void fine_exitance_pt1() {
    // The dark work mode is on when the mode string holds a '4'.
    bool dark = mesk_c0.mesk_workmods.str().find('4') != std::string::npos;
    std::string farewell_prefix(by_mode(6, 34, 72), ' ');
    std::string saying_prefix(by_mode(8, 36, 74), ' ');
    const std::string& prefix = dark ? saying_prefix : farewell_prefix;
    smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 1.5f, "\n");
    if (dark) {
        // The saying line takes its own width by mode instead of text_width(); k is mesk_rand()
        // modulo 6.
        int w = by_mode(43, 74, 111);
        int k = mesk_rand() % 6;
        smooth_print_by_width_2(nullptr, 0, prefix, w, 1.5f, "\033[0;31m%s\033[0m\n\n", exit_saying(yaz(), k));
    } else if (yaz() == 1) {
        smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 1.5f,
                                "\033[0m Have a nice day, & a good night, bye ! \n\n");
    } else {
        smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 1.5f,
                                "\033[0m   Доброго дня и хорошей ночи, пока ! \n\n");
    }
    // The ornament always takes the farewell prefix, even under a saying.
    exit_ornament(farewell_prefix, 0.1f);
    // A 21000 µs (21 ms) pause after the ornament.
    pace(21000);
}

void fine_exitance_pt2() {
    std::string prefix(by_mode(6, 34, 72), ' ');
    if (yaz() == 1)
        smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.5f,
                                "\033[0;32m parameters saved to '\033[0;34m%s\033[0;32m' \n\n",
                                mesk_c0.user_config_name);
    else
        smooth_print_by_width_2(nullptr, 0, prefix, text_width(), 0.5f,
                                "\033[0;32mустановки сохранены в '\033[0;34m%s\033[0;32m'  \n\n",
                                mesk_c0.user_config_name);
    exit_ornament(prefix, 0.0f);
}

void fine_down_arrow() {
    smooth_print_by_width_2(nullptr, 0, lay().info_indent.str(), text_width(), 0.02f,
                            "\033[0;33m      |\n      |\n    \\ | /\n     \\|/\033[0m\n");
}

// ---- small printers ------------------------------------------------------------------------
const char* prl(int n) {
    // Writes n newlines (none for n ≤ 0) and returns an empty text, so its result adds nothing
    // where it is used.
    for (int i = 0; i < n; ++i) term_putc('\n');
    return "";
}

void prs(int n) {
    // n ≤ 0 writes nothing.
    if (n > 0) term_write(std::string(n, ' '));
}

void pr_seq(std::string_view text, int n) {
    for (int i = 0; i < n; ++i) term_write(text);
}

// An unknown kind draws nothing. n blanks of margin go before the first corner, and no reset
// follows the colour. Example: "top", n = 2, w = 3 gives the colour, two blanks, then ".---.".
void print_border(std::string_view kind, std::string_view colour, int n, int w) {
    std::string corner, run;
    if (kind == "top") {
        corner = ".";
        run.assign(w > 0 ? w : 0, '-');
    } else if (kind == "bottom") {
        corner = "`";
        run.assign(w > 0 ? w : 0, '-');
    } else if (kind == "middle") {
        corner = " ";
        // w / 2 pairs of " -", so an odd w loses one column: w = 3 gives " -".
        for (int i = 0; i < w / 2; ++i) run += " -";
    } else {
        return;  // no such border: nothing is drawn
    }
    std::string line(colour);
    line.append(n > 0 ? n : 0, ' ');
    line += corner + run + corner + "\n";
    term_write(line);
}

std::string& add_space_kerning(std::string& dst, std::string_view text, int n, int limit) {
    // Either check failing ends the program through mesk_exit(1) after a red message, before dst
    // is touched.
    if (limit >= 128) {
        term_write("\033[0;31m\nadd_space_kerning :: string overflow: limit 128 chars\n");
        mesk_exit(1);
    }
    if (n < 1) {
        term_write("\033[0;31m\nadd_space_kerning :: space amount is less than 1!\n");
        mesk_exit(1);
    }
    dst.clear();
    // At most 125 bytes are copied: "ab" with n = 2 gives "a  b  ".
    for (size_t i = 0; i < text.size() && i < 125; ++i) {
        dst.push_back(text[i]);
        dst.append(n, ' ');
    }
    return dst;
}

}  // namespace mesk
