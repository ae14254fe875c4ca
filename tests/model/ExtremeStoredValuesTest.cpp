// Numbers no program of the suite writes (NaN, infinities, 1e30, the ends of each type's
// range) in every numeric field of every record: each getter and the scoring give a defined
// result, never a conversion out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "model/CourseClass.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/ScoringFixture.h"
#include "model/ScoringReads.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/records/CourseRecord.h"
#include "model/records/GolferRecord.h"
#include "model/records/RecordIo.h"
#include "model/records/TeamRecord.h"
#include "model/records/TournamentPlayerRecord.h"
#include "model/records/TournamentRecord.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::model {
namespace {

using platform::FieldType;
using platform::RecordBuffer;
using testing::ScoringFixture;

// One extreme in two forms. Single and Date fields take real as it is, but whole-number and
// Currency fields cannot hold a NaN or an infinity, so high sends them to an end of their own
// range instead.
struct Extreme {
  const char* name;
  double real;  // Singles and Dates
  bool high;    // whole-number fields and Currency take the top or bottom of their range
};

// NaN has no sign and is simply paired with the top of the integer ranges. 1e30 is still finite as
// a float, so it tests something other than infinity, yet it is far beyond what a 64-bit integer
// can hold.
const Extreme kExtremes[] = {{"NaN", std::numeric_limits<double>::quiet_NaN(), true},
                             {"Infinity", std::numeric_limits<double>::infinity(), true},
                             {"MinusInfinity", -std::numeric_limits<double>::infinity(), false},
                             {"Huge", 1e30, true},
                             {"MinusHuge", -1e30, false}};

// Every numeric element of every record of the file gets the extreme value.
void writeExtremes(const std::filesystem::path& file, const platform::RecordLayout& layout, const Extreme& x) {
  platform::RecordFile records;
  ASSERT_TRUE(records.open(file, static_cast<std::size_t>(layout.recordSize())));
  RecordBuffer buffer(layout);
  // Record numbers start at 1. Each record is read before it is changed, so the fields that the
  // switch passes over, such as text, keep their stored contents and the file stays recognisable.
  for (long n = 1; n <= records.recordCount(); ++n) {
    records::readRecord(records, n, buffer);
    for (const platform::FieldDef& f : layout.fields()) {
      for (int i = 0; i < f.count; ++i) {
        switch (f.type) {
          case FieldType::Single: buffer.setSingle(f, static_cast<float>(x.real), i); break;
          case FieldType::Date: buffer.setDate(f, x.real, i); break;
          case FieldType::Currency:
            // The braces take the raw 64-bit count, which is in ten-thousandths: the maximum
            // 9223372036854775807 stands for 922337203685477.5807.
            buffer.setCurrency(
                f, {x.high ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min()}, i);
            break;
          case FieldType::Integer: buffer.setInteger(f, x.high ? 32767 : -32768, i); break;
          // The minimum is written as a subtraction because 2147483648 does not fit a 32-bit int,
          // so negating that literal would not give an int.
          case FieldType::Long: buffer.setLong(f, x.high ? 2147483647 : -2147483647 - 1, i); break;
          case FieldType::Byte: buffer.setByte(f, x.high ? 255 : 0, i); break;
          default: break;
        }
      }
    }
    records::writeRecord(records, n, buffer);
  }
}

// Everything a sheet, a report and the scoring read of the club.
void readEverything(DataContext& data) {
  // The roster, tournament and team files must be open before this runs; only the course and
  // control files are opened here.
  data.course().SetActiveProgram("KR");
  data.course().OpenCourseFile();
  TournamentClass& tournament = data.tournament();
  tournament.OpenTournamentControlFile(1);
  tournament.GetRecord();
  tournament.CalculateTotals();
  // The results are thrown away because only completing the call matters. Round 0 is included on
  // purpose, as the lowest argument tried.
  for (int r = 0; r <= testing::kLastRoundRead; ++r) {
    (void)tournament.DateofRound(r);
    (void)tournament.TeeHandicapPercent(0, 1, r);
  }
  PlayerClass& player = data.player();
  for (long n = 1; n <= player.TourFileLength(); ++n) {
    player.GetRecord(n, true);
    testing::readPlayerScoring(player);
  }
  // Two teams are enough, since the fixture puts its four players on teams 1 and 2.
  for (int t = 1; t <= 2; ++t) {
    data.team().GetRecord(t);
    testing::readTeamScoring(data.team());
  }
}

// One file to damage with one extreme. The layout is kept as a function and called only when the
// test runs; the extreme is a pointer, so it must refer to something that outlives the test list.
struct Case {
  const char* file;
  const platform::RecordLayout& (*layout)();
  const Extreme* extreme;
};

// SetUp builds an ordinary club anew for each case, so the damage done to one file cannot carry
// over into the next case.
class ExtremeStoredValues : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    for (long r = 1; r <= 4; ++r) {
      club.addPlayer("Player" + std::to_string(r), [r](PlayerClass& p) {
        p.SetTourIndex(8.5 + static_cast<double>(r));
        // Integer division pairs the players: records 1 and 2 give team 1, records 3 and 4 give
        // team 2.
        p.SetTourTeamOn(static_cast<int>((r + 1) / 2));
        ScoringFixture::card(p, 1, 4, {{2, 5}});
      });
    }
  }
  ScoringFixture club;
  platform::ScriptedPrompter prompts;
  // Declared after prompts because it is built from it; members are destroyed in reverse order, so
  // the scope ends while the prompter still exists.
  platform::ScriptedPrompter::Scope scope{prompts};
};

TEST_P(ExtremeStoredValues, EveryGetterAndTheScoringGiveADefinedResult) {
  // The damage is done before the DataContext exists, so everything read below comes from the
  // altered file and not from values loaded earlier.
  writeExtremes(club.folder / GetParam().file, GetParam().layout(), *GetParam().extreme);
  DataContext data(club.folder.path());
  data.player().OpenRosterFile();
  data.player().TourOpenTournamentFile(1);
  data.team().OpenTeamFile(1);
  readEverything(data);
  // A result that is defined but comes with a message to the user still counts as a failure.
  EXPECT_TRUE(prompts.messages.empty());
}

std::vector<Case> allCases() {
  std::vector<Case> cases;
  // The loop variable has to be a reference: &x is stored in the case, and the address of a copy
  // would dangle once the loop moves on. Five files with five extremes give 25 cases.
  for (const Extreme& x : kExtremes) {
    cases.push_back({"KRGOLFER.K9D", &records::GolferRecord::layout, &x});
    cases.push_back({"X0001.K9G", &records::TournamentPlayerRecord::layout, &x});
    cases.push_back({"X0001.K9C", &records::TournamentRecord::layout, &x});
    cases.push_back({"X0001.K9T", &records::TeamRecord::layout, &x});
    cases.push_back({"KRcrs.dat", &records::CourseRecord::layout, &x});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryNumericField, ExtremeStoredValues, ::testing::ValuesIn(allCases()), [](const auto& info) {
  // Test names may hold only letters, digits and underscores, so the part up to the dot is
  // dropped: X0001.K9G with NaN becomes K9G_NaN. The extensions must stay distinct, or two cases
  // would share a name.
  std::string file = info.param.file;
  file = file.substr(file.find('.') + 1);
  return file + "_" + info.param.extreme->name;
});

// What a few of them show.
TEST(ExtremeStoredValuesShown, TeeTimesEarningsAndHandicaps) {
  ScoringFixture club;
  const long record = club.addPlayer("Alder", [](PlayerClass& p) {
    p.SetTourIndex(10);
    ScoringFixture::card(p, 1, 4, {{2, 5}});
  });
  // Changes a single record in place by reading it, applying the change and writing it back under
  // the same number, so its other fields survive.
  const auto patch = [&](const char* file, const platform::RecordLayout& layout, long n,
                         const std::function<void(RecordBuffer&)>& change) {
    platform::RecordFile records;
    ASSERT_TRUE(records.open(club.folder / file, static_cast<std::size_t>(layout.recordSize())));
    RecordBuffer buffer(layout);
    records::readRecord(records, n, buffer);
    change(buffer);
    records::writeRecord(records, n, buffer);
  };
  using T = records::TeamRecord;
  using P = records::TournamentPlayerRecord;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  patch("X0001.K9T", T::layout(), 1, [&](RecordBuffer& b) {
    // Elements 0, 2 and 4 are read back below with the arguments 1, 2 and 3. A time is a fraction
    // of a day, so 0.5 is noon, while NaN and 1e30 are no time of day and give an empty text.
    b.setSingle(T::TeeTimeValue, nan, 0);
    b.setSingle(T::TeeTimeValue, 1e30f, 2);
    b.setSingle(T::TeeTimeValue, 0.5f, 4);
  });
  patch("X0001.K9G", P::layout(), record, [&](RecordBuffer& b) {
    // With every element at the maximum, adding just two of them would already overflow 64 bits,
    // so the total has to saturate.
    for (int e = 0; e < 5; ++e) b.setCurrency(P::Earnings, {std::numeric_limits<std::int64_t>::max()}, e);
  });
  DataContext data(club.folder.path());
  data.team().OpenTeamFile(1);
  data.team().GetRecord(1);
  EXPECT_EQ(data.team().TeeTimeHHMMAMPM(1), "");
  EXPECT_EQ(data.team().TeeTimeHHMMAMPM(2), "");
  EXPECT_EQ(data.team().TeeTimeHHMMAMPM(3), "12:00 pm");
  data.course().SetActiveProgram("KR");
  data.course().OpenCourseFile();
  data.tournament().OpenTournamentControlFile(1);
  data.tournament().GetRecord();
  PlayerClass& player = data.player();
  player.OpenRosterFile();
  player.TourOpenTournamentFile(1);
  player.GetRecord(record, true);
  EXPECT_EQ(player.TourEarnings(1), "922337203685477.58");
  EXPECT_EQ(player.TourTotalEarnings(), "922337203685477.58");  // the sum stops at the top

  // Taken while the index is still 10. Once the index is NaN the handicap reads as 0, no strokes
  // come off, and the net key must equal this gross key.
  const std::string grossKey = player.TourGrossTotalTiebreakUSGA(1);
  patch("X0001.K9G", P::layout(), record, [&](RecordBuffer& b) { b.setSingle(P::Index, nan, 0); });
  // The player has to be read again, because the patch changed the file and not the record already
  // loaded.
  player.GetRecord(record, true);
  EXPECT_EQ(player.TourHandicap(1), "0");
  EXPECT_EQ(player.TourNetTotalTiebreakUSGA(1), grossKey);
}

}  // namespace
}  // namespace kr::model
