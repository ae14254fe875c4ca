/*
 * Lists, chooses, creates and deletes handicap rosters, where a roster exists for this code when
 * its ".av5" header file is in the data folder. The chosen roster is kept as an upper-case name in
 * the shared TransferValues: load() and createRoster() set it, cancel() and the deletion of the
 * chosen roster clear it. File work on headers goes through the shared AV5DataFileFormat object,
 * whose roster files are closed again at the end of a load or creation and before a deletion. Each
 * refusal shows its notice here and returns a value that tells the window whether to stay open.
 */
#include "transfer/LoadRosterRules.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "services/handicap/HandicapRecords.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/runtime/RecordFile.h"
#include "transfer/TransferRosterRecords.h"

namespace kr::transfer {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;

namespace {

// Counted in characters of the name alone, without the extension.
constexpr std::size_t kNameLength = 40;

// Reads the holes byte from record 1 of a header file. A header that cannot be opened gives 0, so
// its roster is still listed, as "0 hole".
int rosterHoles(const fs::path& headerFile) {
  platform::RecordFile file;
  if (!file.open(headerFile, kRosterHeaderSize)) return 0;
  // Filled with zeros, so bytes the read leaves untouched count as 0.
  std::vector<std::uint8_t> header(kRosterHeaderSize, 0);
  file.read(1, header);
  return header[services::AVRosterHeaderRecord::Holes.offset];
}

bool headerExists(const fs::path& folder, const std::string& name) {
  std::error_code error;
  return platform::isSafeFileName(name) && fs::is_regular_file(platform::resolveInFolder(folder, name + ".av5"), error);
}

}  // namespace

// Collects the header paths first and opens them afterwards, so no file is opened while the folder
// is being walked. A folder that is missing or unreadable gives an empty list.
std::vector<RosterRow> listHandicapRosters(const fs::path& folder) {
  std::vector<fs::path> headers;
  std::error_code error;
  // increment() sets the error afresh, so a failed is_regular_file() drops only that entry, while
  // a failed step ends the walk with the headers found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (platform::EqualsText(it->path().extension().string(), ".av5") && it->is_regular_file(error))
      headers.push_back(it->path());
  }
  std::vector<RosterRow> rows;
  for (const fs::path& header : headers)
    rows.push_back({std::to_string(rosterHoles(header)) + " hole", platform::UCase(header.stem().string())});
  // The names are already in upper case, so a plain comparison sorts them without regard to case.
  std::ranges::sort(rows, {}, &RosterRow::name);
  return rows;
}

// For example " Men's 9-hole! " becomes "MENS 9HOLE". The result is empty when no letter or digit
// was typed, which createRoster() refuses.
std::string newRosterName(std::string_view typed) {
  std::string kept;
  for (const char c : typed) {
    // The cast is needed because isalnum() is undefined for a negative char, which a pasted
    // accented letter can be.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ') kept += c;
  }
  return platform::UCase(platform::Left(platform::Trim(kept), kNameLength));
}

LoadRosterRules::LoadRosterRules(TransferValues& values, AV5DataFileFormat& files, std::function<void()> beep)
    : values_(values), files_(files), beep_(std::move(beep)) {}

void LoadRosterRules::beep() const {
  if (beep_) beep_();
}

bool LoadRosterRules::load(int currentRow, std::string_view name) {
  const std::string chosen = platform::UCase(name);
  if (currentRow < 1 || chosen.empty()) {
    platform::showMessage("Select a roster to load", "Load Roster");
    return false;
  }
  values_.selectedHandicapRoster = chosen;
  files_.OpenSystemFile();
  files_.CloseRosterFiles();
  return true;
}

bool LoadRosterRules::askNewRoster() {
  platform::MessageRequest question{"Start a new roster?", "New Roster", MessageButtons::YesNo, MessageIcon::Question,
                                    MessageResult::No};
  return platform::prompter().message(question) == MessageResult::Yes;
}

// Asks and checks everything before a file is touched; the header is opened only once the name is
// free and the kind is known.
bool LoadRosterRules::createRoster(std::string_view typed) {
  const std::string name = newRosterName(typed);
  if (name.empty()) {
    platform::showMessage("You did not enter a name for your roster.", "Notice");
    return false;
  }
  if (headerExists(values_.handicapDataFolder, name)) {
    beep();
    platform::showMessage("First DELETE roster " + name + "\nif you what to replace it.", "Can't Replace Roster",
                          MessageButtons::Ok, MessageIcon::Information);
    return false;
  }
  const std::string kind =
      platform::Trim(platform::inputBox("Type '18' if you are using this roster to calculate 18 hole handicaps.\n\n"
                                        "Type '9' if you are using this roster to calculate 9 hole handicaps.",
                                        "What kind of roster?", "18"));
  // An empty answer lands here too, so leaving the question unanswered creates nothing.
  if (kind != "18" && kind != "9") {
    beep();
    platform::showMessage("Invalid type roster.  Cannot create.", "Message", MessageButtons::Ok,
                          MessageIcon::Information);
    return false;
  }
  if (!files_.OpenHeaderFile(name)) {
    platform::showMessage(
        "The roster " + name + " could not be made in " + folderForNotice(values_.handicapDataFolder) + ".", "Notice",
        MessageButtons::Ok, MessageIcon::Warning);
    return false;
  }
  // Set only after the header could be opened, so a failure leaves the earlier choice in place.
  values_.selectedHandicapRoster = name;
  files_.BlankRosterHeader(kind == "9" ? 9 : 18);
  files_.SaveHeader();
  files_.CloseRosterFiles();
  return true;
}

// Typing an answer is the first confirmation; the roster now chosen needs a second one. Until both
// are given nothing is closed or removed.
LoadRosterRules::DeleteOutcome LoadRosterRules::deleteRoster(int selectedRow, std::string_view rowName) {
  if (selectedRow < 1) {
    platform::showMessage("Select roster to delete.", "DELETE Roster");
    return DeleteOutcome::Kept;
  }
  const std::string name = platform::UCase(rowName);
  beep();
  const std::string answer =
      platform::inputBox("Type 'YES' to DELETE roster - '" + name + "'.", "DELETE Roster?", "NO");
  // Any answer that starts with Y goes on, as the product always did.
  if (answer.empty() || (answer.front() != 'Y' && answer.front() != 'y')) return DeleteOutcome::Kept;
  const bool chosen = platform::EqualsText(name, values_.selectedHandicapRoster);
  if (chosen) {
    platform::MessageRequest question{"Your are currently viewing this roster.  Are you sure you want to delete it?",
                                      "Delete roster?", MessageButtons::YesNo, MessageIcon::Question,
                                      MessageResult::No};
    if (platform::prompter().message(question) != MessageResult::Yes) return DeleteOutcome::Kept;
  }
  // The roster files must be closed first, since an open file may not be removable.
  files_.CloseRosterFiles();
  // The name is a file's, never a pattern: a "*" or "?" in it names only that file.
  if (platform::isSafeFileName(name)) {
    // The header goes last. The list is built from headers, so the roster stays listed until its
    // other files have been dealt with.
    for (std::string_view extension : {".avg", ".avx", ".avs", ".av5"}) {
      std::error_code ignored;
      fs::remove(platform::resolveInFolder(values_.handicapDataFolder, name + std::string(extension)), ignored);
    }
  }
  // Deleting another roster leaves the choice as it is; otherwise the choice must be cleared, or
  // it would name a roster that is gone.
  if (!chosen) return DeleteOutcome::Deleted;
  cancel();
  return DeleteOutcome::DeletedChosen;
}

void LoadRosterRules::cancel() { values_.selectedHandicapRoster.clear(); }

}  // namespace kr::transfer
