#pragma once
// What the recipient picker does with the roster and player files: its rows, the send flag
// and the e-mail address it writes straight into a player file (for the product's importer
// to take back), and the answer rule of the template list's Delete ALL question.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kr::online {

struct RecipientRow {
  bool send = false;   // emailflag "Y" (any case)
  std::string player;  // "Last, First"
  std::string email;
  std::string guid;
};

enum class FlagMode { Keep, SelectAll, UnselectAll };

// One row per player of the roster (inactive ones included), sorted by the player column;
// SelectAll and UnselectAll first write emailflag "Y" or "N" into every player file. None
// when the roster file does not open.
std::optional<std::vector<RecipientRow>> LoadRecipients(const std::filesystem::path& xmlFolder,
                                                        const std::string& rosterGuid, FlagMode mode);

// Writes emailflag "Y" (send) or an empty one into the player file; false when it does not open.
bool StoreSendFlag(const std::filesystem::path& xmlFolder, const std::string& guid, bool send);

// Trims the address; one that fails the address check is shown (address & " is not a valid
// email") and emptied. Writes it as the player's email, marked x="Y", and gives what was stored.
std::string StoreEmailAddress(const std::filesystem::path& xmlFolder, const std::string& guid, std::string address);

// True when the first letter of the trimmed answer is "Y" in either case.
bool ConfirmsDeleteAll(const std::string& answer);

}  // namespace kr::online
