// A unit-test fixture for the option screens and setters: a program folder
// of its own for each test, the record at its defaults in the given language
// (localised once, so its names are those of that language), and a runner
// of a routine on typed lines.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/terminal.h"
#include "options/localisation.h"
#include "tests/support/test_support.h"

namespace mesk {

class program_folder_test : public temp_folder_test {
protected:
    void SetUp() override { make_folder(); }

    // Empties the program folder and starts the record afresh in the language.
    void make_folder(int lang = 1) {
        for (const auto& e : std::filesystem::directory_iterator(root_)) std::filesystem::remove_all(e.path());
        reset_config_here(lang, 2);
        mesk_c0.exec_name = "mesk";
        opt__translate_opt_names_to_locale(&mesk_c0);
    }
    // Runs the routine on the typed lines; what it showed, without colours.
    // Reading past the lines fails the test.
    std::string run(void (*routine)(MESK_CONFIG*), const std::string& typed) {
        captured_output cap;
        fed_input in(typed);
        try {
            routine(&mesk_c0);
        } catch (const end_of_input&) {
            ADD_FAILURE() << "read past the typed lines";
        }
        return strip_colour_sequences(cap.take());
    }
    const std::string root_ = dir_;
};

}  // namespace mesk
