// The stand-in web services, to try the online services program by hand: serves on
// 127.0.0.1 until interrupted. Point the program's hosts at 127.0.0.1 and its HTTP port at
// the port printed here.
//
//   online_standin [root folder] [transactions folder]
//
// Files dropped into the transactions folder are handed to the next handicap
// synchronisation as the golfers' web transactions (and leave the folder).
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
  if (argc > 2) services.transactionsFolder = argv[2];
  std::printf("Stand-in web services on %s, files under %s\n", server.address().c_str(), root.c_str());
  if (argc > 2) std::printf("Transaction files are taken from %s\n", argv[2]);
  std::printf("The passwords it expects are those of OnlineServices.h. Ctrl+C ends.\n");
  std::fflush(stdout);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return 0;
}
