// The fuzzer's bytes as a grid file, read into a grid and written out again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kr::platform::GridModel grid;
  if (kr::platform::gridFromText(grid, std::string(reinterpret_cast<const char*>(data), size)).ok)
    (void)kr::platform::gridToText(grid);
  return 0;
}
