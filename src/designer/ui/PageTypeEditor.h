#pragma once
// The seam between the designer window and the editors of the page types. The window keeps
// one editor slot in which exactly one editor shows; each page type whose editor is built
// registers a PageTypeEditor with WebDesign::setPageTypeEditor. A page of a type without an
// editor shows the select-page placeholder in the HTML page control.
#include <QWidget>

namespace kr::designer {
class WebSiteXML;
}

namespace kr::designer::ui {

class WebDesign;

class PageTypeEditor {
 public:
  virtual ~PageTypeEditor() = default;
  // The editor shown in the window's editor slot while a page of the type is on show.
  virtual QWidget* editorWidget() = 0;
  // Page action 0: load the open page record's page. `menuItem` is the selected menu item's
  // number (LIST pages list its sub-items).
  virtual void loadPage(WebDesign& window, long menuItem) = 0;
  // Page action 1: save the page on show (the open record is the page's).
  virtual void savePage(WebDesign& window) = 0;
};

}  // namespace kr::designer::ui
