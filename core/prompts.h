// The prompts of the menus and the line readers of menus and option values.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

// "mesk-menu", "mesk-opts", "mesk-info" or any other name (no indent).
void mesk_prompt_typed(MESK_CONFIG* c, std::string_view name);
void mesk_prompt_any(MESK_CONFIG* c);

// Reads one line, keeping at most n-1 bytes (n capped at 128); an empty line
// leaves line as it was.
void simple_input_handler(int n, std::string& line);
template <size_t N>
void simple_input_handler(int n, btext<N>& line) {
    std::string s = line.str();
    simple_input_handler(n, s);
    line = s;
}
// The text-value reader of the option setters: at most `width` bytes of the
// next non-empty line (the decimal text width_text gives the width).
void set_stringy_option(std::string_view width_text, std::string& value);
// The integer-value reader: 1 when a signed decimal integer was read.
int set_inty_option(int* value);

}  // namespace mesk
