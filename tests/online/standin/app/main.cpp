// The stand-in web services, to try the online services program by hand: serves on
// 127.0.0.1 until interrupted. Point the program's hosts at 127.0.0.1 and its HTTP port at
// the port printed here.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "online/standin/OnlineServices.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void onSignal(int) { stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path root =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "kestrun-standin";
  kr::standin::StandInServer server;
  kr::standin::OnlineServices services(server, root);
  std::printf("Stand-in web services on %s, files under %s\n", server.address().c_str(), root.c_str());
  std::printf("The passwords it expects are those of OnlineServices.h. Ctrl+C ends.\n");
  std::fflush(stdout);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
