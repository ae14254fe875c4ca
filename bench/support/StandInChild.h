#pragma once
// The tests' stand-in web server run in a child process for a benchmark, so that the memory
// figures of the benchmark's process are the client's alone.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>

#include "support/standin/StandInServer.h"

namespace kr::bench {

class StandInChild {
 public:
  // Starts the server in a child process and lets `setUp` give it its routes there.
  explicit StandInChild(const std::function<void(standin::StandInServer&)>& setUp) {
    int channel[2];
    if (::pipe(channel) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(channel[0]);
      standin::StandInServer server;
      setUp(server);
      const std::uint16_t port = server.port();
      [[maybe_unused]] const auto written = ::write(channel[1], &port, sizeof port);
      ::close(channel[1]);
      while (true) ::pause();
    }
    ::close(channel[1]);
    [[maybe_unused]] const auto got = ::read(channel[0], &port_, sizeof port_);
    ::close(channel[0]);
  }
  ~StandInChild() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  StandInChild(const StandInChild&) = delete;
  StandInChild& operator=(const StandInChild&) = delete;

  // The server's port; 0 when it did not start.
  std::uint16_t port() const { return port_; }

 private:
  pid_t child_ = -1;
  std::uint16_t port_ = 0;
};

// The peak memory of this process so far, in kilobytes.
inline long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace kr::bench
