#pragma once
// Starts an exporter program built beside the test program as its own process, in a test
// program folder, and waits for it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "exporters/ExporterTestFolder.h"

namespace kr::exporters::testing {

// The program's exit code, or -1 when it did not end normally.
inline int runExporterProgram(const char* name, const ExporterTestFolder& folder, std::vector<std::string> arguments) {
  const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / name).string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("KESTRUN_HOME", folder.home().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kr::exporters::testing

namespace kr::exporters::testing {

// A clock for the heartbeat that moves one second on each reading and checks, at each
// reading, that `alive` in the settings file has changed within the last five seconds (and a
// step).
class AliveWatch {
 public:
  explicit AliveWatch(fs::path settings) : settings_(std::move(settings)), lastAlive_(rootValue(settings_, "alive")) {}

  double operator()() {
    now_ += 1.0 / 86400;
    ++readings_;
    const std::string alive = rootValue(settings_, "alive");
    if (alive != lastAlive_) {
      lastAlive_ = alive;
      lastChange_ = now_;
    }
    EXPECT_LE((now_ - lastChange_) * 86400, kAliveIntervalSeconds + 1.5);
    return now_;
  }
  int readings() const { return readings_; }

 private:
  static constexpr double kAliveIntervalSeconds = 5;
  fs::path settings_;
  std::string lastAlive_;
  double now_ = 46000;
  double lastChange_ = now_;
  int readings_ = 0;
};

}  // namespace kr::exporters::testing
