/*
 * Turns the service's reply into the list of archives for one product. The reply must parse and
 * carry the expected password before its files are read; they are then sorted, reversed and
 * filtered by product code.
 */
#include "online/backup/BackupWebList.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::online {

std::optional<std::vector<WebBackupEntry>> webBackupEntries(const std::string& reply, std::string_view code,
                                                            const std::string& password) {
  pugi::xml_document document;
  if (!document.load_string(reply.c_str())) return std::nullopt;
  const pugi::xml_node root = document.document_element();
  if (root.child_value("validate") != password) return std::nullopt;

  struct Dated {
    std::string date;
    WebBackupEntry entry;
  };
  std::vector<Dated> files;
  for (const pugi::xml_node file : root.children("file")) {
    files.push_back(
        {file.child_value("date"),
         {file.child_value("name"), platform::clampRounded<long long>(platform::Val(file.child_value("size")))}});
  }
  // Sorted upwards and then read backwards, so entries with equal dates come out in the reverse of
  // their order in the reply.
  std::stable_sort(files.begin(), files.end(), [](const Dated& a, const Dated& b) { return a.date < b.date; });
  std::vector<WebBackupEntry> entries;
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    if (platform::EqualsText(std::string_view(it->entry.name).substr(0, code.size()), code))
      entries.push_back(it->entry);
  }
  // An empty list means a valid reply without matching archives, unlike no value.
  return entries;
}

}  // namespace kr::online
