// The dictionary keeper: loads dictionary files whole into the dictionary
// buffers, prepares the two user dictionaries of the words command, writes
// clean stamped dictionary files, and adds entries (a word symbolised by the
// words command, or one entry of a built-in word set), each only when the
// dictionary does not hold it yet. Every line appended to a file is appended
// to the loaded text as well (and to every other slot loaded from the same
// file), so that a word met twice is added once. The presence test is the
// buffer's own (dictionaries/dict_buffer.h).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/config.h"
#include "dictionaries/dict_buffer.h"
#include "dictionaries/dict_format.h"

namespace mesk {

struct ALPHABET;
struct WORD_ENCYPH;

// A loaded text holds at most DICT_BUF_SIZE - 2 bytes; a line may be added
// while the text's length plus the line's plus 1 stays below DICT_BUF_SIZE.
constexpr int64_t DICT_TEXT_MAX = DICT_BUF_SIZE - 2;

// Load codes of upload_a_dictionary.
enum : int16_t {
    DICT_LOAD_NO_FILE = 0,  // cannot be opened (the text is empty)
    DICT_LOAD_WHOLE = 1,
    DICT_LOAD_FRAGMENT = 2,  // cut at the end of its last whole line
    DICT_LOAD_EMPTY = 3,
};

// Cut flags of one stream: which user dictionary was loaded as a fragment
// (a fragment is only looked up in, never added to), and which is a file
// that can be read but not written (looked up in whole, never added to).
enum : int16_t {
    DICT_CUT_NONE = 0,
    DICT_CUT_1 = 1,
    DICT_CUT_2 = 2,
    DICT_CUT_BOTH = 3,
    DICT_READ_ONLY_1 = 4,
    DICT_READ_ONLY_2 = 8,
};

// How the adders take a word (their report_only): added to the dictionary;
// only looked up in a fragment; only looked up in a read-only dictionary.
enum : int {
    DICT_ADDING = 0,
    DICT_FRAGMENT_ONLY = 1,
    DICT_READ_ONLY = 2,
};

// Loads the file whole into buf (a text ending with exactly one "\n"), or
// the part of it up to the end of its last whole line within limit - 2 bytes
// with the fragment report; buf then names the file as its origin. Callers
// pass DICT_BUF_SIZE as the limit.
int16_t upload_a_dictionary(dict_buffer& buf, const std::string& path, int64_t limit, const MESK_CONFIG& c);
// The same through a descriptor open for reading that the caller keeps (a
// file it holds locked); path names the file in the notices and as origin.
int16_t upload_a_dictionary(dict_buffer& buf, int fd, const std::string& path, int64_t limit, const MESK_CONFIG& c);

// What preparing a user dictionary came to.
enum class dict_preload {
    loaded,      // the text is loaded (whole, as a fragment, or for look-ups only)
    unreadable,  // the file cannot be read: its notice was shown, the text is empty
};

// Prepares user dictionary 1 (buf is dict_buf[1]) or 2 (buf is dict_buf[2])
// before a stream: path becomes program folder + dictionaries folder + name.
// A file that cannot be read gives its notice, an empty text and unreadable
// (the words command then sends its source back to the console); one that
// cannot be written to is loaded for look-ups only. A fragment sets the
// dictionary's cut bit in *cut_flags, a whole file that cannot be written
// its read-only bit.
dict_preload dictionarist__preload_dict(MESK_CONFIG* c, std::string_view file_name, dict_buffer& buf, std::string& path,
                                        int16_t* cut_flags);

// What writing a clean stamped file came to: written; a file stands at the
// path that the write may not replace (there when it looked, or made by
// another instance while it wrote), left as it is; or it failed (with its
// notice).
enum class stamped_write { written, file_there, failed };
// Writes a clean file holding the stamp of the alphabet in the interface
// language and then the body, in one write (through a temporary file renamed
// into place). An existing file is left alone unless rewrite is set, also
// one that another instance makes while this one writes. just_made: the
// file at the path is an empty one that the caller made to write this (and
// holds locked): it is told as a file not found, new as it is to the user,
// and written over (with rewrite).
stamped_write dictionarist__write_stamped_dict(const std::string& path, int alphabet_number, int rewrite,
                                               std::string_view body, bool just_made = false);
// The same with no body: 1 when written, else 0.
int dictionarist__write_empty_stamped_dict(const std::string& path, int alphabet_number, int rewrite);

// Adds one entry line (without its newline; a multi-line entry is one line
// here) to the file open on fd for reading and appending (a file the caller
// holds locked through it) and to the loaded text, when the text does not
// hold it: 1 added, 0 already present, -1 the text would pass its capacity,
// -2 the file refused the write (nothing of the entry stays in it). With
// show set, each entry is reported.
int16_t dictionarist__write_dd__new_w_entry(int fd, dict_buffer& text, std::string_view entry, int show);

// Adds a symbolised word under its two signs to the dictionary file at path
// and to its loaded text, unless the text holds the entry already (reported).
// The file is written under its lock, after what other instances appended
// to it since it was loaded has been read into the loaded texts: an entry
// one of them added meanwhile is not written again (reported as there).
// With report_only DICT_FRAGMENT_ONLY (a dictionary loaded as a fragment)
// nothing is written: presence or absence in the fragment is only reported.
// With DICT_READ_ONLY nothing is written either: a word it holds is
// reported as in any dictionary, a new one gets the notice that the
// dictionary is read-only (once a session, as a file's other failures).
// Returns 1.
int dictionarist__add_one_word_to_dict(const MESK_CONFIG& c, const WORD_ENCYPH& w, const ALPHABET& a, dict_buffer& text,
                                       const std::string& path, int report_only);
// The same for a word given by its text and its two signs. With
// known_present the caller knows the text holds the entry (it held it at an
// earlier call in the same stream, and a stream's texts only grow): the
// presence test is skipped, the report is the same. True when the text holds
// the entry afterwards.
bool dictionarist__add_word_entry(const ALPHABET& a, std::string_view word, char instantial, char stantial,
                                  dict_buffer& text, const std::string& path, int report_only, bool known_present);

// While a session lives, the words added to a dictionary file go through one
// descriptor opened at the first addition and closed when the session ends,
// each entry still written at once (a stream adds thousands of words: opening
// the file for each of them makes a stream of a million words about a third
// slower; the file stays in step with the loaded text).
//
// A session may gather its additions: while gathering is on, an entry to be
// added goes into a pending block of its file instead of being written at
// once (the loaded text and the report are as for a written entry), and a
// commit writes each file's block whole. An addition that would print a
// notice while gathering (the file cannot be opened, the dictionary is full)
// prints nothing and is refused, and dict_adding_stumbled() says so: the
// caller takes back everything since its last commit and goes through it
// again with gathering off, entry by entry. Pending blocks left at the end
// of the session are committed.
class dict_adding_session {
public:
    dict_adding_session();
    ~dict_adding_session();
    dict_adding_session(const dict_adding_session&) = delete;
    dict_adding_session& operator=(const dict_adding_session&) = delete;
};

// Gathering on or off (only within a session).
void dict_adding_gather(bool on);
// Whether an addition was refused for a notice since the last commit or discard.
bool dict_adding_stumbled();
// The bytes waiting in pending blocks.
size_t dict_adding_pending();
// Writes every pending block; true when all went in whole. When one fails,
// every file is taken back to its length before the commit, and nothing of
// the blocks stays in any file. The files stay locked meanwhile (append_lock),
// so what another instance adds to them is never taken back with the blocks;
// under the locks, the lines other instances appended since the texts were
// loaded are read into them and left out of the blocks. A lock that cannot
// be had fails the commit, writing nothing. The blocks are emptied either way.
bool dict_adding_commit();
// Forgets the pending blocks (their entries were taken back by the caller).
void dict_adding_discard();

}  // namespace mesk
