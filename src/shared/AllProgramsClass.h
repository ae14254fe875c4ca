#pragma once
// The font record "allprograms.dat" in the program folder: one 540-byte record of nine font
// names of 60 characters (Windows-1252, blank-padded), shared by the programs of the suite.
// Entry 1 is the font of grids and lists, entry 2 that of the other controls; "Internal Font"
// in either keeps the fonts windows were designed with. Entries 3 to 9 are not used.
//
// Each program reads the record once at start; FontType (let) changes only the copy in
// memory, which the next GetMasterRecord or a SaveMasterRecord writes back.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/runtime/RecordLayout.h"

namespace kr::shared {

class AllProgramsClass {
 public:
  static constexpr int kRecordSize = 540;
  static constexpr int kEntries = 9;
  static constexpr int kEntryWidth = 60;
  static constexpr std::string_view kFileName = "allprograms.dat";
  static const platform::RecordLayout& layout();

  explicit AllProgramsClass(std::filesystem::path programFolder);

  // Reads record 1 (a missing file is created empty and gives blank entries); first writes
  // the record in memory back when an earlier read succeeded. False when the file cannot be
  // opened.
  bool GetMasterRecord();
  // Writes the record in memory as record 1; errors are ignored.
  void SaveMasterRecord();

  // Entry i (1..9) trimmed; "" for an entry out of range.
  std::string FontType(int i) const;
  // Puts the value into entry i of the record in memory, cut or blank-padded to 60 characters.
  void SetFontType(int i, std::string_view value);

 private:
  std::filesystem::path file() const;

  std::filesystem::path programFolder_;
  platform::RecordBuffer record_;
  bool read_ = false;
};

}  // namespace kr::shared
