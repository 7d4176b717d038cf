// The date lists file ("cartotheque"): named lists of time-marks with a name
// each, in a plain text file the user may also edit by hand. This module
// reads the file into its lists and the byte map of their lines, and writes
// it: a new empty list is appended, an entry is inserted at the end of its
// list, entries are deleted. Every rewrite goes whole through a temporary
// file renamed into place, and a file that was not read whole is never
// changed.
//
// The format: a list begins at a header line "* перечень дат --- [name]:" or
// "* dates schedule --- [name]:", then the upper border "~ ~ ~ ~ ~ ~ ~ ",
// then one entry line per time-mark ("- 07.09.12.04.1961 : name "), and ends
// with the lines "---- ---- ----" and ":::: :::: ::::". Text outside the
// lists is kept and ignored.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "symbols/timenames.h"

namespace mesk {

constexpr int LISTS_MAX = 90;                    // lists read from one file
constexpr int LIST_ENTRIES_MAX = 300;            // entries read from one list
constexpr size_t LIST_SLOT = 512;                // an entry holds at most LIST_SLOT - 1 bytes
constexpr size_t LIST_NAME_SLOT = 256;           // a list name holds at most LIST_NAME_SLOT - 1 bytes
constexpr size_t LISTS_TEXT_LIMIT = 11'999'998;  // bytes of the file read at most
constexpr size_t ENTRY_NAME_MAX = 190;           // bytes of a name typed for an entry
constexpr int ENTRY_UNITS_MAX = 8;
constexpr int ENTRY_UNIT_DIGITS_MAX = 22;

inline constexpr std::string_view LIST_HEADER_RU = "* перечень дат --- [";
inline constexpr std::string_view LIST_HEADER_EN = "* dates schedule --- [";
inline constexpr std::string_view LIST_UPPER_BORDER = "~ ~ ~ ~ ~ ~ ~ ";
inline constexpr std::string_view LIST_LOWER_BORDER = "---- ---- ----\n:::: :::: ::::";

struct DATE_LIST {
    std::string name;
    // Each entry as the text of its line after the leading "-" (so it begins
    // with the blank), ending in one blank.
    std::vector<std::string> entries;
};

// The lists of a file in file order; list n is lists[n - 1].
struct CARTOTHEQUE {
    std::vector<DATE_LIST> lists;
    // False when the file was not read whole (too large): it is never changed.
    bool read_whole = true;

    int count() const { return static_cast<int>(lists.size()); }
    // List n (1-based), or null.
    const DATE_LIST* list(int n) const;
    // Entry k (1-based) of list n; empty when there is none.
    std::string entry(int n, int k) const;
};

// Byte positions of one entry line in the file text: its "-" and the newline
// that ends it.
struct ENTRY_MARKS {
    int32_t dash = 0;
    int32_t line_end = 0;
};

// Byte positions of one list in the file text.
struct LIST_MARKS {
    int32_t header_start = 0;   // the header line's first byte
    int32_t border_end = 0;     // the newline after "---- ---- ----"
    int32_t after_header = 0;   // the first byte after the header line
    int32_t before_border = 0;  // the newline just before the lower border
    int32_t name_first = 0;     // the list name's first byte
    int32_t name_last = 0;      // the list name's last byte (name_first - 1 for an empty name)
    std::vector<ENTRY_MARKS> entries;
};

struct LISTS_MARKERS {
    std::vector<LIST_MARKS> lists;
};

// The path of the active lists file (the cartotheques folder, the file of
// the dates list option).
std::string lists_file_path(const MESK_CONFIG* c);

// Reads the file into buf; a missing file is created empty. Returns false
// when the file was too large (buf then holds what was read of it, its last
// byte dropped) or could be neither read nor created (buf empty).
bool upload_raw_file(std::string& buf, const std::string& path);
// The lists of a file text; the reading notices are shown. Returns the
// number of lists.
int upload_all_lists(CARTOTHEQUE& lists, std::string_view text, const MESK_CONFIG* c);
// The byte map of the same lists; the mapping notices are shown.
int upload_all_lists_markers(LISTS_MARKERS& markers, std::string_view text, const MESK_CONFIG* c);
// Both, from the active file, read afresh.
void load_all_lists_from_file(CARTOTHEQUE& lists, LISTS_MARKERS& markers, MESK_CONFIG* c);
// The lists of the active file as it stands now, read quietly: no notice
// is shown and no file is made (the reading of the same file with its
// notices has told what is wrong with it). A file that cannot be read
// gives no lists; one too large, the lists of what was read of it.
CARTOTHEQUE lists_read_quietly(const MESK_CONFIG* c);

// What one screen of the lists command knows of each list of its file, by
// which the numbers the user types are read: the reading taken when the
// command was entered (or the file chosen), and, for each list shown since
// or changed by this instance, the list as it was shown or written (or
// known absent). Another instance may change the file at any time: a
// number names an entry of the list as this screen knows it.
class SEEN_LISTS {
public:
    SEEN_LISTS() = default;
    // Knows the lists of the file at the path as read when it was entered.
    SEEN_LISTS(CARTOTHEQUE at_entry, std::string path);
    // Whether it knows the lists of the file at the path.
    bool of_file(const std::string& path) const { return begun_ && path_ == path; }
    // List n as this screen knows it; null when it knows none there.
    const DATE_LIST* list(int n) const;
    // List n as the lists hold it is what the screen knows of it now (shown
    // or written so): absent when they hold none.
    void know(int n, const CARTOTHEQUE& lists);

private:
    bool begun_ = false;
    std::string path_;
    CARTOTHEQUE at_entry_;
    std::map<int, std::optional<DATE_LIST>> since_;
};

// Inserts piece at position pos (clamped to the text).
void add_data_segment(std::string& text, size_t pos, std::string_view piece);
// Removes the bytes from first - 1 through after - 1 (clamped to the text).
void delete_data_segment(std::string& text, size_t first, size_t after);
// Rewrites the file with the text through a temporary file; false, with the
// write notice and its reason, when it failed (the file is then as it was).
bool write_buf_to_file(std::string_view text, const std::string& path);

// The runs of digits of a text, as typed (any other sign separates them);
// a lone "0" ends the runs.
std::vector<std::string> create_char_arr_of_digs_only_tokens(std::string_view text);

// Parses an entry (the time-mark before its first " : ", the name after it)
// with the units read smallest first. An empty name becomes "(без-имени)" /
// "(non-named)". Returns 1, or 0 (with the parser's notice) when it fails.
int parse_one_date_from_list(std::string_view entry, CLNDR_NAME* rec, const MESK_CONFIG* c);

// ---- writers (each reads the file afresh, changes it, writes it whole) -------------
// A file made read-only is left as it is, with a notice that says so.
// Each tells, through `written` when given, the lists of the file as it
// wrote it: the caller knows the result of its own change.
// Appends a new empty list named name (the last list of `written`); false
// (with its notice) when it was refused or the file could not be written.
bool append_new_list(std::string_view name, MESK_CONFIG* c, CARTOTHEQUE* written = nullptr);
// Appends "- <entry> " as the last entry of list n; false (with its notice)
// when refused or not written.
bool insert_entry_to_list(int n, std::string_view entry, MESK_CONFIG* c, CARTOTHEQUE* written = nullptr);

// One list's entries to delete, by their numbers before the deletion.
struct LIST_DELETION {
    int list = 0;
    std::vector<int> entries;
    bool quiet_missing = false;  // numbers that name no entry are skipped silently
};
// What a deletion removed: the list, its name, the entry number and text.
struct DELETED_ENTRY {
    int list = 0;
    std::string list_name;
    int number = 0;
    std::string text;
};
// What a deletion came to.
struct DELETION_OUTCOME {
    std::vector<DELETED_ENTRY> deleted;
    // The lists of the request that stand otherwise in the file than the
    // screen knows them, in the order asked: nothing is deleted when there
    // is one.
    std::vector<int> changed_lists;
    // The lists of the file as it was written (when something was deleted).
    CARTOTHEQUE written;
};
// Deletes the entries (repeats ignored; a number that names no entry is
// skipped with a notice unless quiet) and writes the file once. The numbers
// name the entries of the lists as `seen` knows them. Under the file's lock
// each list of the request is compared with the file: when one changed
// since (its name or entries differ, it is gone, or it was not there), no
// entry is deleted and nothing is written, with a notice for each such
// list; so a number never deletes an entry the user did not see at it.
// `deleted` is empty when nothing was deleted, or when the file was not
// written.
DELETION_OUTCOME delete_list_entries(const SEEN_LISTS& seen, const std::vector<LIST_DELETION>& requests,
                                     MESK_CONFIG* c);

// Copies the lists file to "<name>-(bkup)" beside it; false, with a notice,
// when the copy failed.
bool backup_lists_file(MESK_CONFIG* c);

}  // namespace mesk
