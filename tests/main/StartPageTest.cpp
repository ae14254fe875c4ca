/*
 * Covers the start page from its setting to its commands. The first word of navigator.ini decides
 * whether the page stays hidden at start-up; a link's text after the hash gives a word, the page's
 * location decides whether it may give commands, and the word is then mapped to an action.
 */
#include "main/StartPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(StartPage, NavigatorIniSaysWhetherThePageOpensAtStartUp) {
  struct Case {
    const char* content;  // nullptr: no file
    bool hidden;
  };
  const Case cases[] =
      {
          {nullptr, false},      {"", false},      {"\r\n", false},     {"x\r\n", true},
          {"X\r\n", true},       {"x", true},      {"\"x\"\r\n", true}, {"  x  \n", true},
          {"x,extra\r\n", true}, {"y\r\n", false}, {"\nx\n", false},  // only the first line counts
      };
  for (const Case& c : cases) {
    // Inside kr::main the name testing finds kr::testing before GoogleTest's ::testing.
    testing::TempFolder folder;
    if (c.content != nullptr) folder.write("navigator.ini", c.content);
    EXPECT_EQ(startPageHiddenAtStart(folder.path()), c.hidden) << (c.content ? c.content : "(missing)");
  }
}

TEST(StartPage, TheChoiceIsWrittenIntoTheProgramFolderAndReadBack) {
  testing::TempFolder folder;
  setStartPageHiddenAtStart(folder.path(), true);
  EXPECT_TRUE(startPageHiddenAtStart(folder.path()));
  // Binary mode keeps the carriage return visible on platforms that would otherwise translate line
  // endings.
  std::ifstream in(folder / "navigator.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "x\r\n");
  setStartPageHiddenAtStart(folder.path(), false);
  EXPECT_FALSE(startPageHiddenAtStart(folder.path()));
}

TEST(StartPage, TheWordIsWhatFollowsTheFirstHash) {
  EXPECT_EQ(linkWord("file:///club/navigator/krnavigatortz.htm#sheet"), "sheet");
  EXPECT_EQ(linkWord("#Sheet"), "Sheet");
  EXPECT_EQ(linkWord("page.htm#a#b"), "a#b");
  // A hash with nothing after it gives an empty word, whereas a link without a hash gives no word
  // at all.
  EXPECT_EQ(linkWord("page.htm#"), "");
  EXPECT_EQ(linkWord("page.htm"), std::nullopt);
}

TEST(StartPage, OnlyPagesInsideTheStartPageFolderGiveCommands) {
  const std::filesystem::path folder = "/club/navigator";
  struct Case {
    const char* page;
    bool command;
  };
  // Paths are compared after resolving their dots, and by whole folder names: navigator/../krdata
  // leads outside, and navigatorx merely begins with the same letters. The folder itself is not a
  // page inside it.
  const Case cases[] = {
      {"/club/navigator/krnavigatortz.htm", true},
      {"/club/navigator/more/steps.htm", true},
      {"/club/navigator/../navigator/steps.htm", true},
      {"/club/navigator", false},
      {"/club/navigator/../krdata/page.htm", false},
      {"/club/navigatorx/page.htm", false},
      {"/tmp/page.htm", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isCommandPage(c.page, folder), c.command) << c.page;
}

TEST(StartPage, WordsAreComparedWithoutCase) {
  using A = StartPageAction;
  struct Case {
    const char* word;
    StartPageCommand command;
  };
  const Case cases[] = {
      {"membership", {A::SelectTab, 0}},
      {"ACTIVE", {A::SelectTab, 1}},
      {"Parameters", {A::SelectTab, 2}},
      {"signup", {A::SelectTab, 3}},
      {"Sheet", {A::SelectTab, 4}},
      {"build", {A::OpenCustomerPanel}},
      {"Publish", {A::OpenCustomerPanel}},
      {"view", {A::OpenCustomerPanel}},
      {"quorrel", {A::StartUpdater}},
      {"HELP", {A::OpenHelp}},
      {"sheets", {}},
      {"", {}},
  };
  // The whole word must match, so "sheets" gives the default command although "sheet" selects tab
  // 4.
  for (const Case& c : cases) EXPECT_EQ(startPageCommand(c.word), c.command) << c.word;
}

}  // namespace
}  // namespace kr::main
