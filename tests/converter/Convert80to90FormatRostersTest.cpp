/*
 * Tests the conversion of the old golfer and roster files by writing small old files into a
 * temporary folder, running the converter and reading the result through the main program's
 * classes or as raw bytes. The cases cover roster numbering, golfer fields, record positions, the
 * marker file and the notices for the user. New golfer records stand ten places after the old
 * ones, so the first old golfer is golfer(11). Old files must be written before convert, and
 * current() called after it, because the fixture keeps the first context it makes.
 */
#include "converter/ConversionFixture.h"
#include "converter/ConversionNotices.h"
#include "converter/ConversionStart.h"
#include "converter/DeleteOldFiles.h"

namespace kr::converter::testing {
namespace {

namespace fs = std::filesystem;

class RosterConversion : public ConversionFixture {};

// A code letter stands for a place in the old list: A is the second roster and D the fifth. Just
// these two are used, so they become rosters 1 and 2, and the golfers' codes turn into those
// numbers.
TEST_F(RosterConversion, OnlyRostersGolfersUseAreKeptNumberedAnewWithTheirCodeBeforeTheName) {
  OldGolfer a;
  a.codes = "A  ";
  OldGolfer d;
  d.codes = "D  ";
  OldGolfer both;
  both.codes = "A D";
  writeGolfersAndRosters({a, d, both});
  convert();

  EXPECT_EQ(rosterNames(), (std::vector<std::string>{"A-Men's Club", "D-Ladies"}));
  model::ProgramClass& program = current().program();
  program.GetRosterRecord(1);
  EXPECT_TRUE(program.IsRosterActive());
  EXPECT_EQ(program.ClubAddress(1), "1 Club Road");
  EXPECT_EQ(program.ClubPhone(), "555-0100");
  EXPECT_EQ(golfer(11).Rosters(1), 1);
  EXPECT_EQ(golfer(12).Rosters(1), 2);
  model::PlayerClass& packed = golfer(13);  // "A", " ", "D": slots 1 and 3, packed to the front
  EXPECT_EQ(packed.Rosters(1), 1);
  EXPECT_EQ(packed.Rosters(2), 2);
  EXPECT_EQ(packed.Rosters(3), 0);
}

// Old numbers against new values: flight 0 becomes A and 1 becomes B, tee group 0 becomes 1,
// preferred time 1 is None and 4 is Late, sex 5 is F. Fields not set here, such as the index 12.3,
// come from the fixture's default record.
TEST_F(RosterConversion, GolferFieldsTakeTheirNewEncodings) {
  OldGolfer g;
  g.last = "Brown";
  g.first = "Carla";
  g.flight = 0;
  g.teeGroup = 0;
  g.preferredTime = 1;
  g.sex = 5;
  g.idMarker = 0;
  g.id = 777;
  g.printWord = 2;
  g.cartWord = 2;
  OldGolfer late;
  late.flight = 1;
  late.teeGroup = 6;
  late.preferredTime = 4;
  late.id = 778;
  writeGolfersAndRosters({g, late});
  convert();

  model::PlayerClass& p = golfer(11);
  EXPECT_EQ(p.NameLF(), "Brown, Carla");
  EXPECT_EQ(p.Flight(), "A");
  EXPECT_EQ(p.GroupTee(), 1);
  EXPECT_EQ(p.PreferredTime(), "None");
  EXPECT_EQ(p.Sex(), "F");
  EXPECT_EQ(p.IDNum(), "");  // the ID marker was 0
  EXPECT_TRUE(p.PrintPlayer());
  EXPECT_EQ(p.Cart(), 1);
  EXPECT_EQ(p.Index(), "12.3");
  EXPECT_EQ(p.AddressHomeLine(3), "Springfield");
  EXPECT_EQ(p.PhoneWork(), "555-2222");
  EXPECT_EQ(p.GroupText(), "Tuesday");
  EXPECT_EQ(p.ReportFlags(), "RF");
  EXPECT_EQ(p.MiscInTourText(3), "t3");
  EXPECT_EQ((std::vector<std::string>{p.MiscText(1), p.MiscText(2), p.MiscText(3), p.MiscText(4)}),
            (std::vector<std::string>{"first", "second", "third", "four"}));

  model::PlayerClass& q = golfer(12);
  EXPECT_EQ(q.IDNum(), "778");
  EXPECT_EQ(q.Flight(), "B");
  EXPECT_EQ(q.PreferredTime(), "Late");
  EXPECT_EQ(q.Sex(), "M");
  EXPECT_FALSE(q.PrintPlayer());
}

TEST_F(RosterConversion, TheConvertersBuildKeepsTeeGroupsUpToNine) {
  OldGolfer seven;
  seven.teeGroup = 6;
  writeGolfersAndRosters({seven});
  convert();
  const auto bytes = model::testing::readFile(data() / "KRGOLFER.K9D");
  // Ten records of 1867 bytes come first, so record 11 starts at byte 18670 and its tee group is
  // at 19095. Old group 6 is stored as 7. The raw byte is read because golfer() goes through the
  // main program's build of the classes, not the converter's.
  const std::size_t teeGroupAt = 10 * 1867 + 425;  // record 11
  ASSERT_GT(bytes.size(), teeGroupAt + 1);
  EXPECT_EQ(bytes[teeGroupAt], 7);
}

// Three old records give 13 new ones, 24271 bytes. The all-zero record in the middle is converted
// too and keeps its place. It also counts among the names: three records in two passes make six.
TEST_F(RosterConversion, EveryOldRecordIsWrittenTenFurtherOnAndTheFirstTenAreNot) {
  OldGolfer g;
  std::vector<RawRecord> records{oldGolfer(g), RawRecord(kOldGolferSize, 0), oldGolfer(g)};
  write("krgolfer.dat", records);
  write("KRROSTER.DAT", {oldRoster("All"), oldRoster("Men's Club")});
  convert();

  const auto bytes = model::testing::readFile(data() / "KRGOLFER.K9D");
  ASSERT_EQ(bytes.size(), 13u * 1867);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 10 * 1867, [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(golfer(12).Flight(), "A");  // the empty slot, written as a blank golfer
  EXPECT_EQ(golfer(13).NameLast(), "Smith");
  EXPECT_EQ(names_.size(), 6u);  // each golfer's name shown in the scan and in the conversion
}

TEST_F(RosterConversion, TheRosterCountIsTheLengthRoundedAndRostersPast59AreIgnored) {
  // Three and a half roster records lie between 1445 and 1446 bytes, so the first length rounds
  // down to 3 rosters and the second up to 4.
  const struct {
    std::size_t bytes;
    std::size_t rosters;
  } cases[] = {{1445, 3}, {1446, 4}};
  for (const auto& c : cases) {
    kr::testing::TempFolder folder;
    std::vector<OldGolfer> golfers(4);
    golfers[0].codes = "0";
    golfers[1].codes = "A";
    golfers[2].codes = "B";
    golfers[3].codes = "C";
    std::vector<RawRecord> records;
    for (const OldGolfer& g : golfers) records.push_back(oldGolfer(g));
    writeRecords(folder / "krgolfer.dat", records);
    auto rosters = joined({oldRoster("One"), oldRoster("Two"), oldRoster("Three"), oldRoster("Four")});
    rosters.resize(c.bytes);
    model::testing::writeFile(folder / "KRROSTER.DAT", rosters);
    Convert80to90Format(folder.path(), {}).run();
    model::DataContext context(folder.path());
    context.program().OpenRosterListFile();
    EXPECT_EQ(context.program().RosterListFileLength(), static_cast<long>(c.rosters)) << c.bytes;
    // The marker holds the last roster read: the fourth, cut short and filled with zeros.
    const auto marker = model::testing::readFile(folder / "KR9Converted.K9D");
    ASSERT_EQ(marker.size(), kOldRosterSize);
    const std::string name(marker.begin() + 67, marker.begin() + 67 + 5);
    EXPECT_EQ(name, c.rosters == 3 ? "Three" : "Four ") << c.bytes;
  }

  OldGolfer last;
  last.codes = ".";  // roster 59
  // The golfer's code names the 59th roster, which is entry 58 of this zero-based vector; two more
  // rosters follow it.
  std::vector<RawRecord> list(61, oldRoster("Far"));
  list[58] = oldRoster("Fifty-nine");
  write("krgolfer.dat", {oldGolfer(last)});
  write("KRROSTER.DAT", list);
  convert();
  EXPECT_EQ(rosterNames(), (std::vector<std::string>{".-Fifty-nine"}));
}

TEST_F(RosterConversion, CaptionsGoToTheMasterRecordAndTheMarkerIsWrittenEvenWithoutGolfers) {
  write("krgolfer.dat", {});
  write("KRSETUP.DAT", {oldSetup()});
  write("KRROSTER.DAT", {oldRoster("All")});
  {
    // The block closes this context before the conversion works on the same folder. The active
    // roster saved here must survive, which shows that the captions go into the existing master
    // record.
    model::DataContext before(data());
    before.program().OpenMasterFile();
    before.program().SetActiveRoster(4);
    before.program().SaveMasterRecord();
  }
  convert();

  model::ProgramClass& program = current().program();
  program.OpenMasterFile();
  program.GetMasterRecord();
  EXPECT_EQ(program.MiscTourTextFieldName(1), "Cap1");
  EXPECT_EQ(program.MiscTourTextFieldName(3), "Cap3");
  EXPECT_EQ(program.MiscTextFieldName(1), "Misc1");
  EXPECT_EQ(program.ActiveRoster(), 4);  // nothing else of the master record changes
  EXPECT_EQ(rosterNames(), std::vector<std::string>{});
  // Without golfers no roster is kept, yet the marker still has the size of one old roster record,
  // here filled with zeros.
  EXPECT_EQ(model::testing::readFile(data() / "KR9Converted.K9D"), std::vector<std::uint8_t>(kOldRosterSize, 0));
  EXPECT_EQ(fs::file_size(data() / "krgolfer.dat"), 0u);  // old files are only read
}

TEST_F(RosterConversion, WithoutTheGolferFileNoMarkerIsWrittenAndTheUserIsToldBefore) {
  write("KRROSTER.DAT", {oldRoster("All")});
  // The stamp is passed in as fixed text, so the expected folder name can be spelled out. With no
  // marker written, conversionStart still reports old data after the run.
  const fs::path aside = oldFilesFolder(data(), "20261217083000");
  const std::string notice = oldDataNotice(data(), aside);
  EXPECT_NE(notice.find((data() / "krgolfer.dat").string() + " is missing"), std::string::npos) << notice;
  EXPECT_NE(notice.find("moved aside into " + (data() / "version8-20261217083000").string() + ";"), std::string::npos)
      << notice;
  convert();
  EXPECT_FALSE(fs::exists(data() / "KR9Converted.K9D"));
  EXPECT_EQ(conversionStart(data()), ConversionStart::OldData);
}

// The first record is whole and the second stops after 100 bytes, so the notice must name record
// 2. Once the file holds whole records alone, the notice is empty.
TEST_F(RosterConversion, AGolferRecordCutShortIsNamedBeforeTheConversion) {
  write("KRROSTER.DAT", {oldRoster("All")});
  OldGolfer second;
  second.last = "Cut";
  RawRecord cut = oldGolfer(second);
  cut.bytes.resize(100);
  write("krgolfer.dat", {oldGolfer(OldGolfer{}), cut});
  const fs::path aside = oldFilesFolder(data(), "20261217083000");
  EXPECT_EQ(oldDataNotice(data(), aside),
            "The old golfer file " + (data() / "krgolfer.dat").string() +
                " ends inside golfer record 2 (100 of its 1283 bytes are there), so that golfer is not converted.  The "
                "file is kept as it is with the other old files in " +
                (data() / "version8-20261217083000").string() + ".");
  write("krgolfer.dat", {oldGolfer(OldGolfer{})});
  EXPECT_EQ(oldDataNotice(data(), aside), "");
}

TEST_F(RosterConversion, NewFilesThatCannotBeWrittenAreNamedWithTheReason) {
  writeGolfersAndRosters({OldGolfer{}});
  // A directory under the new file's name makes opening it for writing fail. The reason expected
  // below is the POSIX wording for that error.
  fs::create_directory(data() / "KRGOLFER.K9D");
  Convert80to90Format conversion(data(), {});
  conversion.run();
  ASSERT_EQ(conversion.unwritableFiles().size(), 1u);
  EXPECT_EQ(conversion.unwritableFiles()[0].file, data() / "KRGOLFER.K9D");
  EXPECT_EQ(conversion.unwritableFiles()[0].reason, "Is a directory");
  const std::string notice = conversionFailureNotice(data(), conversion.unwritableFiles(), {});
  EXPECT_NE(notice.find("folder " + data().string()), std::string::npos) << notice;
  EXPECT_NE(notice.find((data() / "KRGOLFER.K9D").string() + " (Is a directory)"), std::string::npos) << notice;
  EXPECT_EQ(conversionFailureNotice(data(), {}, {}), "");
}

}  // namespace
}  // namespace kr::converter::testing
