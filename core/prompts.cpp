#include "core/prompts.h"

#include <cstdlib>
#include <string>

#include "core/notices.h"
#include "core/signs.h"
#include "core/terminal.h"

namespace mesk {

void mesk_prompt_typed(MESK_CONFIG* c, std::string_view name) {
    std::string text;
    if (name == "mesk-menu")
        text = lay(c).menu_prompt_indent.str() + "    ";
    else if (name == "mesk-opts")
        text = lay(c).opts_prompt_indent.str() + "         ";
    else if (name == "mesk-info")
        text = lay(c).info_prompt_indent.str() + "    ";
    text += "\033[0;31m* * *\033[0m";
    text += yaz(c) == 1 ? "  Choose :  " : " Выбирай :  ";
    smooth_print(text, 0.7f);
    term_write(CYAN_B);
}

void mesk_prompt_any(MESK_CONFIG* c) {
    std::string text = lay(c).opts_indent.str() + "         \033[0;31m* * *\033[0m";
    text += yaz(c) == 1 ? "  Choose :  " : " Выбирай :  ";
    smooth_print(text, 0.7f);
    term_write(CYAN_B);
}

void simple_input_handler(int n, std::string& line_text) {
    if (n > 128) n = 128;
    std::string got = read_line(n > 0 ? static_cast<size_t>(n - 1) : 0);
    term_write("\033[0m\n");
    if (!got.empty()) line_text = got;
}

void set_stringy_option(std::string_view width_text, std::string& value) {
    size_t width = static_cast<size_t>(std::atoi(std::string(width_text).c_str()));
    term_write(MAGENTA);
    int c;
    do {
        c = term_getc();
        if (c < 0) throw end_of_input();
    } while (c == ' ' || c == '\n');
    std::string got;
    while (c >= 0 && c != '\n') {
        if (got.size() <= width) got.push_back(static_cast<char>(c));  // the rest is dropped as it comes
        c = term_getc();
    }
    value = got.substr(0, utf8_fit(got, width));
    term_write("\n\n\033[0m");
}

int set_inty_option(int* value) {
    term_write(MAGENTA);
    int c;
    do {
        c = term_getc();
        if (c < 0) throw end_of_input();
    } while (c == ' ' || c == '\n' || c == '\t' || c == '\r');
    std::string digits;
    if (c == '-' || c == '+') {
        digits.push_back(static_cast<char>(c));
        c = term_getc();
    }
    // digits past what an integer can hold are read and dropped (the value
    // is clamped below), so an endless number costs no memory
    while (c >= '0' && c <= '9') {
        if (digits.size() < 24) digits.push_back(static_cast<char>(c));
        c = term_getc();
    }
    bool ok = !digits.empty() && digits != "-" && digits != "+";
    if (!ok) {
        // the unread input stays for the caller to discard
        term_ungetc(c);
        term_write("\n\033[0m");
        return 0;
    }
    long long v = std::strtoll(digits.c_str(), nullptr, 10);
    if (v > 2147483647LL) v = 2147483647LL;
    if (v < -2147483647LL - 1) v = -2147483647LL - 1;
    *value = static_cast<int>(v);
    // the one character after the number is consumed, as a scanf reader does
    term_write("\n\033[0m");
    return 1;
}

}  // namespace mesk
