#include "designer/document/ParagraphFrames.h"

#include <algorithm>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace {

std::optional<long> pointsAsTwips(std::string_view text, long least) {
  if (platform::Trim(text).empty()) return std::nullopt;
  const long points = std::clamp<long>(platform::CLng(platform::Val(text)), least, 12);
  return points * 20;
}

}  // namespace

FrameRoom frameRoom(int style, long lineWidth, long distance) {
  if (!hasFrameLines(style)) return {};
  const FrameChoice choice = frameChoice(style);
  const long room = std::max(0L, distance) + std::max(20L, lineWidth) * (choice.doubleLines ? 3 : 1);
  return {choice.top ? room : 0, choice.bottom ? room : 0};
}

int frameStyle(const FrameChoice& choice) {
  const std::pair<bool, int> parts[] = {{choice.left, kFrameLeft},
                                        {choice.right, kFrameRight},
                                        {choice.top, kFrameTop},
                                        {choice.bottom, kFrameBottom},
                                        {choice.tabLines, kFrameTabLines}};
  int style = choice.doubleLines ? kFrameDouble : kFrameSingle;
  if (choice.connected) style |= kFrameConnected;
  for (const auto& [chosen, bit] : parts) style |= chosen ? bit : bit << 8;
  return style;
}

FrameChoice frameChoice(int style) {
  return {(style & kFrameLeft) != 0,     (style & kFrameRight) != 0,    (style & kFrameTop) != 0,
          (style & kFrameBottom) != 0,   (style & kFrameTabLines) != 0, (style & kFrameDouble) != 0,
          (style & kFrameConnected) != 0};
}

bool hasFrameLines(int style) {
  return (style & (kFrameLeft | kFrameRight | kFrameTop | kFrameBottom | kFrameTabLines)) != 0;
}

std::optional<long> frameWidthTwips(std::string_view text) { return pointsAsTwips(text, 1); }
std::optional<long> frameDistanceTwips(std::string_view text) { return pointsAsTwips(text, 0); }

std::string framePointsText(long points) { return " " + std::to_string(points) + " pt"; }

}  // namespace kr::designer
