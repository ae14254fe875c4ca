/*
 * Cuts the trimmed command line at its colons and pads a short one, so that three fields can be
 * read without checking.
 */
#include "editor/EditorCommandLine.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/Split.h"

namespace kr::editor {

namespace {

std::string customerNumberOf(std::string field) {
  if (!field.empty() && (field[0] == 'A' || field[0] == 'a')) field.erase(0, 1);
  return field;
}

}  // namespace

std::optional<EditorCommandLine> readEditorCommandLine(std::string_view line) {
  const std::string trimmed = platform::Trim(line);
  if (trimmed.empty()) return std::nullopt;
  std::vector<std::string> fields = platform::Split(trimmed, ':');
  // "KR" grows to three fields, the last two empty; a fourth field is kept here but not read.
  fields.resize(std::max<std::size_t>(fields.size(), 3));
  return EditorCommandLine{fields[0], customerNumberOf(fields[1]), fields[2]};
}

}  // namespace kr::editor
