#pragma once
// The roster import: golfers read from a delimited file update the roster members they
// match (by ID number, or by name when the file has no ID column) or become new members, and
// are put into the destination roster. Also the roster of a signup sheet, found by its name
// or added.
#include <string>
#include <vector>

#include "main/import/ImportDestination.h"
#include "main/import/RosterImportFields.h"

namespace kr::model {
class DataContext;
class ProgramClass;
}  // namespace kr::model

namespace kr::main::import {

// The roster as the destination box shows it: its name, 25 blanks and its number as "000".
std::string rosterItem(const std::string& clubName, long roster);
// The roster number in the last three characters of a roster item; 1 for 0 or less.
int destinationRoster(const std::string& item);

// The roster named like the sheet (its first 40 characters, without regard to case) among the
// rosters in use; a new roster from a blank record when there is none. It is marked in use,
// named and saved, and made the active roster. Returns its number.
long signupRoster(model::ProgramClass& program, const std::string& sheetName);

class RosterImport : public ImportDestination {
 public:
  explicit RosterImport(model::DataContext& context);

  // Rebuilds the field list from the master record's misc field names.
  void buildFieldList();
  void SetDestination(std::string item) { destination_ = std::move(item); }

  std::string FieldName(int i) override;
  std::string Destination() override { return destination_; }
  bool TransferRecords(const ImportTable& table, ImportReport& report) override;

 private:
  model::DataContext& context_;
  std::vector<RosterFieldItem> items_;
  std::string destination_;
};

}  // namespace kr::main::import
