/*
 * Builds and prints every screen of the options menu. display_all_options gives the overview of
 * every option with its current value. Each option also has a choice or switch screen, and two
 * lists (portrait sides and portrait dictionaries) are shared with the summary of commands 55 and
 * 77. Lines are composed from colour codes and translated text chosen by tr and yaz. They are
 * printed either wrapped at the options indent through block or as they stand through term_write.
 * Most choice screens go through choice_screen: the header, a title block with value lines and
 * notes, the current value, then the prompt. Switch screens leave out the value and the prompt.
 * The screen mode from scm changes indents and whether overview values get their own lines.
 */
#include "options/screens.h"

#include <span>
#include <string>

#include "core/names.h"
#include "core/notices.h"
#include "core/terminal.h"
#include "options/option_kit.h"
#include "options/option_names.h"
#include "symbols/alphabets.h"
#include "symbols/calendars.h"

namespace mesk {

namespace {

// A text block of a screen, laid out literally at the option indent and width.
void block(const MESK_CONFIG* c, const std::string& text) {
    // Prints through smooth_print_by_width_2 with the layout's opts_indent as the indent and
    // text_width as the wrap width, so every screen block shares one margin.
    smooth_print_by_width_2(nullptr, 0, lay(c).opts_indent.str(), lay(c).text_width, 0.02f, "%s", text);
}

// One accepted value: the value in apostrophes (yellow), " - " and its name
// (cyan), then an optional description.
std::string value_line(std::string_view value, std::string_view name, std::string_view descr = {}) {
    // For example, value_line("1", "narrow") yields "'1' - narrow" and a newline, with the value
    // in yellow, the name in cyan and a reset after each.
    std::string t =
        std::string(YELLOW) + "'" + std::string(value) + "'" + RESET + " - " + CYAN + std::string(name) + RESET;
    // A description is appended after " -- " only when it is non-empty, so value lines without one
    // end at the name.
    if (!descr.empty()) t += " -- " + std::string(descr);
    return t + "\n";
}

std::string note(const MESK_CONFIG* c, const char* ru, const char* e) {
    // A one-line note: "--- : " followed by the Russian or English text picked by tr.
    return std::string("--- : ") + tr(c, ru, e) + "\n";
}

// The names of a choice table as value lines, with descriptions in the
// interface language when given (one pair per row).
std::string table_lines(const MESK_CONFIG* c, std::span<const VALUE_NAME> table,
                        std::span<const NAME_PAIR> descr = {}) {
    // Rows are paired with descriptions by index. Rows past the end of descr get none, so an empty
    // descr gives bare value lines. Value numbers are printed with std::to_string and names in the
    // interface language.
    std::string t;
    for (size_t i = 0; i < table.size(); ++i)
        t += value_line(std::to_string(table[i].value), table[i].name.in(yaz(c)),
                        i < descr.size() ? descr[i].in(yaz(c)) : "");
    return t;
}

// The common frame of a choice screen: header, title, lines, notes, the
// current number and name, the prompt.
void choice_screen(MESK_CONFIG* c, const char* title_ru, const char* title_en, const std::string& lines, int number,
                   std::string_view name, bool with_number = true, bool with_text = true) {
    mesk_opts_header_ofor(c);
    block(c, std::string(MAGENTA_B) + tr(c, title_ru, title_en) + RESET + "\n\n" + lines);
    // with_number and with_text choose which of number and name show_current_opt prints as the
    // current value. Screens whose value is text only pass 0 as the number with with_number false.
    show_current_opt(with_number, with_text, number, name);
    mesk_opts_promp_ofor(c);
}

// A screen of a switch: header and text, no current value and no prompt.
void switch_screen(MESK_CONFIG* c, const char* title_ru, const char* title_en, const char* ru, const char* e) {
    // Used for on/off options, whose new state the setter shows after this screen, so no current
    // value or prompt is printed here.
    mesk_opts_header_ofor(c);
    block(c, std::string(MAGENTA_B) + tr(c, title_ru, title_en) + RESET + "\n\n" + note(c, ru, e));
}

std::string default_key_line(const MESK_CONFIG* c) {
    // The key for the default value, in the interface language: "def" in English.
    return value_line(tr(c, "исх", "def"), tr(c, "исходное значение", "the default value"));
}

std::string pad_to(const std::string& text, int column) {
    // Pads by counted signs from signs_in_multibyte_s rather than bytes, so Cyrillic labels align
    // too. For example, 40 signs padded to column 44 get 4 spaces. A text already at or past the
    // column gets one space.
    const int n = signs_in_multibyte_s(text);
    return n >= column ? text + " " : text + std::string(column - n, ' ');
}

// ---- the overview -------------------------------------------------------------------

std::string overview_indent(const MESK_CONFIG* c) {
    // Screen mode 3 pushes the whole overview 10 spaces further right than the plain options
    // indent.
    return lay(c).opts_indent.str() + (scm(c) == 3 ? std::string(10, ' ') : "");
}

void overview_heading(const MESK_CONFIG* c, const char* ru, const char* e, const char* colour = BLUE) {
    term_write(overview_indent(c) + colour + "-----|  " + tr(c, ru, e) + "  |--------" + RESET + "\n");
}

void overview_line(const MESK_CONFIG* c, const char* code_ru, const char* code_en, const char* label_ru,
                   const char* label_en, const std::string& value) {
    // The code and label come in the interface language. In screen mode 1 the value goes two lines
    // down after "    ---". Otherwise the line is padded to 44 signs past the indent and joined to
    // the value by ": - ".
    std::string t =
        overview_indent(c) + "  " + YELLOW + tr(c, code_ru, code_en) + RESET + " " + tr(c, label_ru, label_en);
    if (scm(c) == 1)
        t += "\n    ---\n     ";
    else
        t = pad_to(t, static_cast<int>(overview_indent(c).size()) + 44) + ": - ";
    term_write(t + value + RESET + "\n");
}

std::string bracketed(std::string_view v) { return std::string("[") + GREEN + std::string(v) + RESET + "]"; }
std::string quoted(std::string_view v) { return std::string("'") + GREEN + std::string(v) + RESET + "'"; }
// Non-zero shows a green "yes", and zero a red "no", both in apostrophes.
std::string switch_value(const MESK_CONFIG* c, int on) {
    return std::string("'") + (on ? std::string(GREEN) + tr(c, "да", "yes") : std::string(RED) + tr(c, "нет", "no")) +
           RESET + "'";
}

bool side_of_plane(std::string_view token, int plane) {
    // first[p-1] up to first[p]-1 are the indexes in all_portrait_sides of plane p's sides. For
    // example, plane 2 covers indexes 5, 6 and 7. The token is compared with both language rows,
    // so sides stored in either language count. plane must be 1 to 5, and indexes from 26 on
    // belong to no plane.
    static const int first[] = {0, 5, 8, 17, 20, 26};
    for (int k = first[plane - 1]; k < first[plane]; ++k)
        if (token == all_portrait_sides[0][k] || token == all_portrait_sides[1][k]) return true;
    return false;
}

// The options overview indents the plane numbers by 8 spaces, and every other place by 2.
std::string place_lead(std::string_view place) { return place == "options-menu" ? std::string(8, ' ') : "  "; }
std::string place_sep(std::string_view place) { return place == "sides-menu" ? "`——" : " : "; }

// Numbers 1 to 3 pick their dictionary file, and any other number picks dictionary 4.
std::string dict_file_of(const MESK_CONFIG* c, int k) {
    switch (k) {
        case 1:
            return c->filename_portrait_dict_1.str();
        case 2:
            return c->filename_portrait_dict_2.str();
        case 3:
            return c->filename_portrait_dict_3.str();
        default:
            return c->filename_portrait_dict_4.str();
    }
}

// Fixed help lines of the planes screen, with the keys in display order rather than numeric order.
const char* planes_help_ru =
    "'4' - крона времи\n'5' - облик имени времени\n'1' - ины\n'2' - пары\n'3' - трины\n'6' - квадратный вид\n"
    "'0' - время, имя и возраст над каждым видом\n";
const char* planes_help_en =
    "'4' - the time-mark krone\n'5' - the time-name plane\n'1' - inns\n'2' - twines\n'3' - trines\n"
    "'6' - the square view\n'0' - time, name and age above each view\n";

}  // namespace

// ---- overview --------------------------------------------------------------------------

void display_opt__all_options__portrait_sides_finer2(MESK_CONFIG* c, std::string_view place) {
    // The summary of commands 55 and 77 uses the command indent, and every other place the
    // overview indent. portrait_sides is read as space-separated tokens.
    const std::string indent = place == "cmd-55-cmd-77" ? lay(c).cmd_indent.str() : overview_indent(c);
    const std::string sides = c->portrait_sides.str();
    std::string t = indent + "  ..................................\n";
    // One line per plane lists the chosen tokens of that plane in the order they appear in
    // portrait_sides. Tokens of no plane, such as the put-all token, appear on none of these
    // lines.
    for (int plane = 1; plane <= 5; ++plane) {
        std::string line = indent + place_lead(place) + std::to_string(plane) + place_sep(place);
        size_t at = 0;
        while (at < sides.size()) {
            size_t end = sides.find(' ', at);
            if (end == std::string::npos) end = sides.size();
            const std::string token = sides.substr(at, end - at);
            // Consecutive spaces give empty tokens, which are skipped. When no space is left, end
            // becomes the string's size, so at passes the end and the loop stops.
            if (!token.empty() && side_of_plane(token, plane)) line += token + " ";
            at = end + 1;
        }
        t += line + "\n";
    }
    // The put-all token is looked for as a substring anywhere in either language. Found, it shows
    // a green "+"; missing, a red "-" and the label in red. The label is always in the interface
    // language.
    const bool put_all = sides.find(all_portrait_sides[0][PORTRAIT_SIDE_PUT_ALL]) != std::string::npos ||
                         sides.find(all_portrait_sides[1][PORTRAIT_SIDE_PUT_ALL]) != std::string::npos;
    if (put_all)
        t += indent + place_lead(place) + GREEN + "+" + RESET + place_sep(place) +
             all_portrait_sides[yaz(c)][PORTRAIT_SIDE_PUT_ALL] + "\n";
    else
        t += indent + place_lead(place) + RED + "-" + RESET + place_sep(place) + RED +
             all_portrait_sides[yaz(c)][PORTRAIT_SIDE_PUT_ALL] + RESET + "\n";
    t += indent + "  ..................................\n";
    term_write(t);
}

// Lists the dictionaries whose digit appears in portrait_dicts, in the order 1 to 4. For example,
// "41" lists 1 then 4. Other characters are ignored, and an empty string prints nothing.
void display_opt__all_options__portrait_dicts(MESK_CONFIG* c, std::string_view place) {
    const std::string indent = place == "cmd-55-cmd-77" ? lay(c).cmd_indent.str() : overview_indent(c);
    std::string t;
    for (int k = 1; k <= 4; ++k)
        if (c->portrait_dicts.str().find(static_cast<char>('0' + k)) != std::string::npos)
            t += indent + place_lead(place) + std::to_string(k) + place_sep(place) + dict_file_of(c, k) + "\n";
    term_write(t);
}

void display_all_options(MESK_CONFIG* c) {
    // The title box is indented 12 more spaces in screen mode 1 and 24 in the other modes.
    const std::string box = overview_indent(c) + std::string(scm(c) == 1 ? 12 : 24, ' ');
    term_write("\n\n" + box + "+ ----------- +\n" + box + tr(c, "+  НАСТРОЙКИ  +", "+   OPTIONS   +") +
               "   < < < < < *\n" + box + "+ ----------- +\n\n");
    overview_heading(c, "м е с к", "m e s k");
    overview_line(c, "меск.", "mesk.", "наречие / language", "language / наречие", bracketed(c->menu_lang_name));
    overview_line(c, "ши.", "sw.", "ширина изображения", "screen width", bracketed(c->screen_mode_name));
    overview_line(c, "мод.", "mod.", "настрой меска", "mesk character", bracketed(c->mesk_workmods_name));
    overview_line(c, "лог.", "log.", "вести историю действий", "keep actions history",
                  switch_value(c, c->log_flag == 1));
    overview_heading(c, "о б л и к и   в р е м е н и", "t i m e   p o r t r a i t s");
    overview_line(c, "вид.", "vid.", "вид просмотра", "view configuration", bracketed(c->view_name));
    overview_line(c, "стр.", "ppl.", "стороны облеченья осты", "portrait planes", bracketed(c->portrait_planes));
    // The side and source headers are not built through overview_line. Their labels are padded
    // with literal spaces, and their values are the multi-line lists printed just after them.
    const std::string mode1_sides =
        scm(c) == 1 ? "\n    ---._________________________________\n" : ": - :::::::::::::::\n";
    term_write(overview_indent(c) +
               tr(c, "  чрт. черты сторон облеченья          ", "  psd. portrait plane sides            ") +
               mode1_sides);
    display_opt__all_options__portrait_sides_finer2(c, "options-menu");
    term_write(overview_indent(c) +
               tr(c, "  иви. источники взятия имён           ", "  ssn. sources for speech names        ") +
               (scm(c) == 1 ? "\n" : ": -\n"));
    display_opt__all_options__portrait_dicts(c, "options-menu");
    // Only extraction method 1 uses a word number. For that method the number is shown in brackets
    // after the method name and on its own "wn" line, and for other methods it is hidden.
    if (c->portrait_dict_meth_flag == 1) {
        overview_line(
            c, "спв.", "wxm.", "способ извлечения имён", "words extraction method",
            bracketed(c->portrait_dict_meth_name.str() + " (" + std::to_string(c->portrait_dict_extract_noumer) + ")"));
        overview_line(c, "пч.", "wn.", "порядковое число", "word number",
                      bracketed(std::to_string(c->portrait_dict_extract_noumer)));
    } else {
        overview_line(c, "спв.", "wxm.", "способ извлечения имён", "words extraction method",
                      bracketed(c->portrait_dict_meth_name));
    }
    overview_line(c, "трн.", "trn.", "набор тринов", "trines set", bracketed(c->portrait_trines_set__name));
    overview_line(c, "чдн.", "nsd.", "число имён для некоторых черт", "number of names for some sides",
                  bracketed(std::to_string(c->portrait__names_num_for_sides)));
    overview_line(c, "идк.", "fnk.", "файл имён деев кроны времи", "file for naming kronal nodes",
                  quoted(c->filename_kronal_names));
    overview_line(c, "зи.", "zi.", "ᴪ десятым знаком", "ᴪ sign as the tenth sign", switch_value(c, c->zi_flag == 1));
    overview_heading(c, "р е м ы", "t i m e n a m e   c o m p a r t s");
    overview_line(c, "орд.", "ord.", "порядок ремов", "calendaric name input order",
                  bracketed(c->clndr_name_order_fmt_name));
    overview_line(c, "срг.", "cns.", "род состава порядка ремов", "calendaric name structure type",
                  bracketed(c->calendaric_name_type_name));
    overview_line(c, "гдв.", "cdr.", "годовод", "calendar", bracketed(c->calendar_name));
    overview_heading(c, "и м е н а", "n a m e s");
    overview_line(c, "впр.", "vi.", "вид представления речевых имён", "names reading view",
                  bracketed(c->words_output_view_name));
    std::string source = c->words_input_source_name.str();
    // Source 2 reads from a file, so that file's name is appended to the source name.
    if (c->words_input_source_flag == 2) source += " " + c->filename_words_to_read.str();
    overview_line(c, "ипи.", "nis.", "источник подачи имён", "names input source", bracketed(source));
    overview_line(c, "пиш.", "dic.", "пишчик словарей", "auto-writing to dictionaries",
                  switch_value(c, c->dict_flag == 1));
    overview_line(c, "бу1.", "lt1.", "исключать имена из 1-й буквы", "exclude one-letter names",
                  switch_value(c, c->w_stream_filter__no_1_letters == 1));
    overview_line(c, "бу2.", "lt2.", "исключать имена из 2-х букв", "exclude two-letter names",
                  switch_value(c, c->w_stream_filter__no_2_letters == 1));
    overview_line(c, "сзг.", "cpl.", "имена с заглавными буквами", "names with capital letters",
                  bracketed(c->w_stream__capital_letters_mng_name));
    overview_heading(c, "а л ф а в и т ы", "a l p h a b e t s");
    for (int k = 1; k <= 2; ++k) {
        // An alphabet number with no alphabet shows "?" instead of a name.
        const ALPHABET* a = alphabet_by_number(k == 1 ? c->alphabet_for_dict_1 : c->alphabet_for_dict_2);
        const std::string name = a ? (yaz(c) == 1 ? a->name_en.str() : a->name_ru.str()) : "?";
        if (k == 1)
            overview_line(c, "ал1.", "al1.", "алфавит наречия 1-го словаря", "alphabet for 1st dict language",
                          bracketed(name));
        else
            overview_line(c, "ал2.", "al2.", "алфавит наречия 2-го словаря", "alphabet for 2nd dict language",
                          bracketed(name));
    }
    overview_heading(c, "с л о в а р и", "d i c t i o n a r i e s");
    overview_line(c, "сл1.", "dt1.", "первый писный словарь", "first dict to write", quoted(c->filename_dict_1));
    overview_line(c, "сл2.", "dt2.", "второй писный словарь", "second dict to write", quoted(c->filename_dict_2));
    overview_line(c, "чт1.", "bk1.", "первый словарь для чтения", "first dict for reading",
                  quoted(c->filename_readonly_dict_1));
    overview_line(c, "чт2.", "bk2.", "второй словарь для чтения", "second dict for reading",
                  quoted(c->filename_readonly_dict_2));
    overview_heading(c, "р а б о ч и е   ф а й л ы", "w o r k i n g   f i l e s");
    overview_line(c, "ток.", "wst.", "имя для записи потоков слов", "filename to write words stream",
                  "«" + std::string(GREEN) + c->filename_words_stream.str() + RESET + "»");
    overview_line(c, "най.", "wfi.", "имя для записи наисков слов", "filename to write words found",
                  "«" + std::string(GREEN) + c->filename_words_found.str() + RESET + "»");
    overview_line(c, "коб.", "pts.", "общий файл для облечений", "portraits shared file",
                  quoted(c->filename_decyph_1by1));
    overview_line(c, "ктк.", "ctq.", "файл картотеки времени", "cartotheque file", quoted(c->filename_list));
    overview_heading(c, "п е ч а т ь", "p r i n t i n g");
    overview_line(c, "зап.", "ppm.", "способ записи обликов", "portrait printing method",
                  bracketed(c->writing_style_name));
    // The actions heading is drawn in red. The default-dictionaries line has no value: it is an
    // action, not a setting.
    overview_heading(c, "д е й с т в и я", "o p e r a t i o", RED);
    overview_line(c, "зис.", "wdd.", "записать исходные словари МЕСКа..", "write default dictionaries..", "");
    overview_line(c, "зау.", "rbs.", "загрузить установки из файла", "reupload base setup from",
                  quoted(c->base_config_name));
    overview_line(c, "зан.", "rcs.", "загрузить установки из файла", "reupload custom setup from",
                  quoted(c->user_config_name));
    term_write("\n");
    // The overview ends with the options prompt, so the loop's next input follows it at once.
    mesk_opts_promp_ofor(c);
}

void display_opt__show_setup_vals_cmd_55_77(MESK_CONFIG* c) {
    const std::string i = lay(c).cmd_indent.str();
    // the lead, the option's key in quotes, then its name and value
    auto row = [&](const char* lead, option_name key, const char* ru, const char* e, const std::string& value) {
        // Each summary row shows the option's key in the interface language in quotes, then the
        // label and value.
        term_write(i + lead + "'" + std::string(option_key(key, yaz(c) == 1)) + "'" + tr(c, ru, e) + value + "\n");
    };
    row(": ", option_name::overall_view, " вид просмотра     : ", " overall view    : ", c->view_name.str());
    row(": ", option_name::planes, " стороны облеченья : ", " portrait planes : ", c->portrait_planes.str());
    row(": ", option_name::plane_sides, " черты сторон      ", " plane sides     ", "");
    display_opt__all_options__portrait_sides_finer2(c, "cmd-55-cmd-77");
    row(": ", option_name::portrait_dicts, " источники имён    ", " names sources   ", "");
    display_opt__all_options__portrait_dicts(c, "cmd-55-cmd-77");
    row(": ", option_name::extraction_method,
        " способ взятия     : ", " extraction way  : ", c->portrait_dict_meth_name.str());
    // The word number is shown only for extraction method 1, under the method line.
    if (c->portrait_dict_meth_flag == 1)
        row(":  '--> ", option_name::extraction_number, " по числу    : «", " word number : «",
            std::to_string(c->portrait_dict_extract_noumer) + "»");
}

// ---- the screens of the options -----------------------------------------------------------

void display_opt__choose_interface_lang(MESK_CONFIG* c) {
    // Two fixed choices with no current value shown; the prompt follows.
    block(c, std::string(MAGENTA_B) + tr(c, "наречие управления МЕСКом: ", "language of MESK interface: ") + RESET +
                 "\n\n" + YELLOW + "(1)" + RESET + " -- русское\n" + YELLOW + "(2)" + RESET + " -- english\n");
    mesk_opts_promp_ofor(c);
}

void display_opt__screen_width(MESK_CONFIG* c) {
    choice_screen(c, "ширина изображения", "screen width",
                  table_lines(c, screen_mode_names) +
                      note(c, "ширина меняет лишь вид экранов МЕСКа, не ширину выводимых и записываемых текстов",
                           "the width changes only the look of MESK screens, not the width of texts shown and written"),
                  c->screen_mode, c->screen_mode_name);
}

void display_opt__mesk_workmods(MESK_CONFIG* c) {
    std::string lines;
    for (const VALUE_NAME& v : workmode_names)
        if (v.value != 3) lines += value_line(std::to_string(v.value), v.name.in(yaz(c)));
    lines += note(c, "сочетание знаков задаёт настрой МЕСКа, например '16' или '46'",
                  "the combination of the digits sets MESK character, such as '16' or '46'");
    choice_screen(c, "настрой МЕСКа", "MESK character", lines, 0, c->mesk_workmods_name, false, true);
}

void display_opt__switch_logger(MESK_CONFIG* c) {
    // The texts describe what the logger switch governs.
    switch_screen(c, "вести историю действий", "keep actions history",
                  "при включённом ведении ввод управок 44 и 55 кратко пишется в дневной лог, а со временем ввода -- "
                  "в свалки имён и времок; лог запусков пишется всегда",
                  "with the logger on, the input of commands 44 and 55 goes in short form to the daily log and with "
                  "time stamps to the names and dates dumps; the launch log is written regardless");
}

void display_opt__switch_zi_sign(MESK_CONFIG* c) {
    switch_screen(c, "десятый знак", "the tenth sign", "включено: десятый знак -- 'ᴪ'; отключено: '0'",
                  "on: the tenth sign is 'ᴪ'; off: it is '0'");
}

void display_opt__switch_dictionarist(MESK_CONFIG* c) {
    // The screen names the two writable dictionaries by their current file names, so the user sees
    // where new words go.
    std::string t = std::string(tr(c, "новые слова управки 44 добавляются в писные словари '",
                                   "new words of command 44 are added to the writable dictionaries '")) +
                    c->filename_dict_1.str() + "' " + tr(c, "и", "and") + " '" + c->filename_dict_2.str() + "'";
    mesk_opts_header_ofor(c);
    block(c, std::string(MAGENTA_B) + tr(c, "пишчик словарей", "auto-writing to dictionaries") + RESET +
                 "\n\n--- : " + t + "\n");
}

void display_opt__switch_w_filter__no_1_ltrs(MESK_CONFIG* c) {
    switch_screen(c, "имена из 1-й буквы", "one-letter names", "слова из одной буквы выбрасываются из ввода управки 44",
                  "one-letter words are dropped from the input of command 44");
}

void display_opt__switch_w_filter__no_2_ltrs(MESK_CONFIG* c) {
    switch_screen(c, "имена из 2-х букв", "two-letter names", "слова из двух букв выбрасываются из ввода управки 44",
                  "two-letter words are dropped from the input of command 44");
}

void display_opt__switch_pdf_cover(MESK_CONFIG* c) {
    switch_screen(c, "обложка PDF", "PDF cover", "страницы обложки в начале каждого PDF-файла",
                  "cover pages at the start of every PDF file");
}

void display_opt__switch_pdf_contents(MESK_CONFIG* c) {
    switch_screen(c, "оглавление PDF", "PDF contents", "страница оглавления в каждом PDF-файле",
                  "a contents page in every PDF file");
}

void display_opt__view_options(MESK_CONFIG* c) {
    // One description per row of view_names in the same order. The first three rows share one
    // text.
    static const NAME_PAIR d[] = {
        {"одна-две строки на основе ин", "one or two lines built on plane 1"},
        {"одна-две строки на основе ин", "one or two lines built on plane 1"},
        {"одна-две строки на основе ин", "one or two lines built on plane 1"},
        {"квадратный вид", "the square view"},
        {"квадратный вид, ины и пары", "the square view and planes 1 and 2"},
        {"все стороны", "all planes"},
    };
    choice_screen(c, "вид просмотра облечений", "overall view of portraits",
                  table_lines(c, view_names, d) +
                      note(c, "виды служат управкам 55, 66 и 77", "the views serve commands 55, 66 and 77"),
                  c->view_flag, c->view_name);
}

void display_opt__portrait_planes(MESK_CONFIG* c) {
    mesk_opts_header_ofor(c);
    // The "current options" label is chosen by yaz here rather than tr, giving English when yaz is
    // 1. The current planes are shown as stored.
    std::string t = std::string(MAGENTA_B) + tr(c, "стороны облеченья", "portrait planes") + RESET + "\n\n" +
                    tr(c, planes_help_ru, planes_help_en) + default_key_line(c) +
                    (yaz(c) == 1 ? "current options: [ " : "текущий выбор: [ ") + c->portrait_planes.str() + " ]\n" +
                    note(c, "порядок ввода не меняет порядок вывода; стороны 1-5 рисуются по чертам, избранным в 'чрт'",
                         "the order typed does not change the order drawn; planes 1 to 5 need sides chosen in 'psd'");
    block(c, t);
    mesk_opts_promp_ofor(c);
}

void display_opt__portrait_plane_sides(MESK_CONFIG* c) {
    mesk_opts_header_ofor(c);
    std::string t = std::string(MAGENTA_B) + tr(c, "черты сторон облеченья", "portrait plane sides") + RESET + "\n\n";
    // The same plane boundaries as side_of_plane. The two arrays must stay equal, or this screen
    // and the overview will group sides differently.
    static const int first[] = {0, 5, 8, 17, 20, 26};
    for (int plane = 1; plane <= 5; ++plane) {
        t += std::string(YELLOW) + std::to_string(plane) + ":" + RESET;
        for (int k = first[plane - 1]; k < first[plane]; ++k) t += std::string(" ") + all_portrait_sides[yaz(c)][k];
        t += "\n";
    }
    t += note(c, "'дать-все' ставит заголовок перед каждой чертой; порядок черт в облике постоянен",
              "'put-all' heads every side by its token; the order of sides in a portrait is fixed");
    block(c, t);
    display_opt__portrait_plane_sides__prompt(c);
}

// Lists the edit commands (add, remove, set anew, default, details), then the sides now chosen in
// the sides-menu layout, then the prompt.
void display_opt__portrait_plane_sides__prompt(MESK_CONFIG* c) {
    std::string t =
        value_line(tr(c, "+ черты", "+ sides"), tr(c, "добавить", "add")) +
        value_line(tr(c, "- черты", "- sides"), tr(c, "убрать", "remove")) +
        value_line(tr(c, "> черты", "> sides"), tr(c, "задать заново", "set anew")) + default_key_line(c) +
        value_line(tr(c, "детали", "details"), tr(c, "описание каждой черты", "a description of every side"));
    block(c, t);
    term_write(lay(c).opts_indent.str() + tr(c, "  избранные черты:\n", "  chosen sides:\n"));
    display_opt__all_options__portrait_sides_finer2(c, "sides-menu");
    mesk_opts_promp_ofor(c);
}

void display_opt__portrait_plane_sides__detailed(MESK_CONFIG* c) {
    // Holds one description per side index, so that description k goes with
    // all_portrait_sides[language][k].
    static const NAME_PAIR d[PORTRAIT_SIDES_COUNT] = {
        {"ины в одну строку", "inns in one line"},
        {"ины в две строки", "inns in two lines"},
        {"речевые имена ин", "speech names of the inns"},
        {"таблица стадий ин", "table of the inns' stages"},
        {"матрица стадий ин", "matrix of the inns' stages"},
        {"пары в одну строку", "twines in one line"},
        {"общее примечание пар", "common note of the twines"},
        {"заряды пар", "charges of the twines"},
        {"трины", "trines"},
        {"трины, сжатый вид", "trines, short form"},
        {"трины второго ряда", "trines of the second row"},
        {"трины второго ряда, сжатый вид", "trines of the second row, short form"},
        {"речевые имена тринов", "speech names of the trines"},
        {"речевые имена тринов, сжатый вид", "speech names of the trines, short form"},
        {"трины по количеству", "trines by quantity"},
        {"трины пятого вида", "trines of the fifth view"},
        {"имена тринов по количеству", "names of trines by quantity"},
        {"крона времи", "the time-mark krone"},
        {"названия деев кроны", "names of the krone nodes"},
        {"примечание кроны", "note of the krone"},
        {"имя времени", "the time-name"},
        {"речевые имена по времени", "speech names by time"},
        {"речевые имена по кроне", "speech names by krone"},
        {"примечание имени времени", "note of the time-name"},
        {"имя времени по горизонтали", "the time-name horizontally"},
        {"имя времени по вертикали", "the time-name vertically"},
        {"каждая черта под своим знаком", "every side headed by its token"},
    };
    std::string t;
    for (int k = 0; k < PORTRAIT_SIDES_COUNT; ++k) t += value_line(all_portrait_sides[yaz(c)][k], d[k].in(yaz(c)));
    block(c, t);
}

void display_opt__portrait_dicts(MESK_CONFIG* c) {
    mesk_opts_header_ofor(c);
    // Lists example inputs only. No current value or prompt is printed here.
    block(c, std::string(MAGENTA_B) + tr(c, "источники речевых имён", "sources for speech names") + RESET + "\n\n" +
                 value_line("+14", tr(c, "брать имена из словарей 1 и 4", "take names from dictionaries 1 and 4")) +
                 value_line(tr(c, "1:> имя", "1:> name"),
                            tr(c, "файл словаря 1 по имени", "the file of dictionary 1 by name")) +
                 value_line("1:37",
                            tr(c, "файл словаря 1 по числу на дереве", "the file of dictionary 1 by its tree number")));
}

void display_opt__portrait_words_extraction__method(MESK_CONFIG* c) {
    // Descriptions in the order of words_extraction_method_names.
    static const NAME_PAIR d[] = {
        {"слово по заданному числу", "the word of the chosen number"},
        {"случайное слово, каждое следующее -- от предыдущего", "a random word, each next from the one before"},
        {"каждое слово случайно", "every word at random"},
    };
    choice_screen(c, "способ извлечения имён", "words extraction method",
                  table_lines(c, words_extraction_method_names, d) +
                      note(c, "черта 'врмн-им-кр' всегда берётся полностью случайно",
                           "the side 'tnm-kr-nm' is always taken fully at random"),
                  c->portrait_dict_meth_flag, c->portrait_dict_meth_name);
}

void display_opt__portrait_words_extraction__number(MESK_CONFIG* c) {
    // A number-only value: with_text is false and the name is empty.
    choice_screen(c, "порядковое число имени", "word number",
                  note(c, "слова считаются от 0; большое число, например 9999, берёт последнее слово",
                       "words are counted from 0; a large number such as 9999 takes the last word") +
                      note(c, "повтор управки облика с '+n' или '-n' меняет число; служит лишь способу 1",
                           "the portrait command's repeat with '+n' or '-n' changes it; used only by method 1"),
                  c->portrait_dict_extract_noumer, "", true, false);
}

void display_opt__hotshot_timename(MESK_CONFIG* c) {
    // The current value is text only: the stored date, a space, then the stored name.
    choice_screen(
        c, "горячее временное имя", "hotshot time-name",
        note(c, "метка времени с именем, вставляемая в облик одним ключом: набери её в нынешнем порядке ремов",
             "a time-mark with a name, put into a portrait by one key: type it in the current units order") +
            note(c, "например: 40:06/22.07.2024 Имя О. Фамилия", "for example: 40:06/22.07.2024 Name N. Surname"),
        0, c->mesk_userdate.str() + " " + c->mesk_username.str(), false, true);
}

void display_opt__portrait_trines_set(MESK_CONFIG* c) {
    static const NAME_PAIR d[] = {
        {"20 тринов 147, 258, 369, 357, 123, 456, 789, 159, 234, 345, 678, 579, 135, 246, 468, 567, 012, 024, 036, 048",
         "the 20 trines 147, 258, 369, 357, 123, 456, 789, 159, 234, 345, 678, 579, 135, 246, 468, 567, 012, 024, 036, "
         "048"},
        {"120 тринов, от 0-1-2 до 7-8-9", "120 trines, from 0-1-2 to 7-8-9"},
        {"свой набор", "a set of your own"},
    };
    // The three set descriptions, then the key for typing a set by hand.
    std::string t = table_lines(c, trines_set_names, d) +
                    value_line("> 147, 258 ...", tr(c, "задать свой набор; разделители: пробел, запятая, '-'",
                                                    "set a manual set; separators: blank, comma, '-'"));
    t += "    " + std::string(30, '-') + ".\n";
    std::string row;
    // Shows the stored hand-made trines between dashed rules. The count is capped by both
    // trines_count and TRINES_MAX.
    for (int i = 0; i < c->trines_count && i < TRINES_MAX; ++i) {
        row += c->trines_manual[i].str() + "  ";
        // A row is closed after every tenth trine and after the last one. For example,
        // trines_count 23 gives rows of 10, 10 and 3.
        if ((i + 1) % 10 == 0 || i + 1 == c->trines_count) {
            t += "     " + row + "\n";
            row.clear();
        }
    }
    t += "    " + std::string(30, '-') + "`\n";
    choice_screen(c, "набор тринов", "trines set", t, c->portrait_trines_set__flag, c->portrait_trines_set__name);
}

void display_opt__portrait__names_num_for_sides(MESK_CONFIG* c) {
    // A number-only value, bounded by the note at 0 to 4000.
    choice_screen(c, "число имён для некоторых черт", "number of names for some sides",
                  note(c, "число имён в чертах 'ины-имена', 'тр-3', 'тр-3с', 'тр-4', 'тр-6' (от 0 до 4000)",
                       "the number of names in the sides 'inns-names', 'tr-3', 'tr-3s', 'tr-4', 'tr-6' (0 to 4000)"),
                  c->portrait__names_num_for_sides, "", true, false);
}

void display_opt__kronal_nodes_naming_file(MESK_CONFIG* c) {
    // Text-only current value: the kronal names file.
    choice_screen(
        c, "файл имён деев кроны", "file for naming kronal nodes",
        default_key_line(c) +
            note(c, "имена деев кроны служат черте 'времь-назв' стороны 4; исходный файл лежит в ветке настроек",
                 "the krone node names serve the side 'tmrk-named' of plane 4; the initial file lies in the "
                 "settings folder"),
        0, c->filename_kronal_names, false, true);
}

void display_opt__calendar(MESK_CONFIG* c) {
    std::string t;
    const int lang = yaz(c);
    // Calendars for flags 1 to 4 are looked up and dereferenced without a null check. Their name,
    // who, when, rules and nuances are indexed by the interface language from yaz.
    for (int k = 1; k <= 4; ++k) {
        const CALENDAR* cal = calendar_by_flag(k);
        t += std::string(YELLOW) + "'" + std::to_string(k) + "'" + RESET + " - " + CYAN + cal->name[lang] + RESET +
             " -- \n";
        t += std::string("<> ") + cal->who[lang] + "\n<> " + cal->when[lang] + "\n<> " + cal->rules[lang] + "\n";
        // The figures come straight from the calendar record: months, days, leap month and drift.
        t += std::string("<> ") + tr(c, "месяцев в году", "months in a year") + ": `" +
             std::to_string(cal->month_count) + "\n<> " + tr(c, "дней в году", "days in a year") + ": `" +
             std::to_string(cal->days) + "\n<> " + tr(c, "високосный месяц", "leap month number") + ": `" +
             std::to_string(cal->leap_month) + "\n<> " +
             tr(c, "ремы годохода превосходят деи на, в сеях",
                "backward drift of unit to heavenly instance, in seconds") +
             ": `" + std::to_string(cal->drift) + "\n<> " + cal->nuances[lang] + "\n\n";
    }
    t += tr(c, "\n--- : исходно используется Григорианский Календарь. \n",
            "\n--- : initially Gregorian Calendar is in use. \n");
    // The current value pairs calendar_flag with calendar_name.
    choice_screen(c, "годовод", "calendar", t, c->calendar_flag, c->calendar_name);
}

void display_opt__calendaric_name_order(MESK_CONFIG* c) {
    // Each description shows a sample time name in that order, for the rows of units_order_names.
    static const NAME_PAIR d[] = {
        {"от мелких звеньев к крупным: 40:06/22.07.2024", "from the small units to the large: 40:06/22.07.2024"},
        {"сначала день, затем время: 22.07.2024|06:40", "the day first, then the time: 22.07.2024|06:40"},
        {"от года к мелким звеньям: 2024.07.22-06:40", "from the year down to the small units: 2024.07.22-06:40"},
    };
    choice_screen(
        c, "порядок ремов", "calendaric name input order",
        table_lines(c, units_order_names, d) + note(c, "порядок служит вводу имён времени в управках 23, 55 и 77",
                                                    "the order serves the time-names typed in commands 23, 55 and 77"),
        c->clndr_name_order_fmt_flag, c->clndr_name_order_fmt_name);
}

void display_opt__calendaric_name_type(MESK_CONFIG* c) {
    // Descriptions for the two rows of name_type_names, in that order.
    static const NAME_PAIR d[] = {
        {"семь звеньев, до тысячной сея", "seven units, down to the millisecond"},
        {"восемь звеньев, до терции и кварты", "eight units, down to tertia and quarta"},
    };
    choice_screen(c, "род состава ремов", "calendaric name structure type", table_lines(c, name_type_names, d),
                  c->calendaric_name_type_flag, c->calendaric_name_type_name);
}

void enlist_all_alphabets(MESK_CONFIG* c) {
    std::string t;
    // Alphabets are listed from the highest number down, skipping numbers with no alphabet. A
    // blank line follows the entries numbered 5, 14, 23, 32, 41 and 50, splitting the list into
    // groups.
    for (int k = ALPHABETS_COUNT; k >= 1; --k) {
        const ALPHABET* a = alphabet_by_number(k);
        if (!a) continue;
        t.append("'")
            .append(std::to_string(k))
            .append("' - ")
            .append(yaz(c) == 1 ? a->name_en.str() : a->name_ru.str());
        t.append(" <>\n");
        if (k == 5 || k == 14 || k == 23 || k == 32 || k == 41 || k == 50) t += "\n";
    }
    block(c, t + "\n");
}

void display_opt__alphabet_for_dict(MESK_CONFIG* c, std::string_view label, int current) {
    mesk_opts_header_ofor(c);
    // label names the dictionary being set.
    block(c, std::string(MAGENTA_B) + tr(c, "алфавит словаря", "alphabet of dictionary") + " '" + std::string(label) +
                 "'" + RESET + "\n\n");
    enlist_all_alphabets(c);
    const ALPHABET* a = alphabet_by_number(current);
    // After the list come the "des" keys, which lead to
    // display_opt__alphabet_for_dict__with_notes. Then current is shown with its alphabet's name,
    // or an empty name when the number has none.
    block(c, note(c, "алфавит задаёт буквы и их значения для слов словаря и ввода управок 22 и 44",
                  "the alphabet gives the letters and their values for the dictionary's words and the input of "
                  "commands 22 and 44") +
                 value_line(tr(c, "дея", "des"), tr(c, "описания всех алфавитов", "descriptions of all alphabets")) +
                 value_line(tr(c, "дея буквы", "des letters"), tr(c, "описания алфавитов, в имени которых есть буквы",
                                                                  "descriptions of the alphabets whose names "
                                                                  "hold the letters")));
    show_current_opt(1, 1, current, a ? (yaz(c) == 1 ? a->name_en.str() : a->name_ru.str()) : "");
    mesk_opts_promp_ofor(c);
}

void print_alphabet_signs_table(int alphabet, const MESK_CONFIG* c) {
    // An unknown alphabet number prints nothing.
    const ALPHABET* a = alphabet_by_number(alphabet);
    if (!a) return;
    std::string t =
        ".————————————————————————————————————————————.\n  1    2    3    4    5    6    7    8    9\n"
        "  `    `    `    `    `    `    `    `    `\n  ";
    // Alphabets 29, 30 and 50 get a three-space gap between letters, and all others four.
    const char* gap = (alphabet == 29 || alphabet == 30 || alphabet == 50) ? "   " : "    ";
    // Letters are indexed from 1 to letter_count and set nine to a line, under the column heads 1
    // to 9. No break follows the last letter, so no empty line is left.
    for (int k = 1; k <= a->letter_count; ++k) {
        t += a->letters[k].str() + gap;
        if (k % 9 == 0 && k < a->letter_count) t += "\n  ";
    }
    t += "\n";
    if (a->ligature_count > 0) {
        t += std::string("| ") + tr(c, "ещё начерты:", "extra-signs:") + " ";
        for (int k = 1; k <= a->ligature_count; ++k) {
            t += a->ligatures[k].str() + "   ";
            // Extra signs break after the 7th and then after every further 10th: after 7, 17, 27.
            if (k == 7 || (k > 7 && (k - 7) % 10 == 0)) t += "\n  ";
        }
        t += "\n";
    }
    t += "|————————————————————————————————————— ' ' '\n";
    block(c, t);
}

void display_opt__alphabet_for_dict__with_notes(MESK_CONFIG* c, std::string_view filter, std::string_view label,
                                                int current) {
    mesk_opts_header_ofor(c);
    // Shows every alphabet, highest number first, whose name in the interface language contains
    // filter as a substring. An empty filter shows them all.
    for (int k = ALPHABETS_COUNT; k >= 1; --k) {
        const ALPHABET* a = alphabet_by_number(k);
        if (!a) continue;
        const std::string name = yaz(c) == 1 ? a->name_en.str() : a->name_ru.str();
        if (!filter.empty() && name.find(filter) == std::string::npos) continue;
        block(c, std::string(YELLOW) + "'" + std::to_string(k) + "'" + RESET + " - " + CYAN + name + RESET + "\n");
        print_alphabet_signs_table(k, c);
        // History and comment are printed 2 spaces further in and 4 signs narrower than other
        // blocks.
        const std::string narrower = lay(c).opts_indent.str() + "  ";
        smooth_print_by_width_2(nullptr, 0, narrower, lay(c).text_width - 4, 0.002f, "%s\n",
                                yaz(c) == 1 ? a->history_en.str() : a->history_ru.str());
        smooth_print_by_width_2(nullptr, 0, narrower, lay(c).text_width - 4, 0.002f, "%s\n",
                                yaz(c) == 1 ? a->comment_en.str() : a->comment_ru.str());
        block(c, std::string(48, '-') + "\n");
    }
    // The closing note names the dictionary being set, then the current alphabet and the prompt,
    // as on the short alphabet screen.
    block(c, note(c, "алфавит словаря", "the alphabet of dictionary") + " '" + std::string(label) + "'\n");
    const ALPHABET* a = alphabet_by_number(current);
    show_current_opt(1, 1, current, a ? (yaz(c) == 1 ? a->name_en.str() : a->name_ru.str()) : "");
    mesk_opts_promp_ofor(c);
}

void display_opt__words_output_view_name(MESK_CONFIG* c) {
    // Descriptions for the four rows of words_view_names, in that order.
    static const NAME_PAIR d[] = {
        {"слово и два его ключа", "the word and its two keys"},
        {"слово, два ключа и ряд знаков", "the word, two keys and the row of signs"},
        {"крона слова и два ключа", "the word's krone and two keys"},
        {"крона, два ключа и ложный знак", "the krone, two keys and the false sign"},
    };
    choice_screen(c, "вид расшифровки слов", "words decyphering view", table_lines(c, words_view_names, d),
                  c->words_output_view_flag, c->words_output_view_name);
}

void display_opt__words_input_source(MESK_CONFIG* c) {
    mesk_opts_header_ofor(c);
    // Lists the input keys only, with no current value or prompt.
    block(c, std::string(MAGENTA_B) + tr(c, "источник подачи имён", "names input source") + RESET + "\n\n" +
                 value_line(">1", tr(c, "консоль", "console")) +
                 value_line(">2", tr(c, "исходный файл 'меск_читает' в ветке МЕСКа",
                                     "the original file 'mesk_to_read' in the "
                                     "MESK folder")) +
                 value_line(">3", tr(c, "предшедший файл", "the file used before")) +
                 value_line(tr(c, "> имя", "> name"), tr(c, "файл по имени", "a file by name")) +
                 value_line("37", tr(c, "файл по числу на дереве", "a file by its tree number")) +
                 note(c, "файл должен лежать в ветке МЕСКа или ниже; лучше не более 30000 слов в файле",
                      "the file must lie in the MESK folder or below it; about 30,000 words a file at most is best"));
}

void display_opt__words_capital_letters_managing(MESK_CONFIG* c) {
    // Descriptions for the two rows of capital_letters_names.
    static const NAME_PAIR d[] = {
        {"все заглавные становятся строчными", "every capital becomes small"},
        {"заглавные остаются как есть", "capitals stay as they are"},
    };
    choice_screen(c, "имена с заглавными буквами", "names with capital letters",
                  table_lines(c, capital_letters_names, d) + note(c, "буквы с конечными формами сохраняют свою форму",
                                                                  "letters with final forms keep their form"),
                  c->w_stream__capital_letters_mng, c->w_stream__capital_letters_mng_name);
}

namespace {

// Shared by the writable and read-only dictionary screens, which differ only in the title and the
// note on which commands they serve.
void dict_screen(MESK_CONFIG* c, bool writable) {
    mesk_opts_header_ofor(c);
    block(c, std::string(MAGENTA_B) +
                 (writable ? tr(c, "писный словарь", "dictionary to write")
                           : tr(c, "словарь для чтения", "dictionary for reading")) +
                 RESET + "\n\n" +
                 (writable ? note(c, "писные словари служат управкам 44, 45, 55, 66 и 77",
                                  "the writable dictionaries serve commands 44, 45, 55, 66 and 77")
                           : note(c, "словари для чтения служат управкам 45, 55, 66 и 77",
                                  "the dictionaries for reading serve commands 45, 55, 66 and 77")) +
                 value_line("37", tr(c, "файл по числу на дереве", "a file by its tree number")) +
                 value_line(tr(c, "> имя", "> name"), tr(c, "файл по имени", "a file by name")) + default_key_line(c));
}

// Shared by the three output file name screens. The current value is the file name as text, with
// no number.
void file_name_screen(MESK_CONFIG* c, const char* title_ru, const char* title_en, std::string_view current) {
    choice_screen(c, title_ru, title_en,
                  default_key_line(c) +
                      note(c, "файл пишется, когда в строке управки есть '+'; из имени делаются нумерованные файлы",
                           "the file is written when the command line holds a '+'; numbered files are made from "
                           "the name"),
                  0, current, false, true);
}

}  // namespace

void display_opt__writable_dict_opts(MESK_CONFIG* c) { dict_screen(c, true); }
void display_opt__readonly_dict_opts(MESK_CONFIG* c) { dict_screen(c, false); }

void display_opt__filename_words_stream(MESK_CONFIG* c) {
    file_name_screen(c, "имя для записи потоков слов", "filename to write words stream", c->filename_words_stream);
}
void display_opt__filename_words_found(MESK_CONFIG* c) {
    file_name_screen(c, "имя для записи наисков слов", "filename to write words found", c->filename_words_found);
}
void display_opt__filename_1by1_output(MESK_CONFIG* c) {
    file_name_screen(c, "общий файл для облечений", "portraits shared file", c->filename_decyph_1by1);
}

// Like the dictionary screens but with its own title and note. No current value or prompt is
// printed here.
void display_opt__filename_list_of_dates(MESK_CONFIG* c) {
    mesk_opts_header_ofor(c);
    block(c, std::string(MAGENTA_B) + tr(c, "файл картотеки времени", "cartotheque file") + RESET + "\n\n" +
                 note(c, "файл картотек управки 77 лежит в ветке картотек",
                      "the date lists file of command 77 lies in the cartotheques folder") +
                 value_line("37", tr(c, "файл по числу на дереве", "a file by its tree number")) +
                 value_line(tr(c, "> имя", "> name"), tr(c, "файл по имени", "a file by name")) + default_key_line(c));
}

void display_opt__output_options(MESK_CONFIG* c) {
    // Descriptions for the two rows of writing_style_names.
    static const NAME_PAIR d[] = {
        {"один общий текстовый файл", "one common text file"},
        {"по файлу (текст или PDF) на каждый облик", "a text or PDF file for each portrait"},
    };
    choice_screen(c, "способ записи обликов", "portrait printing method",
                  table_lines(c, writing_style_names, d) +
                      note(c, "один общий файл возможен лишь для текста", "one common file is possible only for text"),
                  c->writing_style, c->writing_style_name);
}

void display_opt__writing_format(MESK_CONFIG* c) {
    // Two fixed values, txt and pdf. The current value is write_fmt shown as text with no number.
    choice_screen(c, "формат записи обликов", "format of portraits writing",
                  value_line("1", "txt") + value_line("2", "pdf",
                                                      tr(c, "не для общего файла; способ записи станет 'отдельно'",
                                                         "not with one common file; the style becomes "
                                                         "'separately'")),
                  0, c->write_fmt, false, true);
}

void display_opt__pdf_clr_scheme(MESK_CONFIG* c) {
    // The rows come from pdf_color_scheme_names without descriptions.
    choice_screen(c, "цветовая схема PDF", "PDF colour scheme", table_lines(c, pdf_color_scheme_names),
                  c->pdf__color_scheme_flag, c->pdf__color_scheme_name);
}

}  // namespace mesk
