// The clean-up at start-up of the temporary files that whole-file writes
// of a run killed meanwhile left behind.
#pragma once
#include <string>
#include <vector>

namespace mesk {

// The temporary files of whole-file writes left in the folder by a run that
// was killed during a save are removed; the count removed. A temporary that
// a running write holds locked (another instance saving in the same folder)
// is left to it, as is one whose lock cannot be tried, and every file in a
// folder whose lock cannot be had at once (another instance busy in it, a
// file system without locks): a later start cleans it.
int remove_stale_temporaries(const std::string& folder_path);
// The same in each of the folders and every folder below them (links to
// folders are not followed), each folder once. A whole-file write through a
// symbolic link makes its temporary beside the link's target: the folder of
// the target of every link to a regular file met there is cleaned too (that
// folder alone, not the folders below it).
int remove_stale_temporaries_below(const std::vector<std::string>& folders);

}  // namespace mesk
