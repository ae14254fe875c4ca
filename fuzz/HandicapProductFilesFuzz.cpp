// The fuzzer's bytes as one of the handicap product's roster files (the first byte picks
// which), read by the transfers from the handicap product.
#include <cstddef>
#include <cstdint>

#include "TransferFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kr::fuzz::TransferFolder folder;
  folder.runHandicap(data, size);
  return 0;
}
