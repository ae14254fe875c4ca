#pragma once
// Starts the test exporter (built beside the test program) as its own process in a test
// program folder, without waiting, the way the online services start an exporter; the
// processes are waited for when the starter goes.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kr::testing {

class TestExporterStarter {
 public:
  TestExporterStarter(std::filesystem::path programFolder, std::string mode)
      : programFolder_(std::move(programFolder)), mode_(std::move(mode)) {}
  ~TestExporterStarter() { waitForAll(); }
  TestExporterStarter(const TestExporterStarter&) = delete;
  TestExporterStarter& operator=(const TestExporterStarter&) = delete;

  void setMode(std::string mode) { mode_ = std::move(mode); }

  // Starts "test_exporter <mode> <arguments>"; false when it could not be started.
  bool start(const std::string& arguments) {
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_exporter").string();
    if (!std::filesystem::exists(program)) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      ::setenv("KESTRUN_HOME", programFolder_.c_str(), 1);
      std::vector<std::string> words{program, mode_};
      if (!arguments.empty()) words.push_back(arguments);
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    children_.push_back(child);
    return true;
  }

  // Waits for every exporter started so far.
  void waitForAll() {
    for (const pid_t child : children_) ::waitpid(child, nullptr, 0);
    children_.clear();
  }

 private:
  std::filesystem::path programFolder_;
  std::string mode_;
  std::vector<pid_t> children_;
};

}  // namespace kr::testing
