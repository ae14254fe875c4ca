/*
 * Keeps the order of the sheet as a list of codes and applies sign-ups, removals and drags to it.
 * A code's range gives its kind, and a team's block runs from its header to the row before the
 * next header. The rules find blocks and vacancies by scanning, then set, insert or erase codes.
 * Inserts and erasures shift the rows below them, so row numbers already held are corrected after
 * each one.
 */
#include "main/sheet/SheetRows.h"

#include <algorithm>

namespace kr::main {

namespace {

bool isHeader(long code) { return code < kNotOnAnyTeam; }

}  // namespace

SheetRowKind sheetRowKind(long code) {
  if (code > 0) return SheetRowKind::Player;
  if (code == 0) return SheetRowKind::Empty;
  if (code == kNotOnAnyTeam) return SheetRowKind::NotOnAnyTeam;
  // What is left here is negative and not -1000: below it lie headers, above it vacancies. Team
  // numbers must therefore stay under 1000, or a vacancy would read as another kind.
  return isHeader(code) ? SheetRowKind::TeamHeader : SheetRowKind::Vacant;
}

int teamOfCode(long code) {
  switch (sheetRowKind(code)) {
    case SheetRowKind::TeamHeader: return static_cast<int>(-code - 1000);
    case SheetRowKind::Vacant: return static_cast<int>(-code);
    default: return 0;
  }
}

// The "Not on any team" row is no header, so players listed under it at the top of the sheet get
// 0.
long SheetRows::headerAbove(long row) const {
  for (long r = std::min(row, rows()); r >= 1; --r)
    if (isHeader(code(r))) return r;
  return 0;
}

long SheetRows::headerOf(int team) const {
  for (long r = 1; r <= rows(); ++r)
    if (code(r) == teamHeaderCode(team)) return r;
  return 0;
}

long SheetRows::rowsBelowHeader(long headerRow) const {
  long r = headerRow + 1;
  while (r <= rows() && !isHeader(code(r))) ++r;
  // With the header on row 3 and the next one on row 8 the result is 8 - 3 - 1 = 4. In the last
  // block r stops one past the final row, and the same sum holds.
  return r - headerRow - 1;
}

long SheetRows::firstVacantOf(int team) const {
  const long header = headerOf(team);
  // Team 0 must be turned away: its header code is -1000, the "Not on any team" row, and its
  // vacancy code is 0, an empty row.
  if (team <= 0 || header == 0) return 0;
  for (long r = header + 1; r <= rows() && !isHeader(code(r)); ++r)
    if (code(r) == vacantCode(team)) return r;
  return 0;
}

long SheetRows::nextFillRow(long row) const {
  for (long r = row + 1; r <= rows(); ++r) {
    const SheetRowKind kind = sheetRowKind(code(r));
    if (kind == SheetRowKind::Vacant || kind == SheetRowKind::NotOnAnyTeam) return r;
  }
  return rows();
}

long SheetRows::nextPlayerRow(long row) const {
  for (long r = row + 1; r <= rows(); ++r)
    if (code(r) >= 0) return r;
  return row;
}

SignUpTarget signUpTarget(long code, const PlayerTeam& playerTeam, bool previousFill) {
  switch (sheetRowKind(code)) {
    case SheetRowKind::TeamHeader: return {teamOfCode(code), false};
    case SheetRowKind::NotOnAnyTeam: return {0, false};
    case SheetRowKind::Vacant: return {teamOfCode(code), true};
    case SheetRowKind::Player: return {playerTeam(code), false};
    case SheetRowKind::Empty: break;
  }
  // An empty row has no team and carries on as the previous golfer did.
  return {0, previousFill};
}

Placed placeSignUp(SheetRows& rows, long target, const SignUpTarget& where, long record) {
  if (where.fill) {
    rows.set(target, record);
    return {target, rows.nextFillRow(target)};
  }
  // The team's first vacant place in the target's block makes room; without one the sheet grows.
  const long header = rows.headerAbove(target);
  if (header > 0 && teamOfCode(rows.code(header)) == where.team) {
    if (const long vacant = rows.firstVacantOf(where.team)) {
      rows.erase(vacant);
      // With a vacancy on row 4 and the target on row 5, the erasure moves the target to row 4,
      // and the player goes in on row 5.
      if (vacant < target) --target;
    }
  }
  rows.insertBelow(target, record);
  return {target + 1, target + 1};
}

void removePlayerRow(SheetRows& rows, long row, int team, int teamSize, bool showTeams) {
  const long header = rows.headerAbove(row);
  // With a team size of 4, a block of 4 rows keeps the place as a vacancy, while a block of 5
  // loses the row and shrinks to 4.
  if (showTeams && team > 0 && header > 0 && rows.rowsBelowHeader(header) <= teamSize) {
    rows.set(row, vacantCode(team));
  } else {
    rows.erase(row);
  }
}

// The source must be a player row, as its code is looked up as a record. The caller's team lookup
// must still give the old team, so the new team is stored after this call.
Moved dragOnSheet(SheetRows& rows, long source, long target, const PlayerTeam& playerTeam, int teamSize) {
  const long record = rows.code(source);
  const long targetCode = rows.code(target);
  const SheetRowKind kind = sheetRowKind(targetCode);
  const int dragged = playerTeam(record);
  if (target == source || kind == SheetRowKind::Empty) return {source, false, dragged};

  const int targetTeam = kind == SheetRowKind::Player ? playerTeam(targetCode) : teamOfCode(targetCode);
  const bool sameTeam = (kind == SheetRowKind::Player || kind == SheetRowKind::Vacant) && targetTeam == dragged;
  if (sameTeam) {
    rows.set(target, record);
    // Within a team two players swap places, or the player and a vacancy do; no row is added or
    // lost.
    rows.set(source, kind == SheetRowKind::Player ? targetCode : vacantCode(dragged));
    return {target, false, dragged};
  }

  // The source block is measured before anything moves.
  const long sourceHeader = rows.headerAbove(source);
  const bool leavesVacancy = dragged > 0 && sourceHeader > 0 && rows.rowsBelowHeader(sourceHeader) <= teamSize;
  long row = target;
  if (kind == SheetRowKind::Vacant) {
    rows.set(target, record);
  } else {
    if (const long vacant = rows.firstVacantOf(targetTeam)) {
      rows.erase(vacant);
      if (vacant < target) --target;
      if (vacant < source) --source;
    }
    rows.insertBelow(target, record);
    row = target + 1;
    // Example: source 6, target 3, no vacancy in the target's team. The player is inserted on row
    // 4, which pushes the old place to row 7, and that is the row to vacate.
    if (source > target) ++source;
  }
  if (leavesVacancy) {
    rows.set(source, vacantCode(dragged));
  } else {
    rows.erase(source);
    // Erasing a source above the new place pulls the player up: from row 2 to a vacancy on row 4,
    // the player ends on row 3.
    if (row > source) --row;
  }
  return {row, true, targetTeam};
}

std::vector<std::pair<long, int>> teamPositions(const SheetRows& rows) {
  std::vector<std::pair<long, int>> positions;
  int counter = 0;
  for (long code : rows.codes()) {
    if (isHeader(code)) counter = 0;
    // Vacancies take no number: a header followed by 12, a vacancy and 15 gives 12 place 1 and 15
    // place 2. Without headers the count runs through the whole list.
    if (code > 0) positions.emplace_back(code, ++counter);
  }
  return positions;
}

}  // namespace kr::main
