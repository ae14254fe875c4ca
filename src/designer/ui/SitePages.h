#pragma once
// The page types' editors and the site generation plugged into the designer window: the page
// grid for ANNOUNCEMENT, TABLE, LIST and LINK pages, the sheet editor for SPREADSHEET,
// REPORT/VIEW and TEXT pages, the document editor for DOCUMENT pages and the window's HTML
// page control for HTML and PROGRAM pages; preview, publish and repair build the site
// through designer/site/SiteBuild with the window as its host.
namespace kr::designer::ui {

class WebDesign;

// Gives the window its page type editors, the Table menu and its site builder.
void plugSitePages(WebDesign& window);

}  // namespace kr::designer::ui
