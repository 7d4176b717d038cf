// The terminal kit around the printer: colours, counting of visible signs,
// the smooth printers, the bilingual notices and the fixed messages.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/format.h"
#include "core/printer.h"

namespace mesk {

// ---- colours -----------------------------------------------------------------
inline constexpr const char* RESET = "\033[0m";
inline constexpr const char* RED = "\033[0;31m";
inline constexpr const char* RED_B = "\033[1;31m";
inline constexpr const char* GREEN = "\033[0;32m";
inline constexpr const char* GREEN_B = "\033[1;32m";
inline constexpr const char* YELLOW = "\033[0;33m";
inline constexpr const char* YELLOW_B = "\033[1;33m";
inline constexpr const char* BLUE = "\033[0;34m";
inline constexpr const char* BLUE_B = "\033[1;34m";
inline constexpr const char* MAGENTA = "\033[0;35m";
inline constexpr const char* MAGENTA_B = "\033[1;35m";
inline constexpr const char* CYAN = "\033[0;36m";
inline constexpr const char* CYAN_B = "\033[1;36m";

void reset_color();
void red();
void red_b();
void green();
void green_b();
void yellow();
void yellow_b();
void blue();
void blue_b();
void magenta();
void magenta_b();
void cyan();
void cyan_b();

// Always 0: text guarded by it is never shown.
int vtf();

// ---- counting visible signs ------------------------------------------------------
int signs_in_multibyte_s(std::string_view text);
// Takes the text up to (not including) the sign that would be the (n+1)-th
// visible one, colour runs before it included: into *dst, or to the terminal
// when dst is null. Returns the bytes taken.
int print_x_signs_from_mbyte_s(std::string* dst, int n, std::string_view text);
// Removes the colour runs of the first `length` bytes of text, in place; the
// text ends after them.
void filter_colors_out(std::string& text, size_t length);

// ---- smooth printers -------------------------------------------------------------
void smooth_print(std::string_view text, float k);

int smooth_print_by_width_2_v(std::string* dst, int start_column, std::string_view prefix, int width, float delay,
                              fmt_lit fmt, const parg_list& args);
template <class... A>
int smooth_print_by_width_2(std::string* dst, int start_column, std::string_view prefix, int width, float delay,
                            fmt_lit fmt, A&&... args) {
    return smooth_print_by_width_2_v(dst, start_column, prefix, width, delay, fmt,
                                     parg_list{parg(std::forward<A>(args))...});
}
// Lays a text out literally (no directives) into dst, exactly as
// smooth_print_by_width_2 prints it: the buffer form of long streams.
void smooth_layout(std::string& dst, std::string_view prefix, int width, std::string_view text);
// Whether smooth_layout, with this prefix and width, breaks the line (a
// text up to its first newline) only at blanks, so that no word, number or
// mark of it is split, and leaves no blanks alone on a line of their own.
bool smooth_layout_breaks_at_blanks(std::string_view line, std::string_view prefix, int width);
// The older form: terminal only, no directives; a non-zero flag leaves out
// the prefix at the start.
void smooth_print_by_width(int no_first_prefix, std::string_view prefix, int width, std::string_view text, float delay);

// ---- quoted examples kept whole ----------------------------------------------------------
// A quoted text ("sw 3", «? 44») is never broken over two lines: it moves to
// the next line whole, as a word does, so that a reader copies it from one
// line. A quote is the text between two '"', or between '«' and '»', within
// one line of the text; one longer than two thirds of the line (limit, in
// signs) is left to the printer as it is, since a printer breaks a line at
// a blank only past its first third. The blanks of a kept quote are laid
// out as KEPT_BLANK, which the printers take for a letter.
constexpr char KEPT_BLANK = '\x1f';
std::string quotes_kept_whole(std::string_view text, int limit);
// The kept blanks of a laid-out text made blanks again.
std::string& kept_blanks_restored(std::string& laid);
// Shows a laid-out text sign by sign, paced as the printers pace the
// terminal (3000 x delay microseconds a sign), its kept blanks blanks again.
void show_laid_out(std::string_view laid, float delay);

// ---- bilingual notices ---------------------------------------------------------------
enum class notice_kind { notify, notify2, no_nl, initlz, servcz };

// The printer record of a notice in the current screen mode.
pr_args notice_layout(notice_kind k);
void notice_v(notice_kind k, fmt_lit ru, const fmt_lit* en, const parg_list& args);

#define MESK_NOTICE(NAME, KIND)                                                 \
    template <class... A>                                                       \
    void NAME(fmt_lit ru, fmt_lit en, A&&... args) {                            \
        notice_v(KIND, ru, &en, parg_list{parg(std::forward<A>(args))...});     \
    }                                                                           \
    template <class... A>                                                       \
    void NAME(fmt_lit ru, std::nullptr_t, A&&... args) {                        \
        notice_v(KIND, ru, nullptr, parg_list{parg(std::forward<A>(args))...}); \
    }
MESK_NOTICE(fine_notify, notice_kind::notify)
MESK_NOTICE(fine_notify2, notice_kind::notify2)
MESK_NOTICE(fine_notify_no_nl, notice_kind::no_nl)
MESK_NOTICE(fine_initlz, notice_kind::initlz)
MESK_NOTICE(fine_servcz, notice_kind::servcz)
#undef MESK_NOTICE

// ---- fixed messages -------------------------------------------------------------------
void fine_press_ENTER();
void fine_success();
void fine_command_completion();
void fine_wrong_input_msg();
void fine_return_back_msg();
void fine_exitance_pt1();
void fine_exitance_pt2();
void fine_down_arrow();
// The refusal of a typed name, entry or file name that holds control signs
// or broken UTF-8 (holds_unfit_signs).
void unfit_signs_notice();

// The six sayings of the dark work mode, in the given language.
std::string_view exit_saying(int lang, int k);

// ---- small printers ----------------------------------------------------------------------
const char* prl(int n);
void prs(int n);
void pr_seq(std::string_view text, int n);
void print_border(std::string_view kind, std::string_view colour, int n, int w);
// Copies at most 125 bytes of text, n blanks after every byte.
std::string& add_space_kerning(std::string& dst, std::string_view text, int n, int limit);

}  // namespace mesk
