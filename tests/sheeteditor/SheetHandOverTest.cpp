/*
 * Checks how old page type names turn into record types, and how a folder's old header file
 * working.web is turned into the record working.webs. The conversion test works in a temporary
 * folder and reads the record back through XMLClass, so it checks what reached the disk as well as
 * the returned flag.
 */
#include "sheeteditor/SheetHandOver.h"

#include <gtest/gtest.h>

#include "shared/XMLClass.h"
#include "support/TempFolder.h"

namespace kr::sheeteditor {

TEST(SheetHandOver, MapsOldPageTypes) {
  // Letter case does not matter: "file" and "Sheet" both give SPREADSHEET, and "REPORT" gives the
  // same type as "view". An empty type stays empty.
  const std::pair<const char*, const char*> cases[] = {{"Sheet", "SPREADSHEET"},
                                                       {"file", "SPREADSHEET"},
                                                       {"announce", "ANNOUNCEMENT"},
                                                       {"REPORT", "REPORT/VIEW"},
                                                       {"view", "REPORT/VIEW"},
                                                       {"LIST", "LIST"},
                                                       {"", ""}};
  for (const auto& [old, record] : cases) EXPECT_EQ(recordTypeOfOldPage(old), record) << old;
}

TEST(SheetHandOver, ConvertsTheOldHeaderIntoTheRecordAndRemovesIt) {
  testing::TempFolder folder;
  // This earlier record must not show through: its name is replaced and its extra field is gone
  // afterwards.
  folder.write("working.webs", "<webpage><name>stale</name><extra>x</extra></webpage>");
  // The lines count by position: onweb, fromprogram, name, type, comments. The type goes through
  // the mapping above, so view is stored as REPORT/VIEW.
  folder.write("working.web", "Y\r\nKR\r\nWeek 1\r\nview\r\nnote\r\n");
  ASSERT_TRUE(convertOldHandOverHeader(folder.path()));
  EXPECT_FALSE(std::filesystem::exists(folder / "working.web"));
  shared::XMLClass record;
  ASSERT_TRUE(record.OpenFile(folder / "working.webs"));
  EXPECT_EQ(record.data("*", "file"), "working");
  EXPECT_EQ(record.data("*", "onweb"), "Y");
  EXPECT_EQ(record.data("*", "fromprogram"), "KR");
  EXPECT_EQ(record.data("*", "name"), "Week 1");
  EXPECT_EQ(record.data("*", "type"), "REPORT/VIEW");
  EXPECT_EQ(record.data("*", "comments"), "note");
  EXPECT_EQ(record.data("*", "extra"), "");
}

TEST(SheetHandOver, WithoutAnOldHeaderNothingIsConverted) {
  testing::TempFolder folder;
  EXPECT_FALSE(convertOldHandOverHeader(folder.path()));
  EXPECT_FALSE(std::filesystem::exists(folder / "working.webs"));
}

}  // namespace kr::sheeteditor
