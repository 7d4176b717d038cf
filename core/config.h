// The one record of the program's run and configuration, its screen layouts
// and the big text buffers that every renderer shares.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "core/text_buffer.h"
#include "core/trines.h"

namespace mesk {

struct ALPHABET;
struct CALENDAR;

// Layout block of one screen mode; the indent strings are runs of blanks.
struct SCREEN_LAYOUT {
    btext<52> quote_margin;
    btext<50> menu_entry_indent;
    btext<50> menu_indent;
    btext<50> menu_prompt_indent;
    btext<50> info_prompt_indent;
    btext<50> opts_indent;
    btext<50> opts_prompt_indent;
    int text_width = 0;
    btext<50> banner_indent;
    btext<50> cmd_indent;
    btext<50> info_indent;
    btext<50> viewer_indent;
    btext<50> output_indent;
    int output_width = 0;
    btext<256> frame_top;
    btext<256> frame_bottom;
    int notice_width = 0;
    btext<52> study_indent;
};

constexpr int ALPHABETS_COUNT = 54;

struct MESK_CONFIG {
    btext<768> exec_path;
    btext<256> exec_name;
    std::array<SCREEN_LAYOUT, 5> screen_layouts;
    btext<256> cmd_input;  // the line last typed at a menu prompt; commands report by their results, not here
    int start_time[6] = {};
    btext<8> start_time_txt[5];
    btext<8> start_year_txt;
    btext<64> start_date_fine;
    btext<64> start_time_fine;
    btext<128> start_stamp_fine;
    const CALENDAR* calendar = nullptr;
    std::array<const ALPHABET*, ALPHABETS_COUNT + 1> alphabets{};
    btext<2048> words_tail_text;
    btext<16> dicts_to_search;
    int words_counter_flag = 0;
    btext<96> cmd66_file;
    btext<96> cmd77_file;
    short close_look_detailed = 0;
    btext<64> folders[8];
    btext<96> base_config_name;
    btext<96> user_config_name;
    btext<96> daily_log_name;
    btext<96> launch_log_name;
    btext<96> dates_dump_name;
    btext<96> names_dump_name;
    btext<128> locale_default_names[10];
    int write_to_file = 0;
    int skip_next_words_log = 0;
    short dictionarist_suspended = 0;
    short logging_suspended = 0;
    short back_dump_recycled = 0;
    short file_source_once = 0;
    short experimental_mode = 0;
    short portrait_dict_status[5] = {};
    btext<1024> last_date_text;   // the last time-name parsed at the portrait prompt, as typed
    btext<1024> dates_dump_pick;  // the date the dates-dump check picked
    btext<12> mesk_version;
    int menu_lang_flag = 0;
    btext<96> menu_lang_name;
    int screen_mode = 0;
    btext<64> screen_mode_name;
    btext<10> mesk_workmods;
    btext<320> mesk_workmods_name;
    btext<6> write_fmt;
    int pdf__color_scheme_flag = 0;
    btext<52> pdf__color_scheme_name;
    int pdf__cover_flag = 0;
    int pdf__contents_flag = 0;
    // Owner password of the PDF documents; never shown or logged.
    btext<64> pdf__owner_password;
    int log_flag = 0;
    int dict_flag = 0;
    int zi_flag = 0;
    int w_stream_filter__no_1_letters = 0;
    int w_stream_filter__no_2_letters = 0;
    int clndr_name_order_fmt_flag = 0;
    btext<64> clndr_name_order_fmt_name;
    int calendaric_name_type_flag = 0;
    btext<32> calendaric_name_type_name;
    int calendar_flag = 0;
    btext<64> calendar_name;
    int alphabet_for_dict_1 = 0;
    int alphabet_for_dict_2 = 0;
    int alphabet_for_readonly_dict_1 = 0;
    int alphabet_for_readonly_dict_2 = 0;
    int view_flag = 0;
    btext<200> view_name;
    btext<96> portrait_planes;
    btext<8> portrait_dicts;
    int writing_style = 0;
    btext<100> writing_style_name;
    btext<1128> portrait_sides;
    int portrait_dict_meth_flag = 0;
    btext<100> portrait_dict_meth_name;
    int portrait_dict_extract_noumer = 0;
    int portrait__names_num_for_sides = 0;
    int portrait_trines_set__flag = 0;
    btext<100> portrait_trines_set__name;
    int trines_count = 0;
    btext<4> trines_manual[TRINES_MAX];
    int words_output_view_flag = 0;
    btext<100> words_output_view_name;
    int words_input_source_flag = 0;
    btext<100> words_input_source_name;
    int w_stream__capital_letters_mng = 0;
    btext<100> w_stream__capital_letters_mng_name;
    btext<384> filename_words_to_read;
    btext<384> filename_dict_1;
    btext<384> filename_dict_2;
    btext<384> filename_readonly_dict_1;
    btext<384> filename_readonly_dict_2;
    btext<384> filename_portrait_dict_1;
    btext<384> filename_portrait_dict_2;
    btext<384> filename_portrait_dict_3;
    btext<384> filename_portrait_dict_4;
    btext<384> filename_list;
    btext<256> filename_decyph_1by1;
    btext<256> filename_words_stream;
    btext<256> filename_words_found;
    btext<256> filename_kronal_names;
    btext<256> mesk_username;
    btext<64> mesk_userdate;
    int mesk_udate_order_flag = 0;
};

extern MESK_CONFIG mesk_c0;

// Folder indexes of MESK_CONFIG::folders.
enum : int {
    FOLDER_LOGS = 0,
    FOLDER_LISTS = 1,
    FOLDER_PORTRAITS = 2,
    FOLDER_STREAMS = 3,
    FOLDER_FOUNDS = 4,
    FOLDER_DICTS = 5,
    FOLDER_SETUPS = 6,
    FOLDER_TEXTS = 7,
};

// ---- interface language and layout ----------------------------------------------
// The one way to ask them. A routine handed a configuration record asks that
// record (yaz(c), scm(c), lay(c), tr(c, ru, en)), never the global behind it;
// code not handed one asks mesk_c0 through the same names without the record.

// Interface language: 0 Russian, 1 English.
int yaz(const MESK_CONFIG* c);
// Screen mode: 1 narrow panel, 2 classic page, 3 extended screen (a mode
// outside 1..3 reads as 2).
int scm(const MESK_CONFIG* c);
// The layout block of the record's screen mode.
const SCREEN_LAYOUT& lay(const MESK_CONFIG* c);
// The Russian or the English text by the record's interface language.
inline const char* tr(const MESK_CONFIG* c, const char* ru, const char* en) { return yaz(c) == 1 ? en : ru; }

// The same questions put to mesk_c0.
int yaz();
int scm();
const SCREEN_LAYOUT& lay();
inline const char* tr(const char* ru, const char* en) { return tr(&mesk_c0, ru, en); }

// The value of a screen mode, the current one of mesk_c0 unless given (a
// routine handed a record gives scm(c)): the first for the narrow panel (1),
// the second for the classic page (2), the third for the extended screen (3).
int by_mode(int narrow, int classic, int extended, int mode = scm());

void init_mesk_screen_sizing_to_default(MESK_CONFIG* c);
void init_mesk_config_to_default(MESK_CONFIG* c);

// ---- the global text buffer --------------------------------------------------
// (the dictionary buffers are the dictionaries' own: dictionaries/dict_buffer.h)
// The renderers' text, GLOBAL_BUF_SIZE bytes at most (core/text_buffer.h).
extern text_buffer global_buf;
extern btext<32> locale_name;

// The length of the global text buffer, read through the buffer itself (a
// length kept apart could disagree with its text): its bytes and the bytes
// of the lines kept aside.
inline int64_t gl_buf_len() { return global_buf.length(); }
// Free bytes of the global text buffer (0 when it is full).
int64_t glb_rem();
// Appends to the global text buffer what fits in it (cut at a whole sign);
// returns the bytes actually stored.
int64_t glb_append(std::string_view text);
// Empties the global text buffer.
void glb_reset();
// Makes the global text buffer ready (at start-up) and releases it (at exit).
void alloc_global_buffers();
void free_global_buffers();

}  // namespace mesk
