/*
 * Splits "Tabs(3)" into "Tabs" and 3. Both results view the caller's text, which must outlive
 * them.
 */
#include "main/CommandName.h"

#include <charconv>

namespace kr::main {

CommandName splitCommandName(std::string_view command) {
  const std::size_t open = command.find('(');
  if (open == std::string_view::npos || command.back() != ')') return {command};
  int index = -1;
  const auto [end, error] = std::from_chars(command.data() + open + 1, command.data() + command.size() - 1, index);
  // "Tabs()" and "Tabs(3a)" stay whole, with index -1.
  if (error != std::errc() || end != command.data() + command.size() - 1) return {command};
  return {command.substr(0, open), index};
}

}  // namespace kr::main
