// The fuzzer's bytes as the update catalogue, read into the product grid and the download list.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "updater/UpdateCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kr::updater;
  kr::platform::GridModel grid;
  std::vector<DownloadEntry> downloads;
  // Every other program file counts as installed, at a version taken from its name.
  const InstalledVersionReader installed = [](const std::string& programFile,
                                              std::string&) -> std::optional<std::string> {
    if (programFile.size() % 2 == 0) return std::string();
    return programFile.substr(0, 12);
  };
  (void)readCatalogue(std::string(kr::fuzz::textOf(data, size)), installed, grid, downloads);
  return 0;
}
