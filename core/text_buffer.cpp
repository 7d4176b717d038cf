/*
 * Out-of-line text_buffer operations: handing the bytes out, reserving the whole limit on large
 * pages, and giving memory back.
 */
#include "core/text_buffer.h"

#include <ostream>
#include <utility>

#include "core/large_pages.h"

namespace mesk {

std::string text_buffer::take() {
    // The kept-aside count resets with the bytes, so length() reads 0.
    kept_ = 0;
    return std::exchange(text_, std::string());
}

void text_buffer::reserve_whole() {
    text_.reserve(static_cast<size_t>(limit_));
    large_pages(text_.data(), text_.capacity());
}

void text_buffer::release() {
    clear();
    text_.shrink_to_fit();
}

std::ostream& operator<<(std::ostream& os, const text_buffer& b) { return os << b.text_; }

}  // namespace mesk
