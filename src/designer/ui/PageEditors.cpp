/*
 * Routes a page action to the editor that takes the page type and keeps the menu bar in step with
 * it. pageAction finds the editor with editorFor; action 0 also brings that editor and its menus
 * forward before the page is loaded. The work then goes to the grid or to the sheet, document or
 * HTML branch, which share site_ for the data folder and for the mark that a page needs uploading.
 * Saving in those three branches sets the mark; the document and HTML builds clear it.
 */
#include "designer/ui/PageEditors.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "designer/pages/DocumentPage.h"
#include "designer/pages/SheetPage.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "designer/ui/DocumentEditor.h"
#include "designer/ui/PageGrid.h"
#include "services/ui/HTMLCompressWindow.h"
#include "platform/runtime/BasicText.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"

namespace kr::designer::ui {

namespace {

bool isOneOf(std::string_view type, std::initializer_list<std::string_view> types) {
  for (std::string_view known : types)
    if (platform::EqualsText(type, known)) return true;
  return false;
}

bool isSheetType(std::string_view type) {
  return isOneOf(type, {"SPREADSHEET", "REPORT", "VIEW", "REPORT/VIEW", "TEXT"});
}
bool isHtmlType(std::string_view type) { return isOneOf(type, {"HTML", "PROGRAM"}); }

}  // namespace

PageEditors::PageEditors(WebSiteXML& site, Editors editors, QObject* parent)
    : QObject(parent), site_(site), editors_(std::move(editors)) {}

// Defined here because the header only declares HTMLCompressWindow, and unique_ptr needs the
// complete type to delete it.
PageEditors::~PageEditors() = default;

QWidget* PageEditors::editorFor(std::string_view type) const {
  if (PageGrid::editsType(type)) return editors_.pageGrid;
  if (isSheetType(type)) return editors_.sheet;
  if (platform::EqualsText(type, "DOCUMENT")) return editors_.document;
  if (isHtmlType(type)) return editors_.htmlPage;
  return nullptr;
}

void PageEditors::show(QWidget* editor) {
  for (QWidget* each : {static_cast<QWidget*>(editors_.pageGrid), static_cast<QWidget*>(editors_.sheet),
                        static_cast<QWidget*>(editors_.document), editors_.htmlPage})
    if (each && each != editor) each->setVisible(false);
  if (editor) editor->setVisible(true);
}

void PageEditors::setMenuBar(QMenuBar* bar) {
  menuBar_ = bar;
  showMenus(nullptr, "");
}

std::vector<QMenu*> PageEditors::menusOf(QWidget* editor, std::string_view type) const {
  if (!editor) return {};
  if (editor == editors_.pageGrid) {
    if (platform::EqualsText(type, "TABLE")) return {editors_.pageGrid->tableMenu()};
    return {};
  }
  if (editor == editors_.sheet) return editors_.sheet->menus();
  if (editor == editors_.document) return editors_.document->menus();
  if (editor == editors_.htmlPage && editors_.htmlMenu) return {editors_.htmlMenu};
  return {};
}

// Removes menus that do not belong to the editor on show and adds those not yet on the bar; menus
// already there keep their place. A null editor has no menus, which is how setMenuBar starts with
// all of them off.
void PageEditors::showMenus(QWidget* editor, std::string_view type) {
  if (!menuBar_) return;
  const std::vector<QMenu*> shown = menusOf(editor, type);
  std::vector<QMenu*> every;
  for (QWidget* each : {static_cast<QWidget*>(editors_.pageGrid), static_cast<QWidget*>(editors_.sheet),
                        static_cast<QWidget*>(editors_.document), editors_.htmlPage})
    for (QMenu* menu : menusOf(each, "TABLE")) every.push_back(menu);
  for (QMenu* menu : every)
    if (std::find(shown.begin(), shown.end(), menu) == shown.end()) menuBar_->removeAction(menu->menuAction());
  for (QMenu* menu : shown)
    if (!menuBar_->actions().contains(menu->menuAction())) menuBar_->addMenu(menu);
}

bool PageEditors::pageAction(std::string_view type, int action, std::string_view pageId, long menuItem,
                             PageLink* link) {
  QWidget* editor = editorFor(type);
  // Also reached when the type is known but its editor was not given in Editors.
  if (!editor) return false;
  // The editor is made visible before loading because the grid takes its column space from the
  // width of its viewport. Other actions leave the window as it is.
  if (action == 0) {
    show(editor);
    showMenus(editor, type);
  }
  if (editor == editors_.pageGrid) {
    const PageLink result = editors_.pageGrid->pageAction(type, action, pageId, menuItem);
    if (link) *link = result;
  } else if (editor == editors_.sheet) {
    sheetAction(action, pageId);
  } else if (editor == editors_.document) {
    documentAction(action, pageId);
  } else {
    htmlAction(action, pageId, platform::EqualsText(type, "PROGRAM"));
  }
  return true;
}

void PageEditors::sheetAction(int action, std::string_view pageId) {
  sheeteditor::ui::SpreadSheetEditor& sheet = *editors_.sheet;
  switch (action) {
    case 0:
      sheet.SetActiveProgram(activeProgram_);
      sheet.SetAsWebPage(true);
      sheet.LoadSpreadSheet(site_.DataPath(), std::string(pageId));
      sheet.SetFocus();
      break;
    case 1:
      sheet.SaveSheet();
      site_.SetPageUploadNeeded(true);
      break;
    case 2: {
      // Made at the first sheet build and kept for later ones; it is only hidden afterwards.
      if (!compressWindow_) compressWindow_ = std::make_unique<services::HTMLCompressWindow>();
      const auto show = [this](const std::string& caption, services::HTMLCompress& compress) {
        compressWindow_->showPart(caption, compress);
      };
      // The cast passes the editor's number on unchanged, so its file types and SheetBody must
      // keep the same numbering.
      buildSheetPageOfRecord(site_, pageId, static_cast<SheetBody>(sheet.FileTypeIsWhat()), show);
      compressWindow_->hide();
      break;
    }
    default: break;
  }
}

void PageEditors::documentAction(int action, std::string_view pageId) {
  DocumentEditor& document = *editors_.document;
  switch (action) {
    case 0:
      document.SetActiveProgram(activeProgram_);
      document.SetAsWebPage(true);
      document.LoadDocument(site_.DataPath(), std::string(pageId), site_.PageName());
      document.setFocus();
      break;
    case 1:
      document.SaveDocument();
      site_.SetPageUploadNeeded(true);
      break;
    case 2: {
      // A document that did not load keeps its last built page.
      if (document.isDamaged()) break;
      const SiteFolders folders = siteFoldersOfDataFolder(site_.DataPath());
      document.HighlightHyperlinks();
      prepareDocumentBuild(folders, pageId);
      // finishDocumentBuild runs only after SaveToHTML succeeds, and the upload mark is cleared
      // only when both do. After a failure the page stays marked as it was.
      if (document.SaveToHTML(folders.website, std::string(pageId)) && finishDocumentBuild(folders, pageId))
        site_.SetPageUploadNeeded(false);
      break;
    }
    default: break;
  }
}

void PageEditors::htmlAction(int action, std::string_view pageId, bool programPage) {
  switch (action) {
    case 0:
      if (editors_.loadHtmlPage) editors_.loadHtmlPage(pageId, programPage);
      if (editors_.htmlPage) editors_.htmlPage->setFocus();
      break;
    // No file is written here; saving an HTML page only marks it for upload.
    case 1: site_.SetPageUploadNeeded(true); break;
    case 2:
      copyHtmlPageFiles(siteFoldersOfDataFolder(site_.DataPath()), pageId);
      site_.SetPageUploadNeeded(false);
      break;
    default: break;
  }
}

}  // namespace kr::designer::ui
