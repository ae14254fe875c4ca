/*
 * Lists, stores and deletes rosters through the program object's single roster record buffer. Each
 * function loads records into that buffer or overwrites it, so a caller that needs a certain
 * roster afterwards must fetch it again. A roster's key is its record number, counted from 1.
 */
#include "main/RosterList.h"

#include <algorithm>
#include <cctype>

#include "main/GolferUpkeep.h"
#include "model/ProgramClass.h"

namespace kr::main {
namespace {

bool lessWithoutCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast matters because toupper is undefined for negative char values.
    return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<RosterRow> rosterListRows(model::ProgramClass& program) {
  std::vector<RosterRow> rows{RosterRow{kAllRostersKey, kAllRostersName, {}, {}}};
  const long records = program.RosterListFileLength();
  for (long n = 1; n <= records; ++n) {
    program.GetRosterRecord(n);
    if (!program.IsRosterActive()) continue;
    rows.push_back({n,
                    program.ClubName(),
                    {program.ClubAddress(1), program.ClubAddress(2), program.ClubAddress(3)},
                    program.ClubPhone()});
  }
  // The row for all rosters is sorted with the others, so its name decides its place.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RosterRow& a, const RosterRow& b) { return lessWithoutCase(a.name, b.name); });
  return rows;
}

std::vector<bool> rostersInUse(model::ProgramClass& program) {
  std::vector<bool> inUse;
  const long records = program.RosterListFileLength();
  for (long n = 1; n <= records; ++n) {
    program.GetRosterRecord(n);
    // Roster n lands at index n - 1.
    inUse.push_back(program.IsRosterActive());
  }
  return inUse;
}

void storeRoster(model::ProgramClass& program, const RosterRow& row) {
  const bool existing =
      row.key <= program.RosterListFileLength() && (program.GetRosterRecord(row.key), program.IsRosterActive());
  if (!existing) program.blankRosterRecord();
  program.SetIsRosterActive(true);
  program.SetClubName(row.name);
  for (int i = 0; i < 3; ++i) program.SetClubAddress(i + 1, row.address[static_cast<std::size_t>(i)]);
  program.SetClubPhone(row.phone);
  program.SaveRosterRecord(row.key);
}

void deleteRoster(model::ProgramClass& program, model::PlayerClass& player, long roster) {
  program.DeleteRosterRecord(roster);
  removeRosterFromGolfers(player, static_cast<int>(roster));
  // Without this the deleted roster would stay chosen.
  if (program.ActiveRoster() == roster) program.SetActiveRoster(static_cast<int>(kAllRostersKey));
}

}  // namespace kr::main
