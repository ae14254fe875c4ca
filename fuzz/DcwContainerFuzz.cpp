// The fuzzer's bytes as a document page's ".dcw" file.
#include <cstddef>
#include <cstdint>

#include "DcwRoundTrip.h"
#include "FuzzInput.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kr::testing::TempFolder folder;
  const std::filesystem::path file = folder / "page.dcw";
  kr::fuzz::writeBytes(file, kr::fuzz::textOf(data, size));
  kr::fuzz::readDcwThroughout(file);
  return 0;
}
