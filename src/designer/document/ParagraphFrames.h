#pragma once
// Paragraph frames as the editor keeps them: a 16-bit style of lines and the line width and
// distance to the text in twips (20 to the point).
//   bit 1 left, 2 right, 4 top, 8 bottom, 16 lines between tab positions, 32 single lines,
//   64 double lines, 128 connected frames; for each of the five parts not chosen, its bit
//   shifted up by 8 (256 .. 4096) is set instead.
//   Left only, single: 1 + 32 + 256*(2+4+8+16) = 7713;  all five, double, connected: 223.
#include <optional>
#include <string>
#include <string_view>

namespace kr::designer {

enum FrameBits : int {
  kFrameLeft = 1,
  kFrameRight = 2,
  kFrameTop = 4,
  kFrameBottom = 8,
  kFrameTabLines = 16,
  kFrameSingle = 32,
  kFrameDouble = 64,
  kFrameConnected = 128,
};

struct FrameChoice {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;
  bool tabLines = false;
  bool doubleLines = false;
  bool connected = false;
  bool operator==(const FrameChoice&) const = default;
};

int frameStyle(const FrameChoice& choice);
FrameChoice frameChoice(int style);
// True when the style draws any line.
bool hasFrameLines(int style);

// The room a paragraph's frame lines take above and below its text (twips): on a side with a
// line, the distance to the text and the line, at least a point wide (a double frame: both
// lines and the gap between them). The paragraph's spacing grows by it, so that a line is
// never drawn over the next paragraph.
struct FrameRoom {
  long top = 0;
  long bottom = 0;
  bool operator==(const FrameRoom&) const = default;
};
FrameRoom frameRoom(int style, long lineWidth, long distance);

// The box text as twips: its number of points within 1..12 (width) or 0..12 (distance),
// times 20; nothing for an empty box.  "20" -> 240, "-3" -> 0, " 3 pt" -> 60.
std::optional<long> frameWidthTwips(std::string_view text);
std::optional<long> frameDistanceTwips(std::string_view text);
// The list entry of a value: " 3 pt".
std::string framePointsText(long points);

}  // namespace kr::designer
