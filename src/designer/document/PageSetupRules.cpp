#include "designer/document/PageSetupRules.h"

#include <cstdlib>

#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

namespace kr::designer {

std::string twipsToInches(long twips) { return platform::Format((twips + 0.0005) / 1440.0, "###0.00"); }

long inchesToTwips(std::string_view text) {
  if (!platform::IsNumeric(text)) return 0;
  return platform::CLng(platform::Val(text) * 1440.0);
}

const std::vector<PaperSize>& paperSizes() {
  static const std::vector<PaperSize> sizes{{"A4", 11906, 16837},
                                            {"A5", 8418, 11906},
                                            {"B5", 9978, 14174},
                                            {"Letter", 12240, 15840},
                                            {"Legal", 12240, 20160}};
  return sizes;
}

std::string paperName(long width, long height) {
  for (const PaperSize& size : paperSizes())
    if (std::labs(size.width - width) <= 9 && std::labs(size.height - height) <= 9) return size.name;
  return kUserDefined;
}

bool pageSetupAcceptable(const PageSetup& page) {
  const auto within = [](long value, long limit) { return value > 0 && value <= limit; };
  return page.width > 0 && 2 * page.width < 32767 && within(page.height, 32767) && within(page.left, page.width) &&
         within(page.right, page.width) && within(page.top, page.height) && within(page.bottom, page.height);
}

PageSetup pageSetupWithinLimits(const PageSetup& read, const PageSetup& fallback) {
  return pageSetupAcceptable(read) ? read : fallback;
}

}  // namespace kr::designer
