#include "core/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "core/files.h"
#include "core/locks.h"

namespace mesk {

namespace {

constexpr size_t TEMP_RANDOM = 6;  // the XXXXXX of mkstemp

// Whether the name is one of a temporary of a whole-file write: a name, the
// mark, and six letters or digits.
bool temporary_name(std::string_view name) {
    const size_t mark = name.rfind(TEMP_MARK);
    if (mark == std::string_view::npos || mark == 0 || name.size() != mark + TEMP_MARK.size() + TEMP_RANDOM)
        return false;
    const std::string_view tail = name.substr(mark + TEMP_MARK.size());
    return std::all_of(tail.begin(), tail.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); });
}

// The folders a clean-up has cleaned, by identity, so that each is
// cleaned once however many ways lead to it.
using cleaned_folders = std::set<std::pair<uint64_t, uint64_t>>;

bool first_visit(const std::string& folder_path, cleaned_folders* cleaned) {
    struct stat st {};
    if (!cleaned || ::stat(folder_path.c_str(), &st) != 0) return true;
    return cleaned->emplace(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)).second;
}

// What a clean-up of one folder hands on: the folders found in it, and the
// folders of the targets of its links to regular files.
struct folders_met {
    std::vector<std::string> below;
    std::vector<std::string> linked;
};

// Removes the leftover temporaries of one folder; the folders met there go
// to *met (when given).
int remove_in_folder(const std::string& folder_path, folders_met* met) {
    int removed = 0;
    if (folder_path.empty()) return 0;
    // a temporary of a write is made and locked under this lock: none seen
    // here is one that its writer has yet to lock. A folder whose lock is
    // not had at once is left as it is: another instance is busy in it (a
    // numbered output holds it while its file is built and written)
    const folder_lock guard(folder_path, lock_wait::try_once);
    if (!guard.held()) return 0;
    DIR* d = ::opendir(folder_path.c_str());
    if (!d) return 0;
    while (dirent* e = ::readdir(d)) {
        std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        const std::string path = folder_path + "/" + std::string(name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (met) met->below.push_back(path);
            continue;
        }
        if (S_ISLNK(st.st_mode)) {
            // a whole-file write through the link makes its temporary there
            if (!met) continue;
            const std::string target = write_target(path);
            if (is_regular_file(target)) met->linked.push_back(folder_of(target));
            continue;
        }
        if (!S_ISREG(st.st_mode) || !temporary_name(name)) continue;
        // a write in progress holds its temporary locked: another instance
        // of the program is saving it, so it is no leftover of a kill
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (temporary_left_over(fd) && ::unlink(path.c_str()) == 0) ++removed;
        ::close(fd);
    }
    ::closedir(d);
    return removed;
}

}  // namespace

int remove_stale_temporaries(const std::string& folder_path) { return remove_in_folder(folder_path, nullptr); }

int remove_stale_temporaries_below(const std::vector<std::string>& roots) {
    int removed = 0;
    cleaned_folders cleaned;
    folders_met met;
    met.below.assign(roots.rbegin(), roots.rend());
    // one folder at a time, its lock let go before the next is taken; the
    // folders of link targets after the walk, each alone
    while (!met.below.empty()) {
        const std::string folder = std::move(met.below.back());
        met.below.pop_back();
        if (first_visit(folder, &cleaned)) removed += remove_in_folder(folder, &met);
    }
    for (const std::string& folder : met.linked)
        if (first_visit(folder, &cleaned)) removed += remove_in_folder(folder, nullptr);
    return removed;
}

}  // namespace mesk
