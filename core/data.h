// Read-only data sets compiled into the program (the files under data/).
#pragma once
#include <string_view>
#include <vector>

namespace mesk {

struct EMBEDDED_FILE {
    const char* name;   // path below data/, such as "quotes/set-1.txt"
    const char* begin;  // first byte; the block is followed by a NUL byte
    const char* end;    // one past the last byte
};

extern const EMBEDDED_FILE embedded_files[];

// The whole text of a data file, or an empty view when there is none.
std::string_view data_file(std::string_view name);

// Names of the data files whose path begins with the prefix, in name order.
std::vector<std::string_view> data_files_under(std::string_view prefix);

}  // namespace mesk
