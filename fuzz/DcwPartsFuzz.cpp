// The fuzzer's bytes as the entries of a ".dcw" file, split at zero bytes: manifest.xml,
// document.xml and the first picture, packed into a container that is then read.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "DcwRoundTrip.h"
#include "FuzzInput.h"
#include "platform/zip/ZipMemory.h"
#include "support/TempFolder.h"

namespace {

// The text up to the next zero byte; `rest` moves past it.
std::string_view takePart(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  const std::string_view part = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const kr::testing::TempFolder folder;
  const std::filesystem::path file = folder / "page.dcw";
  std::string_view rest = kr::fuzz::textOf(data, size);
  std::map<std::string, std::string> entries;
  entries["manifest.xml"] = takePart(rest);
  entries["document.xml"] = takePart(rest);
  if (!rest.empty()) entries["pictures/1.png"] = rest;
  if (kr::platform::writeZipEntries(file, entries) == kr::platform::ZipCode::Ok) kr::fuzz::readDcwThroughout(file);
  return 0;
}
