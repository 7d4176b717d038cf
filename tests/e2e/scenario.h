// The fixture of whole-program scenarios: one program folder, a first start
// that writes the initial dictionaries, then runs of the program in it.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/harness.h"

namespace mesk_test {

// First starts writing the clean Russian nouns and the English nouns, which
// become dictionaries 1 and 2 (Russian interface) or 2 and 1 (English).
inline const char* const RU_FIRST_START = "1\nвз 1 3\n+\n-\n0\n";
inline const char* const EN_FIRST_START = "2\ntk 3 1\n+\nb\n0\n";
// The user configuration files of the two languages, in the program folder.
inline const char* const RU_CONFIG = "меск-настройки/меск-настрой";
inline const char* const EN_CONFIG = "mesk-setups/mesk-user-config";

class program_scenario : public ::testing::Test {
protected:
    explicit program_scenario(const char* program = "mesk-plain") : program_(program) {}
    void start(const char* first_start) {
        run_result r = run_program(program_, dir_.path(), first_start);
        ASSERT_EQ(r.status, 0) << r.output;
    }
    // A path below the program folder.
    std::string path(const std::string& rest) const { return dir_.path() + "/" + rest; }
    // Sets a key of a configuration file given below the program folder.
    void set_option(const std::string& config, const std::string& key, const std::string& value) {
        write_file(path(config), replace_value(read_file(path(config)), key, value));
    }
    // A later run: an Enter first (the press-ENTER of the start-up), then the script.
    run_result again(const std::string& script, const char* program = nullptr) {
        run_result r = run_program(program ? program : program_, dir_.path(), "\n" + script);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_FALSE(r.timed_out);
        return r;
    }
    temp_folder dir_;

private:
    const char* program_;
};

}  // namespace mesk_test
