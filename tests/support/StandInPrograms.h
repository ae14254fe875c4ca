#pragma once
// Stand-ins for the programs of the suite: while this object lives, startProgram looks for
// executables in its folder, where each stand-in is a script that writes its argument count
// and arguments ("0:" for none) into a file of the program folder it was started with.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/ui/ProgramStarter.h"

namespace kr::testing {

class StandInPrograms {
 public:
  explicit StandInPrograms(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    platform::setExecutableFolder(folder_);
  }
  ~StandInPrograms() { platform::setExecutableFolder({}); }
  StandInPrograms(const StandInPrograms&) = delete;
  StandInPrograms& operator=(const StandInPrograms&) = delete;

  void add(std::string_view executable, std::string_view recordFile) const {
    const std::filesystem::path script = folder_ / executable;
    // Written aside and renamed, so the file appears with its line in it.
    const std::string target = "\"$KESTRUN_HOME/" + std::string(recordFile) + "\"";
    std::ofstream(script) << "#!/bin/sh\necho \"$#:$*\" > " << target << ".part && mv " << target << ".part " << target
                          << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }

  // What a stand-in wrote into that file; empty while it has not run.
  static std::string startedWith(const std::filesystem::path& recordFile) {
    std::string line;
    std::getline(std::ifstream(recordFile), line);
    return line;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace kr::testing
