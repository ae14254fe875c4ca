/*
 * Builds league and roster files as raw bytes at fixed offsets, so that tests check the transfers
 * against the stored form and not against the program's own layouts. The record builders fill a
 * record first and then write the values a test cares about, joined() lays records end to end as a
 * file's contents, and ProgramFolder writes them into a temporary folder that goes with the test.
 * Event, slot and record numbers count from 1 and are turned into zero-based offsets inside the
 * helpers. The program under test shares the folder and the scripted prompter with the test, which
 * reads files and messages back afterwards.
 */
#pragma once
// Test support for the league transfers: a program folder with the three data folders, the
// league product's division files and a handicap roster built byte by byte at the offsets the
// two products read, and a scripted prompter.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/RawRecord.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "transfer/TransferProgram.h"

namespace kr::transfer::testing {

namespace fs = std::filesystem;
using model::testing::RawRecord;
using model::testing::readFile;
using model::testing::TempFolder;
using model::testing::writeFile;

// League records.
constexpr std::size_t kLeagueHeader = 405, kLeaguePlayer = 8012, kLeagueTeam = 4400, kLeagueEvent = 222;
// Handicap roster records.
constexpr std::size_t kRosterHeader = 781, kGolfer = 2804, kEntry = 49, kHistory = 14700;

struct LeagueHeader {
  std::string name = "Monday Men";
  std::int16_t lastSubstitute = 0;
  std::int16_t teams = 0;
  std::int16_t perTeam = 0;
  std::int16_t events = 0;
  std::int16_t current = 1;
  std::int16_t holes = 18;
};

inline RawRecord leagueHeader(const LeagueHeader& h) {
  RawRecord r(kLeagueHeader);
  // The pattern goes in first, since it covers the whole record and would wipe out values written
  // before it. Bytes no value replaces stay patterned.
  r.pattern(0, kLeagueHeader);
  r.text(2, 40, h.name).i16(82, h.lastSubstitute).i16(88, h.teams).i16(90, h.perTeam).i16(92, h.events);
  r.i16(94, h.current).i16(192, h.holes);
  return r;
}

struct LeaguePlayer {
  std::int32_t id = 0;
  std::string first;
  std::string last;
  std::int16_t sex = 0;
};

// A league player with non-blank bytes in every span the transfers do not write.
inline RawRecord leaguePlayer(const LeaguePlayer& p) {
  RawRecord r(kLeaguePlayer);
  r.pattern(0, kLeaguePlayer);
  r.i32(4, p.id).text(8, 15, p.first).text(23, 15, p.last).i16(382, p.sex);
  // Without these zeros the pattern would read as a team, an entry mark, a score and a handicap in
  // all 50 events. The arrays run side by side: event 3 has its team at 474, its mark at 874, its
  // score at 974 and its handicap at 1278.
  for (std::size_t e = 0; e < 50; ++e) {
    r.i16(470 + 2 * e, 0).i16(870 + 2 * e, 0).i16(970 + 2 * e, 0).f32(1270 + 4 * e, 0);
  }
  // A zero event number leaves a slot belonging to no period, as periods are numbered from event
  // 1.
  for (std::size_t k = 0; k < 100; ++k) r.u8(3878 + k, 0);
  return r;
}
// Changes the record in place and returns it for chaining. The event must be 1 to 50, or the write
// lands in a neighbouring array.
inline RawRecord& eventPlay(RawRecord& r, int event, std::int16_t team, std::int16_t score, bool entered = true) {
  const std::size_t e = static_cast<std::size_t>(event - 1);
  return r.i16(470 + 2 * e, team).i16(870 + 2 * e, entered ? 1 : 0).i16(970 + 2 * e, score);
}
// The event number takes one byte per slot and the other values two, so slot 3 uses 3880, 3982,
// 4182 and 4382. The rating is in tenths: 705 stands for 70.5.
inline RawRecord& extraScore(RawRecord& r, int slot, std::uint8_t beforeEvent, std::int16_t score,
                             std::int16_t rating10, std::int16_t slope) {
  const std::size_t k = static_cast<std::size_t>(slot - 1);
  return r.u8(3878 + k, beforeEvent).i16(3978 + 2 * k, score).i16(4178 + 2 * k, rating10).i16(4378 + 2 * k, slope);
}
// Record 2, event 3 is read at 8012 + 1270 + 8 = 9290. The bytes are copied because a float there
// need not be aligned; the file must be long enough, as nothing checks it.
inline float eventHandicapAt(const std::vector<std::uint8_t>& file, std::size_t record, int event) {
  float value = 0;
  std::memcpy(&value, file.data() + (record - 1) * kLeaguePlayer + 1270 + 4 * static_cast<std::size_t>(event - 1), 4);
  return value;
}

// Sets the course and the two tees of one event. The other 49 keep pattern bytes, so a test that
// plays more events has to fill those in itself.
inline RawRecord leagueTeam(int event, std::int16_t course, std::uint8_t mensTee, std::uint8_t ladiesTee) {
  RawRecord r(kLeagueTeam);
  r.pattern(0, kLeagueTeam);
  const std::size_t e = static_cast<std::size_t>(event - 1);
  r.i16(2300 + 2 * e, course).u8(3400 + 4 * e, mensTee).u8(3401 + 4 * e, ladiesTee);
  return r;
}

inline RawRecord leagueEvent(float date) {
  RawRecord r(kLeagueEvent);
  r.pattern(0, kLeagueEvent);
  r.f32(2, date);
  return r;
}

// No separators or padding are added, so record n starts at (n - 1) times the record size.
inline std::vector<std::uint8_t> joined(const std::vector<RawRecord>& records) {
  std::vector<std::uint8_t> all;
  for (const RawRecord& r : records) all.insert(all.end(), r.bytes.begin(), r.bytes.end());
  return all;
}

struct Golfer {
  std::int32_t id = 0;
  std::string first;
  std::string last;
  float handicap = 0;
  std::uint8_t sex = 0;
  std::int16_t inUse = 1;
};

inline RawRecord handicapGolfer(const Golfer& g) {
  RawRecord r(kGolfer);
  r.pattern(855, kGolfer - 855);
  r.i16(0, g.inUse).u8(2, 0).u8(3, 0).i32(4, g.id).text(8, 11, g.first).text(19, 16, g.last).u8(35, g.sex);
  r.f32(418, 0).f32(427, g.handicap);
  // This span takes in the held nine-hole score at 454 and the two-byte score count at 455, so a
  // new golfer starts with neither.
  for (std::size_t o = 446; o < 463; ++o) r.u8(o, 0);
  return r;
}

struct ProgramFolder {
  ProgramFolder() {
    for (const char* f : {"krdata", "avdata", "pndata"}) fs::create_directories(folder / f);
    program = std::make_unique<TransferProgram>(startUpValues(folder.path(), "PN", "mm/dd/yy"));
  }
  fs::path pndata() const { return folder / "pndata"; }
  fs::path avdata() const { return folder / "avdata"; }
  fs::path krdata() const { return folder / "krdata"; }

  // A handicap roster "CLUB" of the given holes and golfers, with empty histories.
  void roster(const std::vector<Golfer>& golfers, std::uint8_t holes = 18) {
    RawRecord h(kRosterHeader, 0);
    h.i16(0, 5000).u8(152, holes);
    writeFile(avdata() / "CLUB.av5", h.bytes);
    std::vector<RawRecord> records;
    for (const Golfer& g : golfers) records.push_back(handicapGolfer(g));
    writeFile(avdata() / "CLUB.avg", joined(records));
    // A golfer's history is 14700 bytes, room for 300 entries of 49, and stands at the golfer's
    // own record position.
    writeFile(avdata() / "CLUB.avs", std::vector<std::uint8_t>(golfers.size() * kHistory, 0));
  }
  // Every file of the main program's data folder with its bytes, and every folder in it
  // (without bytes): equal before and after when nothing there was touched.
  std::map<std::string, std::vector<std::uint8_t>> krdataContents() const {
    std::map<std::string, std::vector<std::uint8_t>> contents;
    for (const auto& entry : fs::recursive_directory_iterator(krdata())) {
      const std::string name = fs::relative(entry.path(), krdata()).string();
      // The slash keeps an empty folder apart from an empty file, which would otherwise have equal
      // contents.
      contents[entry.is_directory() ? name + "/" : name] =
          entry.is_directory() ? std::vector<std::uint8_t>{} : readFile(entry.path());
    }
    return contents;
  }
  std::vector<std::string> pndataFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(pndata())) names.push_back(entry.path().filename().string());
    // A directory is walked in no set order, so the names are sorted to make comparisons
    // repeatable.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The order of these members matters: they are destroyed from the last to the first, so the
  // program goes before the prompter scope, and the folder is removed after everything that used
  // it.
  TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::unique_ptr<TransferProgram> program;
};

}  // namespace kr::transfer::testing
