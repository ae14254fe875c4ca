/*
 * Checks that the command names marked as not built yet and the names listed in the README agree
 * in both directions. One helper cuts the relevant section out of the README and collects its
 * backticked words; the first test compares that set with the marked array, so a name present on
 * one side only fails. The second test covers how a command name is split into a control and an
 * index, and the lookup by name.
 */
#include "main/NotBuiltYet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace kr::main {
namespace {

// The names in backticks in the README's list of commands not built yet.
std::set<std::string> namesInReadmeNotYetList() {
  std::ifstream in(std::string(KR_SOURCE_DIR) + "/README.md");
  const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t start = readme.find("### Commands shown but not built yet");
  EXPECT_NE(start, std::string::npos);
  // EXPECT_NE records a failure but lets the function run on, so this return keeps npos out of the
  // searches below.
  if (start == std::string::npos) return {};
  // A heading of any level ends the section, and without one it runs to the end of the text.
  const std::size_t end = readme.find("\n#", start + 1);
  const std::string section = readme.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::set<std::string> names;
  for (std::size_t open = section.find('`'); open != std::string::npos; open = section.find('`', open + 1)) {
    const std::size_t close = section.find('`', open + 1);
    if (close == std::string::npos) break;
    names.insert(section.substr(open + 1, close - open - 1));
    // Continuing from the closing backtick stops it from being taken as the opening of the next
    // name.
    open = close;
  }
  return names;
}

TEST(NotBuiltYet, TheReadmeNamesExactlyTheCommandsMarkedNotBuiltYet) {
  const std::set<std::string> marked(std::begin(kCommandsNotBuiltYet), std::end(kCommandsNotBuiltYet));
  // The set drops duplicates, so a smaller size than the array's means a repeated entry.
  EXPECT_EQ(marked.size(), std::size(kCommandsNotBuiltYet)) << "a command is marked twice";
  const std::set<std::string> named = namesInReadmeNotYetList();
  for (const std::string& command : marked) EXPECT_TRUE(named.contains(command)) << command << " is not in the README";
  for (const std::string& name : named) EXPECT_TRUE(marked.contains(name)) << name << " is live but in the README";
}

TEST(NotBuiltYet, CommandNamesSplitIntoControlAndIndex) {
  struct Case {
    std::string_view command, control;
    int index;
  };
  for (const Case& c : {Case{"MOptions", "MOptions", -1}, Case{"ToolBarButton(8)", "ToolBarButton", 8},
                        Case{"TabforActiveSheet(12)", "TabforActiveSheet", 12}, Case{"Odd(x)", "Odd(x)", -1},
                        Case{"Open(", "Open(", -1}}) {
    const CommandName name = splitCommandName(c.command);
    EXPECT_EQ(name.control, c.control) << c.command;
    EXPECT_EQ(name.index, c.index) << c.command;
  }
  EXPECT_TRUE(isNotBuiltYet("MLowtoHighHandicap"));
  EXPECT_FALSE(isNotBuiltYet("MSortRoster"));
}

}  // namespace
}  // namespace kr::main
