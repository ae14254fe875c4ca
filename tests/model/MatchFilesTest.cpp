/*
 * Writes individual (.K9I) and team (.K9M) match files into a temporary folder and compares their
 * exact bytes, then reads them back or feeds the readers hand-made text. The tests fix the number
 * format, the rounding of team handicaps, where reading stops, and that a failed write leaves the
 * earlier file as it was. Two helper classes change process-wide state, the file size limit and
 * the numeric locale, and put it back in their destructors, so their scope decides which calls are
 * affected.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "model/MatchFiles.h"
#include "support/TempFolder.h"

namespace kr::model {
namespace {

using kr::testing::TempFolder;

TEST(MatchFiles, NumbersAreWrittenInTheirShortestFormWithoutALeadingZero) {
  struct Case {
    double value;
    bool single;
    const char* written;
  };
  // Negative zero loses its sign, and 1e-7 is written out in digits instead of with an exponent.
  // The value 10.4 has to pass as a Single: widened to double it is about 10.3999996 and its
  // shortest text would be longer.
  const Case cases[] = {{3, false, "3"},      {12, false, "12"},   {0.5, true, ".5"},       {-0.5, true, "-.5"},
                        {10.4, true, "10.4"}, {0, true, "0"},      {-0.0, true, "0"},       {100, true, "100"},
                        {-9, true, "-9"},     {0.25, true, ".25"}, {1e-7, true, ".0000001"}};
  for (const Case& c : cases)
    EXPECT_EQ(c.single ? listNumber(static_cast<platform::Single>(c.value)) : listNumber(c.value), c.written)
        << c.value;
}

TEST(MatchFiles, TeamHandicapsAreWholeNumbersWithHalvesToEven) {
  // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -1.5 gives -2.
  const std::pair<double, long> cases[] = {{2.5, 2}, {3.5, 4}, {-0.4, 0}, {-0.5, 0}, {-1.5, -2}, {10.6, 11}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(wholeMatchHandicap(value), whole) << value;
  TempFolder folder;
  const std::filesystem::path file = folder / "X0001.K9M";
  TeamMatch match;
  // Takes the rounded -0.4 through the file too, where it has to appear as 0 and not as -0.
  match.sides[0][0] = {1, wholeMatchHandicap(-0.4)};
  ASSERT_TRUE(writeTeamMatches(file, {match}));
  EXPECT_EQ(TempFolder::read(file), "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
}

TEST(MatchFiles, IndividualLinesAreWrittenWithCommasAndCrLfAndReadBack) {
  TempFolder folder;
  const std::filesystem::path file = individualMatchFile(folder.path(), 1);
  // The number in the file name is padded to four digits.
  EXPECT_EQ(file.filename(), "X0001.K9I");
  const std::vector<IndividualMatch> matches = {{3, 12, 7, 0.5f}, {1, -0.5f, 2, 10.4f}};
  ASSERT_TRUE(writeIndividualMatches(file, matches));
  EXPECT_EQ(TempFolder::read(file), "3,12,7,.5\r\n1,-.5,2,10.4\r\n");
  EXPECT_EQ(readIndividualMatches(file), matches);
}

TEST(MatchFiles, ReadingTakesEveryFormOfANumberAndStopsAtTheFirstUnreadableLine) {
  TempFolder folder;
  // The first three lines mix a bare leading point, spaces round a number, a plus sign, an
  // exponent and a lone LF. The fourth has only three fields, so reading ends there and the
  // well-formed fifth line is not returned.
  const std::filesystem::path file = folder.write("X0001.K9I",
                                                  "1,.5,2,0.5\r\n"
                                                  "3, -.5 ,4,12\n"
                                                  "5,+2,6,1E1\r\n"
                                                  "7,1,8\r\n"
                                                  "9,1,10,1\r\n");
  const std::vector<IndividualMatch> expected = {{1, 0.5f, 2, 0.5f}, {3, -0.5f, 4, 12}, {5, 2, 6, 10}};
  EXPECT_EQ(readIndividualMatches(file), expected);
  // Each bad line is followed by a good one; the empty result shows that reading stops at the bad
  // line instead of skipping it. The blank line counts as unreadable too.
  for (const char* unreadable : {"1,x,2,3\r\n", "1,2,3,4,5\r\n", "\r\n", "1,,2,3\r\n", "1;2;3;4\r\n"}) {
    folder.write("bad.K9I", std::string(unreadable) + "1,2,3,4\r\n");
    EXPECT_TRUE(readIndividualMatches(folder / "bad.K9I").empty()) << unreadable;
  }
}

TEST(MatchFiles, AMissingFileHoldsNoMatchesAndNoMatchesMakeAnEmptyFile) {
  TempFolder folder;
  EXPECT_TRUE(readIndividualMatches(folder / "X0001.K9I").empty());
  EXPECT_TRUE(readTeamMatches(folder / "X0001.K9M").empty());
  // Writing no matches still succeeds and leaves a file of zero bytes.
  ASSERT_TRUE(writeIndividualMatches(folder / "X0001.K9I", {}));
  EXPECT_EQ(std::filesystem::file_size(folder / "X0001.K9I"), 0u);
}

TEST(MatchFiles, TeamLinesHoldSixteenWholeNumbers) {
  TempFolder folder;
  const std::filesystem::path file = teamMatchFile(folder.path(), 12);
  EXPECT_EQ(file.filename(), "X0012.K9M");
  TeamMatch match;
  // A side has four pairs of number and handicap, and unused pairs are written as 0,0. Two sides
  // of four pairs make the sixteen numbers of a line, the first side before the second.
  match.sides[0] = {{{4, 0}, {9, 6}, {}, {}}};
  match.sides[1] = {{{2, 3}, {7, 12}, {}, {}}};
  ASSERT_TRUE(writeTeamMatches(file, {match, match}));
  EXPECT_EQ(TempFolder::read(file), "4,0,9,6,0,0,0,0,2,3,7,12,0,0,0,0\r\n4,0,9,6,0,0,0,0,2,3,7,12,0,0,0,0\r\n");
  EXPECT_EQ(readTeamMatches(file), (std::vector<TeamMatch>{match, match}));
  // Fractions in a file are rounded on reading, halves to even: 2.5 becomes 2 and 3.5 becomes 4.
  // The second line is too short and ends the reading, which leaves one match.
  folder.write("X0013.K9M", "4,2.5,9,3.5,0,0,0,0,2,3,7,12,0,0,0,0\r\n4,0,9\r\n");
  const std::vector<TeamMatch> read = readTeamMatches(folder / "X0013.K9M");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].sides[0][0].handicap, 2);
  EXPECT_EQ(read[0].sides[0][1].handicap, 4);
}

// Files may hold only a few bytes while it lives, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored the write fails with an error instead, which the code under test can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one again without privileges.
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit is lifted before the signal handler returns, so no write can meet the low limit with
  // the default action in force.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(MatchFiles, AFailedWriteKeepsTheOldFileWhole) {
  TempFolder folder;
  const std::filesystem::path individual = folder / "X0001.K9I", team = folder / "X0001.K9M";
  ASSERT_TRUE(writeIndividualMatches(individual, {{1, 0, 2, 0}}));
  ASSERT_TRUE(writeTeamMatches(team, {TeamMatch{}}));
  // Fifty lines of 13 bytes make 650 bytes, far above the limit of 16 set below; the five team
  // lines of 33 bytes exceed it too.
  const std::vector<IndividualMatch> many(50, {1, 2.5f, 2, 3.5f});
  {
    // The limit holds for the whole process, so the block ends it before the results are checked.
    FileSizeLimit limit(16);
    EXPECT_FALSE(writeIndividualMatches(individual, many));
    EXPECT_FALSE(writeTeamMatches(team, std::vector<TeamMatch>(5)));
  }
  EXPECT_EQ(TempFolder::read(individual), "1,0,2,0\r\n");
  EXPECT_EQ(TempFolder::read(team), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  // Exactly the two match files may be in the folder, so a failed write must not leave a partial
  // or temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator{}),
            2);
}

TEST(MatchFiles, BothFilesAreFoundAndDeletedTogether) {
  TempFolder folder;
  EXPECT_FALSE(matchFilesExist(folder.path(), 3));
  // Deleting files that do not exist has to pass without an error.
  deleteMatchFiles(folder.path(), 3);
  // One file of the pair is enough for the round to count as having match files, even when it is
  // empty.
  folder.write("X0003.K9M", "");
  EXPECT_TRUE(matchFilesExist(folder.path(), 3));
  folder.write("X0003.K9I", "");
  // A file of another number, which the deletion of number 3 must leave alone.
  folder.write("X0004.K9I", "");
  deleteMatchFiles(folder.path(), 3);
  EXPECT_FALSE(matchFilesExist(folder.path(), 3));
  EXPECT_TRUE(matchFilesExist(folder.path(), 4));
}

// A locale whose decimal point is a comma, made for the test with localedef.
class CommaDecimalLocale {
 public:
  explicit CommaDecimalLocale(const TempFolder& folder) {
    const std::filesystem::path source =
        folder.write("comma",
                     "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                     "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                     "grouping 3\nEND LC_NUMERIC\n");
    const std::string command = "localedef -c -i '" + source.string() + "' -f ANSI_X3.4-1968 '" +
                                (folder / "xx_XX").string() + "' >/dev/null 2>&1";
    // localedef can return a failure code for warnings although it wrote the locale, so the
    // attempt is given up only if the numeric part is absent as well.
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(folder / "xx_XX" / "LC_NUMERIC")) return;
    ::setenv("LOCPATH", folder.path().c_str(), 1);
    // Only the numeric category changes, which is the one that decides the decimal point in printf
    // and strtod.
    active_ = std::setlocale(LC_NUMERIC, "xx_XX") != nullptr;
  }
  // The locale and LOCPATH belong to the process; left in place they would reach the tests that
  // run afterwards.
  ~CommaDecimalLocale() {
    std::setlocale(LC_NUMERIC, "C");
    ::unsetenv("LOCPATH");
  }
  bool active() const { return active_; }

 private:
  // Stays false if the locale could not be built or selected, and the test then skips itself.
  bool active_ = false;
};

TEST(MatchFiles, AreWrittenAndReadWithAPointUnderACommaDecimalLocale) {
  TempFolder folder;
  // Declared after the folder and so destroyed before it: the locale is reset while its files
  // still exist.
  CommaDecimalLocale locale(folder);
  if (!locale.active()) GTEST_SKIP() << "localedef cannot make a comma-decimal locale here";
  char shown[16];
  // Proves that the C library really prints a comma now. Without this check the test could pass
  // under a locale that changes nothing.
  std::snprintf(shown, sizeof shown, "%.1f", 10.4);
  ASSERT_STREQ(shown, "10,4");
  const std::filesystem::path file = folder / "X0001.K9I";
  ASSERT_TRUE(writeIndividualMatches(file, {{1, 10.4f, 2, -0.5f}}));
  EXPECT_EQ(TempFolder::read(file), "1,10.4,2,-.5\r\n");
  EXPECT_EQ(readIndividualMatches(file), (std::vector<IndividualMatch>{{1, 10.4f, 2, -0.5f}}));
}

}  // namespace
}  // namespace kr::model
