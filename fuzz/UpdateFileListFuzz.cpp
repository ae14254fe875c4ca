// The fuzzer's bytes as a product's file list, with every value the updater reads of a line
// and the checks of its file name and target. A target accepted outside the program folder
// stops the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/Sha256.h"
#include "support/TempFolder.h"
#include "updater/FileList.h"
#include "updater/UpdateFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kr::updater;
  static const kr::testing::TempFolder folder;
  static const bool made = std::filesystem::create_directories(folder / "bin");
  (void)made;
  for (const auto& line : parseFileList(std::string(kr::fuzz::textOf(data, size)))) {
    if (!line) continue;
    (void)line->sizeBytes();
    (void)line->buildNumber();
    (void)kr::platform::isSafeFileName(line->name);
    (void)kr::platform::isSha256Hex(line->digest);
    std::string refusal;
    const auto target = serverPathTarget(folder.path(), folder / "bin", line->target(), refusal);
    if (target && !staysInside(*target, folder.path())) std::abort();
  }
  return 0;
}
