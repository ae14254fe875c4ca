/*
 * Walks the root's children by position, unmarks those with x="Y" and picks out the e-mail text.
 * Saving the file is left to the caller.
 */
#include "exporters/MarkedValues.h"

#include "services/exchange/PlayerXML.h"
#include "platform/runtime/BasicText.h"

namespace kr::exporters {

namespace {

constexpr std::string_view kRoot = "*";

}  // namespace

std::optional<std::string> takeMarkedValues(services::PlayerXML& file) {
  std::optional<std::string> email;
  const long children = file.NumberOfNodes(kRoot, "*");
  for (long i = 1; i <= children; ++i) {
    const std::string child = "*[" + std::to_string(i) + "]";
    const std::string path = std::string(kRoot) + "/" + child;
    if (!platform::EqualsText(file.data(path, "@x"), "Y")) continue;
    std::string text = file.data(kRoot, child);
    file.dataDeleteNodeAttribute(path, "@x");
    // An empty marked element still gives a value, an empty string, which the import then writes
    // into the golfer record.
    if (platform::EqualsText(file.NodeName(kRoot, child), "email")) email = std::move(text);
  }
  return email;
}

}  // namespace kr::exporters
