// The configuration files: the base and the user file of the settings
// folder, their exact text, their loading key by key, the version backups
// and the existence tests.
#pragma once
#include <string>
#include <string_view>

#include "core/bounded_text.h"
#include "core/config.h"

namespace mesk {

// The version this program writes.
inline constexpr const char* MESK_CONFIG_VERSION = "0.99.1";
// The version given to a file that has no version key.
inline constexpr const char* MESK_OLD_VERSION = "0.98x-old";
// The largest configuration file that is read.
constexpr long long CONF_FILE_LIMIT = 16384;

// The whole text of a configuration file holding the record's values.
std::string mesk_config_text(const MESK_CONFIG* c);

// Writes the text of the record to path (temporary file renamed into
// place). A file that cannot be written ends the program with status 1.
// False when a signal that ends the program ended the wait for the
// folder's lock: nothing is written or told.
bool save_mesk_config_to_file(const std::string& path, const MESK_CONFIG* c);

// What save_mesk_active_config_as gives when a signal that ends the program
// ended its wait for the settings folder's lock: nothing is written.
constexpr int CONFIG_SAVE_CUT_SHORT = -1;
// Saves the record as the file name of the settings folder. A file that was
// found but could not be loaded in this run is never written over: then
// nothing is written, a notice says so and 0 is returned; 1 when saved, or
// CONFIG_SAVE_CUT_SHORT.
int save_mesk_active_config_as(std::string_view name, const MESK_CONFIG* c);

// Loads every key of the file name of the settings folder into the record
// (a missing or refused value keeps what the field had, with a notice).
// 1 when the file was read; 0 when it is absent, unreadable or too large
// (the record is then untouched).
int load_mesk_config_from_file(std::string_view name, MESK_CONFIG* c);

// Finds the key at the start of a line of text and stores its value: a text
// into the field (cut to its width), an integer into the field only when it
// is a plain decimal number within lo..hi. A missing or refused value
// leaves the field as it was and prints the missing-key notices. 1 when
// stored.
int load_one_conf_param(std::string_view text, std::string_view key, int* int_field, long long lo = -2147483648LL,
                        long long hi = 2147483647LL);
template <size_t N>
int load_one_conf_param(std::string_view text, std::string_view key, btext<N>* text_field);

// which "base-config" or "user-config": reads only the language and the
// screen mode from that file when it exists (quietly: the full loading
// reports what is missing). Any other value does nothing.
void load_scr_and_lang__from_file(std::string_view which, MESK_CONFIG* c);

// The version value of the file name of the settings folder, or
// "0.98x-old" when it has none (or cannot be read).
void get_mesk_version_value_from_config(const MESK_CONFIG* c, std::string_view name, btext<12>* version_out);

// 1 when the file name opens for reading in the current settings folder.
int config_exist(std::string_view name);
// 1 when the file name opens for reading in either settings folder
// ("меск-настройки" or "mesk-setups").
int config_exist_in_any_setups(std::string_view name);
// 1 when any of the four configuration file names exists in either
// settings folder (the first-run test).
int any_def_conf_exist();

// When the file exists with a version other than the current one, copies
// it to "<name>-(bkup)_<old version>" in the settings folder; returns 1 and
// sets *backup_made to 1 when a copy was made. A failed copy ends the
// program with status 253; CONFIG_SAVE_CUT_SHORT when a signal that ends
// the program ended the wait for the folder's lock (no copy is made).
int init_mesk_bkup_config_file(MESK_CONFIG* c, std::string_view name, int* backup_made);

// ---- inside the loader ------------------------------------------------------
// The value of the key when a line of text starts with "key:"; the first
// such line wins; the blank after the colon and the "\r" at its end are
// not part of the value. False when there is no such line.
bool find_conf_value(std::string_view text, std::string_view key, std::string_view* value);
// Prints the two missing-key notices for key.
void conf_key_missing_notice(std::string_view key);

template <size_t N>
int load_one_conf_param(std::string_view text, std::string_view key, btext<N>* text_field) {
    std::string_view value;
    if (!find_conf_value(text, key, &value)) {
        conf_key_missing_notice(key);
        return 0;
    }
    // cut to its field, a value may end in "\r" it did not end in: that goes
    // too, as the reading of the saved file would drop it
    std::string_view kept = value.substr(0, utf8_fit(value, btext<N>::capacity));
    while (!kept.empty() && kept.back() == '\r') kept.remove_suffix(1);
    text_field->assign(kept);
    return 1;
}

}  // namespace mesk
