#pragma once
// The sheet editor control: the sheet's name, the button row with the font boxes, the
// entry box, the tab strip and the four part grids (or the text body), with the menus the
// host puts on its menu bar. The site designer hosts it as its sheet-page editor
// (SetAsWebPage true), the editor program fills its window with it. The rules of loading,
// saving, undo and every editing command live in SheetDocument and the command files; this
// window binds the controls to them.
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetMenus.h"
#include "sheeteditor/SheetUploadHandOver.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QTabBar;
class QTextEdit;
class QToolButton;

namespace kr::platform {
class GridView;
}

namespace kr::sheeteditor::ui {

class SpreadSheetEditorDialog;
class SpreadSheetEditorFormatCells;
class WebLink;

class SpreadSheetEditor : public QWidget {
  Q_OBJECT

 public:
  // The clipboard format of the cells a sheet copies (the grid's own file text).
  static constexpr const char* kCellsMimeType = "application/x-kestrun-sheet-cells";

  // Without a store dialog the saved-report list window is shown.
  explicit SpreadSheetEditor(QWidget* parent = nullptr, SheetDocument::StoreDialog storeDialog = {});
  ~SpreadSheetEditor() override;

  void SetActiveProgram(const std::string& code) { document_.SetActiveProgram(code); }
  // The caller's product code and customer number from the host's command line, which the
  // upload hand-over passes on.
  void SetUploadCaller(UploadCaller caller) { uploadCaller_ = std::move(caller); }
  // The editor program offers no links: the Insert menu then hides "&Hyperlink...".
  void SetHyperlinksOffered(bool on);
  // Where the .xls reader program is looked for (empty: beside the running program).
  void SetReaderFolder(std::filesystem::path folder) { readerFolder_ = std::move(folder); }
  int FileTypeIsWhat() const { return document_.FileTypeIsWhat(); }
  void SetFileTypeIsWhat(int kind);
  void SetAsWebPage(bool hosted);
  const std::filesystem::path& GetFileNameWithPath() const { return document_.GetFileNameWithPath(); }
  const std::string& GetFileNameNoPath() const { return document_.GetFileNameNoPath(); }
  void LoadSpreadSheet(const std::filesystem::path& dataPath, const std::string& fileName);
  // Puts the focus into the grid in use (or the text body) unless it is inside already.
  void SetFocus();
  // False once the user chose "Exit Editor".
  bool Enabled() const { return isEnabled(); }
  bool DidSheetChange() const { return document_.DidSheetChange(); }
  bool SaveSheet(bool externalSheetNeedsToBeSaved = false);

  // The control's menus, for the host's menu bar, in order: File (" Sheet " when hosted),
  // Edit, Insert, Format, Internet.
  const std::vector<QMenu*>& menus() const { return menus_; }
  QAction* action(SheetItem item) const { return actions_.at(item); }
  void BarButton_Click(int index);
  void runItem(SheetItem item);
  void RefreshToolbar();

  SheetDocument& document() { return document_; }
  platform::GridView* gridView(int part) const { return views_[part]; }
  QTextEdit* textBody() const { return Text1; }
  QToolButton* barButton(int index) const { return BarButton[index]; }
  QTabBar* tabStrip() const { return TabStrip; }
  QComboBox* fontBox() const { return FontBox; }
  // The dialogs, made when first used.
  SpreadSheetEditorFormatCells& formatCells();
  SpreadSheetEditorDialog& styleDialog();
  WebLink& webLink();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildButtonBar();
  void buildEntryAndTabs();
  void buildSheetViews();
  void buildMenus();
  void wireGrid(int part);
  void layoutControls();
  void refreshMenus();
  void showLoaded();
  void afterCommand();
  void gridFocused(int part);
  void textFocused();
  void showGridMode(bool grid);
  void selectTab(SheetTab tab);
  void applyFontBoxes();
  void entryEdited();
  void cellTextEdited(const QString& text);
  void finishDrag(int part);
  void cutCopy(bool cut);
  void paste();
  void save(bool saveAs);
  // Runs a command of the document that may load another sheet, then shows the result.
  bool withDocument(const std::function<bool()>& command);
  void syncTextBody();
  // Format Cells for the grid in use on a tab (-1: the tab last shown); true after OK.
  bool openFormatCells(int tab);
  void fetchColours();
  void bodyStyle();
  void insertHyperlink();
  void insertPicture();
  void printOrExport();
  void handOver();
  void importFile(bool spreadsheet);

  SheetDocument document_;
  std::array<platform::GridView*, 4> views_{};
  QLabel* TitleLabel = nullptr;
  QWidget* SubButtonBar = nullptr;
  std::array<QToolButton*, kBarButtons> BarButton{};
  QComboBox* FontBox = nullptr;
  QComboBox* FontSizeBox = nullptr;
  QLabel* TextEntryLabel = nullptr;
  QLineEdit* TextEntry = nullptr;
  QTabBar* TabStrip = nullptr;
  QTextEdit* Text1 = nullptr;
  std::vector<QMenu*> menus_;
  std::map<SheetItem, QAction*> actions_;
  QColor backButtonColour_{Qt::white};
  QColor textButtonColour_{Qt::black};
  std::string cellTextBefore_;  // the current cell's text when the cell was entered
  std::array<std::pair<long, long>, 4> draggedCols_{}, draggedRows_{};
  SpreadSheetEditorFormatCells* formatCells_ = nullptr;
  SpreadSheetEditorDialog* styleDialog_ = nullptr;
  WebLink* webLink_ = nullptr;
  UploadCaller uploadCaller_;
  bool hyperlinks_ = true;
  bool showing_ = false;  // filling the controls from the sheet
  std::filesystem::path readerFolder_;
  bool fontBoxesEdited_ = false;
};

}  // namespace kr::sheeteditor::ui
