// The small pieces every option screen and setter prints: the screen header
// ornament, the options prompts, the current-value line, the file-tree frame
// lines, the "option set" banners, the option confirmation and the
// rejection notices.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/format.h"

namespace mesk {

// The header ornament of an option screen.
void mesk_opts_header_ofor(MESK_CONFIG* c);
// The options prompt: the back line and the typed "mesk-opts" prompt.
void mesk_opts_promp_ofor(MESK_CONFIG* c);
// The short prompt of the dictionary stamp question.
void mesk_opts_promp_ofor__minimal(MESK_CONFIG* c);

// The current value of an option: the number, the text, or both.
void show_current_opt(int with_number, int with_text, int number, std::string_view text);

// The confirmation of a changed option, with one argument.
void fine_option_v(fmt_lit ru, const fmt_lit* en, const parg& value);
template <class V>
void fine_option(fmt_lit ru, fmt_lit en, V&& value) {
    fine_option_v(ru, &en, parg(std::forward<V>(value)));
}

// The rejection notices of the setters and of the shortcuts.
void opt__fine_no_such_opt();
void shortcut__msg__no_such_option();

// "Option set" banners: the options menu's, and the closing rules printed
// inside commands 44, 55 and 77 after an option changed there.
void opt__fine_optmenu_optsuccess(MESK_CONFIG* c);
void opt__fine_cmd44menu_optsuccess(MESK_CONFIG* c, std::string_view text);
void opt__fine_cmd55menu_optsuccess(MESK_CONFIG* c);
void opt__fine_cmd77menu_optsuccess(MESK_CONFIG* c);

// The lines before and after a numbered file tree.
void opt__fine_files_tree__opener(std::string_view folder, MESK_CONFIG* c);
void opt__fine_files_tree__closer(MESK_CONFIG* c);

}  // namespace mesk
