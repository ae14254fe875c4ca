/*
 * Checks that a command line is trimmed, split at colons into three text fields, and gives no
 * value when nothing but blanks is left.
 */
#include "editor/EditorCommandLine.h"

#include <gtest/gtest.h>

namespace kr::editor {
namespace {

// One leading A, in either case, is dropped from the second field, so AA12 becomes A12 while B12
// and the zero in 01234 stay. Text after a third colon is ignored.
TEST(EditorCommandLine, FieldsAndTheCustomerNumbersLeadingA) {
  const struct {
    const char* line;
    EditorCommandLine expected;
  } cases[] = {
      {"KR:A1234:working", {"KR", "1234", "working"}},
      {"kr:a1234:working", {"kr", "1234", "working"}},
      {"KR:A01234:", {"KR", "01234", ""}},
      {"KR:00000:", {"KR", "00000", ""}},
      {"KR:AA12:x", {"KR", "A12", "x"}},  // one "A" only
      {"KR:B12:x", {"KR", "B12", "x"}},
      {"KR", {"KR", "", ""}},
      {"KR:A1234", {"KR", "1234", ""}},
      {"KR:1:{abc}:extra", {"KR", "1", "{abc}"}},
      {"  KR:1:working  ", {"KR", "1", "working"}},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(readEditorCommandLine(line), expected) << line;
}

TEST(EditorCommandLine, AnEmptyLineStartsNothing) {
  for (const char* line : {"", "   "}) EXPECT_EQ(readEditorCommandLine(line), std::nullopt) << '"' << line << '"';
}

}  // namespace
}  // namespace kr::editor
