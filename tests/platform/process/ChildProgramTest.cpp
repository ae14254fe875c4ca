/*
 * Runs real shell scripts through runProgram and checks what the caller gets back: the result, the
 * exit code, the output file and the time taken. The first test sets the limits and lets the child
 * report them; the second covers failure, timeout, a missing program and cancelling through the
 * callback.
 */
#include "platform/process/ChildProgram.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro, Clang answers through __has_feature. That query needs its own nested #if,
// because a preprocessor without it cannot parse the call.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(ChildProgramTest, TheChildRunsInItsFolderWithinItsLimits) {
  testing::TempFolder folder;
  const ProgramLimits limits{std::chrono::seconds(10), std::size_t{512} << 20, 7};
  // The word after the script becomes $0, so "word with space" is $1 and must arrive as one
  // argument.
  const ProgramRun run = runProgram("/bin/sh", {"-c", "pwd; ulimit -v; ulimit -t; echo $1", "sh", "word with space"},
                                    folder.path(), folder / "out.txt", limits);
  EXPECT_EQ(run.result, ProgramResult::Ran);
  EXPECT_EQ(run.exitCode, 0);
  // ulimit -v counts in KiB, so 512 << 20 bytes read back as 524288. AddressSanitizer reserves a
  // vast address range, so no memory cap is expected there.
  const std::string memory = kSanitized ? "unlimited" : std::to_string(512 * 1024);
  EXPECT_EQ(testing::TempFolder::read(folder / "out.txt"),
            folder.path().string() + "\n" + memory + "\n7\nword with space\n");
}

TEST(ChildProgramTest, HowAChildEnds) {
  testing::TempFolder folder;
  struct Case {
    const char* script;
    ProgramResult result;
    int exitCode;
  };
  // A child ended by a signal has no exit code of its own and gives -1, as does one that is timed
  // out.
  const Case cases[] = {
      {"exit 3", ProgramResult::Failed, 3},
      {"kill -SEGV $$", ProgramResult::Failed, -1},
      {"sleep 30 & sleep 30", ProgramResult::TimedOut, -1},
  };
  for (const Case& c : cases) {
    const auto started = std::chrono::steady_clock::now();
    const ProgramRun run = runProgram("/bin/sh", {"-c", c.script}, folder.path(), {}, {std::chrono::milliseconds(300)});
    EXPECT_EQ(run.result, c.result) << c.script;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.script;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.script;
  }
  EXPECT_EQ(runProgram(folder / "missing", {}, folder.path(), {}, {}).result, ProgramResult::NotFound);

  int waits = 0;
  runProgram("/bin/sh", {"-c", "sleep 0.2"}, folder.path(), {}, {}, [&waits] { return ++waits > 0; });
  // More than five calls within the child's 0.2 seconds means the callback is polled throughout
  // the wait, at least about every 40 ms.
  EXPECT_GT(waits, 5);

  // The waiting side ends a child that would run on, with what it started.
  const auto started = std::chrono::steady_clock::now();
  const ProgramRun cancelled =
      runProgram("/bin/sh", {"-c", "sleep 30 & sleep 30"}, folder.path(), {}, {std::chrono::seconds(60)},
                 [&] { return std::chrono::steady_clock::now() - started < std::chrono::milliseconds(200); });
  EXPECT_EQ(cancelled.result, ProgramResult::Cancelled);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

}  // namespace
}  // namespace kr::platform
