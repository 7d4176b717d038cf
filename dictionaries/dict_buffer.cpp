#include "dictionaries/dict_buffer.h"

#include <algorithm>
#include <functional>
#include <ostream>

#include "core/large_pages.h"
#include "dictionaries/dict_format.h"

namespace mesk {

std::array<dict_buffer, DICT_SLOTS> dict_buf;

void release_dict_buffers() {
    for (dict_buffer& b : dict_buf) b.release();
}

// ---- the buffer ----------------------------------------------------------------------
void dict_buffer::replace(std::string text, std::string origin) {
    text_ = std::move(text);
    origin_ = std::move(origin);
    seen_ = {};
    index_.reset();
}

dict_buffer& dict_buffer::operator=(std::string text) {
    replace(std::move(text));
    return *this;
}

void dict_buffer::clear() {
    text_.clear();
    origin_.clear();
    seen_ = {};
    index_.reset();
}

void dict_buffer::release() {
    dict_buffer empty;
    std::swap(*this, empty);
}

// The lines before the text's end stay as they are, so the index of the
// whole lines before it stays true.
void dict_buffer::append_line(std::string_view line) {
    text_.reserve(text_.size() + line.size() + 2);
    if (!text_.empty() && text_.back() != '\n') text_ += '\n';
    const size_t start = text_.size();
    text_ += line;
    text_ += '\n';
    index_.appended(text_, start, line);
}

void dict_buffer::truncate(size_t n) {
    if (n >= text_.size()) return;
    text_.resize(n);
    index_.reset();
}

bool dict_holds_entry(const dict_buffer& text, std::string_view entry) { return text.index_.holds(text.text_, entry); }

std::ostream& operator<<(std::ostream& os, const dict_buffer& b) { return os << b.text_; }

// ---- the presence index -------------------------------------------------------------
// An entry "(k.d|k.d)--'word'..." is found through its signature, the text
// from its "(" to the apostrophe that closes the word. The index maps the
// hash of every signature in the text (one per ")--'" mark of a whole line)
// to the place of its "("; a candidate is then compared whole. Bytes after
// the last newline are not indexed and are searched directly.
namespace {

constexpr size_t KEY_REACH = 64;     // the farthest "(" before a mark
constexpr size_t WORD_REACH = 2048;  // the farthest closing apostrophe after it

// The length of an entry's signature, or 0 when the entry is not of the form
// the index can find (then the text is searched directly).
size_t signature_length(std::string_view e) {
    size_t mark = e.find(DICT_ENTRY_MARK);
    if (mark == std::string_view::npos || mark > KEY_REACH || e.empty() || e[0] != '(') return 0;
    std::string_view key = e.substr(0, mark);
    if (key.find('(', 1) != std::string_view::npos || key.find('\n') != std::string_view::npos) return 0;
    size_t close = e.find('\'', mark + DICT_ENTRY_MARK.size());
    if (close == std::string_view::npos || close - mark >= WORD_REACH) return 0;
    if (e.substr(mark, close - mark).find('\n') != std::string_view::npos) return 0;
    return close + 1;
}

uint64_t hash_of(std::string_view s) { return std::hash<std::string_view>{}(s); }

// The key of a hash in the index: its mixed low half.
uint32_t key_of(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

// Texts past this length are searched directly (places are kept in 32 bits).
constexpr size_t INDEXED_TEXT_MAX = UINT32_MAX;

}  // namespace

void dict_entry_index::reset() {
    missed_.clear();
    slots_.clear();
    nodes_.clear();
    distinct_ = 0;
    indexed_upto_ = 0;
}

bool dict_entry_index::holds(std::string_view text, std::string_view entry) {
    missed_.clear();
    if (entry.empty()) return true;
    const auto [sig, h] = signature_of(entry);
    if (sig == 0 || text.size() > INDEXED_TEXT_MAX) return text.find(entry) != std::string_view::npos;
    follow(text);
    if (any_place(text, h, entry)) return true;
    // an entry that begins on the last line, not yet indexed
    if (text.find(entry, indexed_upto_) != std::string_view::npos) return true;
    missed_.assign(entry);
    missed_hash_ = h;
    return false;
}

// The line is indexed as index_lines would index it: it follows the
// indexed lines at once, and its only mark is the one of its signature,
// whose hash the missed look-up took.
void dict_entry_index::appended(std::string_view text, size_t line_start, std::string_view line) {
    if (missed_.empty() || line_start != indexed_upto_ || line != missed_) return;
    missed_.clear();
    const size_t mark = line.find(DICT_ENTRY_MARK);
    if (line.find(DICT_ENTRY_MARK, mark + DICT_ENTRY_MARK.size()) != std::string_view::npos) return;
    if (line_start + line.size() + 1 != text.size() || text.size() > INDEXED_TEXT_MAX) return;
    add(missed_hash_, line_start);
    indexed_upto_ = text.size();
}

void dict_entry_index::prefetch(std::string_view entry) const {
    if (slots_.empty()) return;
    const auto [sig, h] = signature_of(entry);
    if (sig == 0) return;
    __builtin_prefetch(&slots_[key_of(h) & (slots_.size() - 1)]);
}

std::pair<size_t, uint64_t> dict_entry_index::signature_of(std::string_view entry) const {
    for (const looked_entry& r : recent_)
        if (!r.entry.empty() && r.entry == entry) return {r.signature, r.hash};
    const size_t sig = signature_length(entry);
    const uint64_t h = sig == 0 ? 0 : hash_of(entry.substr(0, sig));
    looked_entry& r = recent_[recent_next_];
    recent_next_ = (recent_next_ + 1) % recent_.size();
    r.entry.assign(entry);
    r.signature = sig;
    r.hash = h;
    return {sig, h};
}

// Indexes the whole lines added to the text since the last look-up.
void dict_entry_index::follow(std::string_view text) {
    size_t last_nl = text.rfind('\n');
    size_t upto = last_nl == std::string_view::npos ? 0 : last_nl + 1;
    if (upto <= indexed_upto_) return;
    index_lines(text, indexed_upto_, upto);
    indexed_upto_ = upto;
}

// Indexes the marks of the whole lines of [from, to); from is a line start.
void dict_entry_index::index_lines(std::string_view t, size_t from, size_t to) {
    size_t m = t.find(DICT_ENTRY_MARK, from);
    while (m != std::string_view::npos && m + DICT_ENTRY_MARK.size() <= to) {
        size_t reach = m > KEY_REACH ? m - KEY_REACH : 0;
        size_t line_start = t.rfind('\n', m);
        line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
        size_t low = std::max(reach, line_start);
        size_t open = t.rfind('(', m);
        if (open != std::string_view::npos && open >= low) {
            size_t after = m + DICT_ENTRY_MARK.size();
            size_t line_end = t.find('\n', after);
            size_t limit = std::min({line_end == std::string_view::npos ? t.size() : line_end, m + WORD_REACH, to});
            size_t close = t.find('\'', after);
            if (close != std::string_view::npos && close < limit) add(hash_of(t.substr(open, close + 1 - open)), open);
        }
        m = t.find(DICT_ENTRY_MARK, m + DICT_ENTRY_MARK.size());
    }
}

// Places of entries by the hash of their key and word: an open-addressing
// table of the distinct hashes (one probe run a look-up, no node allocated
// an entry), each with the chain of its places.
void dict_entry_index::add(uint64_t h, size_t place) {
    if ((distinct_ + 1) * 2 > slots_.size()) grow();
    const uint32_t key = key_of(h);
    slot& s = find_slot(key);
    if (s.head == 0) {
        s.key = key;
        ++distinct_;
    }
    nodes_.push_back({static_cast<uint32_t>(place), s.head});
    s.head = static_cast<uint32_t>(nodes_.size());
}

// Whether the entry stands whole at a place stored under h.
bool dict_entry_index::any_place(std::string_view text, uint64_t h, std::string_view entry) const {
    if (slots_.empty()) return false;
    const size_t mask = slots_.size() - 1;
    const uint32_t key = key_of(h);
    for (size_t i = key & mask;; i = (i + 1) & mask) {
        const slot& s = slots_[i];
        if (s.head == 0) return false;
        if (s.key != key) continue;
        for (uint32_t n = s.head; n != 0; n = nodes_[n - 1].next) {
            const size_t place = nodes_[n - 1].place;
            if (place <= text.size() && text.compare(place, entry.size(), entry) == 0) return true;
        }
        return false;
    }
}

dict_entry_index::slot& dict_entry_index::find_slot(uint32_t key) {
    const size_t mask = slots_.size() - 1;
    size_t i = key & mask;
    while (slots_[i].head != 0 && slots_[i].key != key) i = (i + 1) & mask;
    return slots_[i];
}

void dict_entry_index::grow() {
    std::vector<slot> old;
    old.swap(slots_);
    const size_t n = old.empty() ? 1024 : old.size() * 2;
    slots_.reserve(n);
    large_pages(slots_.data(), n * sizeof(slot));  // before the pages are touched
    slots_.resize(n);
    for (const slot& s : old)
        if (s.head != 0) find_slot(s.key) = s;
}

}  // namespace mesk
