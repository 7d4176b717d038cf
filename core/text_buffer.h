// A text buffer: the text a command's renderers build before it is shown
// (and written), bounded by a limit. Besides the bytes it holds it counts
// bytes kept aside: lines a renderer keeps elsewhere in a shorter form (the
// words stream's two-keys parts) and spells only when the text is printed,
// standing in the text as if spelt. Its length is the two together, and the
// room left and the overflow follow the length, so they are those of the
// text as spelt. The bytes and the count change only through the buffer's
// own operations, so the length never parts from the text.
//
// One byte under the limit always stays free (the terminating zero of the
// old layout): an append stores at most limit - length - 1 bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/signs.h"

namespace mesk {

// The limits of the global text buffer: its size and the length at which
// its renderers report that the processing memory overflowed.
constexpr int64_t GLOBAL_BUF_SIZE = 96'000'000;
constexpr int64_t GLOBAL_BUF_OVERFLOW = 95'998'975;

class text_buffer {
public:
    explicit text_buffer(int64_t limit = GLOBAL_BUF_SIZE, int64_t overflow_at = GLOBAL_BUF_OVERFLOW)
        : limit_(limit), overflow_at_(overflow_at) {}

    // The bytes held (the lines kept aside are not among them).
    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }
    size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    // The bytes of the lines kept aside.
    int64_t kept_aside() const { return kept_; }
    // The bytes held and kept aside: the length of the text as spelt.
    int64_t length() const { return static_cast<int64_t>(text_.size()) + kept_; }
    int64_t limit() const { return limit_; }
    // The bytes left under the limit (0 when it is reached).
    int64_t rem() const { return length() < limit_ ? limit_ - length() : 0; }
    // The bytes an append may still store (the last free byte is not for use).
    int64_t room() const { return rem() - 1; }
    // Whether the length has reached the overflow threshold. A renderer whose
    // write was cut has overflowed as well; its append tells it so.
    bool overflowed() const { return length() >= overflow_at_; }

    // Appends what fits of the text in the room, cut at a whole sign; returns
    // the bytes stored.
    int64_t append(std::string_view text) {
        const int64_t r = room();
        if (r <= 0) return 0;
        const size_t n = utf8_fit(text, static_cast<size_t>(r));
        text_.append(text.data(), n);
        return static_cast<int64_t>(n);
    }
    // Counts a line of so many bytes kept aside, standing after the bytes
    // held so far: the whole line fits in the room or nothing is counted
    // (false).
    bool keep_aside(size_t bytes) {
        if (static_cast<int64_t>(bytes) > room()) return false;
        kept_ += static_cast<int64_t>(bytes);
        return true;
    }

    // What the buffer holds at a moment, to cut it back to.
    struct mark {
        size_t held = 0;
        int64_t kept = 0;
    };
    mark marked() const { return {text_.size(), kept_}; }
    // Takes the buffer back to the mark: what was appended and kept aside
    // since is dropped.
    void cut_back(const mark& m) {
        text_.resize(m.held);
        kept_ = m.kept;
    }

    // Empties the buffer; its memory stays for the next text.
    void clear() {
        text_.clear();
        kept_ = 0;
    }
    // Hands out the bytes held, and empties the buffer with its memory.
    std::string take();
    // Takes memory for the whole limit at once, on large pages where the
    // system has them: a long text is never copied as it grows, and holds
    // memory only where written.
    void reserve_whole();
    // Empties the buffer and gives its memory back.
    void release();

    friend bool operator==(const text_buffer& b, std::string_view s) { return b.text_ == s; }
    friend std::ostream& operator<<(std::ostream& os, const text_buffer& b);

private:
    std::string text_;
    int64_t kept_ = 0;
    int64_t limit_;
    int64_t overflow_at_;
};

}  // namespace mesk
