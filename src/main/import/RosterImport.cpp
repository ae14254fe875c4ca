/*
 * Turns the rows of a delimited table into roster records and picks the roster they go to.
 * TransferRecords maps the columns once, then takes each readable row through the same steps: find
 * the golfer, load or blank the record in the shared player object, apply the cells, fill in a
 * missing ID, limit the handicaps and save. The load has to come before the cells and the save
 * after them, because the setters work on whatever record the player object holds.
 */
#include "main/import/RosterImport.h"

#include "main/import/GolferIndex.h"
#include "main/import/ImportValues.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::main::import {

using platform::CStr;
using platform::Trim;

namespace {

constexpr std::int32_t kHighestNewId = 99999;
constexpr int kShownDuplicates = 2;
constexpr int kClubNameLength = 40;

std::string count(long n) { return CStr(static_cast<double>(n)); }

// Where the columns of a file go: the ID column and the columns the first and last name come
// from (the last column mapped to each; a combined name column serves as both).
struct RosterColumns {
  std::vector<const RosterFieldItem*> items;  // null: not imported
  int id = -1;
  int first = -1;
  int last = -1;
};

// The items run parallel to the fields, with null for unknown names and "(None)", so one index
// serves both. The pointers lead into list, which must stay unchanged while the result is in use.
// Fields for last name, first name, "(None)" and ID give last 0, first 1 and id 3.
RosterColumns rosterColumns(const std::vector<RosterFieldItem>& list, const std::vector<std::string>& fields) {
  RosterColumns columns;
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const RosterFieldItem* item = findRosterField(list, fields[c]);
    if (item && item->field == RosterField::None) item = nullptr;
    columns.items.push_back(item);
    if (!item) continue;
    const int column = static_cast<int>(c);
    switch (item->field) {
      case RosterField::IDNum: columns.id = column; break;
      case RosterField::NameFirst: columns.first = column; break;
      case RosterField::NameLast: columns.last = column; break;
      case RosterField::LastCommaFirst:
      case RosterField::FirstSpaceLast: columns.first = columns.last = column; break;
      default: break;
    }
  }
  return columns;
}

}  // namespace

std::string rosterItem(const std::string& clubName, long roster) {
  return clubName + std::string(25, ' ') + platform::Format(static_cast<double>(roster), "000");
}

// Reads back what rosterItem wrote: "007" gives 7, and "000" gives 1. Three digits are read, so
// the round trip holds for rosters 1 to 999.
int destinationRoster(const std::string& item) {
  const int roster = platform::CInt(platform::Val(platform::Right(item, 3)));
  return roster <= 0 ? 1 : roster;
}

long signupRoster(model::ProgramClass& program, const std::string& sheetName) {
  const std::string name = platform::Left(sheetName, kClubNameLength);
  const long length = program.RosterListFileLength();
  long roster = 0;
  for (long n = 1; n <= length && roster == 0; ++n) {
    program.GetRosterRecord(n);
    if (program.IsRosterActive() && platform::EqualsText(program.ClubName(), name)) roster = n;
  }
  if (roster == 0) {
    roster = length + 1;
    // The search may have left another roster's values in the program object; blanking keeps them
    // out of the new record. That record goes right after the end of the file, as number 13 when
    // there are 12.
    program.blankRosterRecord();
  } else {
    program.GetRosterRecord(roster);
  }
  program.SetIsRosterActive(true);
  program.SetClubName(name);
  program.SaveRosterRecord(roster);
  program.SetActiveRoster(static_cast<int>(roster));
  return roster;
}

RosterImport::RosterImport(model::DataContext& context) : context_(context) {}

void RosterImport::buildFieldList() { items_ = rosterFieldItems(context_.program()); }

std::string RosterImport::FieldName(int i) {
  if (items_.empty()) buildFieldList();
  return i >= 0 && i < static_cast<int>(items_.size()) ? items_[static_cast<std::size_t>(i)].name : std::string();
}

bool RosterImport::TransferRecords(const ImportTable& table, ImportReport& report) {
  if (items_.empty()) buildFieldList();
  const int roster = destinationRoster(destination_);
  const RosterColumns columns = rosterColumns(items_, table.fields);
  // Names are required even when an ID column does the matching, because the end of the row loop
  // refuses a golfer without them.
  if (columns.first < 0 || columns.last < 0) {
    platform::showMessage(
        "You must import the player's first and last name. Select the appropriate columns for player's first and "
        "last name.",
        "Cannot import");
    return false;
  }
  model::PlayerClass& player = context_.player();
  GolferIndex index(player);
  auto cell = [&table](long row, int column) { return Trim(table.rows.cell(row, column)); };
  long updated = 0, added = 0, duplicates = 0;
  long handedOut = 0;
  for (long k = 1; k <= table.rows.rowCount(); ++k) {
    const long row = k - 1;
    report.working("Import" + platform::Str(static_cast<double>(k - 1)));
    if (table.rows.qualifierUnclosed(row)) {
      report.appendLine(unreadableLineError(k));
      continue;
    }
    long match = 0;
    // With an ID column, an ID below 1 leaves match at 0 and the row becomes a new golfer; the
    // names are not tried instead.
    if (columns.id >= 0) {
      const long id = idValue(cell(row, columns.id));
      if (id >= 1) match = index.firstWithId(static_cast<std::int32_t>(id));
    } else {
      const auto& firstItem = *columns.items[static_cast<std::size_t>(columns.first)];
      const auto& lastItem = *columns.items[static_cast<std::size_t>(columns.last)];
      // splitName returns a plain column's text as both parts, so the same call serves separate
      // and combined columns: "Smith, Ann" in a comma column gives Ann here and Smith below.
      const std::string first = Trim(splitName(firstItem.field, cell(row, columns.first)).first);
      const std::string last = Trim(splitName(lastItem.field, cell(row, columns.last)).last);
      const GolferIndex::NameMatch found = index.matchName(nameKey(first, last));
      // One notice for each earlier match of this name, until two have been shown in the whole
      // import.
      for (long d = 0; d < found.alreadyMatched && duplicates < kShownDuplicates; ++d) {
        ++duplicates;
        platform::showMessage("More than one golfer with the name " + first + " " + last +
                                  " exist in the data being imported.  Since names are being used to match golfers, "
                                  "you may want to rename one of these in the software you are EXPORTING INFORMATION "
                                  "from.",
                              "Notice");
      }
      match = found.record;
    }
    const bool isNew = match == 0;
    long record = match;
    if (isNew) {
      long start = handedOut;
      record = player.FindAvailableRecordInRosterFile(start);
      handedOut = record;
      player.BlankPlayerRecord();
      ++added;
    } else {
      player.GetRecord(record, false);
      ++updated;
    }
    player.SetRosters(3, roster);
    for (std::size_t c = 0; c < columns.items.size(); ++c) {
      const RosterFieldItem* item = columns.items[c];
      const std::optional<std::string> text = importedCell(table.rows, row, static_cast<int>(c));
      if (!item || !text) continue;
      if (!applyRosterCell(player, *item, *text)) report.appendLine(cellErrorLine(item->name, k, *text));
      // An empty state applied to an empty city line leaves ", " there. Clearing it before the
      // next cell keeps a zip code from being joined to a lone comma.
      if (Trim(player.AddressHomeLine(3)) == ",") player.SetAddressHomeLine(3, "");
    }
    FreeIdNumbers& ids = index.freeIds();
    // A golfer still without an ID gets a free number. The number is then registered, whether it
    // is new or came from the file, so that a later row is not given the same one.
    if (player.idNumber() <= 0) player.SetIDNum(ids.first(kHighestNewId));
    ids.add(player.idNumber());
    // Works on the record and not on the cells, so a stored value is covered even when the file
    // has no such column.
    limitHandicap(player.IndexValue(), [&player](double v) { player.SetIndex(v); });
    limitHandicap(player.HandicapValue(1), [&player](double v) { player.SetHandicap(v); });
    const std::string first = player.NameFirst();
    const std::string last = player.NameLast();
    // A golfer whose names the row has emptied is not saved, so the stored record stays, and the
    // count made above is taken back.
    if (!first.empty() && !last.empty()) {
      player.SaveRecord(record, false);
      continue;
    }
    report.appendLine("Cannot import record #" + count(k) + ". First name and last name required.  First:" + first +
                      "  Last:" + last);
    --(isNew ? added : updated);
  }
  report.putInFront({count(updated) + " golfers updated", count(added) + " golfers added",
                     count(added + updated) + " golfers transfered"});
  return true;
}

}  // namespace kr::main::import
