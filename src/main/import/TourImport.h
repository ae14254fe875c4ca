#pragma once
// The tournament import: each row names a player by ID number; the player of the open
// tournament with that golfer, or a roster member added to the tournament for it, gets the
// row's values in the active round. Rows whose ID number no roster member has are skipped.
#include <string>
#include <vector>

#include "main/import/ImportDestination.h"

namespace kr::model {
class DataContext;
class PlayerClass;
class ProgramClass;
}  // namespace kr::model

namespace kr::main::import {

enum class TourField {
  None,
  IDNum,
  Team,
  Index,
  GrossHandicap,
  Flight,
  GroupTee,
  HoleScore,
  TotalScore,
  GroupText,
  Cart,
  ReportFlags,
  PreferredTime,
  Putts,
  Fairways,
  Greens,
  Earnings,
  MiscInTourText,
  Empty,
  End
};

struct TourFieldItem {
  std::string name;
  TourField field = TourField::Empty;
  int number = 0;  // the hole or the misc field, from 1
};

// The fixed fields, the master record's in-tournament misc names in use, three empty items
// and "End".
std::vector<TourFieldItem> tourFieldItems(const model::ProgramClass& program);

// Applies a trimmed cell to the active round of the tournament player in the player object;
// false when the value cannot be stored.
bool applyTourCell(model::PlayerClass& player, const TourFieldItem& item, std::string_view cell);

class TourImport : public ImportDestination {
 public:
  explicit TourImport(model::DataContext& context);

  void buildFieldList();
  void SetDestination(std::string name) { destination_ = std::move(name); }

  std::string FieldName(int i) override;
  std::string Destination() override { return destination_; }
  bool TransferRecords(const ImportTable& table, ImportReport& report) override;

 private:
  model::DataContext& context_;
  std::vector<TourFieldItem> items_;
  std::string destination_;
};

}  // namespace kr::main::import
