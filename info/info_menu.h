// The information menu of the main menu's command "7": the four texts of
// section 7, chosen by number and shown by the information text viewer; a
// "+" in the line also writes the chosen text as a PDF document.
#pragma once

namespace mesk {

// The menu loop; returns when the user goes back (or typed "0").
void display_info_7_submenu();

}  // namespace mesk
