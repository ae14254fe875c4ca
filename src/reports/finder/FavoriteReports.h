#pragma once
// The user's favourite reports, "FavoriteReports.dat" in the data folder: one line per
// favourite, twelve tab-separated fields (the report grid's columns 0 to 11: code or layout
// file name, group key, name, description, kind, then five header items). Each field is
// written in double quotes with a quote inside doubled and line breaks and tabs turned into
// spaces; a field without quotes (older files) reads as it stands. Windows-1252 on disk.
#include <filesystem>
#include <string_view>
#include <vector>

#include "reports/finder/ReportFinderRows.h"

namespace kr::reports {

inline constexpr std::string_view kFavoritesFile = "FavoriteReports.dat";
inline constexpr int kFavoriteFields = 12;

class FavoriteReports {
 public:
  // Reads the file: standard reports stay as read; a layout favourite takes its layout
  // file's current description, or is dropped when the file is gone or its name is no
  // layout file name. A damaged file (unreadable, a NUL byte, a line with more than twelve
  // fields) is kept aside as ".damaged-<stamp>" and the favourites start empty. Sorted.
  void load(const std::filesystem::path& dataFolder);
  bool save(const std::filesystem::path& dataFolder) const;

  const std::vector<FinderRow>& rows() const { return rows_; }
  bool contains(std::string_view code) const;
  // Adds the row (false, nothing added, when its code is a favourite already) and sorts.
  bool add(const FinderRow& row);
  void remove(std::size_t index);
  // By kind (standard reports first), then name.
  void sort();

  // The file's text for the rows, and the rows of a text (for tests and the reader).
  static std::string toText(const std::vector<FinderRow>& rows);

 private:
  std::vector<FinderRow> rows_;
};

}  // namespace kr::reports
