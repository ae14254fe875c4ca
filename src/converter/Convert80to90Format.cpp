/*
 * Converts a version-8 data folder in one pass: set-up captions, rosters and golfers first, then
 * the tournaments. The old files are read as fixed-size records, and their values go through the
 * setters of the data objects, which save them in the new format. The steps share state: the scan
 * of the golfers finds which rosters are in use, the roster step turns those into new numbers, and
 * the golfer step looks the numbers up. Between stages the data objects are replaced, and the
 * files they could not write are gathered for the caller.
 */
#include "converter/Convert80to90Format.h"

#include <algorithm>

#include "converter/Guarded.h"
#include "converter/OldValues.h"
#include "converter/version8/GolferRecord8.h"
#include "converter/version8/OldTournamentFiles.h"
#include "converter/version8/RosterCodes.h"
#include "converter/version8/RosterListRecord8.h"
#include "converter/version8/SetupRecord8.h"
#include "converter/version8/Version8File.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"

namespace kr::converter {

using platform::RecordBuffer;
using version8::GolferRecord8;
using version8::RosterListRecord8;
using version8::SetupRecord8;
using version8::Version8File;

Convert80to90Format::Convert80to90Format(std::filesystem::path dataFolder, ShowName showName)
    : dataFolder_(std::move(dataFolder)), showName_(std::move(showName)) {
  ResetDataObjects();
}

Convert80to90Format::~Convert80to90Format() = default;

// Collects the unwritable files before the data objects that know of them are destroyed. A file
// already in the list is not added again, so it keeps the reason first recorded.
void Convert80to90Format::ResetDataObjects() {
  if (data_) {
    for (const model::DataContext::FileProblem& problem : data_->unwritableFiles()) {
      const auto same = [&](const model::DataContext::FileProblem& known) { return known.file == problem.file; };
      if (std::ranges::none_of(unwritable_, same)) unwritable_.push_back(problem);
    }
  }
  // The old context is destroyed before the new one is built. Assigning directly would build the
  // new one while the old one still existed on the same folder.
  data_.reset();
  data_ = std::make_unique<model::DataContext>(dataFolder_, model::DataClassBuild::converter());
}

void Convert80to90Format::showName(const std::string& name) const {
  if (showName_) showName_(name);
}

void Convert80to90Format::run() {
  // Results of an earlier run are cleared first, so old roster codes cannot shift the new numbers.
  unwritable_.clear();
  rosterUsed_.fill(false);
  oldRosterCode_.fill(0);
  newRosterCodes_.clear();
  lastRosterRecord_.assign(RosterListRecord8::kSize, 0);
  bool golferFile = false;
  {
    const Version8File rosters(dataFolder_, "KRROSTER.DAT", RosterListRecord8::layout());
    const Version8File golfers(dataFolder_, "krgolfer.dat", GolferRecord8::layout());
    golferFile = golfers.exists();
    const Version8File setup(dataFolder_, "KRSETUP.DAT", SetupRecord8::layout());
    guarded([&] { data_->program().OpenRosterListFile(); });
    guarded([&] { data_->player().OpenRosterFile(); });
    // The order matters: convertRosters skips rosters the scan has not marked, and convertGolfers
    // needs the new numbers that convertRosters hands out.
    scanGolfers(golfers);
    convertSetup(setup);
    convertRosters(rosters);
    convertGolfers(golfers);
  }
  ResetDataObjects();
  // Without an old golfer file no marker is left, so a later start can convert again.
  if (golferFile) writeMarker();
  ResetDataObjects();

  const std::vector<std::string> tournaments = version8::oldTournamentControlFiles(dataFolder_);
  // A tournament's new number is its place in the list, counted from 1: the third control file is
  // converted as number 3.
  for (std::size_t t = 1; t <= tournaments.size(); ++t) convertTournament(static_cast<long>(t), tournaments[t - 1]);
  ResetDataObjects();
}

void Convert80to90Format::scanGolfers(const Version8File& golfers) {
  RecordBuffer old(GolferRecord8::layout());
  for (long i = 1, n = golfers.wholeRecords(); i <= n; ++i) {
    golfers.read(i, old);
    for (int k = 0; k < GolferRecord8::RosterCodes.count; ++k) {
      const std::uint8_t code = old.bytes()[static_cast<std::size_t>(GolferRecord8::RosterCodes.offset + k)];
      // Roster numbers count from 1 and the arrays from 0, so roster 3 marks entry 2. Codes that
      // give no positive number are passed over. The code byte is kept too, because the new
      // roster's name and the golfers' lookup both use it.
      if (const int p = version8::rosterOfCode(code); p > 0) {
        rosterUsed_[static_cast<std::size_t>(p - 1)] = true;
        oldRosterCode_[static_cast<std::size_t>(p - 1)] = code;
      }
    }
    showName(old.text(GolferRecord8::NameLast));
  }
}

void Convert80to90Format::convertSetup(const Version8File& setup) {
  RecordBuffer old(SetupRecord8::layout());
  setup.read(1, old);
  model::ProgramClass& program = data_->program();
  guarded([&] { program.OpenMasterFile(); });
  guarded([&] { program.GetMasterRecord(); });
  for (int i = 1; i <= 3; ++i)
    guarded([&] { program.SetMiscTourTextFieldName(i, old.text(SetupRecord8::MiscInTourTextCaption, i - 1)); });
  guarded([&] { program.SetMiscTextFieldName(1, old.text(SetupRecord8::MiscTextCaption)); });
  guarded([&] { program.SaveMasterRecord(); });
}

// The roster count is the file's length in records rounded to the nearest whole number; only
// the rosters some golfer names are kept, numbered anew in the order of their old numbers.
void Convert80to90Format::convertRosters(const Version8File& rosters) {
  using RosterList8 = RosterListRecord8;
  RecordBuffer old(RosterList8::layout());
  model::ProgramClass& program = data_->program();
  // A file 2.6 records long gives 3, so a last record that is more than half there is still
  // converted; exactly 2.5 gives 2. The loop also stops at kRosters.
  const auto m = static_cast<long>(platform::RoundHalfEven(static_cast<double>(rosters.length()) / RosterList8::kSize));
  for (long r = 1; r <= m && r <= RosterList8::kRosters; ++r) {
    if (!rosterUsed_[static_cast<std::size_t>(r - 1)]) continue;
    rosters.read(r, old);
    lastRosterRecord_.assign(old.bytes().begin(), old.bytes().end());
    const std::uint8_t code = oldRosterCode_[static_cast<std::size_t>(r - 1)];
    newRosterCodes_.push_back(code);
    // The new number is the list's length after the push. If old rosters 1, 3 and 4 are in use,
    // they become 1, 2 and 3.
    const long j = static_cast<long>(newRosterCodes_.size());
    guarded([&] { program.SetIsRosterActive(true); });
    // The old code's character goes before the name: code 65 with the name "Juniors" gives
    // "A-Juniors".
    guarded([&] { program.SetClubName(*characterOfCode(code) + "-" + old.text(RosterList8::Name)); });
    for (int i = 1; i <= 3; ++i) guarded([&] { program.SetClubAddress(i, old.text(RosterList8::AddressLine, i - 1)); });
    guarded([&] { program.SetClubPhone(old.text(RosterList8::Phone)); });
    guarded([&] { program.SaveRosterRecord(j); });
  }
}

void Convert80to90Format::convertGolfers(const Version8File& golfers) {
  RecordBuffer old(GolferRecord8::layout());
  model::PlayerClass& player = data_->player();
  for (long i = 1, n = golfers.wholeRecords(); i <= n; ++i) {
    golfers.read(i, old);
    showName(old.text(GolferRecord8::NameLast));
    // Blanked for each golfer because convertGolfer sets several fields conditionally; otherwise
    // the previous golfer's values would stay in them.
    guarded([&] { player.BlankPlayerRecord(); });
    convertGolfer(old);
    // Old golfer 1 is saved as record 11, golfer 2 as record 12.
    guarded([&] { player.SaveRecord(i + 10, false); });
  }
}

// Returns the code's place in newRosterCodes_ counted from 1, or 0 for a code no converted roster
// has.
int Convert80to90Format::newRosterOfCode(std::uint8_t code) const {
  for (std::size_t j = 0; j < newRosterCodes_.size(); ++j)
    if (newRosterCodes_[j] == code) return static_cast<int>(j) + 1;
  return 0;
}

// One old golfer into the player object's golfer record, field by field in the table's order.
void Convert80to90Format::convertGolfer(const RecordBuffer& old) {
  using Golfer8 = GolferRecord8;
  model::PlayerClass& p = data_->player();
  guarded([&] {
    // Just the bit of value 2 is tested: 2, 3 and -1 count as set, 0 and 1 do not.
    if (old.integer(Golfer8::PrintWord) & 2) p.SetPrintPlayer("Y");
  });
  guarded([&] {
    if (old.integer(Golfer8::CartWord) & 2) p.SetCart(true);
  });
  guarded([&] { p.SetIDNum(old.longValue(Golfer8::IDNumber)); });
  // Runs after the ID is set, and takes it back to 0 when the marker is not positive.
  guarded([&] {
    if (old.longValue(Golfer8::IDMarker) <= 0) p.SetIDNum(0);
  });
  for (int k = 0; k < Golfer8::RosterCodes.count; ++k) {
    guarded([&] {
      // The golfer's slot is kept: a code in the third position fills slot 3 even when the first
      // two name no roster.
      const int j = newRosterOfCode(old.bytes()[static_cast<std::size_t>(Golfer8::RosterCodes.offset + k)]);
      if (j > 0) p.SetRosters(k + 1, j);
    });
  }
  guarded([&] { p.SetNameLast(old.text(Golfer8::NameLast)); });
  guarded([&] { p.SetNameFirst(old.text(Golfer8::NameFirst)); });
  guarded([&] { p.SetSex(old.integer(Golfer8::Sex) == 0 ? "M" : "F"); });
  for (int i = 1; i <= 3; ++i) guarded([&] { p.SetAddressHomeLine(i, old.text(Golfer8::AddressHomeLine, i - 1)); });
  guarded([&] { p.SetPhoneHome(old.text(Golfer8::PhoneHome)); });
  guarded([&] { p.SetPhoneWork(old.text(Golfer8::PhoneWork)); });
  guarded([&] { p.SetGroupText(old.text(Golfer8::GroupText)); });
  guarded([&] { p.SetGroupTee(old.integer(Golfer8::TeeGroup) + 1); });
  guarded([&] {
    // Flight numbers become letters from code 65 on: 0 gives "A" and 2 gives "C". A number with no
    // character leaves the flight blank.
    if (auto flight = characterOfCode(65 + old.integer(Golfer8::Flight))) p.SetFlight(*flight);
  });
  guarded([&] { p.SetPreferredTime(preferredTimeName(old.integer(Golfer8::PreferredTime))); });
  guarded([&] { p.SetReportFlags(old.text(Golfer8::ReportFlags)); });
  guarded([&] {
    // A stored value that is not a finite number is skipped, so the index stays as the blanked
    // record has it; the handicap below is treated alike.
    if (auto index = finiteSingle(old.single(Golfer8::Index))) p.SetIndex(*index);
  });
  guarded([&] {
    if (auto handicap = finiteSingle(old.single(Golfer8::Handicap))) p.SetHandicap(*handicap);
  });
  for (int i = 1; i <= 3; ++i) guarded([&] { p.SetMiscInTourText(i, old.text(Golfer8::MiscInTourText, i - 1)); });
  guarded([&] { p.SetMiscText(1, old.text(Golfer8::MiscText1)); });
  guarded([&] { p.SetMiscText(2, old.text(Golfer8::MiscText2)); });
  guarded([&] { p.SetMiscText(3, old.text(Golfer8::MiscText3)); });
  guarded([&] { p.SetMiscText(4, old.text(Golfer8::MiscText4)); });
}

// The marker holds the old record of the last converted roster (zeros when there was none);
// only its existence is ever tested.
void Convert80to90Format::writeMarker() {
  guarded([&] {
    const std::string bytes(lastRosterRecord_.begin(), lastRosterRecord_.end());
    // The marker is written without the data objects, so ResetDataObjects would not learn of a
    // failure; it is added to the list here.
    if (!platform::writeFileAtomically(dataFolder_ / kMarkerFile, bytes))
      unwritable_.push_back({dataFolder_ / kMarkerFile, "it cannot be written"});
  });
}

}  // namespace kr::converter
