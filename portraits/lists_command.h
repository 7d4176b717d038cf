// Command 77, the date lists command: on the active date lists file it shows
// the list headers and the lists, fills a list entry by entry, deletes
// entries, appends new lists, and draws the time-portraits of chosen
// entries, of whole lists or of every list through the portrait road of
// command 55.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "portraits/date_lists.h"

namespace mesk {

// A line of the lists prompts holds less than this many bytes.
constexpr size_t LISTS_LINE_LIMIT = 1024;
constexpr int SELECTION_QUERIES_MAX = 50;

// One row of a selection: a list and its entry numbers in the order asked.
// A ranged row (a range of entries, or the whole list) skips empty slots
// silently.
struct LEXEM_ROW {
    int list = 0;
    std::vector<int> entries;
    bool ranged = false;
};
// At most LISTS_MAX rows.
using LEXEMS = std::vector<LEXEM_ROW>;

// The whole command as the main menu runs it, until the user goes back.
void date_lists_command(MESK_CONFIG* c);

// One pass: the command line, one line read into `line`, its action; result
// becomes '-'. Returns 1 when the line asks to leave the command.
int decyph_lists_command_input_processing(char* result, std::string& line, CARTOTHEQUE& lists, LISTS_MARKERS& markers,
                                          MESK_CONFIG* c);

// The selection grammar: queries cut at ",", each "1 5 9" (whole lists),
// "1-9" (a range of whole lists), "3: 2 5 1" (entries of lists) or
// "3: 1-12" (a range of entries of lists). False, with the selection empty,
// when the selection was cancelled.
bool parse_all_lexems(LEXEMS& selection, std::string_view queries, const CARTOTHEQUE& lists, const MESK_CONFIG* c);

// The portrait of one entry; 0 when the entry does not parse.
int decyph_one_date_from_list(MESK_CONFIG* c, std::string_view entry);
// The portraits of every entry of list n; false when stopped by Ctrl+C.
bool decyph_one_list(int n, const CARTOTHEQUE& lists, MESK_CONFIG* c);
void decyph_all_lists_subcmd(const CARTOTHEQUE& lists, MESK_CONFIG* c);
// The portraits of a parsed selection.
void decyph_selection(const LEXEMS& selection, const CARTOTHEQUE& lists, MESK_CONFIG* c);

void sh_list_headers_subcmd(std::string_view line, const CARTOTHEQUE& lists, MESK_CONFIG* c);
void show_lists_subcmd(std::string_view line, const CARTOTHEQUE& lists, MESK_CONFIG* c);
// The filling loop ("ad 3"); line becomes "b" when the user left the whole
// command from it, "-" otherwise.
void add_date_to_list_subcmd(std::string& line, CARTOTHEQUE& lists, LISTS_MARKERS& markers, MESK_CONFIG* c);
void delete_from_list_subcmd(std::string_view line, CARTOTHEQUE& lists, LISTS_MARKERS& markers, MESK_CONFIG* c);
// "nl: name": appends a new empty list; true when it was added.
bool add_new_list_to_file_subcmd(std::string_view line, MESK_CONFIG* c);

// A line typed in the filling loop ("21 06 1980 Anna") made an entry text
// ("21.06.1980 : Anna"): false (with its notice) when it is refused.
bool entry_from_typed_line(std::string_view typed, std::string* entry, const MESK_CONFIG* c);

void show_lists_command_line(MESK_CONFIG* c);
void show_lists_filler_command_line(MESK_CONFIG* c, int list, int count);
void show_lists_help_msg(MESK_CONFIG* c);
void show_lists_filler_help_msg(MESK_CONFIG* c);

}  // namespace mesk
