/*
 * Checks that joinArguments leaves out the program name and puts single blanks between the rest,
 * so an address split at its blanks comes back whole; a count of 1 gives empty text.
 */
#include "platform/process/CommandLine.h"

#include <gtest/gtest.h>

namespace kr::platform {
namespace {

TEST(CommandLine, ArgumentsAfterTheProgramNameAreJoinedWithBlanks) {
  const char* one[] = {"velmoratoweb", "KR:00123:tarvishupload:View:Roster"};
  const char* three[] = {"velmoratoweb", "KR:00123:tarvishupload:View:Men's", "club", "list"};
  EXPECT_EQ(joinArguments(1, one), "");
  EXPECT_EQ(joinArguments(2, one), "KR:00123:tarvishupload:View:Roster");
  EXPECT_EQ(joinArguments(4, three), "KR:00123:tarvishupload:View:Men's club list");
}

}  // namespace
}  // namespace kr::platform
