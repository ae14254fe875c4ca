#include "editor/EditorCommandLine.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/BasicText.h"

namespace kr::editor {

namespace {

std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = line.find(':', start);
    fields.emplace_back(line.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) return fields;
    start = colon + 1;
  }
}

std::string customerNumberOf(std::string field) {
  if (!field.empty() && (field[0] == 'A' || field[0] == 'a')) field.erase(0, 1);
  return field;
}

}  // namespace

std::optional<EditorCommandLine> readEditorCommandLine(std::string_view line) {
  const std::string trimmed = platform::Trim(line);
  if (trimmed.empty()) return std::nullopt;
  std::vector<std::string> fields = fieldsOf(trimmed);
  fields.resize(std::max<std::size_t>(fields.size(), 3));
  return EditorCommandLine{fields[0], customerNumberOf(fields[1]), fields[2]};
}

}  // namespace kr::editor
