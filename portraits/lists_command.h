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
#include "portraits/list_selection.h"

namespace mesk {

// A line of the lists prompts holds less than this many bytes.
constexpr size_t LISTS_LINE_LIMIT = 1024;

// What a pass of the lists prompt, or the filling loop, came to.
enum class lists_result : short {
    stay,   // the lists prompt comes again
    leave,  // the command ends: "b" at the lists prompt, "bb" in the filling loop
};

// The whole command as the main menu runs it, until the user goes back.
void date_lists_command(MESK_CONFIG* c);

// One pass: the lists read afresh (the reading's notices told), the command
// line, one line read, its action. `seen` keeps, from pass to pass, what
// this screen knows of the lists (a deletion's numbers name entries of
// those); a pass on a file it does not know (the first pass, or one after
// another file was chosen) begins it on this reading.
lists_result decyph_lists_command_input_processing(SEEN_LISTS& seen, MESK_CONFIG* c);

// A selection (portraits/list_selection.h) as the prompts read it: its
// notices told (lists left out, a refusal, rows cut), its rows given. False,
// with the selection empty, when it was refused.
bool parse_all_lexems(LEXEMS& selection, std::string_view queries);

// The views and the portraits read the lists afresh as they draw them: a
// list drawn by its numbers becomes what `seen` knows of it.
// The portrait of one entry; 0 when the entry does not parse.
int decyph_one_date_from_list(MESK_CONFIG* c, std::string_view entry);
// The portraits of every entry of list n of the lists; false when stopped
// by Ctrl+C.
bool decyph_one_list(int n, const CARTOTHEQUE& lists, MESK_CONFIG* c);
void decyph_all_lists_subcmd(SEEN_LISTS& seen, MESK_CONFIG* c);
// The portraits of a parsed selection.
void decyph_selection(const LEXEMS& selection, SEEN_LISTS& seen, MESK_CONFIG* c);

// The names of the lists (no entry is shown: what `seen` knows stays).
void sh_list_headers_subcmd(std::string_view line, MESK_CONFIG* c);
void show_lists_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c);
// The filling loop ("ad 3"): leave when the user left the whole command from
// it ("bb"), stay when back at the lists prompt.
lists_result add_date_to_list_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c);
void delete_from_list_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c);
// "nl: name": appends a new empty list; its number, 0 when it was not added.
int add_new_list_to_file_subcmd(std::string_view line, SEEN_LISTS& seen, MESK_CONFIG* c);

// A line typed in the filling loop ("21 06 1980 Anna") made an entry text
// ("21.06.1980 : Anna"): false (with its notice) when it is refused.
bool entry_from_typed_line(std::string_view typed, std::string* entry, const MESK_CONFIG* c);

void show_lists_command_line(MESK_CONFIG* c);
void show_lists_filler_command_line(MESK_CONFIG* c, int list, int count);
void show_lists_help_msg(MESK_CONFIG* c);
void show_lists_filler_help_msg(MESK_CONFIG* c);

}  // namespace mesk
