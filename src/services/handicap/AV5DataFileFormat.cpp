/*
 * Moves whole records between a roster's three files and one buffer per record kind, and computes
 * on those buffers. The usual path is OpenRosterFiles, GetHeader, GetGolfer and GetScoreList with
 * the same number, the work itself, then the matching Save calls. The score routines take their
 * dates from the header buffer and change only the golfer and score-list buffers, so a result
 * reaches the disk once both are saved.
 */
#include "services/handicap/AV5DataFileFormat.h"

#include <algorithm>
#include <system_error>

#include "model/records/RecordIo.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Guid.h"

namespace kr::services {

namespace fs = std::filesystem;
using model::records::readRecord;
using model::records::writeRecord;

std::vector<std::string> handicapRosterNames(const fs::path& dataFolder) {
  std::vector<std::string> names;
  std::error_code error;
  // An unreadable folder makes the iterator equal to the end and gives an empty list; an error
  // while stepping on ends the loop with the names found so far.
  for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& file = it->path();
    if (platform::EqualsText(file.extension().string(), ".av5") && it->is_regular_file(error))
      names.push_back(file.stem().string());
  }
  return names;
}

// `courses_` is built from the member `dataFolder_`, as the parameter has been moved from by then;
// this relies on `dataFolder_` being declared first.
AV5DataFileFormat::AV5DataFileFormat(fs::path dataFolder)
    : dataFolder_(std::move(dataFolder)),
      header_(AVRosterHeaderRecord::layout()),
      golfer_(AVGolferRecord::layout()),
      stored_(AVGolferRecord::layout()),
      scores_(AVScoreListRecord::layout()),
      current_(AVScoreEntry::layout()),
      courses_(dataFolder_),
      today_(platform::Today) {}

bool AV5DataFileFormat::OpenRosterFiles(std::string_view rosterName) {
  const std::string name(rosterName);
  const fs::path headerPath = platform::resolveInFolder(dataFolder_, name + ".av5");
  std::error_code error;
  if (!platform::isSafeFileName(name) || !fs::is_regular_file(headerPath, error)) return false;
  // Closed only once the name is accepted, so a refused name leaves the roster open so far as it
  // was.
  CloseRosterFiles();
  const std::string stem = headerPath.stem().string();
  const auto open = [this, &stem](platform::RecordFile& file, const char* extension,
                                  const platform::RecordLayout& layout) {
    return model::records::openRecordFile(file, platform::resolveInFolder(dataFolder_, stem + extension), layout)
        .empty();
  };
  return open(headerFile_, ".av5", AVRosterHeaderRecord::layout()) &&
         open(golferFile_, ".avg", AVGolferRecord::layout()) && open(scoreFile_, ".avs", AVScoreListRecord::layout());
}

void AV5DataFileFormat::CloseRosterFiles() {
  headerFile_.close();
  golferFile_.close();
  scoreFile_.close();
}

// Needs GetHeader first, because the whole header buffer is written at the end. The header goes
// last so that the file keeps its old version number until every golfer is done. The golfer buffer
// is left holding the last golfer.
void AV5DataFileFormat::UpgradeRosterFiles(int version) {
  for (long n = 1; n <= GolferFileLength(); ++n) {
    GetGolfer(n);
    golfer_.setInteger(AVGolferRecord::OnInternet, 1);
    // The stored characters themselves, so the password is the last name as the product wrote it.
    const auto lastName = golfer_.bytes().subspan(AVGolferRecord::LastName.offset, AVGolferRecord::WebPassword.width);
    std::ranges::copy(lastName, golfer_.bytes().begin() + AVGolferRecord::WebPassword.offset);
    golfer_.setText(AVGolferRecord::GolferGUID, shared::NewGuidHex());
    SaveGolfer(n);
  }
  header_.setInteger(AVRosterHeaderRecord::Version, static_cast<std::int16_t>(version));
  header_.setText(AVRosterHeaderRecord::RosterGUID, shared::NewGuidHex());
  SaveHeader();
}

void AV5DataFileFormat::GetHeader() { readRecord(headerFile_, 1, header_); }
void AV5DataFileFormat::SaveHeader() { writeRecord(headerFile_, 1, header_); }

long AV5DataFileFormat::GolferFileLength() const { return golferFile_.recordCount(); }

void AV5DataFileFormat::GetGolfer(long n) { readRecord(golferFile_, n, golfer_); }

// Compares through the separate buffer `stored_`, so the edited golfer is not overwritten by the
// read.
void AV5DataFileFormat::SaveGolfer(long n) {
  readRecord(golferFile_, n, stored_);
  if (!std::ranges::equal(stored_.bytes(), golfer_.bytes())) writeRecord(golferFile_, n, golfer_);
}

void AV5DataFileFormat::GetScoreList(long n) { readRecord(scoreFile_, n, scores_); }

void AV5DataFileFormat::SaveScoreList(long n) { writeRecord(scoreFile_, n, scores_); }

platform::RecordBuffer AV5DataFileFormat::blankScore() const { return services::BlankScoreEntry(today_()); }

void AV5DataFileFormat::ClearScoreRecord() { current_ = blankScore(); }

// The golfer and score-list buffers must belong to the same golfer, since both are passed on
// together.
void AV5DataFileFormat::AddScore() { services::AddScore(golfer_, scores_, current_, dates()); }

void AV5DataFileFormat::ReplaceScore(int n) { services::ReplaceScore(golfer_, scores_, n, current_, dates()); }

void AV5DataFileFormat::RemoveScore(int n) { services::RemoveScore(golfer_, scores_, n, blankScore(), dates()); }

std::string AV5DataFileFormat::CourseHandicapText(int& handicap, int slope) {
  const bool woman = golfer_.byte(AVGolferRecord::Sex) == 1;
  const bool nine = header_.byte(AVRosterHeaderRecord::Holes) == 9;
  const auto none = [](std::string text) {
    text = platform::Trim(text);
    return text.empty() || text == "*";
  };
  double value = 0;
  if (header_.byte(AVRosterHeaderRecord::CalculationMode) < kFirstCustomMode) {
    if (slope < 55) slope = courses_.Slope(courses_.CurrentTee(), woman ? 1 : 0);
    // Without a slope from the library either, 113 cancels out in the formula and the index itself
    // is rounded.
    if (slope <= 54) slope = 113;
    const float index = none(golfer_.text(AVGolferRecord::IndexText))
                            ? (nine ? (woman ? 20.2F : 18.2F) : (woman ? 40.4F : 36.4F))
                            : golfer_.single(AVGolferRecord::Index);
    // Index 12.4 on slope 130 gives 14.27 and so 14. The small addend lifts an exact half: 12.5
    // becomes 12.50001 and rounds to 13, even where halves go to the even number.
    value = index * static_cast<float>(slope) / 113.0F + 0.00001;
  } else {
    const float most = nine ? (woman ? 20.0F : 18.0F) : (woman ? 40.0F : 36.0F);
    value =
        (none(golfer_.text(AVGolferRecord::HandicapText)) ? most : golfer_.single(AVGolferRecord::Handicap)) + 0.00001;
  }
  handicap = platform::CInt(value);
  if (handicap < -9) handicap = 0;
  // The second section of the format serves negative numbers, so -3 reads "+3" while 14 reads
  // "14".
  return platform::Format(handicap, "#0;+0");
}

std::string AV5DataFileFormat::CourseNameWithTees(int mode, int& length, int course, int mensTee, int ladiesTee) {
  if (mode >= 0) {
    course = header_.integer(AVRosterHeaderRecord::HomeCourse);
    mensTee = header_.integer(AVRosterHeaderRecord::HomeTees, 0);
    ladiesTee = header_.integer(AVRosterHeaderRecord::HomeTees, 1);
  }
  // Course and tee are set before the record is read, and the names are fetched after it. Both
  // stay current afterwards, so CourseHandicapText looks up its slope there.
  courses_.SetCurrentCourse(course);
  courses_.SetCurrentTee(mode == 1 ? ladiesTee : mensTee);
  courses_.ReadCourseRecord();
  const std::string mens = courses_.TeeName(mensTee);
  const std::string ladies = courses_.TeeName(ladiesTee);
  std::string suffix;
  if (mode == 0 || mode == 1) {
    const std::string& tee = mode == 0 ? mens : ladies;
    suffix = " (" + tee + ")";
    length -= platform::Len(tee) + 3;
  } else if (mode == 2 || mode == -2) {
    suffix = " (" + mens + " / " + ladies + ")";
    length -= platform::Len(mens) + platform::Len(ladies) + 6;
  }
  // Only the course name is cut. With `length` 30 and the tee "Blue", the suffix takes 4 + 3
  // characters and leaves 23 for the name.
  return platform::Left(courses_.CourseName(), length) + suffix;
}

}  // namespace kr::services
