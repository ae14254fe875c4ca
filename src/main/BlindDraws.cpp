/*
 * Fills up a golfer file that is shorter than two records.
 */
#include "main/BlindDraws.h"

#include "model/PlayerClass.h"

namespace kr::main {

void addMissingBlindDraws(model::PlayerClass& player) {
  // With one record only record 2 is written; with two or more, nothing.
  for (long record = player.RosterFileLength() + 1; record <= 2; ++record) {
    player.BlankPlayerRecord();
    player.SetNameFirst("Blind");
    player.SetNameLast("Draw");
    player.SetSex(record == 1 ? "M" : "F");
    player.SetGroupTee(1);
    player.SetReportFlags("");
    player.SaveRecord(record, false);
  }
}

}  // namespace kr::main
