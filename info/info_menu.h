// The information menu of the main menu's command "7": the four texts of
// section 7, chosen by number and shown by the information text viewer; a
// "+" in the line also writes the chosen text as a PDF document.
#pragma once
#include <cstddef>

#include "info/info_texts.h"

namespace mesk {

// The menu loop; returns when the user goes back (or typed "0"). Beside the
// four drawn entries it takes "s1" to "s8" (or "с1" to "с8"): the menu of
// that section ("s4" the history of symbol orders, "s5" the kronal names
// tree, "s8" the core-word tables); "s0" or "sa" (or "с0", "са") the
// overview of all sections, where a section digit opens that section and a
// whole code ("72", "811") shows its entry.
void display_info_7_submenu();

// Lists entries from slot 1 to count: the code from position pos on in
// colour1, a point, the title in the entry's own colour, each followed by
// blank_lines empty lines, between a top rule and the hint to go back.
void display_info__enlist_text_entries(size_t pos, int count, const INFO_ENTRY* entries, const char* colour1,
                                       const char* colour2, int blank_lines);

// The menu of section 4, the history of symbol orders: a note on what the
// section holds, then the section's menu.
void display_info_4_submenu();

// The menu of any section (1 to 8): its entries chosen by the digits after
// the section digit. A section without entries says it is unavailable.
void display_info_sect_menu(int section);

// The menu of section 8, the core-word tables: "11" to "15" show a table,
// a line beginning with "6" or "9" the pieces of text on speech names.
void display_info_8_submenu();

// The kronal names tree of the built-in names, drawn without a portrait.
void display__kronal_names_tree();

}  // namespace mesk
