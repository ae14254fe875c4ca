#include "updater/UpdaterFonts.h"

#include "shared/AllProgramsClass.h"
#include "shared/Settings.h"

namespace kr::updater {

namespace {

// An entry that compares not above " " is blank (the record holds spaces or zero bytes).
bool blank(const std::string& entry) { return entry <= " "; }

}  // namespace

std::optional<UpdaterFonts> updaterFonts(const shared::AllProgramsClass& record) {
  std::string entries[2];
  for (int i = 0; i < 2; ++i) {
    entries[i] = record.FontType(i + 1);
    if (blank(entries[i])) entries[i] = kDefaultFont;
    if (entries[i] == shared::kInternalFont) return std::nullopt;
  }
  return UpdaterFonts{entries[0], entries[1]};
}

}  // namespace kr::updater
