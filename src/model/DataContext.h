#pragma once
// The data objects of one program, created once at start. Forms and the data classes reach
// each other through it; each class keeps one record buffer, as the files are walked.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kr::platform {
class RecordFile;
class RecordLayout;
}  // namespace kr::platform

#include "model/DataClassBuild.h"

namespace kr::model {

class ProgramClass;
class CourseClass;
class TournamentClass;
class PlayerClass;
class ESCClass;
class TeamClass;

class DataContext {
 public:
  // dataFolder is the main program's "krdata" folder (created when missing); build says how
  // this program's data classes differ from the main program's.
  explicit DataContext(std::filesystem::path dataFolder, DataClassBuild build = DataClassBuild::mainProgram());
  ~DataContext();
  DataContext(const DataContext&) = delete;
  DataContext& operator=(const DataContext&) = delete;

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const DataClassBuild& build() const { return build_; }

  ProgramClass& program() { return *program_; }
  CourseClass& course() { return *course_; }
  TournamentClass& tournament() { return *tournament_; }
  PlayerClass& player() { return *player_; }
  ESCClass& esc() { return *esc_; }
  TeamClass& team() { return *team_; }
  // The second team object, used to look up a player's team without disturbing the first.
  TeamClass& team2() { return *team2_; }

  // Opens a data file of the data classes (records::openRecordFile); a file that cannot be
  // opened for writing is noted, for the start-up to report before anything is shown.
  bool openDataFile(platform::RecordFile& file, const std::filesystem::path& path,
                    const platform::RecordLayout& layout);
  // Notes a data file opened otherwise that could not be opened for writing.
  void noteUnwritableFile(const std::filesystem::path& path, std::string reason);
  struct FileProblem {
    std::filesystem::path file;
    std::string reason;
  };
  const std::vector<FileProblem>& unwritableFiles() const { return unwritableFiles_; }
  // The notice that names each data file that could not be opened for writing, and why;
  // empty when there is none.
  std::string unwritableFilesNotice() const;

 private:
  std::filesystem::path dataFolder_;
  DataClassBuild build_;
  std::unique_ptr<ProgramClass> program_;
  std::unique_ptr<CourseClass> course_;
  std::unique_ptr<TournamentClass> tournament_;
  std::unique_ptr<PlayerClass> player_;
  std::unique_ptr<ESCClass> esc_;
  std::unique_ptr<TeamClass> team_;
  std::unique_ptr<TeamClass> team2_;
  std::vector<FileProblem> unwritableFiles_;
};

}  // namespace kr::model
