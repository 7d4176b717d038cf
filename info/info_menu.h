// The information menu of the main menu's command "7": the four texts of
// section 7, chosen by number and shown by the information text viewer; a
// "+" in the line also writes the chosen text as a PDF document.
#pragma once

namespace mesk {

// The menu loop; returns when the user goes back (or typed "0"). Beside the
// four drawn entries it takes "s5" (or "с5"): the kronal names tree.
void display_info_7_submenu();

// The kronal names tree of the built-in names, drawn without a portrait.
void display__kronal_names_tree();

}  // namespace mesk
