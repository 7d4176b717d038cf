// Lines typed at the prompts that take inline option shortcuts, and a dates
// dump read for the portrait prompt's pick. Each line is offered to the
// global check (at a command prompt and at a prompt of free words) and to
// the checks of the commands in turn; whatever the lines set, every option
// stays within its values. The dump's pick list holds at most 20 distinct,
// trimmed entries.
#include <algorithm>
#include <set>

#include "fuzz/fuzz_support.h"
#include "options/express_checks.h"
#include "options/localisation.h"
#include "options/shortcuts.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"

namespace {

using namespace mesk;

int (*const checks[])(std::string_view, MESK_CONFIG*) = {
    opts__shortcuts_check__cmd_44, opts__shortcuts_check__cmd_45, opts__shortcuts_check__cmd_55_66,
    opts__shortcuts_check__cmd_77, opts__shortcuts_check__cmd_22, opts__shortcuts_check__cmd_23,
    opts__shortcuts_check__cmd_33, opts__shortcuts_check__cmd_21,
};

bool planes_in_normal_form(const std::string& p) {
    if (p.empty()) return true;
    if (p[0] != ' ' || (p.size() - 1) % 4 != 0) return false;
    for (size_t i = 1; i < p.size(); i += 4)
        if (p.compare(i, 2, "/:") != 0 || p[i + 2] < '0' || p[i + 2] > '9' || p[i + 3] != ' ') return false;
    return true;
}

void check_options() {
    using mesk_fuzz::check;
    const MESK_CONFIG& c = mesk_c0;
    check(c.menu_lang_flag == 0 || c.menu_lang_flag == 1);
    check(c.screen_mode >= 1 && c.screen_mode <= 3);
    const std::string modes = c.mesk_workmods.str();
    check(std::all_of(modes.begin(), modes.end(), [](char ch) { return ch >= '0' && ch <= '9' && ch != '3'; }));
    check(c.words_output_view_flag >= 1 && c.words_output_view_flag <= 4);
    check(c.clndr_name_order_fmt_flag >= 1 && c.clndr_name_order_fmt_flag <= 3);
    check(c.calendaric_name_type_flag == 7 || c.calendaric_name_type_flag == 8);
    check(c.calendar_flag >= 1 && c.calendar_flag <= 4 && c.calendar == calendar_by_flag(c.calendar_flag));
    check(c.alphabet_for_dict_1 >= 1 && c.alphabet_for_dict_1 <= ALPHABETS_COUNT);
    check(c.alphabet_for_dict_2 >= 1 && c.alphabet_for_dict_2 <= ALPHABETS_COUNT);
    check(c.dict_flag == 0 || c.dict_flag == 1);
    check(planes_in_normal_form(c.portrait_planes.str()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace mesk_fuzz;
    begin();
    // the names and the planes in their normal forms, as start-up leaves them
    static const bool localised = (opt__translate_opt_names_to_locale(&mesk_c0), true);
    (void)localised;
    if (size > 8192) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // the same bytes as a dates dump
    const std::vector<std::string> entries = dates_dump_entries(text);
    check(entries.size() <= static_cast<size_t>(DATES_DUMP_PICKS));
    check(std::set<std::string>(entries.begin(), entries.end()).size() == entries.size());
    for (const std::string& e : entries) check(!e.empty() && e.front() != ' ' && e.back() != ' ');

    // and as lines typed at the prompts, one check after another
    size_t at = 0;
    for (int k = 0; at <= text.size() && k < 64; ++k) {
        size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = text.substr(at, nl - at);
        switch (k % 3) {
            case 0:
                opts__shortcuts_check__allover(line, &mesk_c0);
                break;
            case 1:
                opts__shortcuts_check__allover(line, &mesk_c0, shortcut_prompt::free_words);
                break;
            default:
                checks[static_cast<size_t>(k / 3) % std::size(checks)](line, &mesk_c0);
                break;
        }
        check_options();
        at = nl + 1;
    }
    return 0;
}
