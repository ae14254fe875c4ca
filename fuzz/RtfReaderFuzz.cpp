// The fuzzer's bytes as an RTF file, read into a document and written out and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "designer/document/RtfReader.h"
#include "designer/document/RtfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kr::designer::RtfRead read = kr::designer::readRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.document) (void)kr::designer::readRtf(kr::designer::writeRtf(*read.document));
  return 0;
}
