// The fuzzer's bytes as a delimited file to import, split with each delimiter and qualifier,
// and as an import settings file.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <unistd.h>

#include "main/import/DelimitedFile.h"
#include "shared/ImportSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kr::main::import;
  using namespace kr::shared;
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kr-fuzz-import-" + std::to_string(::getpid()));
  // The stream is a temporary and closes at the end of this statement, so the bytes are in the
  // file before the first reader opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // One file serves all the passes: each delimiter is tried with qualifiers 0, 1 and 2, and the
  // last cell of each row is read.
  for (const char delimiter : kDelimiterCharacters)
    for (int qualifier = 0; qualifier < 3; ++qualifier) {
      const ParseResult result = parseDelimitedFile(file, {delimiter, qualifierCharacter(qualifier), 1});
      for (long row = 0; row < result.table.rowCount(); ++row)
        (void)result.table.cell(row, result.table.cellCount(row) - 1);
    }
  (void)filePreview(file, 2);
  // The same bytes are now taken as settings, and whatever was read is turned back into text.
  const ImportSettings settings = readImportSettings(file);
  (void)importSettingsText(settings);
  return 0;
}
