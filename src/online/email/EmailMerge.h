#pragma once
// The merge of an e-mail body with one player's file: every "<<name>>" becomes the value of
// the catalogue field of that name (case ignored) in the player file, a date field shown
// "MM/DD/YYYY" ("Bad Date" for a value shorter than 8 characters), an unknown name the
// empty text. A "<<" without ">>" after it stays as it is. The scan resumes after each
// inserted value, so a value is never merged again.
//
// EmailMerge reads the catalogue once and compiles every field's path once (with "@id=x"
// turned into "@id=" & the current event); a path that does not compile reads as empty.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "online/email/DataFields.h"

namespace pugi {
class xml_node;
}

namespace kr::online {

class EmailMerge {
 public:
  EmailMerge(const std::vector<DataField>& fields, std::string_view currentEvent);
  ~EmailMerge();
  EmailMerge(const EmailMerge&) = delete;
  EmailMerge& operator=(const EmailMerge&) = delete;

  // The body merged with the player file whose root element is given.
  std::string Merge(std::string_view body, const pugi::xml_node& playerRoot) const;

 private:
  struct CompiledField;
  const CompiledField* find(std::string_view name) const;
  std::vector<std::unique_ptr<CompiledField>> fields_;
};

}  // namespace kr::online
