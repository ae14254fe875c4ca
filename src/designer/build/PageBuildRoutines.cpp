/*
 * Holds the steps shared by the page builders. A template page starts in startFromTemplate, has
 * its markers filled, passes through finishedPage and ends in writeBuiltPage. The fill routines
 * change the page text in place and replace the first match of a marker.
 */
#include "designer/build/PageBuildRoutines.h"

#include "designer/build/HtmlText.h"
#include "services/htmlpage/LinkEmailAddresses.h"
#include "designer/store/PageId.h"
#include "designer/store/SiteFolders.h"
#include "services/htmlpage/SqueezeSpaces.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "shared/TextRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

// "a\r\n\r\n" gives "a"; a lone "\n" at the end stays.
std::string TrimTrailingNewlines(std::string_view text) {
  while (text.ends_with("\r\n")) text.remove_suffix(2);
  return std::string(text);
}

bool RowHasText(const platform::GridModel& grid, long firstCol, long row) {
  for (long col = firstCol; col <= grid.MaxCols(); ++col)
    if (greaterThanBlank(grid.Text(col, row))) return true;
  return false;
}

bool fillMarker(std::string& text, std::string_view marker, std::string value, bool escape) {
  return shared::ReplaceTemplateTag(value, marker, text, escape);
}

// A blank value would leave the marker standing, so character 255 is passed to stand for an empty
// one.
void removeMarker(std::string& text, std::string_view marker) { fillMarker(text, marker, platform::Chr(255), false); }

void fillOptionalBlock(std::string& text, std::string_view name, std::string_view value) {
  // With a blank value the block keeps its comment markers, so browsers do not show it.
  if (platform::Trim(value).empty()) return;
  const std::string marker(name);
  removeMarker(text, std::string("<!--").append(marker));
  removeMarker(text, marker + "-->");
  // The value goes in last, so text in it that looks like a block marker cannot be removed in
  // place of the real one.
  fillMarker(text, std::string("<").append(marker).append(">"), std::string(value), true);
}

std::string greenBox(std::string_view escapedText) {
  return "<table width=\"100%\" cellpadding=\"12\" bgcolor=\"#E7F3E7\"><tr><td><p class=\"GreenPastelBackground\" "
         "style=\"font-size:11pt\">" +
         std::string(escapedText) + "</table>";
}

void fillBoxedCell(std::string& page, std::string_view marker, platform::GridModel& grid, long col, long row) {
  const std::string text = TrimTrailingNewlines(grid.Text(col, row));
  grid.SetText(col, row, text);
  // The text is escaped before the box is put around it, and the fill itself does not escape, or
  // the tags of the box would show as text.
  if (greaterThanBlank(text)) fillMarker(page, marker, greenBox(escapedCellText(text)), false);
}

std::string finishedPage(std::string_view text) {
  std::string linked = services::LinkEmailAddresses(text);
  return services::SqueezeSpaces(linked);
}

fs::path builtPagePath(const SiteFolders& folders, std::string_view pageId) {
  return folders.website / (std::string(pageId) + ".htm");
}

std::optional<std::string> startFromTemplate(const SiteFolders& folders, std::string_view templateName,
                                             std::string_view pageId, bool showMissing) {
  const fs::path source = platform::resolveInFolder(folders.templates, templateName);
  // The id becomes part of a file name, so it is checked before a path is made from it.
  if (!shared::FileExists(source, showMissing ? 1 : 0) || !isPageId(pageId)) return std::nullopt;
  const fs::path page = builtPagePath(folders, pageId);
  // The copy replaces the built page at once: if a later step fails, the website folder holds the
  // unfilled template under this id.
  if (!shared::CopyFile(source, page)) return std::nullopt;
  return shared::ReadWholeFile(page);
}

bool writeBuiltPage(const SiteFolders& folders, std::string_view pageId, std::string_view text) {
  return isPageId(pageId) &&
         platform::writeFileAtomically(builtPagePath(folders, pageId), declaringCharset(std::string(text)));
}

}  // namespace kr::designer
