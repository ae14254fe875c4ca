/*
 * Keeps one fixed-size record in memory and moves it as a whole between buffer and file. The entry
 * methods touch only the buffer; GetMasterRecord fills it and SaveMasterRecord writes it out. They
 * share read_, which tells whether the buffer came from the file and so may be written back.
 */
#include "shared/AllProgramsClass.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/RecordFile.h"

namespace kr::shared {

namespace {

// Nine entries of 60 bytes fill the 540-byte record exactly, so these constants can only change
// together.
const platform::FieldDef kFontType =
    platform::textField("FontType", 0, AllProgramsClass::kEntryWidth, AllProgramsClass::kEntries);

}  // namespace

const platform::RecordLayout& AllProgramsClass::layout() {
  static const platform::RecordLayout table("AllProgramsRecord", kRecordSize, {kFontType});
  return table;
}

AllProgramsClass::AllProgramsClass(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)), record_(layout()) {}

std::filesystem::path AllProgramsClass::file() const { return platform::resolveInFolder(programFolder_, kFileName); }

bool AllProgramsClass::GetMasterRecord() {
  // Without this write, entries changed since the last read would be overwritten by the read
  // below.
  if (read_) SaveMasterRecord();
  platform::RecordFile records;
  if (!records.open(file(), kRecordSize)) {
    read_ = false;
    return false;
  }
  // Clears the former contents, so a file without a record 1 leaves blank entries.
  record_.blank();
  records.read(1, record_.bytes());
  read_ = true;
  return true;
}

void AllProgramsClass::SaveMasterRecord() {
  platform::RecordFile records;
  if (records.open(file(), kRecordSize)) records.write(1, record_.bytes());
  // Cleared even when the file did not open, so the next GetMasterRecord reads without writing
  // back first.
  read_ = false;
}

std::string AllProgramsClass::FontType(int i) const {
  // Entries count from 1, the field's elements from 0: entry 9 is element 8.
  return i >= 1 && i <= kEntries ? platform::Trim(record_.text(kFontType, i - 1)) : std::string();
}

void AllProgramsClass::SetFontType(int i, std::string_view value) {
  if (i >= 1 && i <= kEntries) record_.setText(kFontType, value, i - 1);
}

}  // namespace kr::shared
