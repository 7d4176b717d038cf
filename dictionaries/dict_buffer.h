// A dictionary buffer: the text of one loaded dictionary, the index its
// presence test runs on, and the file the text came from. The text changes
// only through the buffer's own operations, and each of them keeps the index
// in step (a new text drops it, an appended line is indexed at the next
// look-up), so a look-up is never answered from the index of another text.
//
// The five dictionary slots are such buffers: slot 0 serves the stamp checks
// and the set writer, slots 1 and 2 the two dictionaries of the words
// command, slots 1 to 4 the portrait dictionaries.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mesk {

// A slot's text is limited to DICT_BUF_SIZE bytes (the loaders keep two
// bytes of it free).
constexpr int64_t DICT_BUF_SIZE = 48'000'000;
constexpr int DICT_SLOTS = 5;

// The places of a text's entries, found by the hash of their key and word.
// Only a dict_buffer holds one, for its own text.
class dict_entry_index {
public:
    // Forgets every place (the text was replaced).
    void reset();
    // Whether the whole entry occurs in text, indexing first the whole lines
    // of text that were added since the last look-up.
    bool holds(std::string_view text, std::string_view entry);
    // Brings the slot a look-up of the entry starts at into the cache.
    void prefetch(std::string_view entry) const;
    // The line was appended to text at line_start: when it is the entry
    // the last look-up missed, it is indexed at once under the hash that
    // look-up took (no search of the line later).
    void appended(std::string_view text, size_t line_start, std::string_view line);

private:
    // A slot holds the key of a hash (its mixed low half, which also names
    // its home slot): entries of different hashes may share a key, and so a
    // chain; every candidate place is compared whole anyway.
    struct slot {
        uint32_t key = 0;
        uint32_t head = 0;  // 1 + the node of the latest place; 0: an empty slot
    };
    struct node {
        uint32_t place;  // a text is far shorter than 4 GB (longer ones are searched)
        uint32_t next;
    };
    void follow(std::string_view text);
    void index_lines(std::string_view text, size_t from, size_t to);
    void add(uint64_t hash, size_t place);
    bool any_place(std::string_view text, uint64_t hash, std::string_view entry) const;
    // The signature length and hash of an entry (0 and 0 when it has no
    // signature); the last two entries' are kept, as a stream hints an
    // entry's look-up before it makes it.
    std::pair<size_t, uint64_t> signature_of(std::string_view entry) const;
    slot& find_slot(uint32_t key);
    void grow();

    std::vector<slot> slots_;  // open addressing over the distinct hashes
    std::vector<node> nodes_;  // the chains of places
    size_t distinct_ = 0;
    size_t indexed_upto_ = 0;   // the whole lines [0, indexed_upto_) are indexed
    std::string missed_;        // the entry the last look-up did not find
    uint64_t missed_hash_ = 0;  // the hash of its signature
    struct looked_entry {
        std::string entry;
        size_t signature = 0;
        uint64_t hash = 0;
    };
    mutable std::array<looked_entry, 2> recent_;
    mutable size_t recent_next_ = 0;
};

// What a text has taken in of its file: the file's identity and how many of
// its bytes (the file's length when the text was loaded, grown by each line
// the keeper wrote to both). Not known for a text that came otherwise.
struct dict_file_seen {
    bool known = false;
    uint64_t dev = 0;
    uint64_t ino = 0;
    uint64_t bytes = 0;
};

class dict_buffer {
public:
    dict_buffer() = default;

    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }
    size_t size() const { return text_.size(); }
    int64_t len() const { return static_cast<int64_t>(text_.size()); }
    bool empty() const { return text_.empty(); }
    char back() const { return text_.back(); }
    // The file the text was loaded from ("" when it came from elsewhere).
    const std::string& origin() const { return origin_; }
    // What the text has taken in of that file (a new text knows nothing).
    const dict_file_seen& seen() const { return seen_; }
    void set_seen(const dict_file_seen& seen) { seen_ = seen; }

    // The text becomes text, loaded from the file origin ("" none).
    void replace(std::string text, std::string origin = {});
    // A text that came from no file.
    dict_buffer& operator=(std::string text);
    // Empty, from no file; clear keeps the memory for the next text, release
    // gives it back.
    void clear();
    void release();
    // The file was rewritten by other means: the text no longer follows it.
    void untie() {
        origin_.clear();
        seen_ = {};
    }
    // Appends the line and its newline, after a newline when the text does
    // not end with one.
    void append_line(std::string_view line);
    // Takes the text back to its first n bytes (lines appended since it had
    // that length are dropped); the index is built anew at the next look-up.
    void truncate(size_t n);

    // The presence test: whether the whole entry occurs anywhere in the text.
    friend bool dict_holds_entry(const dict_buffer& text, std::string_view entry);
    // A hint that the entry will be looked up soon: a stream asks it a word
    // ahead, so that the look-up finds its part of the index in the cache.
    friend void dict_prefetch_entry(const dict_buffer& text, std::string_view entry) { text.index_.prefetch(entry); }
    friend bool operator==(const dict_buffer& b, std::string_view s) { return b.text_ == s; }
    friend std::ostream& operator<<(std::ostream& os, const dict_buffer& b);

private:
    std::string text_;
    std::string origin_;
    dict_file_seen seen_;
    mutable dict_entry_index index_;  // follows text_ at each look-up
};

bool dict_holds_entry(const dict_buffer& text, std::string_view entry);

// The dictionary slots, and their lengths read through the slots themselves
// (a length kept apart could disagree with its text).
extern std::array<dict_buffer, DICT_SLOTS> dict_buf;
struct dict_lengths {
    int64_t operator[](size_t slot) const { return dict_buf[slot].len(); }
};
inline constexpr dict_lengths dict_len{};

// Empties every slot and gives its memory back (at exit).
void release_dict_buffers();

}  // namespace mesk
