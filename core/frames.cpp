/*
 * Measures, pads and merges blocks of "\n"-ended lines, and keeps the shared plane frame bounded.
 * Width is counted in visible signs through signs_in_multibyte_s. Padding and merging both drop
 * any last piece that has no "\n". merge_frames first pads the left frame to the right frame's
 * line count, then walks both frames with line_at cursors. The two shared strings are written only
 * through merge_frames' dst and prec_frame_append.
 */
#include "core/frames.h"

#include "core/bounded_text.h"
#include "core/notices.h"
#include "core/signs.h"

namespace mesk {

std::string fine_frame;
std::string prec_frame;

namespace {

// Calls f(line) for every "\n"-ended line, the "\n" not included.
template <class F>
void for_each_line(std::string_view frame, F f) {
    size_t from = 0;
    // Only pieces that end with "\n" reach f, so text after the last newline is never seen. An
    // empty frame makes no call.
    for (size_t nl = frame.find('\n'); nl != std::string_view::npos; nl = frame.find('\n', from)) {
        f(frame.substr(from, nl - from));
        from = nl + 1;
    }
}

// The caller must know that a "\n" lies at or after from. merge_frames calls this at most as many
// times as the frame has newlines, so one always does.
std::string_view line_at(std::string_view frame, size_t& from) {
    size_t nl = frame.find('\n', from);
    std::string_view line = frame.substr(from, nl - from);
    from = nl + 1;
    return line;
}

}  // namespace

int count_frame_real_w(std::string_view frame) {
    int widest = 0;
    for_each_line(frame, [&](std::string_view line) {
        int w = signs_in_multibyte_s(line);
        if (w > widest) widest = w;
    });
    return widest;
}

void align_frame_border(std::string& frame, int width) {
    std::string out;
    bool full = false;
    for_each_line(frame, [&](std::string_view line) {
        if (full) return;
        int w = signs_in_multibyte_s(line);
        // Lines already as wide as width or wider get no blanks. Example: "ab" at width 4 gets 2
        // blanks.
        size_t pad = w < width ? static_cast<size_t>(width - w) : 0;
        // The +1 is the newline. Using >= keeps out below PREC_FRAME_SIZE bytes. Once full is set,
        // later lines are skipped even if they are shorter, so no line is left out from the
        // middle.
        if (out.size() + line.size() + pad + 1 >= PREC_FRAME_SIZE) {
            full = true;
            return;
        }
        out.append(line);
        out.append(pad, ' ');
        out.push_back('\n');
    });
    frame = std::move(out);
}

int count_chars(std::string_view text, char byte) {
    int n = 0;
    for (char c : text) n += c == byte;
    return n;
}

std::string& merge_frames(std::string& dst, std::string& left, std::string_view right, int gap) {
    const int n0 = count_chars(left, '\n');
    const int m = count_chars(right, '\n');
    // Each added line is as wide as the widest left line, so right lines below the left block
    // still start in the same column. Example: left "ab\ncd\n" against 4 right lines gets two "
    // \n". The caller's left string is changed.
    if (n0 < m) {
        const std::string blank_line = std::string(count_frame_real_w(left), ' ') + "\n";
        for (int i = n0; i < m; ++i) left += blank_line;
    }
    // After the padding n is never below m, so lines equals n.
    const int n = count_chars(left, '\n');
    const int lines = n > m ? n : m;
    const size_t gap_bytes = gap > 0 ? static_cast<size_t>(gap) : 0;
    // the whole merged text: both frames' lines, a gap and a newline a line
    const size_t total = left.size() + right.size() + static_cast<size_t>(lines) * (gap_bytes + 1);
    // With >=, a merge whose total is exactly FINE_FRAME_SIZE is refused too. dst and the padded
    // left frame stay as they are.
    if (total >= FINE_FRAME_SIZE) {
        fine_notify_no_nl("\033[0;31m\n размер объединяемых кадров превышает выделенную память \n\n\n\n",
                          "\033[0;31m\n total size of joint frames exceeds frame memory limit \n\n\n\n");
        return dst;
    }
    std::string out;
    out.reserve(total);
    size_t lf = 0, rf = 0;
    for (int i = 0; i < lines; ++i) {
        if (i < n) out.append(line_at(left, lf));
        out.append(gap_bytes, ' ');
        // Once the right frame runs out, a line ends with the gap only, as in "cd \n".
        if (i < m) out.append(line_at(right, rf));
        out.push_back('\n');
    }
    dst = std::move(out);
    return dst;
}

bool prec_frame_append(std::string_view text) {
    // One byte is held back so that the size stays below PREC_FRAME_SIZE. When the frame already
    // holds PREC_FRAME_SIZE - 1 bytes, room is 0.
    const size_t room = PREC_FRAME_SIZE - 1 - prec_frame.size();
    const size_t n = utf8_fit(text, room);
    prec_frame.append(text.substr(0, n));
    // True only when utf8_fit let the whole text through.
    return n == text.size();
}

void clear_prec_frame() { prec_frame.clear(); }

}  // namespace mesk
