#pragma once
// Runs another program as a child and waits for it: no shell, standard input from
// /dev/null, standard output to a file when one is named, standard error discarded. The
// child works in the given folder, in a process group of its own that is ended as a whole
// when it runs past its time; it can also be given a limit on its memory and processor time,
// so a program reading outside data cannot take the machine with it.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kr::platform {

enum class ProgramResult { Ran, NotFound, TimedOut, Cancelled, Failed };

struct ProgramRun {
  ProgramResult result = ProgramResult::Failed;
  int exitCode = -1;  // -1 when it did not end by itself (a signal, a crash)
};

struct ProgramLimits {
  std::chrono::milliseconds timeout{60000};  // wall-clock time, then the group is killed
  std::size_t memoryBytes = 0;               // address space; 0: no limit
  unsigned cpuSeconds = 0;                   // processor time; 0: no limit
};

// `whileWaiting`, when given, is called every few milliseconds until the child ends (a
// window repaints there); when it answers false, the child is ended (Cancelled).
ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::filesystem::path& standardOutput,
                      const ProgramLimits& limits, const std::function<bool()>& whileWaiting = {});

// The folder of the running executable, where the suite's programs and helpers are installed.
std::filesystem::path runningExecutableFolder();

}  // namespace kr::platform
