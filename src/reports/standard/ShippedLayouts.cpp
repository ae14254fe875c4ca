/*
 * Lays the compiled-in layouts into the data folder, skipping names already present there.
 */
#include "reports/standard/ShippedLayouts.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::reports {

bool installShippedLayouts(const std::filesystem::path& dataFolder) {
  bool allWritten = true;
  for (const ShippedFile& file : shippedLayoutFiles()) {
    const std::filesystem::path target = platform::resolveInFolder(dataFolder, file.name);
    std::error_code error;
    if (std::filesystem::exists(target, error)) continue;
    // A failure is only remembered, so the remaining files are still tried and a later call fills
    // the gaps.
    if (!platform::writeFileAtomically(target, file.bytes)) allWritten = false;
  }
  return allWritten;
}

}  // namespace kr::reports
