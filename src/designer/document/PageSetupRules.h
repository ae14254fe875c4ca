#pragma once
// The rules of the page setup dialog, which shows the page in inches:
//   twipsToInches(1800) "1.25";  inchesToTwips("8.5") 12240, inchesToTwips("abc") 0
//   paperName(12240, 15845) "Letter" (within 9 twips), paperName(12240, 15850) "User Defined"
#include <string>
#include <string_view>
#include <vector>

#include "designer/document/RichDocument.h"

namespace kr::designer {

std::string twipsToInches(long twips);
long inchesToTwips(std::string_view text);

struct PaperSize {
  const char* name;
  long width;
  long height;
};
// "A4", "A5", "B5", "Letter", "Legal"; the list ends with "User Defined".
const std::vector<PaperSize>& paperSizes();
inline constexpr const char* kUserDefined = "User Defined";
std::string paperName(long width, long height);

// "Ok" may be pressed: a width of at most 16383, a height up to 32767, and margins above 0
// and not beyond the width or height.
bool pageSetupAcceptable(const PageSetup& page);
// A page read from a file, held to the same limits: one beyond them gives way to `fallback`.
PageSetup pageSetupWithinLimits(const PageSetup& read, const PageSetup& fallback);

}  // namespace kr::designer
