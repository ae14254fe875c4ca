// The fuzzer's bytes as the comma-separated files of a view, a report layout and a
// team-results layout: the part before the first zero byte is the first file, the rest
// the second. Each is loaded into its grid and, when it loads, saved again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <unistd.h>

#include "model/teamresults/TeamResultsLayoutFile.h"
#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder = fs::temp_directory_path() / ("kr-fuzz-comma-" + std::to_string(::getpid()));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  fs::create_directories(folder);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(bytes.find('\0'), bytes.size());
  const std::string_view first = bytes.substr(0, split);
  const std::string_view second = bytes.substr(std::min(split + 1, bytes.size()));
  for (const char* extension : {".lm", ".rt", ".rr"}) {
    writeFile(folder / (std::string("Fuzz") + extension + "1"), first);
    writeFile(folder / (std::string("Fuzz") + extension + "2"), second);
  }

  kr::reports::GridClass view(folder);
  kr::platform::GridModel listGrid;
  if (view.LoadGridList("Fuzz", ".lm", &listGrid) > 0) view.SaveGridList("Fuzz", ".lm", &listGrid);
  kr::reports::GridClass layout(folder);
  kr::platform::GridModel reportGrid;
  if (layout.LoadGridReport("Fuzz", ".rt", &reportGrid) > 0) layout.SaveGridReport("Fuzz", ".rt", &reportGrid);
  kr::model::teamresults::TeamResultsLayout teamLayout;
  kr::model::teamresults::loadLayout(folder, "Fuzz", ".rr", teamLayout);
  kr::model::teamresults::saveLayout(folder, "Fuzz", ".rr", teamLayout);
  return 0;
}
