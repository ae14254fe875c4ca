/*
 * Runs a program with fork and exec and polls until it ends. The parent prepares the argument list
 * and path texts, then forks; the child sets its group, streams, folder and limits and replaces
 * itself with the program. The parent loops until the child ends, the time is up or the callback
 * answers false. A step that fails in the child ends it with code 126 or 127, which the parent
 * reports like a failure of the program itself.
 */
#include "platform/process/ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace kr::platform {

namespace {

// A sanitizer reserves terabytes of address space for itself, so under one the memory limit
// would stop every program at its start; the sanitizer's own limits apply there instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAddressSpaceLimited = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kAddressSpaceLimited = false;
#else
constexpr bool kAddressSpaceLimited = true;
#endif
#else
constexpr bool kAddressSpaceLimited = true;
#endif

// Between fork and exec the child of a program with threads may only make plain system calls.
[[noreturn]] void becomeProgram(const char* program, char* const* argv, const char* folder, const char* output,
                                const ProgramLimits& limits) {
  ::setpgid(0, 0);
  const int input = ::open("/dev/null", O_RDONLY);
  // A new output file is open to its owner only; an existing one is emptied.
  const int out = ::open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int error = ::open("/dev/null", O_WRONLY);
  if (input < 0 || out < 0 || error < 0 || ::dup2(input, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(error, 2) < 0)
    ::_exit(127);
  // Comes after the opens, so a relative output path is taken from the caller's working folder and
  // not from the child's.
  if (::chdir(folder) != 0) ::_exit(127);
  if (limits.memoryBytes > 0 && kAddressSpaceLimited) {
    const rlimit memory{limits.memoryBytes, limits.memoryBytes};
    if (::setrlimit(RLIMIT_AS, &memory) != 0) ::_exit(127);
  }
  if (limits.cpuSeconds > 0) {
    // The soft limit sends SIGXCPU, which a program may catch; the hard limit one second later
    // kills it. With cpuSeconds 10 that is at 10 and 11 seconds.
    const rlimit cpu{limits.cpuSeconds, limits.cpuSeconds + 1};
    if (::setrlimit(RLIMIT_CPU, &cpu) != 0) ::_exit(127);
  }
  ::execve(program, argv, environ);
  ::_exit(errno == ENOENT ? 126 : 127);
}

}  // namespace

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const std::filesystem::path& standardOutput,
                      const ProgramLimits& limits, const std::function<bool()>& whileWaiting) {
  ProgramRun run;
  if (program.empty() || ::access(program.c_str(), X_OK) != 0) {
    run.result = ProgramResult::NotFound;
    return run;
  }
  // Everything the child needs is prepared before the fork.
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into `words`, which must not change from here to the exec; the list ends
  // with a null pointer, as execve needs.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string folderText = folder.string();
  const std::string outputText = standardOutput.empty() ? "/dev/null" : standardOutput.string();

  const pid_t pid = ::fork();
  if (pid < 0) return run;
  // Parent and child both set the group, so it exists whichever of them runs first.
  if (pid == 0) becomeProgram(words.front().c_str(), argv.data(), folderText.c_str(), outputText.c_str(), limits);
  ::setpgid(pid, pid);

  const auto deadline = std::chrono::steady_clock::now() + limits.timeout;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return run;
    const bool timedOut = std::chrono::steady_clock::now() >= deadline;
    // A timeout wins over a cancel, as the callback is not asked once the time is up. The waitpid
    // after the kills reaps the child, so no zombie stays.
    if (timedOut || (whileWaiting && !whileWaiting())) {
      ::kill(-pid, SIGKILL);
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      run.result = timedOut ? ProgramResult::TimedOut : ProgramResult::Cancelled;
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal has no exit code; it gets -1 and so counts as Failed.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.result = run.exitCode == 0 ? ProgramResult::Ran : ProgramResult::Failed;
  return run;
}

std::filesystem::path runningExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace kr::platform
