/*
 * Opens the program's files in a temporary folder, writes members at chosen record numbers and
 * runs a destination's transfer on rows parsed in memory. Results are read back through one shared
 * player object, so each record read replaces the values of the one before.
 */
#pragma once
// A data folder with golfers (and a tournament) for the import tests, and rows of a file
// given as comma-separated lines with double-quote qualifiers.
#include <initializer_list>
#include <string>
#include <vector>

#include "main/import/DelimitedFile.h"
#include "main/import/ImportDestination.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::main::import::testing {

inline ParsedTable rowsOf(std::initializer_list<std::string> lines) {
  ParsedTable table;
  for (const std::string& line : lines) appendDelimitedLine(table, line, ',', '"');
  return table;
}

struct Member {
  long record;
  long id;
  const char* first;
  const char* last;
};

class ImportFixture {
 public:
  ImportFixture() : scope_(prompter) {
    data.program().OpenMasterFile();
    data.program().GetMasterRecord();
    data.program().OpenRosterListFile();
    data.player().OpenRosterFile();
  }

  void addMembers(std::initializer_list<Member> members) {
    model::PlayerClass& player = data.player();
    for (const Member& m : members) {
      // Blanked for each member, so that nothing of the one before is saved with the next.
      player.BlankPlayerRecord();
      player.SetIDNum(m.id);
      player.SetNameFirst(m.first);
      player.SetNameLast(m.last);
      player.SaveRecord(m.record, false);
    }
  }

  // The reference is to the shared player: a later call changes what it shows, and changes made
  // through it last only after SaveRecord.
  model::PlayerClass& golfer(long record) {
    data.player().GetRecord(record, false);
    return data.player();
  }

  // Runs a transfer; the report text.
  std::string transfer(ImportDestination& destination, const std::vector<std::string>& fields,
                       std::initializer_list<std::string> lines, bool* ran = nullptr) {
    const ParsedTable rows = rowsOf(lines);
    ImportReport report;
    const bool done = destination.TransferRecords({rows, fields}, report);
    if (ran) *ran = done;
    return report.text();
  }

  // The order of these members matters: data needs the folder's path, and scope_, declared last,
  // is destroyed before the prompter it was given.
  kr::testing::TempFolder folder;
  model::DataContext data{folder.path()};
  platform::ScriptedPrompter prompter;

 private:
  platform::ScriptedPrompter::Scope scope_;
};

}  // namespace kr::main::import::testing
