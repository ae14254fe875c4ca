#pragma once
// Reads one entry of a zip file (an .xlsx workbook) as text; empty when it is not there.
#include <zip.h>

#include <filesystem>
#include <string>

namespace kr::testing {

inline std::string zipEntry(const std::filesystem::path& file, const char* name) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
  if (!archive) return {};
  std::string text;
  if (zip_file_t* entry = zip_fopen(archive, name, 0)) {
    char buffer[4096];
    zip_int64_t n;
    while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    zip_fclose(entry);
  }
  zip_close(archive);
  return text;
}

}  // namespace kr::testing
