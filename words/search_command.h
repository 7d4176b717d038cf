// Command 45, the dictionary search: its screen, its prompt with the
// keywords that choose dictionaries, switches and options, the guides, and
// the loop that hands every query line to the search runner.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "words/dict_search.h"
#include "words/search_query.h"

namespace mesk {

// How the command ended.
enum class search_exit {
    back,           // a back word
    words_command,  // "44": the words command is to run next
};

// The command: the prompt again and again, each query searched, until a
// back word or "44".
search_exit search_in_dict_command(MESK_CONFIG* c);

// The prompt: shows the screen, takes keywords until a query line comes,
// then reads it. 1 when queries (or the raw dictionaries) were asked for;
// 0 after a refusal notice, or with command go_back (a back word, "44").
// words_command is set when the line was "44".
int search_in_dict_command_input(search_command& command, std::vector<SEARCH_QUERY>& queries, bool& words_command,
                                 MESK_CONFIG* c);

void search_in_dict__display_menu(MESK_CONFIG* c);
void search_in_dict__display_main_guide(MESK_CONFIG* c);
void search_in_dict__display_queries_guide(MESK_CONFIG* c);

// The search text after a "+digits" (add) or "-digits" (remove) line: each
// of "1 ", "2 ", "3 ", "4 " in order that stays chosen; empty when none does.
std::string dicts_to_search_after(std::string_view old_text, std::string_view line);

}  // namespace mesk
