/*
 * Holds the program's one configuration record and its global text buffer, and fills the record
 * with its defaults. Callers ask a record for the interface language, screen mode and layout, or
 * ask mesk_c0 through the overloads that take no record. init_mesk_screen_sizing_to_default builds
 * the layout blocks of modes 1 to 3 from a table of widths and the drawn frames.
 * init_mesk_config_to_default sets the other defaults but leaves the settings folder alone. The
 * glb_ functions wrap global_buf.
 */
#include "core/config.h"

#include <string>

#include "core/names.h"
#include "core/text.h"
#include "core/trines.h"

namespace mesk {

MESK_CONFIG mesk_c0;

text_buffer global_buf;
btext<32> locale_name;

// Only flag 1 gives English; any other value, 0 or a stray 3 alike, reads as Russian.
int yaz(const MESK_CONFIG* c) { return c->menu_lang_flag == 1 ? 1 : 0; }

// A mode outside 1..3 falls back to 2, so lay never indexes slots 0 and 4 of screen_layouts, which
// nothing fills.
int scm(const MESK_CONFIG* c) {
    const int m = c->screen_mode;
    return (m >= 1 && m <= 3) ? m : 2;
}

const SCREEN_LAYOUT& lay(const MESK_CONFIG* c) { return c->screen_layouts[scm(c)]; }

int yaz() { return yaz(&mesk_c0); }
int scm() { return scm(&mesk_c0); }
const SCREEN_LAYOUT& lay() { return lay(&mesk_c0); }

// Any mode other than 1 or 2 gives the extended value, so by_mode(4, 8, 12, 7) returns 12.
int by_mode(int narrow, int classic, int extended, int mode) {
    return mode == 1 ? narrow : mode == 2 ? classic : extended;
}

namespace {

// Each frame is two lines: the narrow ones draw 41 characters of rule and eleven dashed or
// underlined segments, the wide ones 80 characters and twenty-one segments.
std::string narrow_top() {
    std::string s = ".";
    s += repeat(" ---", 11);
    s += " --.\n";
    s += std::string(41, '_');
    s += " . . . _\n";
    return s;
}
std::string wide_top() {
    std::string s = " .";
    s += repeat(" ---", 21);
    s += " .\n";
    s += std::string(80, '_');
    s += " . . . _\n";
    return s;
}
std::string narrow_bottom() {
    std::string s(41, '-');
    s += repeat(" `", 3);
    s += " -\n.";
    s += repeat(" ___", 11);
    s += " __`\n";
    return s;
}
std::string wide_bottom() {
    std::string s(80, '-');
    s += repeat(" `", 3);
    s += " -\n .";
    s += repeat(" ___", 21);
    s += " `\n";
    return s;
}

// The widths of one screen mode, in the order init_mesk_screen_sizing_to_default reads them;
// indents become runs of blanks, the three widths stay counts.
struct layout_numbers {
    int quote_margin, menu_entry_indent, menu_indent, menu_prompt_indent, info_prompt_indent, opts_indent,
        opts_prompt_indent, text_width, banner_indent, cmd_indent, info_indent, viewer_indent, output_indent,
        output_width, notice_width, study_indent;
};

// Indexed by screen mode, with row 0 left empty so that modes 1 to 3 index it directly; mode 2,
// for example, gives a text width of 85.
constexpr layout_numbers layout_table[4] = {
    {},
    {3, 4, 1, 1, 1, 1, 2, 50, 1, 1, 1, 1, 1, 50, 51, 0},
    {11, 22, 19, 19, 19, 3, 10, 85, 1, 22, 19, 3, 1, 92, 85, 19},
    {29, 44, 41, 41, 41, 20, 36, 121, 25, 43, 41, 27, 27, 121, 85, 41},
};

}  // namespace

// Fills only slots 1 to 3 of screen_layouts; slots 0 and 4 keep their empty default blocks.
void init_mesk_screen_sizing_to_default(MESK_CONFIG* c) {
    for (int mode = 1; mode <= 3; ++mode) {
        const layout_numbers& n = layout_table[mode];
        SCREEN_LAYOUT& l = c->screen_layouts[mode];
        l.quote_margin = blanks(n.quote_margin);
        l.menu_entry_indent = blanks(n.menu_entry_indent);
        l.menu_indent = blanks(n.menu_indent);
        l.menu_prompt_indent = blanks(n.menu_prompt_indent);
        l.info_prompt_indent = blanks(n.info_prompt_indent);
        l.opts_indent = blanks(n.opts_indent);
        l.opts_prompt_indent = blanks(n.opts_prompt_indent);
        l.text_width = n.text_width;
        l.banner_indent = blanks(n.banner_indent);
        l.cmd_indent = blanks(n.cmd_indent);
        l.info_indent = blanks(n.info_indent);
        l.viewer_indent = blanks(n.viewer_indent);
        l.output_indent = blanks(n.output_indent);
        l.output_width = n.output_width;
        // Only mode 1 gets the narrow frames; modes 2 and 3 share the wide ones.
        l.frame_top = mode == 1 ? narrow_top() : wide_top();
        l.frame_bottom = mode == 1 ? narrow_bottom() : wide_bottom();
        l.notice_width = n.notice_width;
        l.study_indent = blanks(n.study_indent);
    }
}

void init_mesk_config_to_default(MESK_CONFIG* c) {
    c->experimental_mode = 0;
    // every folder but the settings folder, which start-up has found already
    for (int f = FOLDER_LOGS; f <= FOLDER_TEXTS; ++f)
        if (f != FOLDER_SETUPS) c->folders[f] = folder_names[f].ru;
    // The default file names take their Russian forms from the names tables.
    c->launch_log_name = launch_log_names.ru;
    c->dates_dump_name = dates_dump_names.ru;
    c->names_dump_name = names_dump_names.ru;

    c->dicts_to_search = "dict-1";
    c->words_counter_flag = 0;
    c->close_look_detailed = 1;

    c->mesk_workmods = "16";
    c->mesk_workmods_name = " operative  common ";
    c->log_flag = 1;

    c->mesk_username = "Имя О. Фамилия";
    // "00" would be a zero unit, which the time-name parser refuses
    c->mesk_userdate = "01:12/01.01.2000";
    c->mesk_udate_order_flag = 1;

    c->view_flag = 6;
    c->view_name = "";
    c->portrait_planes = "645123";
    c->portrait_sides = "inns-1  tw-note  tr-1s  tmrk-1  tnm-1  tnm-note  ";
    c->portrait_dict_meth_flag = 1;
    c->portrait_dict_meth_name = "";
    c->portrait_dict_extract_noumer = 0;
    c->portrait_trines_set__flag = 1;
    c->portrait_trines_set__name = "";
    // trines_count becomes the number of trines that load_trines_structure read from the simple
    // set into trines_manual.
    c->trines_count = load_trines_structure(SIMPLE_TRINES_TEXT, c->trines_manual);
    c->portrait__names_num_for_sides = 5;
    c->filename_kronal_names = kronal_names_names.ru;
    c->zi_flag = 1;

    c->clndr_name_order_fmt_flag = 1;
    c->clndr_name_order_fmt_name = "..сек.мин.час–день.месяц.год";
    c->calendaric_name_type_flag = 7;
    c->calendaric_name_type_name = "модерна";
    c->calendar_flag = 2;
    c->calendar_name = "Григорианский Календарь";

    // the calendar and alphabet records and the dictionary file names they
    // give are set by init_symbolisation_defaults
    c->alphabet_for_dict_1 = 1;
    c->alphabet_for_dict_2 = 2;
    c->alphabet_for_readonly_dict_1 = 1;
    c->alphabet_for_readonly_dict_2 = 2;

    c->words_output_view_flag = 1;
    c->words_output_view_name = "два ключа";
    c->words_input_source_flag = 1;
    c->words_input_source_name = "консоль";
    c->w_stream__capital_letters_mng = 1;
    c->w_stream__capital_letters_mng_name = "переводить в строчные";
    c->filename_words_to_read = words_to_read_names.ru;

    c->dict_flag = 1;
    c->w_stream_filter__no_1_letters = 0;
    c->w_stream_filter__no_2_letters = 0;

    c->portrait_dicts = "1234";
    c->filename_list = sample_list_names.ru;
    c->filename_decyph_1by1 = all_portraits_names.ru;
    c->filename_words_stream = names_stream_names.ru;
    c->filename_words_found = names_found_names.ru;
    c->writing_style = 3;
    c->writing_style_name = "отдельно";
    c->write_fmt = "txt";
    c->pdf__color_scheme_flag = 1;
    c->pdf__color_scheme_name = "в цветах";
    c->pdf__cover_flag = 1;
    c->pdf__contents_flag = 1;
    c->pdf__owner_password = "kelp-under-ridge";
}

// The glb_ wrappers only forward to global_buf; alloc_global_buffers merely empties it, and only
// free_global_buffers releases its memory.
int64_t glb_rem() { return global_buf.rem(); }

int64_t glb_append(std::string_view text) { return global_buf.append(text); }

void glb_reset() { global_buf.clear(); }

void alloc_global_buffers() { glb_reset(); }

void free_global_buffers() { global_buf.release(); }

}  // namespace mesk
