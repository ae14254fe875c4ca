#pragma once
// The list of archives the backup service holds for the customer, as the restore login
// answers it: <validate> (the web-service password) and one <file> per archive with <name>,
// <size> in bytes and <date>, whose text orders the list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::online {

struct WebBackupEntry {
  std::string name;
  long long size = 0;
};

// The archives whose names begin with the product code (without case), the latest date text
// first; none when the reply does not validate with the password (or is no XML).
std::optional<std::vector<WebBackupEntry>> webBackupEntries(const std::string& reply, std::string_view code,
                                                            const std::string& password);

inline constexpr const char* kNoWebBackups = "No backups available to be restored";

}  // namespace kr::online
