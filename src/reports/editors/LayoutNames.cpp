/*
 * Judges a name in two steps: it must form a plain file name, and unless it is the opening name it
 * must also pass the key filter.
 */
#include "reports/editors/LayoutNames.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/KeyFilters.h"

namespace kr::reports {

std::string typedLayoutName(std::string_view text) { return platform::Trim(platform::Left(text, kLayoutNameLength)); }

bool passesNameFilter(std::string_view name) {
  for (const char c : name) {
    // Through unsigned char, so bytes above 127 do not become negative codes.
    int code = static_cast<unsigned char>(c);
    if (code == shared::kKeyBackspace || shared::KeyFilterLetters(code, 1) == 0) return false;
  }
  return true;
}

bool isAcceptableLayoutName(std::string_view name, std::string_view extension, std::string_view openingName) {
  // Tests the full file name, with the "1" that view files carry after the extension.
  if (name.empty() || !platform::isSafeFileName(std::string(name) + std::string(extension) + "1")) return false;
  return platform::EqualsText(name, openingName) || passesNameFilter(name);
}

}  // namespace kr::reports
