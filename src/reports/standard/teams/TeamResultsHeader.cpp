// The report header of a custom team-results layout.
#include "model/teamresults/TeamResultsLayout.h"
#include "platform/runtime/BasicText.h"
#include "reports/standard/viewer/ReportHeaderLines.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

void ReportViewerCore::BuildTeamResultsHeader(const model::teamresults::TeamResultsLayout& layout) {
  HeaderSettings settings;
  settings.titles = layout.headerTexts;
  // Each title is compared with blanks trimmed, and a title equal to the new-layout text takes the
  // current layout name. The loop edits the copy in settings, so the const layout keeps its own
  // texts.
  for (std::string& title : settings.titles)
    if (platform::Trim(title) == model::teamresults::kNewLayoutTitle) title = fields_.layoutName;
  settings.reportNumber = layout.reportNumber;
  settings.pageNumber = layout.pageNumber;
  settings.reportDate = layout.reportDate;
  settings.reportNumberOn = layout.showReportNumber;
  const model::teamresults::LayoutFont& font = layout.fonts[0];
  settings.titleFont.name = font.name;
  settings.titleFont.size = font.size;
  // Bit 1 of the style is bold and bit 2 italic, so 3 sets both and 0 neither.
  settings.titleFont.bold = (font.style & 1) != 0;
  settings.titleFont.italic = (font.style & 2) != 0;
  writeHeader(settings);
}

}  // namespace kr::reports
