// Reading every record of a golfer file and of a tournament-player file through PlayerClass.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/records/TournamentPlayerRecord.h"

namespace {

using kr::model::PlayerClass;
using kr::model::records::TournamentPlayerRecord;
namespace fs = std::filesystem;

// Writes a temporary data folder with a golfer file and a tournament-player file, then times
// reading each of them from the first record to the last through PlayerClass. The golfer file is
// written through the class itself, while the player file is written as raw records. The golfer
// benchmark also reads the fields of each record, and the player benchmark reads only the team.
// Each benchmark makes its own folder, which is deleted when its Data object goes out of scope.
constexpr long kGolfers = 10000;
constexpr long kPlayers = 1000;
// The player file written by Data carries this number in its name, so the two have to change
// together.
constexpr long kTournament = 1;

// Every field of a golfer record set, through the class.
void fillGolfer(PlayerClass& p, long n) {
  const std::string tag = std::to_string(n);
  // One PlayerClass object serves all golfers, so the record is blanked first to keep values of
  // the previous golfer out of it.
  p.BlankPlayerRecord();
  p.SetIDNum(n);
  for (int i = 1; i <= 3; ++i) p.SetRosters(i, i);
  p.SetNameFirst("First" + tag);
  p.SetNameLast("Golfer" + tag);
  p.SetSex(n % 3 == 0 ? "F" : "M");
  for (int i = 1; i <= 4; ++i) {
    p.SetAddressHomeLine(i, "Home line " + std::to_string(i) + " of " + tag);
    p.SetAddressWorkLine(i, "Work line " + std::to_string(i) + " of " + tag);
  }
  p.SetPhoneHome("(440) 555-" + tag);
  p.SetPhoneWork("(216) 555-" + tag);
  p.SetPhoneFax("(330) 555-" + tag);
  p.SetEmail("golfer" + tag + "@example.org");
  p.SetGroupText("Group " + std::to_string(n % 7));
  // The flights run from A to E and the group tees from 1 to 5 in step: golfer 7 gets flight C and
  // tee 3.
  p.SetFlight(std::string(1, static_cast<char>('A' + n % 5)));
  p.SetGroupTee(static_cast<int>(n % 5) + 1);
  p.SetPreferredTime(n % 2 == 0 ? "AM" : "PM");
  p.SetReportFlags("ABCDEFGHIJKL");
  // The index runs from 0.0 to 35.9 and starts again every 360 golfers; golfer 361 gets 0.1.
  p.SetIndex(static_cast<double>(n % 360) / 10);
  p.SetHandicap(static_cast<double>(n % 36));
  for (int i = 1; i <= 5; ++i) {
    p.SetMiscText(i, "Misc " + std::to_string(i) + " of " + tag);
    p.SetMiscInTourText(i, "Tour misc " + std::to_string(i));
    p.SetMiscCurrency(i, 12.5 * i);
  }
  // The two dates are one apart: golfer 1 gets 45002 and 45003.
  for (int i = 1; i <= 2; ++i) p.SetMiscDate(i, 45000.0 + static_cast<double>(n % 365) + i);
  p.SetDueDate(45100.0 + static_cast<double>(n % 30));
  p.SetDueAmount(150.25);
  p.SetDueComment("Due for " + tag);
  // Makes a long comment of 151 to 155 characters, depending on the digits in the golfer's number.
  p.SetComments(std::string(150, 'c') + tag);
  p.SetPrintPlayer("Y");
  p.SetCart(true);
  p.SetGUIDAssigned(true);
  p.SetGUID("0123456789ABCDEF0123456789ABCDEF");
  p.SetBirthday(25000.0 + static_cast<double>(n % 9000));
  // The record number equals the ID number, so the golfers fill records 1 to kGolfers without a
  // gap.
  p.SaveRecord(n, false);
}

// Every golfer field read through its property; the sizes keep the reads from being dropped.
std::size_t decodeGolfer(PlayerClass& p) {
  // Text counts by its length and numbers by their value. The total means nothing in itself; it
  // only makes the result depend on each read.
  std::size_t size = p.IDNum().size() + p.NameFirst().size() + p.NameLast().size() + p.Sex().size();
  for (int i = 1; i <= 3; ++i) size += static_cast<std::size_t>(p.Rosters(i));
  for (int i = 1; i <= 4; ++i) size += p.AddressHomeLine(i).size() + p.AddressWorkLine(i).size();
  size += p.PhoneHome().size() + p.PhoneWork().size() + p.PhoneFax().size() + p.Email().size();
  size += p.GroupText().size() + p.Flight().size() + static_cast<std::size_t>(p.GroupTee());
  size += p.PreferredTime().size() + p.ReportFlags().size() + p.Index().size() + p.Handicap(2).size();
  for (int i = 1; i <= 5; ++i) size += p.MiscText(i).size() + p.MiscInTourText(i).size() + p.MiscCurrency(i).size();
  for (int i = 1; i <= 2; ++i) size += p.MiscDateString(i).size();
  size += p.DueDateString().size() + p.DueAmount().size() + p.DueComment().size() + p.Comments().size();
  size += static_cast<std::size_t>(p.PrintPlayer()) + static_cast<std::size_t>(p.Cart());
  size += static_cast<std::size_t>(p.GUIDAssigned()) + p.GUID().size() + p.BirthdayString().size();
  return size;
}

// A data folder with kGolfers golfers, every field set, and a tournament of kPlayers of them.
class Data {
 public:
  // The random number in the folder name keeps the benchmarks, and runs at the same time, out of
  // each other's files.
  Data() : folder_(fs::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
    {
      // This context lives only inside the block, so it is gone before the player file is written
      // and before a benchmark opens the folder through a context of its own.
      kr::model::DataContext context(folder_);
      PlayerClass& p = context.player();
      p.OpenRosterFile();
      for (long n = 1; n <= kGolfers; ++n) fillGolfer(p, n);
    }
    // Binary mode keeps the record bytes unchanged on platforms that translate line ends.
    std::ofstream players(folder_ / "X0001.K9G", std::ios::binary);
    // One buffer is used for all players. Both fields set in the loop are overwritten each time,
    // and the others keep what the buffer started with.
    kr::platform::RecordBuffer player(TournamentPlayerRecord::layout());
    for (long n = 1; n <= kPlayers; ++n) {
      // Player 1 points to golfer 8 and player 1,000 to golfer 7,001. The products stay below
      // kGolfers, so no golfer is used twice, and the numbers fit in 16 bits.
      player.setInteger(TournamentPlayerRecord::RosterRecordPointer, static_cast<std::int16_t>(n * 7 % kGolfers + 1));
      // Dividing before adding 1 puts players 1 to 3 on team 1, players 4 to 7 on team 2 and
      // player 1,000 on team 251.
      player.setInteger(TournamentPlayerRecord::TeamOn, static_cast<std::int16_t>(n / 4 + 1), 0);
      // The records are written back to back at a fixed size, so a record's place in the file
      // follows from its number.
      players.write(reinterpret_cast<const char*>(player.bytes().data()), TournamentPlayerRecord::kSize);
    }
  }
  ~Data() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

// Reads all 10,000 golfers and decodes every field of each through the class.
void BM_ReadAllGolfers(benchmark::State& state) {
  // Declared before the context, so the context is destroyed first and the folder is deleted after
  // it.
  Data data;
  kr::model::DataContext context(data.folder());
  PlayerClass& player = context.player();
  player.OpenRosterFile();
  for (auto _ : state) {
    long present = 0;
    std::size_t size = 0;
    const long length = player.RosterFileLength();
    for (long n = 1; n <= length; ++n) {
      player.GetRecord(n, false);
      if (player.PlayerExists()) ++present;
      size += decodeGolfer(player);
    }
    // Checked in every iteration, so a file that is short or has blank records cannot pass as a
    // fast read.
    if (present != kGolfers) state.SkipWithError("the golfer file lost records");
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * kGolfers);
}
BENCHMARK(BM_ReadAllGolfers)->Unit(benchmark::kMillisecond);

void BM_ReadAllTournamentPlayers(benchmark::State& state) {
  Data data;
  kr::model::DataContext context(data.folder());
  PlayerClass& player = context.player();
  // The roster is opened along with the tournament file, whose records refer to golfers by roster
  // record number.
  player.OpenRosterFile();
  player.TourOpenTournamentFile(kTournament);
  for (auto _ : state) {
    long teams = 0;
    const long length = player.TourFileLength();
    for (long n = 1; n <= length; ++n) {
      player.GetRecord(n, true);
      // Adding up the team numbers gives the loop a result that depends on the records read.
      if (player.TourPlayerExists()) teams += player.TourTeamOn(1);
    }
    benchmark::DoNotOptimize(teams);
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_ReadAllTournamentPlayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
