/*
 * Reads and stores four portrait options from typed lines: the planes as plane digits, the plane
 * sides as a blank-separated list edited with +, - and >, up to four dictionary file names with
 * the set in use, and the trines set. Each setter shows its screen, reads a value and returns
 * unchanged on the back answer. After each stored change it calls localise, so the stored text
 * takes its normal form before it is echoed. The sides and dictionaries setters loop until the
 * back answer; the planes and trines setters read a single line.
 */
#include "options/portrait_setters.h"

#include "core/names.h"
#include "core/notices.h"
#include "core/prompts.h"
#include "core/terminal.h"
#include "core/text.h"
#include "core/trines.h"
#include "options/localisation.h"
#include "options/option_kit.h"
#include "options/screens.h"
#include "options/setters.h"

namespace mesk {

namespace {

// This is called after each stored change. The tests show it rewrites a typed value into the
// stored normal form: planes "12" become " /:1 /:2 ".
void localise(MESK_CONFIG* c) { opt__translate_opt_names_to_locale(c); }

void no_such_there() { fine_option("\033[0;31mтут нет такого.", "\033[0;31mno such there.", ""); }

// A value passes when any of these digits occurs anywhere in it. 7 and 8 are not here, so "78" is
// refused while "789" is accepted for its 9.
constexpr std::string_view PLANE_DIGITS = "45123069";

}  // namespace

bool planes_value_ok(std::string_view value) { return value.find_first_of(PLANE_DIGITS) != std::string_view::npos; }

std::vector<std::string> str_to_tokens64_lim_by(std::string_view text, size_t limit, std::string_view separators) {
    std::vector<std::string> out;
    size_t at = 0;
    // Stops once limit tokens are taken, so later words are ignored; runs of separators yield no
    // empty tokens.
    while (at < text.size() && out.size() < limit) {
        at = text.find_first_not_of(separators, at);
        if (at == std::string_view::npos) break;
        size_t end = text.find_first_of(separators, at);
        if (end == std::string_view::npos) end = text.size();
        // The 64-byte buffer bounds each token, so a longer word is cut rather than refused.
        btext<64> token;
        token = text.substr(at, end - at);
        out.push_back(token.str());
        at = end;
    }
    return out;
}

int get_plane_sides_opts(std::string_view mode, std::string& input, std::string_view current_sides) {
    // One token more than the count of known sides is read. The separators are apostrophe, comma
    // and blank, so " 'tr-2','tr-3'" gives two tokens.
    std::vector<std::string> tokens = str_to_tokens64_lim_by(input, PORTRAIT_SIDES_COUNT + 1, "', ");
    for (std::string& t : tokens) {
        bool known = false;
        for (int k = 0; k < PORTRAIT_SIDES_COUNT; ++k)
            if (t == all_portrait_sides[yaz()][k]) known = true;
        // Unknown tokens are emptied rather than removed, so both modes skip them and they add
        // nothing to the count.
        if (!known) t.clear();
    }
    int count = 0;
    if (mode == "to add") {
        std::string out;
        for (std::string& t : tokens) {
            if (t.empty()) continue;
            // Presence is tested as the name plus a trailing blank. So "tr-1" is still added to
            // "tr-1s  ", where "tr-1 " does not occur.
            if (current_sides.find(t + " ") != std::string_view::npos) continue;
            out += t + "   ";
            ++count;
        }
        input = out;
        return count;
    }
    std::string result(current_sides);
    for (const std::string& t : tokens) {
        if (t.empty()) continue;
        const size_t at = result.find(t + " ");
        if (at == std::string::npos) continue;
        // The token and its blank are overwritten by as many blanks, which keeps the other sides
        // at their offsets. Deleting "inns-1" from "inns-1  tw-1  " leaves eight blanks, then
        // "tw-1  ".
        result.replace(at, t.size() + 1, std::string(t.size() + 1, ' '));
        ++count;
    }
    input = result;
    return count;
}

void opt__portrait_planes(MESK_CONFIG* c) {
    display_opt__portrait_planes(c);
    const std::string v = read_option_value(95);
    if (go_back(v)) return;
    if (do_deft(v)) {
        c->portrait_planes = "645123";
        localise(c);
        return;
    }
    // A refused value leaves the stored planes as they were and prints nothing in confirmation.
    if (!planes_value_ok(v)) {
        term_write("\n\n");
        fine_notify_no_nl("\033[0;31m> в строке '\033[0;33m%s\033[0;31m' ничего нет\n",
                          "\033[0;31m> no nothing in '\033[0;33m%s\033[0;31m'\n", shown_safely(v));
        term_write("\n");
        return;
    }
    c->portrait_planes = v;
    localise(c);
    fine_option("выбраны стороны облеченья: %s", "chosen compute options: %s", c->portrait_planes);
}

void opt__portrait_plane_sides(MESK_CONFIG* c) {
    for (;;) {
        display_opt__portrait_plane_sides(c);
        std::string v = read_option_value(1024);
        if (go_back(v)) return;
        if (do_deft(v)) {
            // The default is written in Russian; the localise after the loop turns it into the
            // interface language, and the English test expects a seven-name list.
            c->portrait_sides = "ины-1  пары-общ  тр-1с  времь-1  врмн-1  врмн-прим  ";
            break;
        }
        if (in_x_match(v, {"детали", "details"})) {
            display_opt__portrait_plane_sides__detailed(c);
            continue;
        }
        // The sign is blanked so the rest parses as tokens. A count of zero (every token unknown,
        // or already present when adding) prints a notice and loops again with nothing changed.
        if (v[0] == '+' || v[0] == '-') {
            const bool add = v[0] == '+';
            v[0] = ' ';
            const int n = get_plane_sides_opts(add ? "to add" : "to delete", v, c->portrait_sides.str());
            if (n <= 0) {
                no_such_there();
                continue;
            }
            if (add) {
                // the sides field is bounded: what does not fit is left out
                c->portrait_sides += v;
                localise(c);
                fine_option("добавлены черты '%s'.", "added sides '%s'.", trimmed(v));
            } else {
                c->portrait_sides = v;
                localise(c);
                fine_option("оставленные черты '%s'.", "remaining side '%s'.", c->portrait_sides);
            }
            continue;
        }
        // '>' replaces the whole list with the rest of the line. The tests expect unknown names to
        // be dropped and the order normalised once localise runs.
        if (v[0] == '>') {
            c->portrait_sides = v.substr(1);
            localise(c);
            continue;
        }
        fine_option("\033[0;31mнет такой управы.", "\033[0;31mno such control.", "");
    }
    // This is reached only through the default answer. It guarantees the list ends in a blank,
    // which the name-plus-blank searches in get_plane_sides_opts need in order to find the last
    // side.
    if (c->portrait_sides.empty() || c->portrait_sides.str().back() != ' ') c->portrait_sides += " ";
    localise(c);
    fine_option("избраны черты сторон облеченья: \n\n", "chosen portrait plane sides: \n\n", "");
    display_opt__all_options__portrait_sides_finer2(c, "sides-menu");
}

namespace {

// Any number other than 1, 2 or 3 selects the fourth name; the callers here pass only 1 to 4.
btext<384>& portrait_dict_field(MESK_CONFIG* c, int k) {
    switch (k) {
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

void portrait_dict_chosen(int k, std::string_view name) {
    fine_notify_no_nl("> источник '%s' выбран: \n", "> source '%s' is chosen: \n", std::to_string(k));
    fine_notify_no_nl("> %s\n\n", "> %s\n\n", name);
}

}  // namespace

void opt__portrait_dicts(MESK_CONFIG* c) {
    for (;;) {
        display_opt__portrait_dicts(c);
        const std::string folder = option_folder_path(c, c->folders[FOLDER_DICTS].str());
        const int count = show_files_tree(folder, c->folders[FOLDER_DICTS].str(), c);
        std::string t =
            "\n" + lay(c).opts_indent.str() + "  " + tr(c, "сейчас установлены:", "current setup:") + "\n\n";
        // Only dictionaries whose digit appears in portrait_dicts are listed: "14" lists sources 1
        // and 4.
        for (int k = 1; k <= 4; ++k)
            if (c->portrait_dicts.str().find(static_cast<char>('0' + k)) != std::string::npos)
                t += lay(c).opts_indent.str() + "    " + std::to_string(k) + ": '" + portrait_dict_field(c, k).str() +
                     "'\n";
        term_write(t);
        mesk_opts_promp_ofor(c);
        std::string v = read_option_value(512);
        if (go_back(v)) return;
        const char first = v[0];
        const bool numbered = first >= '1' && first <= '4';
        // A line starting with 5 to 9 passes this check but matches no branch below, so "9"
        // changes nothing and prints no notice.
        if (first != '+' && !(first >= '1' && first <= '9')) {
            fine_option("тут нет такого.", "no such there.", "");
        } else if (first == '+' && v.find_first_of("1234") != std::string::npos) {
            std::string digits;
            for (size_t i = 0; i < v.size() && i < 7; ++i)
                if (v[i] >= '0' && v[i] <= '9') digits += v[i];
            c->portrait_dicts = digits;
            fine_option("выбраны источники взятия имён: %s", "chosen source to take names for portraits: %s",
                        c->portrait_dicts);
        } else if (numbered && v.size() >= 3 && v[1] == ':' && v[2] == '>') {
            const int k = first - '0';
            const std::string name = trimmed(v.substr(3));
            if (int why = file_name_refusal(name, btext<384>::capacity)) {
                fine_notify("\033[0;31m> такое имя файла не годится; установка отменена\n",
                            "\033[0;31m> such a file name does not suit; setting canceled\n");
                (void)why;
            } else {
                portrait_dict_field(c, k) = name;
                portrait_dict_chosen(k, name);
            }
        } else if (numbered && (v[1] == ':' || (v.size() > 2 && v[2] == ':'))) {
            const int k = first - '0';
            std::string rest = v;
            rest[0] = ' ';
            if (rest[1] == ':') rest[1] = ' ';
            if (rest.size() > 2 && rest[2] == ':') rest[2] = ' ';
            rest = trimmed(rest);
            // a number that names no file gets only its refusal
            if (opt__set_filename_by_num_from_tree(folder, count, rest, c) &&
                file_name_refusal(rest, btext<384>::capacity) == 0) {
                portrait_dict_field(c, k) = rest;
                portrait_dict_chosen(k, rest);
            }
        }
        term_write("\n\n");
        localise(c);
    }
}

void opt__portrait_trines_set(MESK_CONFIG* c) {
    display_opt__portrait_trines_set(c);
    const std::string v = read_option_value(1024);
    if (go_back(v)) return;
    int flag = 0;
    // Exactly "1", "2" or "3" chooses a built-in set. Anything else not starting with '>' prints a
    // notice and falls back to set 1.
    if (v == "1" || v == "2" || v == "3") {
        flag = v[0] - '0';
    } else if (v[0] == '>') {
        c->portrait_trines_set__flag = 3;
        // The test expects "> 777, 321, 147, 258" to leave three trines: 123, 147 and 258. The
        // manual list is replaced only here, so choosing 1 to 3 later keeps it.
        c->trines_count = load_trines_structure(v.substr(1), c->trines_manual);
        localise(c);
        std::string t = "\n" + lay(c).opts_prompt_indent.str();
        for (int i = 0; i < c->trines_count; ++i) {
            t += c->trines_manual[i].str() + "  ";
            // The echo breaks the line after every tenth trine, each new line starting at the
            // prompt indent.
            if ((i + 1) % 10 == 0) t += "\n" + lay(c).opts_prompt_indent.str();
        }
        fine_option("задан состав: %s", "trines set: %s", c->portrait_trines_set__name);
        term_write(t + "\n");
        return;
    } else {
        opt__fine_no_such_opt();
        flag = 1;
    }
    c->portrait_trines_set__flag = flag;
    localise(c);
    fine_option("выбран набор тринов: %s", "chosen trines set is: %s", c->portrait_trines_set__name);
}

}  // namespace mesk
