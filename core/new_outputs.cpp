/*
 * Writes a new output file, or appends to one, while holding a claim on its folder, and turns the
 * result into notices. claimed_output keeps the output_claim alive while the name is chosen and
 * the file is written, so both steps run under the same claim; write_new_output and append_output
 * differ only in the write step they pass in. The result holds the folder, the path, how far the
 * work got and an error number, which output_failure_notice maps to the lock, stat or not-written
 * notice.
 */
#include "core/new_outputs.h"

#include <cerrno>

#include "core/locks.h"
#include "core/notices.h"
#include "core/text.h"

namespace mesk {

namespace {

output_result ended(output_result result, output_end end, int err) {
    result.end = end;
    result.err = err;
    return result;
}

// Only written and not_made keep their own meaning; every other stage counts as not_written.
output_end end_of(const write_outcome& outcome) {
    switch (outcome.stage) {
        case write_stage::written:
            return output_end::written;
        case write_stage::not_made:
            return output_end::not_made;
        default:
            return output_end::not_written;
    }
}

// Takes the folder's claim, chooses the name under it and hands it to
// write; a claim refused is told with the file the chooser names without
// it, when asked.
output_result claimed_output(const std::string& folder, const output_chooser& choose, refused_names refused,
                             const std::function<write_outcome(const std::string& path)>& write) {
    output_result result;
    result.folder = folder;
    // The claim lives until the function returns, so choose and write both run while it stands.
    const output_claim claim(folder);
    int err = 0;
    if (claim.failed()) {
        // With refused_names::file the chooser still runs so the notice can name the file; its
        // error is dropped and the claim's error is reported.
        if (refused == refused_names::file) result.path = choose(&err);
        return ended(result, output_end::claim_refused, claim.error());
    }
    result.path = choose(&err);
    // An empty path from the chooser ends the work, with the chooser's error as the result's.
    if (result.path.empty()) return ended(result, output_end::not_made, err);
    const write_outcome outcome = write(result.path);
    return ended(result, end_of(outcome), outcome.err);
}

}  // namespace

output_result write_new_output(const std::string& folder, const output_chooser& choose, const output_maker& make,
                               refused_names refused) {
    return claimed_output(folder, choose, refused, [&make](const std::string& path) {
        return make([&path](const file_filler& fill) {
            return write_whole_through_temporary(path, fill, file_placing::never_replacing);
        });
    });
}

output_maker text_output(std::string_view text) {
    return [text](const output_place& place) {
        // text is captured as a string_view, so the caller's text must outlive the returned maker.
        return place([text](int fd, int* err) { return write_whole_or_nothing(fd, text, 0, err); });
    };
}

output_result write_new_output(const std::string& folder, const output_chooser& choose, std::string_view text,
                               refused_names refused) {
    return write_new_output(folder, choose, text_output(text), refused);
}

output_result append_output(const std::string& folder, const output_chooser& choose, std::string_view text,
                            refused_names refused) {
    return claimed_output(folder, choose, refused,
                          [text](const std::string& path) { return append_to_file_staged(path, text); });
}

void output_failure_notice(const output_result& result, std::string_view label, output_kind kind) {
    if (result.end == output_end::written) return;
    // A refused claim, or any lock failure held in the error, gives the lock notice, naming the
    // path or, when no path was chosen, the folder.
    if (result.end == output_end::claim_refused || is_lock_failure(result.err)) {
        output_lock_refused_notice(label, result.path.empty() ? result.folder : result.path, result.err);
        return;
    }
    // A text output whose file was never made gets file_stat_notify; other failures get the
    // not-written notice, and a nonzero error then adds its reason.
    if (result.end == output_end::not_made && kind == output_kind::text)
        file_stat_notify(nullptr, shown_safely(result.path), label);
    else
        file_not_written_notice(result.path);
    if (result.err != 0) failure_reason_notice(result.err);
}

void file_not_written_notice(const std::string& path) {
    fine_notify("\033[0;31m> '\033[0;33m%s\033[0;31m'\nфайл не записан\n",
                "\033[0;31m> '\033[0;33m%s\033[0;31m'\nfile was not written\n", shown_safely(path));
}

}  // namespace mesk
