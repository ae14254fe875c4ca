/*
 * Checks that a number in brackets at the end of a command name is split off as its index.
 */
#include "main/CommandName.h"

#include <gtest/gtest.h>

namespace kr::main {
namespace {

TEST(CommandName, CommandNamesSplitIntoControlAndIndex) {
  struct Case {
    std::string_view command, control;
    int index;
  };
  // Brackets that hold no number or are not closed leave the name whole, with index -1.
  for (const Case& c : {Case{"MOptions", "MOptions", -1}, Case{"ToolBarButton(8)", "ToolBarButton", 8},
                        Case{"TabforActiveSheet(12)", "TabforActiveSheet", 12}, Case{"Odd(x)", "Odd(x)", -1},
                        Case{"Open(", "Open(", -1}}) {
    const CommandName name = splitCommandName(c.command);
    EXPECT_EQ(name.control, c.control) << c.command;
    EXPECT_EQ(name.index, c.index) << c.command;
  }
}

}  // namespace
}  // namespace kr::main
