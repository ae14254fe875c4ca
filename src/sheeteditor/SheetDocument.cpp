/*
 * Loads, saves and replaces the sheet being edited, with the saved-report store doing the file
 * work for whole items. LoadSpreadSheet settles which item a name stands for, fills the grids
 * through loadPart and resets the undo store. Save, SaveAs and SaveSheet meet in SaveSheetFiles,
 * which either writes over the sheet's own files or hands the store to the dialog and then loads
 * what was stored there. Around a save supplyStore brings the grids into their stored form and
 * showGridHeaders brings them back, so the two belong in pairs with the same folder.
 */
#include "sheeteditor/SheetDocument.h"

#include <system_error>

#include "platform/grid/GridFile.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "shared/FileRoutines.h"
#include "sheeteditor/BlankSheetTemplate.h"
#include "sheeteditor/PictureLoadSize.h"
#include "sheeteditor/SheetHandOver.h"
#include "sheeteditor/SheetPartDefaults.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageResult;
using reports::itemFile;
using reports::OpenSaveWebReports;

namespace {

bool fileExists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

MessageResult ask(platform::Prompter& prompter, std::string text, MessageButtons buttons, MessageIcon icon) {
  platform::MessageRequest request;
  request.text = std::move(text);
  request.buttons = buttons;
  request.icon = icon;
  return prompter.message(request);
}

}  // namespace

// An empty name passes, so LoadSpreadSheet tests for that separately. A name such as a..b is
// refused, since two dots in a row are enough.
bool isPlainBaseName(std::string_view name) {
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

SheetDocument::SheetDocument(platform::Prompter& prompter, StoreDialog storeDialog)
    : prompter_(prompter), storeDialog_(std::move(storeDialog)) {}

void SheetDocument::notice(std::string text, bool warning) {
  ask(prompter_, std::move(text), MessageButtons::Ok, warning ? MessageIcon::Warning : MessageIcon::Information);
}

std::string SheetDocument::UndoStep(int mode, std::string_view caption) { return undo_.step(*this, mode, caption); }

void SheetDocument::LoadSpreadSheet(const fs::path& dataFolder, const std::string& name) {
  const bool plain = isPlainBaseName(name);
  ++loadCount_;
  dataFolder_ = dataFolder;
  fileNameNoPath_ = name;
  fileNameWithPath_ = dataFolder / name;
  if (plain && platform::EqualsText(name, OpenSaveWebReports::kHandOverName)) convertOldHandOverHeader(dataFolder);

  store_.SetDataPath(dataFolder);
  store_.FileInitilize();
  if (plain && !name.empty() && fileExists(itemFile(fileNameWithPath_, OpenSaveWebReports::kRecordExtension))) {
    store_.FileLoad(fileNameWithPath_);
    titleCaption_ = " Name: " + store_.ReportName() + "    File:" + name;
  } else {
    const fs::path templates = dataFolder / "templates";
    // New asks for "Blank": with no such record in the data folder or in templates, the name
    // becomes BlankSS. A name with a path in it ends there too, without its file being looked up.
    if (!plain || name.empty() || !fileExists(itemFile(templates / name, OpenSaveWebReports::kRecordExtension)))
      fileNameNoPath_ = kBlankSheetTemplate;
    fileNameWithPath_ = templates / fileNameNoPath_;
    store_.FileLoad(fileNameWithPath_);
    titleCaption_ = " Name: ???   File: " + fileNameNoPath_;
  }

  damagedParts_.clear();
  loadPart(kHead, ".ssh");
  loadPart(kTitle, ".sst");
  if (platform::EqualsText(store_.ReportType(), "Text")) {
    text_ = shared::ReadWholeFile(itemFile(fileNameWithPath_, ".txt")).value_or("");
    // The store ends the text with a line break of its own; taking it back keeps the text
    // from growing by a blank line at every save.
    if (text_.ends_with("\r\n")) text_.resize(text_.size() - 2);
    fileTypeIsWhat_ = 1;
  } else {
    fileTypeIsWhat_ = 0;
    loadPart(kBody, ".ssb");
  }
  loadPart(kFoot, ".ssf");

  activeGrid_ = kTitle;
  textMode_ = false;
  // The undo store is reset after the parts are in, so that it starts from the loaded sheet.
  UndoStep(SheetUndo::kReset);
  saved_ = false;
  tab_ = SheetTab::TitleAndBody;
}

void SheetDocument::loadPart(int part, std::string_view extension) {
  platform::GridModel& grid = grids_[part];
  const fs::path file = itemFile(fileNameWithPath_, extension);
  if (!platform::loadGridFile(grid, file).ok) {
    // A missing part just gets its defaults; one that exists but does not read is remembered, so
    // that a later save can keep the file before writing over it.
    if (fileExists(file)) damagedParts_.emplace_back(extension);
    grid.assignContents(defaultSheetPart(part));
  }
  applyCommonPartSettings(grid);
  picturesInFolder(grid, file.parent_path());
  grid.SetActiveCell(1, 1);
}

// Loading leaves unreadable files alone; they are put aside here, just before a save to the same
// names. The list is emptied so that the next save does not tell the user again.
void SheetDocument::keepDamagedPartsAside() {
  std::string kept;
  for (const std::string& extension : damagedParts_) {
    const fs::path aside = shared::keepDamagedAside(itemFile(fileNameWithPath_, extension));
    if (!aside.empty()) kept += "\n" + aside.filename().string();
  }
  damagedParts_.clear();
  if (kept.empty()) return;
  ask(prompter_,
      "Parts of this sheet could not be read and were shown with their defaults. The unreadable files were kept as:" +
          kept,
      MessageButtons::Ok, MessageIcon::Information);
}

bool SheetDocument::SaveSheet(bool externalSheetNeedsToBeSaved) {
  if (!changed_ && !externalSheetNeedsToBeSaved) return true;
  const MessageResult answer = ask(prompter_, "Do you want to save the changes you made to this sheet?",
                                   MessageButtons::YesNo, MessageIcon::Question);
  if (answer != MessageResult::Yes) return true;
  if (!SaveSheetFiles(false)) return false;
  // Set last, because a save through the dialog loads the stored sheet and LoadSpreadSheet clears
  // this flag.
  saved_ = true;
  return true;
}

void SheetDocument::supplyStore(const fs::path& itemFolder) {
  for (platform::GridModel& grid : grids_) {
    grid.SetDisplayColHeaders(false);
    grid.SetDisplayRowHeaders(false);
    picturesRelativeTo(grid, itemFolder);
  }
  store_.SetDataPath(dataFolder_);
  store_.Initialize();
  store_.SetWorkingHeaderGrid(grids_[kHead]);
  store_.SetWorkingTitleGrid(grids_[kTitle]);
  store_.SetWorkingBodyGrid(grids_[kBody]);
  store_.SetWorkingFooterGrid(grids_[kFoot]);
  if (fileTypeIsWhat_ == 1) {
    store_.SetReportType("Text");
    store_.SetWorkingText(text_);
  } else if (platform::EqualsText(store_.ReportType(), "HTML") || platform::EqualsText(store_.ReportType(), "Text")) {
    // A sheet with a grid body must not keep the type "Text", or the next load would read the .txt
    // file and pass over the .ssb file.
    store_.SetReportType(OpenSaveWebReports::kTypeReportView);
  }
}

void SheetDocument::showGridHeaders(const fs::path& itemFolder) {
  for (platform::GridModel& grid : grids_) {
    grid.SetDisplayColHeaders(true);
    grid.SetDisplayRowHeaders(true);
    picturesInFolder(grid, itemFolder);
  }
}

bool SheetDocument::storeCopy(const fs::path& base) {
  supplyStore(base.parent_path());
  const bool stored = store_.FileSave(base, true, false);
  showGridHeaders(base.parent_path());
  return stored;
}

bool SheetDocument::SaveSheetFiles(bool saveAs) {
  // Only the first five letters are compared with "Blank", so BlankSS but also Blankets is saved
  // through the dialog. So are the hand-over sheet and a sheet whose record is not there.
  const bool ownName = !platform::EqualsText(fileNameNoPath_.substr(0, 5), "Blank") &&
                       !platform::EqualsText(fileNameNoPath_, OpenSaveWebReports::kHandOverName) &&
                       fileExists(itemFile(fileNameWithPath_, OpenSaveWebReports::kRecordExtension));
  // The record may have changed since the load (the host renamed the page): the save writes
  // back what it holds now, not what was read then.
  if (ownName) store_.FileLoad(fileNameWithPath_);
  const bool dialog = store_.ReportName().empty() || !ownName || saveAs;
  // This follows the reload, because it corrects the report type the reload may have brought back.
  supplyStore(dataFolder_);

  bool stored = false;
  if (!dialog) {
    keepDamagedPartsAside();
    stored = store_.FileSave(fileNameWithPath_, true, false);
    if (stored) {
      UndoStep(SheetUndo::kReset);
    } else {
      const std::string& problem = store_.SaveProblem();
      ask(prompter_,
          problem.empty() ? "The sheet could not be saved. Your changes are still here; check that the data folder "
                            "can be written and save again."
                          : problem + " Your changes are still here.",
          MessageButtons::Ok, MessageIcon::Warning);
    }
  } else {
    if (!ownName) store_.SetReportName("");
    // Emptied so that a file name found after the dialog means the sheet was stored; still empty
    // means Cancel.
    store_.SetReportDiskFile("");
    store_.SetAction(1);
    storeDialog_(store_);
    if (!store_.ReportDiskFile().empty()) {
      // Loading the stored item makes it the sheet's own: file names and caption then belong to
      // the new item.
      LoadSpreadSheet(dataFolder_, store_.ReportDiskFile());
      stored = true;
    }
  }
  // Runs after a failed or cancelled save too, or the editor would go on without headers and with
  // shortened picture names. Names that are already whole, as after a load, stay as they are.
  showGridHeaders(dataFolder_);
  return stored;
}

bool SheetDocument::Save() {
  if (!SaveSheetFiles(false)) return false;
  saved_ = true;
  return true;
}

bool SheetDocument::SaveAs() {
  if (!SaveSheetFiles(true)) return false;
  saved_ = true;
  return true;
}

void SheetDocument::New() {
  if (ask(prompter_, "New blank sheet?", MessageButtons::YesNo, MessageIcon::Question) != MessageResult::Yes) return;
  SaveSheet(false);
  LoadSpreadSheet(dataFolder_, "Blank");
}

void SheetDocument::Open() {
  if (!hosted_) SaveSheet(false);
  store_.SetDataPath(dataFolder_);
  store_.SetReportType(OpenSaveWebReports::kTypeSpreadsheet);
  store_.SetAction(0);
  store_.SetReportName("");
  store_.SetReportDiskFile("");
  storeDialog_(store_);
  if (store_.ReportDiskFile().empty()) return;
  LoadSpreadSheet(dataFolder_, store_.ReportDiskFile());
  // In a host the newly opened sheet counts as a change, so SaveSheet asks about it rather than
  // returning at once.
  if (hosted_) changed_ = true;
}

}  // namespace kr::sheeteditor
