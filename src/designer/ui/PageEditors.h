#pragma once
// The four page editors of the designer window and the page actions that run in them: the
// page grid (ANNOUNCEMENT, TABLE, LIST, LINK), the sheet editor (SPREADSHEET, REPORT/VIEW,
// TEXT), the document editor (DOCUMENT) and the HTML page control (HTML, PROGRAM). Action 0
// shows the page in its editor and hides the other three, 1 saves it, 2 builds it into
// website/. The menus of the editor on show stand on the window's menu bar behind its own
// (the grid's Table menu for TABLE pages only); the other editors' menus come off the bar,
// so that none of their keys acts for a page that is not shown.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "designer/build/LinkPage.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace kr::sheeteditor::ui {
class SpreadSheetEditor;
}
namespace kr::services {
class HTMLCompressWindow;
}

namespace kr::designer {
class WebSiteXML;
}

namespace kr::designer::ui {

class DocumentEditor;
class PageGrid;

// The HTML page control's side, which the window gives: action 0 loads the page (data
// folder, page id, program page) into the control.
using HtmlPageLoad = std::function<void(std::string_view pageId, bool programPage)>;

class PageEditors : public QObject {
  Q_OBJECT

 public:
  struct Editors {
    PageGrid* pageGrid = nullptr;
    sheeteditor::ui::SpreadSheetEditor* sheet = nullptr;
    DocumentEditor* document = nullptr;
    QWidget* htmlPage = nullptr;
    HtmlPageLoad loadHtmlPage;
    QMenu* htmlMenu = nullptr;
  };

  PageEditors(WebSiteXML& site, Editors editors, QObject* parent = nullptr);
  ~PageEditors() override;

  // The product code the page editors work for (the window's ActiveProgram).
  void setActiveProgram(std::string code) { activeProgram_ = std::move(code); }
  // The window's menu bar, which takes the menus of the editor on show.
  void setMenuBar(QMenuBar* bar);
  // Puts the menus of an editor shown without a page action on the bar (no Table menu).
  void showMenusOf(QWidget* editor) { showMenus(editor, ""); }

  // Runs the action of the page type on the page whose record is open; a LINK page gives
  // its address and target (actions 1 and 2). False for a type no editor takes.
  bool pageAction(std::string_view type, int action, std::string_view pageId, long menuItem = -1,
                  PageLink* link = nullptr);
  // The editor that shows pages of the type, or null.
  QWidget* editorFor(std::string_view type) const;

 private:
  void show(QWidget* editor);
  std::vector<QMenu*> menusOf(QWidget* editor, std::string_view type) const;
  void showMenus(QWidget* editor, std::string_view type);
  void sheetAction(int action, std::string_view pageId);
  void documentAction(int action, std::string_view pageId);
  void htmlAction(int action, std::string_view pageId, bool programPage);

  WebSiteXML& site_;
  Editors editors_;
  QMenuBar* menuBar_ = nullptr;
  std::string activeProgram_;
  std::unique_ptr<services::HTMLCompressWindow> compressWindow_;
};

}  // namespace kr::designer::ui
