/*
 * Creates the data objects of a program on one data folder and collects the data files that could
 * not be opened for writing. Each object gets a reference to this context and reaches the folder,
 * the build and the other objects through it. A failed openDataFile returns false and adds to a
 * list, which unwritableFilesNotice turns into one message.
 */
#include "model/DataContext.h"

#include "model/CourseClass.h"
#include "model/ESCClass.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/records/RecordIo.h"

#include <algorithm>
#include <system_error>

namespace kr::model {

DataContext::DataContext(std::filesystem::path dataFolder, DataClassBuild build)
    : dataFolder_(std::move(dataFolder)), build_(build) {
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
  // The folder and the build are set before this point, as ESCClass reads the build in its
  // constructor. While one object is constructed, those made after it are still null.
  program_ = std::make_unique<ProgramClass>(*this);
  course_ = std::make_unique<CourseClass>(*this);
  tournament_ = std::make_unique<TournamentClass>(*this);
  player_ = std::make_unique<PlayerClass>(*this);
  esc_ = std::make_unique<ESCClass>(*this);
  team_ = std::make_unique<TeamClass>(*this);
  team2_ = std::make_unique<TeamClass>(*this);
}

// Defined here because the unique_ptr members need the complete classes, which the header only
// declares.
DataContext::~DataContext() = default;

bool DataContext::openDataFile(platform::RecordFile& file, const std::filesystem::path& path,
                               const platform::RecordLayout& layout) {
  std::string problem = records::openRecordFile(file, path, layout);
  if (problem.empty()) return true;
  noteUnwritableFile(path, std::move(problem));
  return false;
}

void DataContext::noteUnwritableFile(const std::filesystem::path& path, std::string reason) {
  // A path is listed once, with the reason of its first failure.
  const bool known = std::any_of(unwritableFiles_.begin(), unwritableFiles_.end(),
                                 [&](const FileProblem& p) { return p.file == path; });
  if (!known) unwritableFiles_.push_back({path, std::move(reason)});
}

std::string DataContext::unwritableFilesNotice() const {
  if (unwritableFiles_.empty()) return {};
  std::string notice = "Kestrun cannot write to its data files:\n";
  for (const FileProblem& p : unwritableFiles_) notice += "\n" + p.file.string() + " (" + p.reason + ")";
  notice +=
      "\n\nKestrun closes now, so that nothing is entered that could not be saved.  Make the data folder and its files "
      "writable for your account (a folder where a data file "
      "belongs must be removed or renamed) and start Kestrun again.";
  return notice;
}

}  // namespace kr::model
