/*
 * Writes a fuzz input's bytes as a file in the run's private program folder and returns its full
 * path.
 */
#include "fuzz/fuzz_support.h"

#include <fstream>

namespace mesk_fuzz {

std::string put_file(const std::string& rel, std::string_view bytes) {
    const std::string path = program_folder() + rel;
    // Truncating replaces the previous input's file, and binary mode keeps the bytes unaltered.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace mesk_fuzz
