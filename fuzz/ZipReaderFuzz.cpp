// The fuzzer's bytes as a zip archive, read as restore, the updater and the web transactions
// read theirs (every entry extracted into a folder) and as the containers read theirs (named
// entries into memory).
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "platform/zip/ZipArchive.h"
#include "platform/zip/ZipMemory.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kr::platform;
  static const kr::testing::TempFolder folder;
  const std::filesystem::path archive = folder / "archive.zip";
  const std::filesystem::path out = folder / "out";
  kr::fuzz::emptyFolder(out);
  kr::fuzz::writeBytes(archive, kr::fuzz::textOf(data, size));
  for (const std::string& name : zipEntryNames(archive)) (void)safeEntryPath(out, name);
  (void)unzipAll(archive, out);
  (void)readZipEntries(archive, [](const std::string& name) { return isPlainEntryName(name); });
  return 0;
}
