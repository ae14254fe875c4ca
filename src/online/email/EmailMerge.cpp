/*
 * Replaces the placeholders of an e-mail body with values from a player file. The constructor
 * compiles the path of each catalogue field for one event; Merge then scans the body, looks names
 * up with find and reads values through valueAt. One object can therefore serve many players, as
 * long as the event stays the same.
 */
#include "online/email/EmailMerge.h"

#include <pugixml.hpp>

#include "platform/runtime/BasicText.h"
#include "shared/DateStamps.h"
#include "shared/TextRoutines.h"

namespace kr::online {

struct EmailMerge::CompiledField {
  std::string name;
  bool date = false;
  std::unique_ptr<pugi::xpath_query> query;  // none when the path does not compile
};

namespace {

std::unique_ptr<pugi::xpath_query> compile(const std::string& path) {
  if (path.empty()) return nullptr;
  // pugixml reports a bad path by throwing, or by an empty query when built without exceptions;
  // both end as null.
  try {
    auto query = std::make_unique<pugi::xpath_query>(path.c_str());
    if (!*query) return nullptr;
    return query;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::string valueAt(const pugi::xpath_query* query, const pugi::xml_node& root) {
  if (!query || !root) return {};
  try {
    // The path is relative to the root element, so "firstname" means its child. A path that does
    // not select nodes throws and reads as empty.
    const pugi::xpath_node found = root.select_node(*query);
    // A path may end in an attribute, whose value is held differently from an element's text.
    if (found.attribute()) return found.attribute().value();
    return found.node().text().get();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

EmailMerge::EmailMerge(const std::vector<DataField>& fields, std::string_view currentEvent) {
  const std::string event = "@id=" + std::string(currentEvent);
  for (const DataField& field : fields) {
    auto compiled = std::make_unique<CompiledField>();
    compiled->name = field.name;
    compiled->date = field.type == "D";
    compiled->query = compile(shared::ReplaceText(field.xmlname, "@id=x", event, 2));
    fields_.push_back(std::move(compiled));
  }
}

// Defined here because unique_ptr needs the complete CompiledField to delete it.
EmailMerge::~EmailMerge() = default;

const EmailMerge::CompiledField* EmailMerge::find(std::string_view name) const {
  for (const auto& field : fields_)
    if (platform::EqualsText(field->name, name)) return field.get();
  return nullptr;
}

std::string EmailMerge::Merge(std::string_view body, const pugi::xml_node& playerRoot) const {
  std::string text(body);
  std::size_t start = text.find("<<");
  while (start != std::string::npos) {
    const std::size_t end = text.find(">>", start + 2);
    if (end != std::string::npos) {
      // For "<<FLIGHT>>" at position 0, end is 8 and the name is the 6 characters from position 2.
      const std::string name = text.substr(start + 2, end - start - 2);
      std::string value;
      if (const CompiledField* field = find(name)) {
        value = valueAt(field->query.get(), playerRoot);
        if (field->date) value = shared::StampToDateText(value);
      }
      text.replace(start, end + 2 - start, value);
      // A value is not scanned again: one holding its own placeholder would grow without end.
      start = text.find("<<", start + value.size());
      continue;
    }
    start = text.find("<<", start + 1);
  }
  return text;
}

}  // namespace kr::online
