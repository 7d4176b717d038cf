// Text frames: blocks of "\n"-ended lines measured in visible signs, padded
// to a common width and merged side by side. The portrait planes compose
// their blocks here before they go to the global text buffer.
#pragma once
#include <string>
#include <string_view>

namespace mesk {

// The merge target holds less than this many bytes; the plane frame less
// than PREC_FRAME_SIZE.
constexpr size_t FINE_FRAME_SIZE = 204'800;
constexpr size_t PREC_FRAME_SIZE = 51'200;

// The shared merge target (emptied by its user after each merge) and the
// shared frame of the plane renderers.
extern std::string fine_frame;
extern std::string prec_frame;

// The widest "\n"-ended line in visible signs (colour runs count none); a
// last piece without "\n" is not measured.
int count_frame_real_w(std::string_view frame);
// Pads every "\n"-ended line with blanks to width visible signs (longer
// lines stay); a last piece without "\n" is dropped. The result is bounded
// by the frame size: lines that would pass it are left out.
void align_frame_border(std::string& frame, int width);
int count_chars(std::string_view text, char byte);
// Merges the left and right frames line by line, gap blanks between them,
// into dst (replacing what it held). When the left frame has fewer lines,
// blank lines as wide as it are first added to the left frame itself. When
// the merged text would reach FINE_FRAME_SIZE, nothing is merged: the
// notice, and dst comes back as it was.
std::string& merge_frames(std::string& dst, std::string& left, std::string_view right, int gap);
// Appends to the plane frame what fits in it; false when the piece was cut.
bool prec_frame_append(std::string_view text);
void clear_prec_frame();

}  // namespace mesk
