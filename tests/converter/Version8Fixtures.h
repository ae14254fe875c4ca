/*
 * Each builder fills one record of fixed size from a small struct whose defaults describe an
 * ordinary golfer, tournament or player. A test changes just the members it is about, builds the
 * records, and has writeRecords lay them end to end in a file. Offsets count from 0 at the start
 * of the record.
 */
#pragma once
// Version-8 data files built byte by byte for the converter's tests. The offsets are written
// here from the old file descriptions, independently of the converter's own layouts, so a
// wrong offset there shows as a wrong value here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/RawRecord.h"

namespace kr::converter::testing {

using model::testing::RawRecord;

// Record lengths in bytes. Version8RecordsTest expects the same numbers from the converter's
// layouts.
inline constexpr std::size_t kOldRosterSize = 413;
inline constexpr std::size_t kOldGolferSize = 1283;
inline constexpr std::size_t kOldSetupSize = 461;
inline constexpr std::size_t kOldControlSize = 453;
inline constexpr std::size_t kOldPlayerSize = 2141;
inline constexpr std::size_t kOldTeamSize = 1076;

inline RawRecord oldRoster(std::string_view name, std::string_view phone = "555-0100") {
  RawRecord r(kOldRosterSize);
  // The fields follow each other directly: 67 + 40 = 107, then 137, 167 and 197.
  r.text(67, 40, name).text(107, 30, "1 Club Road").text(137, 30, "Green Hills").text(167, 30, "").text(197, 12, phone);
  return r;
}

// The member types are the stored widths, two bytes for int16 and four for int32, so a changed
// type also needs another writer call in oldGolfer.
struct OldGolfer {
  std::string last = "Smith";
  std::string first = "Ann";
  std::string codes = "A  ";
  std::int32_t idMarker = 1;
  std::int32_t id = 100;
  std::int16_t printWord = 0;
  std::int16_t cartWord = 0;
  std::int16_t teeGroup = 0;
  std::int16_t sex = 0;
  std::int16_t flight = 0;
  std::int16_t preferredTime = 0;
  float index = 12.3F;
  float handicap = 14.0F;
};

inline RawRecord oldGolfer(const OldGolfer& g) {
  RawRecord r(kOldGolferSize);
  // Some bytes are not written at all, among them 48 to 50, 191 to 194 and 267 to 282; they keep
  // what the new RawRecord holds.
  r.i16(0, g.printWord).i16(2, g.cartWord).i32(4, g.idMarker).i32(8, g.id).text(12, 3, g.codes).i16(15, g.teeGroup);
  r.text(17, 13, g.last).text(30, 10, g.first).f32(40, g.index).f32(44, g.handicap).i16(51, g.sex);
  r.text(53, 30, "12 Elm Street").text(83, 30, "Apt 4").text(113, 30, "Springfield");
  r.text(143, 12, "555-1111").text(155, 12, "555-2222").text(167, 20, "Tuesday");
  r.i16(187, g.flight).i16(189, g.preferredTime);
  r.text(195, 20, "second").text(215, 20, "third").text(235, 5, "t1").text(240, 5, "t2").text(245, 5, "t3");
  r.text(250, 5, "four").text(255, 12, "RF").text(283, 6, "first");
  return r;
}

inline RawRecord oldSetup() {
  RawRecord r(kOldSetupSize);
  // The last text ends exactly at the end of the record: 455 + 6 = 461.
  r.text(0, 5, "Cap1").text(5, 5, "Cap2").text(10, 5, "Cap3").text(455, 6, "Misc1");
  return r;
}

// The four tee numbers 2, 4, 1 and 5 differ from each other, as do the four percentages, so fields
// that are swapped show up as wrong values.
struct OldControl {
  std::string name = "Spring Open";
  std::int16_t rounds = 2;
  std::int16_t roundType = 18;
  std::int16_t teams = 30;
  std::int16_t playersPerTeam = 4;
  std::int16_t course = 3;
  std::int16_t mensTee = 2;
  std::int16_t ladiesTee = 4;
  std::int16_t alternateGroup = 0;
  std::int16_t alternateMensTee = 1;
  std::int16_t alternateLadiesTee = 5;
  std::int16_t mensPercent = 90;
  std::int16_t ladiesPercent = 95;
  std::int16_t alternateMensPercent = 80;
  std::int16_t alternateLadiesPercent = 85;
  std::int16_t flights = 3;
  std::int16_t teesPlayed = 2;
  std::int16_t activeRound = 2;
  std::int16_t totals = 0;
  std::int16_t indexToHandicap = -1;
  std::int16_t players = 0;
  double firstDate = 45000;  // 15 March 2023
};

inline RawRecord oldControl(const OldControl& c) {
  RawRecord r(kOldControlSize);
  r.text(2, 50, c.name).i16(56, c.rounds).i16(62, c.roundType).i16(64, c.teams).i16(66, c.playersPerTeam);
  // The tee numbers are two bytes wide but do not always touch: bytes 80, 83, 88 and 91 lie
  // between them and are not set.
  r.i16(76, c.course).i16(78, c.mensTee).i16(81, c.ladiesTee).i16(84, c.alternateGroup);
  r.i16(86, c.alternateMensTee).i16(89, c.alternateLadiesTee).i16(92, c.mensPercent).i16(94, c.ladiesPercent);
  r.i16(96, c.alternateMensPercent).i16(98, c.alternateLadiesPercent).i16(100, c.flights).i16(310, c.teesPlayed);
  r.i16(360, c.activeRound).i16(398, c.totals).i16(400, c.indexToHandicap).i16(418, c.players);
  // Four consecutive days as 8-byte doubles at 421, 429, 437 and 445; the last one ends at 453,
  // the record size.
  for (int k = 0; k < 4; ++k) r.f64(421 + 8 * k, c.firstDate + k);
  return r;
}

// Lock, cart, preferred time and tee group exist once per player; the members from flight on are
// repeated for each of the four rounds. Putts is a single byte, so 255 is its limit.
struct OldPlayer {
  std::int32_t golfer = 1;
  std::int16_t lockWord = 0;
  std::int16_t cartWord = 0;
  std::int16_t preferredTime = 0;
  std::int16_t teeGroup = 1;
  std::int16_t flight = 1;
  std::int16_t team = 0;
  std::uint8_t putts = 30;
  std::int16_t adjusted = 80;
  float index = 10.5F;
  float handicap = 12.0F;
};

// Round r (0-based) of the player gets hole scores 4 + (h % 2) and the flight, team and
// counts given; the totals are 81, 82 ... by round.
inline RawRecord oldPlayer(const OldPlayer& p) {
  RawRecord r(kOldPlayerSize);
  r.i32(0, p.golfer).i16(4, p.lockWord).i16(6, p.cartWord).i16(8, p.preferredTime);
  // Fills bytes 10 to 57 with 0, 1, 2, 3, 4 repeating, right up to the team numbers at 58.
  for (int k = 0; k < 24; ++k) r.i16(10 + 2 * k, static_cast<std::int16_t>(k % 5));
  r.i16(82, p.teeGroup);
  for (int round = 0; round < 4; ++round) {
    r.i16(58 + 2 * round, p.team).i16(74 + 2 * round, p.flight);
    // A round takes 18 words of 2 bytes, 36 in all, so the fourth ends at 108 + 4 * 36 = 252,
    // where the totals begin.
    for (int h = 0; h < 18; ++h) r.i16(108 + 36 * round + 2 * h, static_cast<std::int16_t>(4 + h % 2));
    // Holes 0 to 8 add up to 40 and holes 9 to 17 to 41. The third value equals their sum of 81
    // only in the first round; adding the round makes stored totals distinguishable from summed
    // ones.
    r.i16(252 + 6 * round, 40).i16(254 + 6 * round, 41).i16(256 + 6 * round, static_cast<std::int16_t>(81 + round));
    r.i16(420 + 2 * round, p.adjusted);
    // The amount is an integer in ten-thousandths.
    r.put<std::int64_t>(904 + 8 * round, 125000);  // 12.50
    r.f32(951 + 4 * round, p.index).f32(967 + 4 * round, p.handicap).text(983 + 12 * round, 12, "PF");
    r.u8(1063 + round, p.putts).u8(1067 + round, 7).u8(1071 + round, 9);
  }
  r.text(936, 5, "m1").text(941, 5, "m2").text(946, 5, "m3");
  return r;
}

// The same time, hole, letter and carts go into all four rounds. The time is a fraction of a day,
// so 0.375 is 9:00; the letter takes one byte, and a blank means no letter.
inline RawRecord oldTeam(float teeTime, std::int16_t startHole, char letter, std::string_view cart1) {
  RawRecord r(kOldTeamSize);
  for (int round = 0; round < 4; ++round) {
    r.f32(8 + 4 * round, teeTime).i16(24 + 2 * round, startHole);
    r.bytes.at(32 + static_cast<std::size_t>(round)) = static_cast<std::uint8_t>(letter);
    r.text(36 + 5 * round, 5, cart1).text(56 + 5 * round, 5, "C2");
  }
  return r;
}

// Nothing separates the records, so record n starts at (n - 1) times the record size. Tests also
// extend the result to imitate a file that ends in the middle of a record.
inline std::vector<std::uint8_t> joined(const std::vector<RawRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const RawRecord& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
  return bytes;
}

inline void writeRecords(const std::filesystem::path& path, const std::vector<RawRecord>& records) {
  model::testing::writeFile(path, joined(records));
}

}  // namespace kr::converter::testing
