// The program's one-time initialisation at start and its orderly exit.
#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

// Raised at start-up when a signal that ends the program (SIGINT, SIGTERM,
// SIGHUP) ended a wait for the lock of a folder or file: the start goes no
// further, and the program ends at once with status 0, having made, logged
// and saved nothing more.
struct start_cut_short : std::exception {
    const char* what() const noexcept override { return "start cut short by a signal"; }
};

// The start-up sequence; sets *first_run to 1 when no configuration file of
// either language exists. Throws start_cut_short (above).
void initialize_mesk(MESK_CONFIG* c, short* first_run);
// The language question of a first run: 1 when a language was chosen, 0
// when the user typed a back word (or the input ended).
int init_choose_interface_lang();
void init_create_fine_today_timestamp(const char* digit_colour, const char* dot_colour);
void init_mesk_folders(MESK_CONFIG* c);
void init_mesk_output_files(MESK_CONFIG* c);
void init_mesk_samples(MESK_CONFIG* c);
// Writes a sample file when it is absent; an unwritable one ends the program.
// Throws start_cut_short.
void init_MESK_sample(const std::string& path, std::string_view text);
// 1 when the dictionary file is missing or empty, else 0.
int init_check_one_dict(std::string_view file_name, int* alphabet_number);
void sketcher();

}  // namespace mesk
