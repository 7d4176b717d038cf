// New output files (a portrait or a sheet in a file of its own, a numbered
// words stream or search result, text or PDF) and the common file that a
// writing style appends portraits to: each written under the claim of its
// folder (output_claim), its name chosen there, and told the same way when it
// could not be written.
//
// A new file is written whole through a temporary and placed by the placing
// that never replaces (write_whole_through_temporary): nothing ever takes the
// place of an entry that stands at its name, and nothing is written through
// a link.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/files.h"

namespace mesk {

// How the writing of an output ended.
enum class output_end {
    written,
    // the folder's claim (its lock) could not be had: nothing was done
    claim_refused,
    // no file could be made: its name could not be looked at, no free name
    // was left, or the file (its temporary) could not be made
    not_made,
    // the file was made, and then its write, sync, close or placing failed;
    // or a document could not be built (with no reason then)
    not_written,
};
struct output_result {
    output_end end = output_end::not_made;
    // the reason: an errno value, NOT_REGULAR_FILE or a lock_failure; 0 when
    // there is none to tell
    int err = 0;
    std::string path;    // the file written, or the one it would have been
    std::string folder;  // the folder claimed
};

// Chooses the file's name under the claim: the path, or empty with the
// reason in *err (a name that could not be looked at, none free).
using output_chooser = std::function<std::string(int* err)>;
// Writes the file whole by the filler and places it at the chosen name,
// never over anything.
using output_place = std::function<write_outcome(const file_filler& fill)>;
// Makes the output through the place it is given (a text handed to it, a
// document built and handed to it): the place's outcome, or one of its own
// when it failed before (a document that could not be built).
using output_maker = std::function<write_outcome(const output_place& place)>;

// The maker of a text written as it is.
output_maker text_output(std::string_view text);

// What is told of a file not written when the claim is refused: the file
// the chooser names even so, or the folder (a numbered file, whose number
// only the claim can give).
enum class refused_names { file, folder };

// A new output file in the folder, its name given by choose.
output_result write_new_output(const std::string& folder, const output_chooser& choose, const output_maker& make,
                               refused_names refused = refused_names::folder);
// The same for a text.
output_result write_new_output(const std::string& folder, const output_chooser& choose, std::string_view text,
                               refused_names refused = refused_names::folder);
// The text appended to the chosen file, made when absent (the common file of
// several outputs), whole or not at all (append_to_file).
output_result append_output(const std::string& folder, const output_chooser& choose, std::string_view text,
                            refused_names refused = refused_names::file);

// How an output's failure is told.
enum class output_kind { text, document };
// The notice of an output not written (label names it, as "words output
// stream"): a claim or a lock that could not be had, with the file (or the
// folder) and the system's reason; a file that could not be made, as a path
// that could not be created or opened (a document: as a file not written);
// a file made and then not written, as a file not written. The last two are
// followed by the reason line when there is a reason to tell.
void output_failure_notice(const output_result& result, std::string_view label, output_kind kind);
// "file was not written", with the path.
void file_not_written_notice(const std::string& path);

}  // namespace mesk
