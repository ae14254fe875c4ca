// The fuzzer's bytes as a page grid's ".ssp" file, loaded and built into a table page and a
// list page.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "designer/build/ListPage.h"
#include "designer/build/TablePage.h"
#include "designer/pages/PageGridFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace {
constexpr const char* kPageId = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kr::designer;
  static const kr::testing::TempFolder folder;
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  kr::fuzz::emptyFolder(folder.path());
  kr::fuzz::writeBytes(pageGridPath(folder.path(), kPageId), kr::fuzz::textOf(data, size));
  kr::platform::GridModel grid;
  if (!loadPageGrid(grid, folder.path(), kPageId)) return 0;
  (void)tableText(grid, folder.path());
  (void)tablePageText(grid, "<html>", folder.path());
  (void)listPageText(grid, "<html>", {{"Link", kPageId}});
  return 0;
}
