// The fuzzer's bytes as one of a league division's five files (the first byte picks which),
// read by the league transfers of the transfer program.
#include <cstddef>
#include <cstdint>

#include "TransferFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kr::fuzz::TransferFolder folder;
  folder.runLeague(data, size);
  return 0;
}
