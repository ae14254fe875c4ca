// Rules of the website synchronisation: the site password's cleaning, the archive names of
// the transaction reply, the watch over the exporter and the results text.
#include <gtest/gtest.h>

#include "online/handicap/SynchronizationRules.h"

namespace kr::online {
namespace {

TEST(SynchronizationRules, TypedSitePasswordsLoseBlanksAndUnsafeCharacters) {
  struct Case {
    const char* typed;
    const char* clean;
  };
  // Blanks are removed wherever they stand, while each unsafe character becomes a star: "my
  // #pass/wo rd" loses two blanks and has # and / replaced.
  for (const Case& c : {Case{"my #pass/wo rd", "my*pass*word"}, Case{" a%b&c+d?e\\f|g ", "a*b*c*d*e*f*g"}, Case{"", ""},
                        Case{"Plain9", "Plain9"}})
    EXPECT_EQ(cleanSitePassword(c.typed), c.clean) << c.typed;
}

TEST(SynchronizationRules, OnlyBareTransactionArchivesOfTheReplyAreFetched) {
  struct Case {
    const char* reply;
    bool answered;
    std::vector<std::string> names, skipped;
  };
  const Case cases[] = {
      {"Nothing", true, {}, {}},
      {"NOTHING", true, {}, {}},
      {"Nothing new", false, {}, {}},  // the first 8 characters are compared
      {"LOCAL ERROR", false, {}, {}},
      {"Archived:00123_1AVTransactions.ZIP, 00123_2avtransactions.zip ,",
       true,
       {"00123_1AVTransactions.ZIP", "00123_2avtransactions.zip"},
       {}},
      {"ARCHIVED:..\\xAVTransactions.ZIP,KR.EXE,sub/2AVTransactions.ZIP,C:AVTransactions.ZIP,3AVTransactions.ZIP",
       true,
       {"3AVTransactions.ZIP"},
       {"..\\xAVTransactions.ZIP", "KR.EXE", "sub/2AVTransactions.ZIP", "C:AVTransactions.ZIP"}},
      {"Archived", true, {}, {}},
  };
  // The names follow the colon and are split at commas, with blanks trimmed and an empty last
  // entry dropped. A name with a folder or drive part goes to skipped even when its ending is
  // right. "Archived" without a colon is still an answer, with no names.
  for (const Case& c : cases) {
    const ArchivedFiles files = archivedFiles(c.reply);
    EXPECT_EQ(files.answered, c.answered) << c.reply;
    EXPECT_EQ(files.names, c.names) << c.reply;
    EXPECT_EQ(files.skipped, c.skipped) << c.reply;
  }
}

TEST(SynchronizationRules, TheExporterWatchEndsOnOkOrWhenAliveStandsStill) {
  using State = ExporterWatch::State;
  {
    // Never ticking: the tenth read finds "alive" other than "Alive", the twentieth the same.
    ExporterWatch watch;
    // The limit of 100 only keeps a watch that does not end from hanging the test.
    int reads = 0;
    State state = State::Waiting;
    while (state == State::Waiting && reads < 100) state = watch.next({true, "", ""}), ++reads;
    EXPECT_EQ(state, State::Stopped);
    EXPECT_EQ(reads, 20);
  }
  {
    // Ticking every read, then done; unreadable reads in between change nothing.
    ExporterWatch watch;
    // Thirty-five reads go past the checks at the tenth, twentieth and thirtieth read. Every third
    // read, starting with the first, is unreadable and must not count as a standstill.
    for (int i = 0; i < 35; ++i)
      EXPECT_EQ(watch.next(i % 3 == 0 ? ExporterWatch::Read{} : ExporterWatch::Read{true, "", std::to_string(i)}),
                State::Waiting)
          << i;
    EXPECT_EQ(watch.next({true, "OK", "x"}), State::Done);
  }
  {
    // A file never readable is given up too.
    ExporterWatch watch;
    int reads = 0;
    while (watch.next({}) == State::Waiting && reads < 100) ++reads;
    // The read that ends the loop is not counted in its body, hence the one added. Unreadable
    // reads count towards the same limit of twenty.
    EXPECT_EQ(reads + 1, 20);
  }
}

TEST(SynchronizationRules, TheFirstHeldFileIsTheCourseLibraryOrARosterByItsName) {
  const std::filesystem::path data = "/data/avdata";
  struct Case {
    std::string held;
    std::string named;
  };
  // The course library is named with its extension. A roster is named in capitals without one,
  // whichever of its files is held: "North.avg" gives NORTH.
  for (const Case& c : {Case{"", ""}, Case{"AVCRS.DAT", "/data/avdata/AVCRS.DAT"},
                        Case{"North.avg", "/data/avdata/NORTH"}, Case{"South.avs", "/data/avdata/SOUTH"}}) {
    std::vector<std::string> asked;
    // Records each file it is asked about, so the order of the questions can be checked as well as
    // the answer.
    const auto isLocked = [&](const std::filesystem::path& file) {
      asked.push_back(file.filename().string());
      return file.filename() == c.held;
    };
    EXPECT_EQ(firstLockedFile(data, {"North", "South"}, isLocked), c.named) << c.held;
    if (c.held.empty()) {
      // With nothing held, every file is asked about: the course library first, then the three
      // files of each roster in the order given.
      EXPECT_EQ(asked, (std::vector<std::string>{"AVCRS.DAT", "North.av5", "North.avg", "North.avs", "South.av5",
                                                 "South.avg", "South.avs"}));
    }
  }
  EXPECT_TRUE(lockedFileNotice("/x/NORTH")
                  .starts_with("The following file: /x/NORTH  is opened by another program.  A synchronization "
                               "cannot be made.\r\n\r\nClose the other program and try again."));
}

TEST(SynchronizationRules, ResultsOfACompleteRun) {
  // The part before the details is compared exactly, including its CRLF line ends; of the details
  // only the sentence with the website is looked for.
  const std::string text = synchronizationResults(12, 3, 40, "golf.example.org");
  EXPECT_EQ(text.substr(0, text.find("===Details")),
            "===Synch finished=====================\r\n"
            "Time to synchronize web transactions: 12 seconds\r\n"
            "Number of transactions downloaded: 3\r\n"
            "Number of players uploaded: 40\r\n\r\n");
  EXPECT_NE(text.find("Players can go to the website  golf.example.org  at anytime"), std::string::npos);
}

}  // namespace
}  // namespace kr::online
