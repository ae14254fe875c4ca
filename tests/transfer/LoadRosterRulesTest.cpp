// The roster chooser's list, new rosters and deletes.
#include "transfer/LoadRosterRules.h"

#include <gtest/gtest.h>

#include "model/RawRecord.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::transfer {
namespace {

namespace fs = std::filesystem;
using model::testing::RawRecord;
using model::testing::readFile;
using model::testing::TempFolder;
using model::testing::writeFile;
using platform::MessageResult;
using platform::ScriptedPrompter;

// Joins the chooser rules to a temporary program folder, a scripted prompter and a beep counter.
// The rules work on the fixture's own values object, so a test sees the chosen roster change
// there.
struct ChooserFixture {
  ChooserFixture() {
    fs::create_directories(avdata);
    values.handicapDataFolder = avdata;
    values.programFolder = program.path();
  }
  // The name is used as given, with its extension, so tests can also write files that are not
  // roster headers. The hole count is byte 152 of the 781.
  void roster(const std::string& file, int holes) {
    RawRecord header(781);
    writeFile(avdata / file, header.i16(0, 5000).u8(152, static_cast<std::uint8_t>(holes)).bytes);
  }

  TempFolder program;
  fs::path avdata = program / "avdata";
  TransferValues values;
  AV5DataFileFormat files{avdata, program.path()};
  ScriptedPrompter prompter;
  ScriptedPrompter::Scope scope{prompter};
  int beeps = 0;
  // Members are built in the order declared: avdata needs program, files needs avdata, and rules
  // needs values, files and beeps. Moving rules up would hand it objects that do not exist yet.
  LoadRosterRules rules{values, files, [this] { ++beeps; }};
};

TEST(LoadRosterRulesTest, TheListHoldsEachHeaderFileWhateverTheCaseOfItsExtension) {
  ChooserFixture f;
  f.roster("club b.AV5", 18);
  f.roster("Alpha.av5", 9);
  f.roster("notes.txt", 18);
  // Alpha was written second but is listed first, and both names come out in capitals. The text
  // file has the same header bytes as a roster and is left out for its extension alone.
  const std::vector<RosterRow> rows = listHandicapRosters(f.avdata);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].type, "9 hole");
  EXPECT_EQ(rows[0].name, "ALPHA");
  EXPECT_EQ(rows[1].type, "18 hole");
  EXPECT_EQ(rows[1].name, "CLUB B");
  EXPECT_TRUE(listHandicapRosters(f.program / "none").empty());

  // Rows count from 1 below the header row, so CLUB B is row 2. The roster is stored in capitals
  // however the name was passed in.
  EXPECT_TRUE(f.rules.load(2, "club b"));
  EXPECT_EQ(f.values.selectedHandicapRoster, "CLUB B");
  EXPECT_TRUE(fs::exists(f.program / "AVSYSTEM.FIL"));
  EXPECT_FALSE(f.rules.load(0, "ALPHA"));  // the header row
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Select a roster to load");
  // A refused load leaves the earlier choice as it was.
  EXPECT_EQ(f.values.selectedHandicapRoster, "CLUB B");
}

TEST(LoadRosterRulesTest, ANewRosterNameKeepsLettersDigitsAndBlanksOnly) {
  // Other characters are dropped, not replaced, so a tab joins the words beside it and an accented
  // letter vanishes: Ünïcode 2 gives NCODE 2. Blanks at the ends go too. The last name has 46
  // characters and is cut to 40.
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {
      {"Club A", "CLUB A"},
      {"../x 1", "X 1"},
      {"  a/b\\c  ", "ABC"},
      {"Tab\there", "TABHERE"},
      {"\"*?<>|:", ""},
      {"Ünïcode 2", "NCODE 2"},
      {"", ""},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD"},
  };
  for (const auto& c : cases) EXPECT_EQ(newRosterName(c.typed), c.name) << c.typed;
}

TEST(LoadRosterRulesTest, APastedNameBecomesASafeHeaderFileOfTheChosenHoles) {
  ChooserFixture f;
  // Answers the question about the kind of roster, which is put once the name has been accepted.
  f.prompter.inputAnswers = {std::string("9")};
  EXPECT_TRUE(f.rules.createRoster("../x 1"));
  EXPECT_EQ(f.values.selectedHandicapRoster, "X 1");
  const auto header = readFile(f.avdata / "X 1.av5");
  ASSERT_EQ(header.size(), 781u);
  // The number is stored low byte first: 136 + 19 * 256 = 5000.
  EXPECT_EQ(header[0] | header[1] << 8, 5000);
  EXPECT_EQ(header[152], 9);
  // Dropping the dots and slash keeps the file inside the data folder; as typed, the name would
  // have led one folder up.
  EXPECT_FALSE(fs::exists(f.program / "x 1.av5"));
  EXPECT_FALSE(fs::exists(f.avdata / "X 1.avg"));  // only the header is made
  ASSERT_EQ(f.prompter.inputs.size(), 1u);
  EXPECT_EQ(f.prompter.inputs[0].title, "What kind of roster?");
  EXPECT_EQ(f.prompter.inputs[0].defaultText, "18");
}

TEST(LoadRosterRulesTest, ANewRosterIsRefusedWithItsNoticeAndNothingWritten) {
  // The cases follow the order of the checks: an empty name first, then a roster that exists, then
  // the kind. The first gives no beep, the others one. The kind must be the bare number, so 18
  // holes is refused just as Cancel is.
  const struct {
    const char* typed;
    std::optional<std::string> kind;
    const char* notice;
    const char* title;
    int beeps;
  } cases[] = {
      {" ../ ", std::nullopt, "You did not enter a name for your roster.", "Notice", 0},
      {"club a", std::nullopt, "First DELETE roster CLUB A\nif you what to replace it.", "Can't Replace Roster", 1},
      {"Fresh", std::string("18 holes"), "Invalid type roster.  Cannot create.", "Message", 1},
      {"Fresh", std::nullopt, "Invalid type roster.  Cannot create.", "Message", 1},  // Cancel
  };
  for (const auto& c : cases) {
    ChooserFixture f;
    f.roster("CLUB A.av5", 18);
    f.prompter.inputAnswers = {c.kind};
    EXPECT_FALSE(f.rules.createRoster(c.typed)) << c.typed;
    ASSERT_EQ(f.prompter.messages.size(), 1u) << c.typed;
    EXPECT_EQ(f.prompter.messages[0].text, c.notice);
    EXPECT_EQ(f.prompter.messages[0].title, c.title);
    EXPECT_EQ(f.beeps, c.beeps) << c.typed;
    // The one roster written above is still the only one listed, so a refusal neither adds nor
    // removes a header.
    EXPECT_EQ(listHandicapRosters(f.avdata).size(), 1u) << c.typed;
    EXPECT_TRUE(f.values.selectedHandicapRoster.empty());
  }
}

TEST(LoadRosterRulesTest, DeleteGoesOnForAnAnswerStartingWithYAndClearsTheChosenRoster) {
  // The typed answer needs no more than a first letter Y in either case. A second question,
  // answered by sure, comes up when the roster to delete is the one now chosen; No there keeps it.
  // The chosen club matches CLUB, so case is ignored.
  const struct {
    std::optional<std::string> answer;
    std::string chosen;
    std::optional<MessageResult> sure;
    LoadRosterRules::DeleteOutcome outcome;
  } cases[] = {
      {std::string("YES"), "", std::nullopt, LoadRosterRules::DeleteOutcome::Deleted},
      {std::string("yup"), "", std::nullopt, LoadRosterRules::DeleteOutcome::Deleted},
      {std::string("NO"), "", std::nullopt, LoadRosterRules::DeleteOutcome::Kept},
      {std::nullopt, "", std::nullopt, LoadRosterRules::DeleteOutcome::Kept},
      {std::string("YES"), "club", MessageResult::No, LoadRosterRules::DeleteOutcome::Kept},
      {std::string("YES"), "club", MessageResult::Yes, LoadRosterRules::DeleteOutcome::DeletedChosen},
  };
  for (const auto& c : cases) {
    ChooserFixture f;
    f.roster("CLUB.av5", 18);
    // club.AVS belongs to the roster despite its small letters and must go with it. CLUBS.avg
    // shares just the beginning of the name and must stay, so the whole name has to match.
    for (const char* other : {"CLUB.avg", "club.AVS", "CLUB.avx", "CLUBS.avg"}) f.roster(other, 0);
    f.values.selectedHandicapRoster = c.chosen;
    f.prompter.inputAnswers = {c.answer};
    if (c.sure) f.prompter.messageAnswers = {*c.sure};
    EXPECT_EQ(f.rules.deleteRoster(1, "CLUB"), c.outcome);
    const bool deleted = c.outcome != LoadRosterRules::DeleteOutcome::Kept;
    EXPECT_EQ(fs::exists(f.avdata / "CLUB.av5"), !deleted);
    EXPECT_EQ(fs::exists(f.avdata / "club.AVS"), !deleted);
    EXPECT_TRUE(fs::exists(f.avdata / "CLUBS.avg"));
    // The choice is empty afterwards if it was empty to begin with or if the chosen roster was
    // deleted. Answering No to the second question leaves it standing.
    EXPECT_EQ(f.values.selectedHandicapRoster.empty(),
              c.chosen.empty() || c.outcome == LoadRosterRules::DeleteOutcome::DeletedChosen);
    EXPECT_EQ(f.prompter.inputs.at(0).prompt, "Type 'YES' to DELETE roster - 'CLUB'.");
  }
  // Row 0 selects nothing, so the notice comes without any question.
  ChooserFixture none;
  EXPECT_EQ(none.rules.deleteRoster(0, ""), LoadRosterRules::DeleteOutcome::Kept);
  EXPECT_EQ(none.prompter.messages.at(0).text, "Select roster to delete.");
}

}  // namespace
}  // namespace kr::transfer
