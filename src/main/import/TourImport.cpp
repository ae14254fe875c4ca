/*
 * Writes imported rows into the tournament records of golfers found by ID number. TransferRecords
 * maps the columns, indexes the roster and then the tournament's players by ID, and for each
 * usable row finds or adds a player, applies the cells through applyTourCell and saves. The
 * roster, the tournament and the row being filled share one player object, so a record must be
 * loaded right before its cells are applied. The map of players grows as golfers are added, which
 * lets several rows feed the same one.
 */
#include "main/import/TourImport.h"

#include <algorithm>
#include <unordered_map>

#include "main/import/GolferIndex.h"
#include "main/import/ImportValues.h"
#include "main/TournamentPlayerFromRoster.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main::import {

using platform::CStr;
using platform::Trim;

namespace {

constexpr int kMiscTexts = 5;
// The score slot for a total that is imported as such, apart from holes 1 to 18.
constexpr int kTypedTotalHole = 21;
constexpr int kShownUnknownPlayers = 3;

std::string count(long n) { return CStr(static_cast<double>(n)); }

// Rejects nothing: a number outside the range moves to the nearest end, so a hole score of 25 is
// stored as 19.
double clamped(std::string_view cell, double low, double high) { return std::clamp(platform::Val(cell), low, high); }

// The setter runs only when there is a value, so a refused cell leaves the field of the record as
// it was.
bool applyIfValue(const auto& value, const auto& store) {
  if (value) store(*value);
  return value.has_value();
}

}  // namespace

std::vector<TourFieldItem> tourFieldItems(const model::ProgramClass& program) {
  std::vector<TourFieldItem> items = {{"(None)", TourField::None},
                                      {"ID# - Player's ID number", TourField::IDNum},
                                      {"Team Number", TourField::Team},
                                      {"Index", TourField::Index},
                                      {"Gross Handicap", TourField::GrossHandicap},
                                      {"Flight (A-Z)", TourField::Flight},
                                      {"Tee Group (1-5)", TourField::GroupTee}};
  for (int hole = 1; hole <= 18; ++hole)
    items.push_back({"Hole Score #" + std::to_string(hole), TourField::HoleScore, hole});
  items.insert(items.end(), {{"Total Score", TourField::TotalScore},
                             {"Group Text", TourField::GroupText},
                             {"Reserve Cart Y/N", TourField::Cart},
                             {"Report Flags", TourField::ReportFlags},
                             {"Preferred Teetime E/M/L", TourField::PreferredTime},
                             {"Putts", TourField::Putts},
                             {"Fairways", TourField::Fairways},
                             {"Greens", TourField::Greens},
                             {"Earnings", TourField::Earnings}});
  for (int j = 1; j <= kMiscTexts; ++j) {
    const std::string name = program.MiscTourTextFieldName(j);
    if (!Trim(name).empty()) items.push_back({name, TourField::MiscInTourText, j});
  }
  // The length varies with the misc names: 34 fixed items, up to 5 misc items, 3 empty ones and
  // "End" make 38 to 43.
  items.resize(items.size() + 3);
  items.push_back({"End", TourField::End});
  return items;
}

bool applyTourCell(model::PlayerClass& player, const TourFieldItem& item, std::string_view cell) {
  switch (item.field) {
    case TourField::Team: return applyIfValue(integerValue(cell), [&player](int v) { player.SetTourTeamOn(v); });
    case TourField::Index: return applyIfValue(handicapValue(cell), [&player](double v) { player.SetTourIndex(v); });
    case TourField::GrossHandicap:
      return applyIfValue(handicapValue(cell), [&player](double v) { player.SetTourGrossHandicap(v); });
    case TourField::Flight: player.SetTourFlight(cell); return true;
    case TourField::GroupTee: return applyIfValue(integerValue(cell), [&player](int v) { player.SetTourGroupTee(v); });
    case TourField::HoleScore: player.SetTourScoreGross(item.number, clamped(cell, 0, 19)); return true;
    // The upper limit equals 18 holes at the 19 allowed for each.
    case TourField::TotalScore: player.SetTourScoreGross(kTypedTotalHole, clamped(cell, 0, 342)); return true;
    case TourField::GroupText: player.SetTourGroupText(cell); return true;
    case TourField::Cart: {
      const std::string first = platform::UCase(platform::Left(cell, 1));
      // An empty cell, 0 and N mean no cart; other text, such as "Y" or "2", means a cart.
      player.SetTourCart(first.empty() || first == "0" || first == "N" ? 0 : 1);
      return true;
    }
    case TourField::ReportFlags: player.SetTourReportFlags(cell); return true;
    case TourField::PreferredTime: {
      const std::string first = platform::UCase(platform::Left(cell, 1));
      // One letter is enough, so "mid" becomes Middle. Text with another first letter, such as
      // "10:30", is stored as it is.
      if (first == "E")
        player.SetTourPreferredTime("Early");
      else if (first == "M")
        player.SetTourPreferredTime("Middle");
      else if (first == "L")
        player.SetTourPreferredTime("Late");
      else
        player.SetTourPreferredTime(cell);
      return true;
    }
    // Clamped before the cast, so the number fits an int; a fraction is dropped, 31.7 becoming 31.
    case TourField::Putts: player.SetTourPutts(static_cast<int>(clamped(cell, 0, 999))); return true;
    case TourField::Fairways: player.SetTourFairways(static_cast<int>(clamped(cell, 0, 99))); return true;
    case TourField::Greens: player.SetTourGreens(static_cast<int>(clamped(cell, 0, 99))); return true;
    case TourField::Earnings: player.SetTourEarnings(clamped(cell, -99999999, 99999999)); return true;
    case TourField::MiscInTourText: player.SetTourMiscInTourText(item.number, cell); return true;
    // The ID column ends up here too: it has already served to find the player and is not written
    // to the record.
    case TourField::None:
    case TourField::IDNum:
    case TourField::Empty:
    case TourField::End: return true;
  }
  return true;
}

TourImport::TourImport(model::DataContext& context) : context_(context) {}

void TourImport::buildFieldList() { items_ = tourFieldItems(context_.program()); }

std::string TourImport::FieldName(int i) {
  if (items_.empty()) buildFieldList();
  return i >= 0 && i < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(i)].name : std::string();
}

bool TourImport::TransferRecords(const ImportTable& table, ImportReport& report) {
  if (items_.empty()) buildFieldList();
  std::vector<const TourFieldItem*> columns;
  int idColumn = -1;
  for (const std::string& name : table.fields) {
    // An empty column name would match the empty items, so these are left out of the search, as is
    // "End".
    const auto item = std::find_if(items_.begin(), items_.end(), [&name](const TourFieldItem& i) {
      return i.field != TourField::Empty && i.field != TourField::End && platform::EqualsText(i.name, name);
    });
    const bool imported = item != items_.end() && item->field != TourField::None;
    // The size is taken before the push below, so it is the index of this column. With two ID
    // columns the last one counts.
    if (imported && item->field == TourField::IDNum) idColumn = static_cast<int>(columns.size());
    columns.push_back(imported ? &*item : nullptr);
  }
  if (idColumn < 0) {
    platform::showMessage(
        "You must import the player's ID#, so KR can match import info to the correct player. Select the "
        "appropriate columns for player's ID#.",
        "Cannot import");
    return false;
  }
  model::PlayerClass& player = context_.player();
  const GolferIndex golfers(player);
  // The tournament's players by the ID number of their golfer, the first in record order.
  std::unordered_map<long, long> players;
  for (long n = 1; n <= player.TourFileLength(); ++n) {
    player.GetRecord(n, true);
    // try_emplace keeps the first record of a golfer: with records 4 and 9 for one ID, 4 is the
    // one updated. Records without a roster pointer or an existing player are left out.
    if (player.TourRosterRecordPointer() > 0 && player.PlayerExists()) players.try_emplace(player.idNumber(), n);
  }
  const int round = context_.tournament().ActiveRound();
  long updated = 0, added = 0, unknown = 0, searchFrom = 1;
  for (long k = 1; k <= table.rows.rowCount(); ++k) {
    const long row = k - 1;
    report.working("Import" + platform::Str(static_cast<double>(k - 1)));
    if (table.rows.qualifierUnclosed(row)) {
      report.appendLine(unreadableLineError(k));
      continue;
    }
    const long id = idValue(Trim(table.rows.cell(row, idColumn)));
    long record = 0;
    // The tournament is searched before the roster, so a golfer already in it is updated and not
    // added a second time.
    if (const auto found = players.find(id); found != players.end()) {
      record = found->second;
      ++updated;
    } else if (const long golfer = golfers.firstWithId(static_cast<std::int32_t>(id)); golfer > 0) {
      record = addTournamentPlayer(player, golfer, 1, 0, searchFrom);
      searchFrom = record;
      // Without this entry a second row with the same ID would add the golfer again. With it, two
      // rows for a new golfer count as one added and one updated.
      players.emplace(id, record);
      ++added;
    } else {
      // The first three unknown IDs bring up a message; later ones are just counted and skipped.
      if (++unknown <= kShownUnknownPlayers)
        platform::showMessage("Player ID#" + count(id) +
                                  " info NOT transfered. Player must already exist in the Membership Roster to have "
                                  "info transfered in.",
                              "Notice");
      continue;
    }
    // Brings in the stored values of this player, so that fields the file does not supply keep
    // them when the record is saved.
    player.GetRecord(record, true);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const std::optional<std::string> text = importedCell(table.rows, row, static_cast<int>(c));
      if (!columns[c] || !text) continue;
      // A refused cell is reported but does not hold back the row: its other cells are still
      // applied and saved.
      if (!applyTourCell(player, *columns[c], *text)) report.appendLine(cellErrorLine(columns[c]->name, k, *text));
    }
    // Runs after the last cell, so the limits apply to what is saved, whether imported or already
    // stored.
    limitHandicap(player.TourIndexValue(), [&player](double v) { player.SetTourIndex(v); });
    limitHandicap(player.TourGrossHandicapValue(1), [&player](double v) { player.SetTourGrossHandicap(v); });
    player.SaveRecord(record, true);
  }
  report.putInFront({"Data Imported to Round #" + count(round), count(updated) + " golfers updated",
                     count(added) + " golfers added", count(added + updated) + " golfers transfered"});
  return true;
}

}  // namespace kr::main::import
