// The website's transactions applied to a roster: new, edited and deleted scores, nines held
// and joined, contact changes, values that do not fit, and the archives they come in.
#include "online/handicap/WebTransactions.h"

#include "online/handicap/HandicapFixture.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/DateStamps.h"

namespace kr::online::testing {
namespace {

namespace fs = std::filesystem;

// One `t` element: the golfer's GUID, the action with its stamp, and child elements.
std::string t(const std::string& golfer, const std::string& action, const std::string& stamp,
              const std::string& children = "") {
  return "<t id=\"" + golfer + "\"><a id=\"" + stamp + "\">" + action + "</a>" + children + "</t>";
}

// The value is put in as it is, without escaping, so it must not contain markup characters.
std::string element(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">";
}

// An away 18-hole score posted on the web.
std::string awayScore(const std::string& date, int adjusted, const std::string& extra = "") {
  // The gross score is the adjusted one plus 4, so 80 gives 84. postedAway() builds the matching
  // record, and the two must be changed together.
  return element("hcp", "12") + element("crs", "0") + element("tee", "1") + element("rtg", "71.5") +
         element("slp", "130") + element("date", date) + element("as", std::to_string(adjusted)) +
         element("gs", std::to_string(adjusted + 4)) + extra;
}

// Each test writes golfers and scores to files, applies transactions, then alters header, golfers
// and lists in memory to the result it expects and calls expectFiles().
class WebTransactionsTest : public HandicapFixture {
 protected:
  void archive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
    writeZip(xml() / name, entries);
  }
  // Applies the lines as one archive; gives the number of transactions applied.
  long apply(const std::vector<std::string>& lines, const std::string& archiveName = "00123AVTransactions.ZIP") {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    archive(archiveName, {{"AVTransactions.txt", text}});
    // A new object for each call, so the count covers only this archive and not those of an
    // earlier call.
    WebTransactions transactions(files, avdata(), xml());
    // The fixed clock makes the results foreseeable where a transaction brings no usable stamp or
    // date.
    transactions.setClock([] { return kNow; });
    EXPECT_TRUE(transactions.ApplyTransactions());
    return transactions.transactionCount();
  }
  std::string remainingDocument() const { return kr::testing::TempFolder::read(xml() / "AVTransactions.xml"); }
  // The score entry an away score transaction makes.
  static RecordBuffer postedAway(double played, int adjusted, const std::string& stamp) {
    // The played date and the stamp are separate: the first is the day of the round, the second
    // identifies the transaction and serves later to find the score again.
    RecordBuffer e = scoreEntry(played, adjusted, shared::StampToDate(stamp, 0));
    e.setByte(services::AVScoreEntry::Gross, static_cast<std::uint8_t>(adjusted + 4));
    e.setInteger(services::AVScoreEntry::Handicap, 12);
    e.setSingle(services::AVScoreEntry::Rating, 71.5F);
    e.setByte(services::AVScoreEntry::Slope, 130);
    return e;
  }
  // Sets the four counters that move with the score list. They can differ: a score dated before
  // the adjustment date counts in the first but not in the adjustment count.
  void count(RecordBuffer& golfer, int scores, int season, int adjustment, int previous) {
    golfer.setInteger(services::AVGolferRecord::ScoreCount, static_cast<std::int16_t>(scores));
    golfer.setInteger(services::AVGolferRecord::SeasonCount, static_cast<std::int16_t>(season));
    golfer.setInteger(services::AVGolferRecord::AdjustmentCount, static_cast<std::int16_t>(adjustment));
    golfer.setInteger(services::AVGolferRecord::PreviousAdjustmentCount, static_cast<std::int16_t>(previous));
  }
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
};

TEST_F(WebTransactionsTest, NewScoresArePlacedByDate) {
  addGolfer();
  addGolfer();
  writeFiles();
  const long applied = apply({t(guid(1), "A", "20260620101010", awayScore("20260610000000", 80)),
                              t(guid(99), "A", "20260620101011", awayScore("20260611000000", 81)),
                              t(guid(1), "A", "20260621101010", awayScore("20260615000000", 82))});
  // Three transactions were sent, but the one for golfer 99 finds no roster and is not counted.
  EXPECT_EQ(applied, 2);
  // The newest round stands first, whatever the order of posting: June 15 takes place 1 and moves
  // June 10 to place 2.
  services::SetScoreEntryAt(lists[0], 1, postedAway(platform::DateSerial(2026, 6, 15), 82, "20260621101010"));
  services::SetScoreEntryAt(lists[0], 2, postedAway(platform::DateSerial(2026, 6, 10), 80, "20260620101010"));
  count(golfers[0], 2, 2, 2, 2);
  // New scores mark the header with 1. Contact changes and a nine that is only held leave the mark
  // alone, as the tests below show.
  header.setByte(services::AVRosterHeaderRecord::Changed, 1);
  expectFiles();
  // The transaction of a golfer no roster holds stays in the document; the archive is gone.
  EXPECT_NE(remainingDocument().find(guid(99)), std::string::npos);
  EXPECT_EQ(remainingDocument().find(guid(1)), std::string::npos);
  EXPECT_FALSE(fs::exists(xml() / "00123AVTransactions.ZIP"));
}

TEST_F(WebTransactionsTest, ALibraryCourseGivesItsRatingAndSlopeForTheGolfersSex) {
  addGolfer(0);
  addGolfer(1);
  writeFiles();
  // The rating 60 and slope 100 sent along differ from the library's on purpose. For a known
  // course they must be ignored in favour of the values for the golfer's sex.
  const std::string course = element("crs", guid(900)) + element("tee", "2") + element("rtg", "60") +
                             element("slp", "100") + element("date", "20260610000000") + element("as", "85");
  apply({t(guid(1), "A", "20260620101010", course), t(guid(2), "A", "20260620101010", course)});
  struct Case {
    int golfer;
    float rating;
    int slope;
  };
  for (const Case& c : {Case{1, 70.1F, 121}, Case{2, 73.0F, 126}}) {
    const RecordBuffer score = services::ScoreEntryAt(savedList(c.golfer), 1);
    EXPECT_EQ(score.integer(services::AVScoreEntry::Course), 1);
    EXPECT_EQ(score.byte(services::AVScoreEntry::Tee), 2);
    EXPECT_FLOAT_EQ(score.single(services::AVScoreEntry::Rating), c.rating);
    EXPECT_EQ(score.byte(services::AVScoreEntry::Slope), c.slope);
  }
}

TEST_F(WebTransactionsTest, HoleScoresOutsideOneToNineteenAndScoreLetters) {
  addGolfer();
  writeFiles();
  // Neither the stamp nor the date can be read here, so the score gets the present time as its
  // stamp and the present day as the day played.
  apply({t(guid(1), "A", "not a stamp",
           awayScore("bad date", 80,
                     element("h1", "5") + element("h2", "0") + element("h3", "20") + element("h18", "19") +
                         element("flg", "tIc")))});
  const RecordBuffer score = services::ScoreEntryAt(savedList(1), 1);
  // Holes are counted from 1 in the transaction and from 0 in the record, so h1 goes to index 0
  // and h18 to 17. The 0 and the 20 are out of range and leave 0, while 19 is still accepted.
  EXPECT_EQ(score.byte(services::AVScoreEntry::HoleScores, 0), 5);
  EXPECT_EQ(score.byte(services::AVScoreEntry::HoleScores, 1), 0);
  EXPECT_EQ(score.byte(services::AVScoreEntry::HoleScores, 2), 0);
  EXPECT_EQ(score.byte(services::AVScoreEntry::HoleScores, 17), 19);
  // Letters count in either case and their bits add up to 22. The 4 belongs to the C, as the edit
  // test below shows.
  EXPECT_EQ(score.byte(services::AVScoreEntry::Flags), 2 + 4 + 16);
  EXPECT_EQ(score.date(services::AVScoreEntry::Stamp), kNow);
  EXPECT_EQ(score.date(services::AVScoreEntry::Played), platform::Int(kNow));
}

TEST_F(WebTransactionsTest, ValuesThatDoNotFitAByteChangeNoScore) {
  addGolfer();
  giveScores(1, {scoreEntry(kDay, 80, kDay + 0.5)});
  writeFiles();
  const std::string stamp = shared::DateToStamp(kDay + 0.5);
  // Works on a copy, so the same score serves for all cases. The text to replace must be present,
  // or replace() throws.
  const auto with = [](std::string xml, const std::string& from, const std::string& to) {
    return xml.replace(xml.find(from), from.size(), to);
  };
  const std::string score = awayScore("20260610000000", 80);
  // A byte ends at 255, so 300, -1, 256 and 1000 do not fit. The edit carries the stamp of the
  // existing score, so only its slope keeps it from taking effect.
  const long applied = apply({t(guid(1), "A", "20260620101010", awayScore("20260610000000", 300)),
                              t(guid(1), "A", "20260620101010", with(score, "<tee>1</tee>", "<tee>-1</tee>")),
                              t(guid(1), "E", stamp, with(score, "<slp>130</slp>", "<slp>256</slp>")),
                              t(guid(1), "AC9", "", with(score, "<as>80</as>", "<as>1000</as>"))});
  // Refused transactions still count as applied, although no file changes.
  EXPECT_EQ(applied, 4);
  expectFiles();
}

TEST_F(WebTransactionsTest, ScoresAreEditedAndDeletedByTheirStampToTheSecond) {
  addGolfer();
  // The stamps lie a microsecond on either side of the full second. Cutting off the fraction would
  // turn the early one into 8:59:59 and miss it, so the match must allow for both sides.
  const double stamp1 = kDay + platform::TimeSerial(9, 0, 0) + 1e-6 / 86400;      // a microsecond late
  const double stamp2 = kDay - 1 + platform::TimeSerial(9, 0, 0) - 1e-6 / 86400;  // a microsecond early
  const double stamp3 = kDay - 2 + platform::TimeSerial(9, 0, 0);
  giveScores(1, {scoreEntry(kDay, 80, stamp1), scoreEntry(kDay - 1, 81, stamp2), scoreEntry(kDay - 2, 82, stamp3)});
  count(golfers[0], 3, 3, 3, 3);
  writeFiles();
  // The last two deletions find nothing, one having an unknown stamp and the other none, but they
  // are counted too.
  const long applied = apply(
      {t(guid(1), "E", "20260601090000", awayScore("20260501000000", 90, element("h4", "7") + element("flg", "C"))),
       t(guid(1), "D", "20260531090000"), t(guid(1), "D", "20200101000000"), t(guid(1), "D", "")});
  EXPECT_EQ(applied, 4);
  // The edited score moved behind the third, dated before the adjustment date; the second is gone.
  RecordBuffer edited = postedAway(platform::DateSerial(2026, 5, 1), 90, "20260601090000");
  // An edit keeps the stored stamp with its odd microsecond instead of taking the rounded one from
  // the transaction.
  edited.setDate(services::AVScoreEntry::Stamp, stamp1);
  edited.setByte(services::AVScoreEntry::Tee, 1);
  edited.setByte(services::AVScoreEntry::HoleScores, 7, 3);
  edited.setByte(services::AVScoreEntry::Flags, 4);
  // The deletion and the move close the gap: the third score comes up to place 1, the edited one
  // follows, and place 3 is cleared to zeros.
  services::SetScoreEntryAt(lists[0], 1, scoreEntry(kDay - 2, 82, stamp3));
  services::SetScoreEntryAt(lists[0], 2, edited);
  RecordBuffer blank(services::AVScoreEntry::layout());
  std::ranges::fill(blank.bytes(), 0);
  services::SetScoreEntryAt(lists[0], 3, blank);
  // The last place of the list ends up empty as well, except for the played date, which is the day
  // of the run.
  blank.setDate(services::AVScoreEntry::Played, platform::Int(kNow));
  services::SetScoreEntryAt(lists[0], 300, blank);
  // Two scores remain, and only one of them counts since the adjustment date.
  count(golfers[0], 2, 2, 1, 2);
  header.setByte(services::AVRosterHeaderRecord::Changed, 1);
  expectFiles();
}

TEST_F(WebTransactionsTest, ContactEditsChangeOnlyTheFieldsSent) {
  addGolfer();
  golfers[0].setText(services::AVGolferRecord::Email, "kept@example.com");
  writeFiles();
  // The empty email element leaves the stored address as it is. The second address line goes to
  // index 1, and the sixteen-letter password is cut to twelve.
  apply({t(guid(1), "E", "",
           element("email", "") + element("homephone", "555-0101") + element("homead2", "2 Elm Street") +
               element("password", "abcdefghijklmnop"))});
  golfers[0].setText(services::AVGolferRecord::HomePhone, "555-0101");
  golfers[0].setText(services::AVGolferRecord::HomeAddress, "2 Elm Street", 1);
  golfers[0].setText(services::AVGolferRecord::WebPassword, "abcdefghijkl");
  expectFiles();
}

std::string nine(const std::string& action, int adjusted, int slope, float rating) {
  // The six decimals that to_string writes are enough to read ratings of this size back as the
  // same float.
  return t(guid(1), action, "",
           element("crs", "0") + element("tee", "3") + element("rtg", std::to_string(rating)) +
               element("slp", std::to_string(slope)) + element("as", std::to_string(adjusted)) +
               element("date", "20260612000000"));
}

TEST_F(WebTransactionsTest, ANineIsHeldThenJoinedWithTheNextIntoOneScore) {
  addGolfer();
  golfers[0].setText(services::AVGolferRecord::IndexText, " 10.0");
  golfers[0].setSingle(services::AVGolferRecord::Index, 10.0F);
  writeFiles();
  apply({nine("AC9", 40, 121, 35.2F)});
  // The first nine goes into fields of the golfer, not into the score list, so the counters and
  // the header's mark stay as they were.
  golfers[0].setInteger(services::AVGolferRecord::NineCourse, 0);
  golfers[0].setByte(services::AVGolferRecord::NineTee, 3);
  golfers[0].setSingle(services::AVGolferRecord::NineRating, 35.2F);
  golfers[0].setByte(services::AVGolferRecord::NineSlope, 121);
  golfers[0].setByte(services::AVGolferRecord::NineAdjusted, 40);
  expectFiles();

  apply({nine("EC9", 42, 125, 35.9F)}, "00124AVTransactions.ZIP");
  // The joined score adds the adjusted nines, 40 + 42 = 82, and their ratings, 35.2 + 35.9 = 71.1.
  // The slope is the mean, (121 + 125) / 2 = 123.
  RecordBuffer joined = scoreEntry(platform::DateSerial(2026, 6, 12), 82, kNow);
  joined.setByte(services::AVScoreEntry::Gross, 0);
  joined.setInteger(services::AVScoreEntry::Course, 0);
  // The joined score gets tee 1, although both nines were sent with tee 3.
  joined.setByte(services::AVScoreEntry::Tee, 1);
  joined.setSingle(services::AVScoreEntry::Rating, 35.9F + 35.2F);
  joined.setByte(services::AVScoreEntry::Slope, 123);
  joined.setByte(services::AVScoreEntry::Flags, 20);
  // 10.0 x 125 / 113 is 11.06, stored as 11. The slope used is that of the second nine, not the
  // mean.
  joined.setInteger(services::AVScoreEntry::Handicap, 11);  // 10.0 x 125 / 113
  services::SetScoreEntryAt(lists[0], 1, joined);
  count(golfers[0], 1, 1, 1, 1);
  // Only the adjusted score returns to 0, which marks that no nine is held; the course, tee,
  // rating and slope of the first one stay behind.
  golfers[0].setByte(services::AVGolferRecord::NineAdjusted, 0);
  header.setByte(services::AVRosterHeaderRecord::Changed, 1);
  expectFiles();
}

TEST_F(WebTransactionsTest, ANineCancelledInTheSameRunLeavesTheGolferAsHeWas) {
  addGolfer();
  writeFiles();
  // A deletion with "c9" in place of a stamp drops the held nine instead of a score.
  EXPECT_EQ(apply({nine("AC9", 40, 121, 35.2F), t(guid(1), "D", "c9")}), 2);
  // The header is marked even though the golfer ends up as before.
  header.setByte(services::AVRosterHeaderRecord::Changed, 1);
  expectFiles();
}

TEST_F(WebTransactionsTest, ACombinedScoreClearsAHeldNineOnlyWhenItIsOnTheWeb) {
  // The first golfer's nine is on the web and the second's is not. Both hold 41, so the flag alone
  // makes the difference when each gets a combined score.
  for (int onWeb : {1, 0}) {
    addGolfer().setByte(services::AVGolferRecord::NineOnWeb, static_cast<std::uint8_t>(onWeb));
    golfers.back().setByte(services::AVGolferRecord::NineAdjusted, 41);
  }
  writeFiles();
  apply({t(guid(1), "A", "20260620101010", awayScore("20260610000000", 80, element("flg", "C"))),
         t(guid(2), "A", "20260620101010", awayScore("20260610000000", 80, element("flg", "C")))});
  EXPECT_EQ(savedGolfer(1).byte(services::AVGolferRecord::NineAdjusted), 0);
  EXPECT_EQ(savedGolfer(2).byte(services::AVGolferRecord::NineAdjusted), 41);
}

TEST_F(WebTransactionsTest, OnlyArchivesOfTransactionsAreAppliedAndNoneWritesOutsideTheXMLFolder) {
  addGolfer();
  writeFiles();
  const std::string line = t(guid(1), "A", "20260620101010", awayScore("20260610000000", 80)) + "\r\n";
  // The text inside is valid; only the archive's name keeps it from being applied.
  archive("Other.ZIP", {{"AVTransactions.txt", line}});
  // The name matches in any case of letters, so this archive is opened. Its first entry points
  // outside the folder, and that rules out the valid text beside it as well.
  archive("01AVTRANSACTIONS.zip", {{"../x", "escape"}, {"AVTransactions.txt", line}});
  archive("02AVTransactions.ZIP", {{"AVTransactions.txt", line}});
  WebTransactions transactions(files, avdata(), xml());
  EXPECT_TRUE(transactions.ApplyTransactions());
  EXPECT_FALSE(fs::exists(folder / "x"));
  EXPECT_EQ(prompter_.messages.size(), 1U);  // the notice of the entry skipped
  // The archive with an entry leaving the folder is not applied but kept aside.
  EXPECT_EQ(transactions.transactionCount(), 1);
  EXPECT_TRUE(fs::exists(xml() / "Other.ZIP"));
  EXPECT_FALSE(fs::exists(xml() / "01AVTRANSACTIONS.zip"));
  EXPECT_FALSE(fs::exists(xml() / "02AVTransactions.ZIP"));
  int kept = 0;
  // Adds one for each copy put aside, so the check also fails if the archive was kept twice.
  for (const auto& entry : fs::directory_iterator(xml()))
    kept += entry.path().filename().string().starts_with("01AVTRANSACTIONS.zip.damaged");
  EXPECT_EQ(kept, 1);
  // An archive without the text applies nothing, not even the text an earlier one left.
  archive("03AVTransactions.ZIP", {{"notes.txt", "none"}});
  WebTransactions again(files, avdata(), xml());
  EXPECT_TRUE(again.ApplyTransactions());
  EXPECT_EQ(again.transactionCount(), 0);
  // The single score is the one from the second archive; applying its text again would have raised
  // the count.
  EXPECT_EQ(savedGolfer(1).integer(services::AVGolferRecord::ScoreCount), 1);
}

}  // namespace
}  // namespace kr::online::testing
