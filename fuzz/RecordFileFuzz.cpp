// The fuzzer's bytes as one record file of a small club (KR_FUZZ_DATA_FILE names which),
// read, scored and saved through the data classes.
#include <cstddef>
#include <cstdint>

#include "FuzzClub.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kr::fuzz::FuzzClub club;
  club.run(KR_FUZZ_DATA_FILE, data, size);
  return 0;
}
