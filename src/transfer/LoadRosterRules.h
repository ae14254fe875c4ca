#pragma once
// What the roster chooser "Rosters" does with the handicap product's rosters: the list of
// the handicap data folder, loading, creating and deleting a roster. Its questions and
// notices go through the prompt seam; the window only shows the list and the panels.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/AV5DataFileFormat.h"
#include "transfer/TransferDef.h"

namespace kr::transfer {

struct RosterRow {
  std::string type;  // the header's holes followed by " hole"
  std::string name;  // the header file's stem in upper case
};

// The rosters of the folder: its "*.AV5" files (matched without regard to case) in
// alphabetical order, each header read for its number of holes.
std::vector<RosterRow> listHandicapRosters(const std::filesystem::path& handicapDataFolder);

// The name typed or pasted for a new roster: letters, digits and blanks only (anything else
// a paste brought in is dropped), trimmed, at most 40 characters, in upper case.
std::string newRosterName(std::string_view typed);

class LoadRosterRules {
 public:
  LoadRosterRules(TransferValues& values, AV5DataFileFormat& files, std::function<void()> beep = {});

  // Loads the roster of the current row (1-based; 0 = the header row or none): true when the
  // window closes with it chosen; otherwise "Select a roster to load" is shown.
  bool load(int currentRow, std::string_view name);
  // The answer of "Start a new roster?": true when the user goes on to name it.
  bool askNewRoster();
  // OK of the new-roster panel: true when the roster was made (the panel closes); false when
  // a notice keeps the panel open.
  bool createRoster(std::string_view typed);
  // Delete of the selected roster (row 0 = none). The result says whether the window closes
  // because the roster deleted was the one chosen.
  enum class DeleteOutcome { Kept, Deleted, DeletedChosen };
  DeleteOutcome deleteRoster(int selectedRow, std::string_view name);
  // Cancel: no roster chosen.
  void cancel();

 private:
  void beep() const;

  TransferValues& values_;
  AV5DataFileFormat& files_;
  std::function<void()> beep_;
};

}  // namespace kr::transfer
