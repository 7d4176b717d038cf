// The numbered file tree of the option screens that ask for a file: the
// listing prints every shown file of a folder and its sub-folders with a
// number, and the lookup turns such a number back into the file's path. Both
// run over one walk with one filter, so a number always names the file it
// stood before.
#pragma once
#include <string>
#include <string_view>

namespace mesk {

// The walk state shared by the listing and the lookup.
struct FILE_TREE_STATE {
    int end_file_counter = 0;  // regular files numbered so far
    int depth = 0;             // folder depth below the starting folder
    int c_clr = 0;             // which of the two file-name colours
    int path_match_found = 0;  // the lookup has found its file
};
extern FILE_TREE_STATE file_tree_state;

// Clears the walk state; called before each listing and each lookup.
void reset_end_file_counter();

// The filter: true when a folder entry is kept out of every list (hidden
// names, the program itself, the working folders that hold the program's own
// output, settings and logs).
bool file_tree_hides(std::string_view name, std::string_view program_name);

// Prints the tree under the folder (a path ending without "/") and returns
// the number of the next file (files numbered + 1), or 0 when the starting
// folder shows no entry. A folder that cannot be read is reported and shown
// as empty.
int list_all_files_in_dir(const std::string& folder, std::string_view program_name);

// Finds the file of that number: on success out becomes the path of the
// folder that holds it, "/" and its name, and path_match_found is set. Returns
// 0 for a folder without shown entries, else non-zero whether or not the file
// was found.
int make_rel_path_by_num_of_file_from_dir_in_list(const std::string& folder, int number, std::string& out,
                                                  std::string_view program_name);

}  // namespace mesk
