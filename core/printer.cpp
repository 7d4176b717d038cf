/*
 * Lays out formatted text with word wrap, margins, indents and prefixes, sending it to a string
 * or, paced sign by sign, to the terminal. fine_print walks the format one byte or one directive
 * at a time and tracks the visible column. At each blank it asks wraps_at_blank, whose look-ahead
 * end_met_in_window counts the next word, and when the column reaches the width it breaks the line
 * hard. Each line it starts gets its margin, indent and prefix from fine_indent, which reads and
 * clears the pr_args start column. The pr_args helpers fill in that layout before a call.
 */
#include "core/printer.h"

#include <cstdio>

#include "core/signs.h"
#include "core/terminal.h"

namespace mesk {

pr_args* pr_args_init(pr_args* a) {
    *a = pr_args{};
    return a;
}

pr_args* pr_args_modif(pr_args* a, short width, short first_indent, short next_indent, const char* first_prefix,
                       const char* next_prefix) {
    if (width >= 0) a->width = width;
    if (first_indent >= 0) a->first_indent = first_indent;
    if (next_indent >= 0) a->next_indent = next_indent;
    if (first_prefix) a->first_prefix = first_prefix;
    if (next_prefix) a->next_prefix = next_prefix;
    return a;
}

// Keeps width, margin, delay, start column and flags; only the indents and prefixes are cleared.
pr_args* pr_args_reset(pr_args* a) {
    a->first_indent = 0;
    a->next_indent = 0;
    a->first_prefix.clear();
    a->next_prefix.clear();
    return a;
}

// The diagnostic goes to the terminal even when the printer is writing to a string.
int utf8_sign_size(unsigned char b) {
    int n = lead_size(b);
    if (n == 0) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "\n > some crap occured with /**/uint8_t/**/ utf8_key_val '%c'; \n"
                      "   its value '%d' out of utf8 boudaries (0-247)\n\n",
                      static_cast<char>(b), static_cast<int>(b));
        term_write(line);
    }
    return n;
}

namespace {

void put(std::string* dst, std::string_view bytes) {
    if (dst)
        dst->append(bytes);
    else
        term_write(bytes);
}

bool is_blank_or_nl(char c) { return c == ' ' || c == '\n'; }

}  // namespace

bool wraps_at_blank(std::string_view t, size_t i, int col, int min_col, int limit) {
    // A blank at either end of the text, or beside another blank or a newline, is never a wrap
    // point, so two blanks in a row make the word behind them split instead.
    const bool between_words = i != 0 && !is_blank_or_nl(t[i - 1]) && i + 1 < t.size() && !is_blank_or_nl(t[i + 1]);
    return between_words && col >= min_col && col <= limit && !end_met_in_window(t, i, col, limit);
}

bool end_met_in_window(std::string_view t, size_t i, int col, int limit) {
    int counted = 0;
    size_t j = i;
    // Counting starts with the blank itself. At col 7 and limit 12, the next word must end within
    // four signs: "abc" followed by the end fits, while "abcd" fills the window and the line
    // wraps.
    while (col + counted < limit) {
        if (j >= t.size()) return true;
        if (j != i && is_blank_or_nl(t[j])) return true;
        sign_run r = run_at(t, j);
        counted += r.columns;  // colour runs count none and never end a word
        j += r.bytes;
    }
    return false;
}

int fine_indent(std::string* dst, pr_args* a, std::string_view text, size_t pos, int* col) {
    // A nonzero start column means the cursor already stands mid-line: the column is used once and
    // nothing is written.
    if (a->start_column != 0) {
        a->start_column = 0;
        return 0;
    }
    std::string s(a->margin > 0 ? a->margin : 0, ' ');
    // With paragraph_flag set, a line that follows an empty line also takes the first-line indent
    // and prefix.
    bool first = pos == 0 || (a->paragraph_flag && pos >= 2 && text[pos - 1] == '\n' && text[pos - 2] == '\n');
    short indent = first ? a->first_indent : a->next_indent;
    const auto& prefix = first ? a->first_prefix : a->next_prefix;
    s.append(indent > 0 ? indent : 0, ' ');
    s += prefix.str();
    *col += (indent > 0 ? indent : 0) + visible_signs(prefix.str());
    put(dst, s);
    return dst ? static_cast<int>(s.size()) : 0;
}

namespace {

// The printer itself; args null means a text laid out literally (an inserted
// "%s" text is never scanned for directives).
void fine_print(std::string* dst, std::string_view fmt, pr_args a, const parg_list* args) {
    if (fmt.empty()) return;
    // At the default delay of 0.001 this comes to 3 microseconds per sign.
    const long pause_us = static_cast<long>(3000 * a.delay);
    int col = a.start_column;
    size_t argi = 0;

    size_t i = 0;
    while (i < fmt.size()) {
        if (args && fmt[i] == '%' && i + 1 < fmt.size()) {
            directive d = read_directive(fmt, i, *args, argi);
            if (d.kind == directive::inserted) {
                pr_args inner = a;
                inner.start_column = static_cast<short>(col);
                fine_print(dst, d.text, inner, nullptr);
                a.start_column = 0;
                if (a.width > 0) col += visible_signs(d.text) % a.width;
            } else if (d.kind != directive::missing) {
                if (!dst) pace(pause_us);
                put(dst, d.text);
                col += d.columns;
            }
            i += d.bytes;
        } else {
            unsigned char b = static_cast<unsigned char>(fmt[i]);
            sign_run r = run_at(fmt, i);
            if (r.invalid) utf8_sign_size(b);
            if (b == '\n') {
                col = 0;
            } else if (b == ' ') {
                if (wraps_at_blank(fmt, i, col, 4, a.width)) {
                    put(dst, " \n");
                    col = 0;
                    ++i;
                    fine_indent(dst, &a, fmt, i, &col);
                    continue;
                }
                col += 1;
            } else {
                col += r.columns;
            }
            if (i == 0) fine_indent(dst, &a, fmt, 0, &col);
            if (!dst) pace(pause_us);
            put(dst, fmt.substr(i, r.bytes));
            i += r.bytes;
        }
        if (i < fmt.size()) {
            if (a.blank_line_flag && fmt[i] == '\n' && i + 1 < fmt.size() && fmt[i + 1] == '\n')
                fine_indent(dst, &a, fmt, i, &col);
            if (fmt[i - 1] == '\n' && fmt[i] != '\n') fine_indent(dst, &a, fmt, i, &col);
            // This is checked only while text remains, so text that ends exactly at the width gets
            // no trailing newline.
            if (col == a.width) {
                put(dst, "\n");
                col = 0;
                fine_indent(dst, &a, fmt, i, &col);
            }
        }
    }
}

}  // namespace

int mesk_fine_printer_v(std::string* dst, fmt_lit fmt, pr_args a, const parg_list& args) {
    size_t before = dst ? dst->size() : 0;
    fine_print(dst, fmt.view(), a, &args);
    return dst ? static_cast<int>(dst->size() - before) : 0;
}

}  // namespace mesk
