// Command 44, the words command: its loop and its input side. Words come
// typed at the command's prompt, from a words file, or from the dump of
// earlier typed words; the prompt also takes sub-commands (samples, express
// checks, alphabets, option screens). Each accepted input is logged and
// handed to the words stream.
#pragma once
#include <string>
#include <string_view>

#include "core/config.h"

namespace mesk {

// The words input buffer holds at most this many bytes (the stream adds one).
constexpr size_t WORDS_INPUT_LIMIT = 23'999'998;
// A words file of this many bytes or more is not read.
constexpr int64_t WORDS_FILE_TOO_LARGE = 23'999'999;

// How the words command ended.
enum class words_end : short {
    left,       // left at the prompt, or after a one-time file
    file_read,  // the words file chosen in the options was read, or refused with its notice
};
// The command, until a back word, or after one file of the file source.
words_end decyph_words_command(MESK_CONFIG* c);

// What the input routine left in the buffer.
enum class words_input_result {
    stream,       // words to process
    file_stream,  // the words of the file chosen in the options: processed once, then the command ends
    back,         // a back word: the command ends
    nothing,      // nothing to process: read again
    file_ends,    // the file source gave nothing: the command ends
};
words_input_result decyph_words_command_input(std::string& buffer, MESK_CONFIG* c);

void decyph_words__display_menu(MESK_CONFIG* c);
void decyph_words__show_alphabet(int alphabet, MESK_CONFIG* c);
// Digits become the letters of the dictionary-1 alphabet ("0" the ninth);
// every other byte is dropped. Only the first 96 bytes are read.
void translate_nums_to_letters(std::string& text, const MESK_CONFIG* c);
// Switches the dictionarist and the logger off until the next prompt.
void supress_flags(MESK_CONFIG* c);
// Reads a words file into the buffer (at most 23,999,998 bytes); the
// buffer is left empty after the file's notice when the file cannot be
// read, is empty, or is too large.
void decyph_words__load_words_from_file(int one_shot, const std::string& path, std::string& buffer, MESK_CONFIG* c);

}  // namespace mesk
