#pragma once
// One sheet as the sheet editor edits it, without a window: the four part grids (header,
// title, body, footer), the text body of a "Text" sheet, the flags the host reads, the
// undo store, and loading and saving through the saved-report store.
//
// Files: <name>.webs is the record, <name>.ssh/.sst/.ssb/.ssf the part grids in the
// grid's own file format, <name>.txt the text body (see reports/savedreports). A part that
// is missing or does not read (also a file of the earlier grid control) gets its defaults.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridModel.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "sheeteditor/SheetLayout.h"
#include "sheeteditor/SheetUndo.h"

namespace kr::platform {
class Prompter;
}

namespace kr::sheeteditor {

enum SheetPart { kHead = 0, kTitle = 1, kBody = 2, kFoot = 3 };
// The file extension of each part, by SheetPart.
inline constexpr std::array<std::string_view, 4> kPartExtensions{".ssh", ".sst", ".ssb", ".ssf"};

class SheetDocument {
 public:
  // Shows the saved-report store's list modally for its Action; the store's ReportDiskFile
  // tells what the user chose ("" after Cancel).
  using StoreDialog = std::function<void(reports::OpenSaveWebReports&)>;

  SheetDocument(platform::Prompter& prompter, StoreDialog storeDialog);

  platform::Prompter& prompter() { return prompter_; }
  // A notice of the editing commands, titled "Notice" (an information icon unless warning).
  void notice(std::string text, bool warning = false);
  bool hasStoreDialog() const { return static_cast<bool>(storeDialog_); }
  void setStoreDialog(StoreDialog storeDialog) { storeDialog_ = std::move(storeDialog); }
  // Counts the loads, so a window can tell whether a command loaded another sheet.
  int loadCount() const { return loadCount_; }

  platform::GridModel& grid(int part) { return grids_[part]; }
  platform::GridModel& activeGridModel() { return grids_[activeGrid_]; }
  const platform::GridModel& grid(int part) const { return grids_[part]; }
  int activeGrid() const { return activeGrid_; }
  void setActiveGrid(int part) { activeGrid_ = part; }
  bool textMode() const { return textMode_; }
  void setTextMode(bool on) { textMode_ = on; }
  SheetTab tab() const { return tab_; }
  void setTab(SheetTab tab) { tab_ = tab; }

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  int FileTypeIsWhat() const { return fileTypeIsWhat_; }
  void SetFileTypeIsWhat(int kind) { fileTypeIsWhat_ = kind; }
  bool hosted() const { return hosted_; }
  void SetAsWebPage(bool hosted) { hosted_ = hosted; }
  const std::string& ActiveProgram() const { return activeProgram_; }
  void SetActiveProgram(std::string code) { activeProgram_ = std::move(code); }

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const std::string& GetFileNameNoPath() const { return fileNameNoPath_; }
  const std::filesystem::path& GetFileNameWithPath() const { return fileNameWithPath_; }
  const std::string& titleCaption() const { return titleCaption_; }
  bool Changed() const { return changed_; }
  void SetChanged(bool on) { changed_ = on; }
  bool DidSheetChange() const { return saved_; }
  const reports::OpenSaveWebReports& store() const { return store_; }

  // Loads the sheet <name> of the data folder, else the template <name>, else the template
  // "BlankSS" (a name with a path in it counts as missing). Clears both flags.
  void LoadSpreadSheet(const std::filesystem::path& dataFolder, const std::string& name);
  // True when the host may go on: nothing to save, the user declined, or the sheet was
  // saved; false when saving was cancelled or failed.
  bool SaveSheet(bool externalSheetNeedsToBeSaved = false);
  // Saves under the sheet's own name, or through the store's list when the sheet has no
  // record of its own yet or saveAs is set. True when the sheet was stored.
  bool SaveSheetFiles(bool saveAs);
  // Writes the sheet as the item at base (a path without extension) without making it the
  // sheet's own file: the flags and the undo store stay. False when it was not written.
  bool storeCopy(const std::filesystem::path& base);
  // The file commands; Save and SaveAs set the saved flag on success.
  bool Save();
  bool SaveAs();
  void New();
  void Open();

  // Mode 0 reset, 1 undo, 2 record a change of the grid in use with its caption, 3 caption
  // of the next undo ("X": nothing to undo). See SheetUndo.
  std::string UndoStep(int mode, std::string_view caption = {});
  const SheetUndo& undoStore() const { return undo_; }

 private:
  void loadPart(int part, std::string_view extension);
  void keepDamagedPartsAside();
  // Hands the four grids (headers off) or the text body to the store, with the type the
  // store keeps for them, with picture names relative to the folder the item goes to;
  // showGridHeaders switches the headers on again and makes the names whole again.
  void supplyStore(const std::filesystem::path& itemFolder);
  void showGridHeaders(const std::filesystem::path& itemFolder);

  platform::Prompter& prompter_;
  StoreDialog storeDialog_;
  reports::OpenSaveWebReports store_;
  std::array<platform::GridModel, 4> grids_;
  SheetUndo undo_;
  int activeGrid_ = kTitle;
  bool textMode_ = false;
  SheetTab tab_ = SheetTab::TitleAndBody;
  std::string text_;
  int fileTypeIsWhat_ = 0;
  bool hosted_ = false;
  std::string activeProgram_;
  std::filesystem::path dataFolder_;
  std::string fileNameNoPath_;
  std::filesystem::path fileNameWithPath_;
  std::string titleCaption_;
  bool changed_ = false;
  bool saved_ = false;
  int loadCount_ = 0;
  std::vector<std::string> damagedParts_;  // extensions of part files that did not read
};

// A base name that stays inside its folder: no "/", "\" or "..".
bool isPlainBaseName(std::string_view name);

}  // namespace kr::sheeteditor
