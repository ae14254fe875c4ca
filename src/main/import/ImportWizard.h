#pragma once
// The import wizard "Import" without its window: the settings it restores and saves, the
// file and its preview, delimiter, qualifier and start row, the parsed table, the field
// chosen per column, the steps and buttons, and the hand-over to the destination.
//
// Steps (the tabs): 0 "1. Import to..." (the destination's own step), 1 "2. File to import",
// 2 "3. Type of file", 3 "4. Fields to import to". Arriving forward at step 2 parses the file
// for the preview (at most 10 seconds; a failed parse returns to step 1); arriving forward at
// step 3 shows the parsed rows under the field choices. Outside signup mode a jump of more
// than one step forward returns to the step left. In signup mode the wizard shows only
// "3. Import to..." and "4. Fields to import to", and Back always returns to the destination.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/import/DelimitedFile.h"
#include "main/import/ImportDestination.h"
#include "shared/ImportSettings.h"

namespace kr::main::import {

inline constexpr int kSteps = 4;
inline constexpr int kLastStep = kSteps - 1;
inline constexpr int kImportHelpTopic = 1047;

class ImportWizard {
 public:
  // The wizard reads and writes its settings in `settingsFile`; the file dialog opens in
  // `dataPath`.
  ImportWizard(ImportDestination& form, std::string importType, std::filesystem::path settingsFile,
               std::string dataPath);

  // Clears the loaded flag, reads the settings file, fills the preview, sets the flag.
  void Form_Load();
  bool loaded() const { return loaded_; }
  // Loads first when needed; then shows only the mapping and the step before it.
  void SetImportSignup(bool signup);
  bool ImportSignup() const { return signup_; }
  const std::string& ImportType() const { return importType_; }
  // "BACK", "CANCEL" or "FINISH" once the wizard is done; empty while it runs.
  const std::string& ReturnResult() const { return returnResult_; }
  // The destination shows the wizard again after "BACK".
  void clearReturnResult() { returnResult_.clear(); }

  // The clock of the preview's time limit; progress gets the text of the progress line.
  void setPreviewLimit(PreviewLimit limit) { previewLimit_ = std::move(limit); }
  void setWorking(std::function<void(const std::string&)> working) { working_ = std::move(working); }

  // --- what the window shows
  int step() const { return step_; }
  std::string stepCaption(int step) const;
  bool stepShown(int step) const { return stepShown_[static_cast<std::size_t>(step)]; }
  bool backEnabled() const { return step_ != 0; }
  bool nextEnabled() const { return step_ != kLastStep; }
  bool finishShown() const { return step_ == kLastStep; }
  // After a transfer: the results and the Close button instead of the steps and buttons.
  bool transferred() const { return transferred_; }
  const std::string& results() const { return results_; }
  const std::string& fileToImport() const { return file_; }
  int startRow() const { return startRow_; }
  int delimiter() const { return delimiter_; }
  int qualifier() const { return qualifier_; }
  const std::string& preview() const { return preview_; }
  const ParsedTable& table() const { return table_; }
  bool previewCut() const { return previewCut_; }
  // Counts the parses, so that a window can tell when the table is new.
  int parses() const { return parses_; }
  // True once the parsed rows stand under the field choices (step 3 reached).
  bool mappingBuilt() const { return mappingBuilt_; }
  const std::vector<std::string>& fields() const { return fields_; }
  // Index into fields() chosen for the 0-based column.
  int columnField(int column) const;
  std::optional<int> helpTopic() const;
  std::string destinationText() { return form_.Destination(); }

  // --- what the user does
  void chooseFile();
  void setFileToImport(const std::string& file);
  void setStartRow(int row);
  void setDelimiter(int delimiter);
  void setQualifier(int qualifier);
  void setColumnField(int column, int field);
  void setAllColumnsToNoImport();
  void tabClicked(int step);
  void NextButton_Click();
  void BackButton_Click();
  void CancelButton_Click();
  // Saves the settings and runs the transfer; true when it ran.
  bool FinishButton_Click();
  void CloseButton_Click();

 private:
  bool parse(bool forPreview);
  void buildMapping();
  shared::ImportSettings currentSettings();
  // The field name chosen for each column of the table.
  std::vector<std::string> chosenFields() const;

  ImportDestination& form_;
  std::string importType_;
  std::filesystem::path settingsFile_;
  std::string dataPath_;
  PreviewLimit previewLimit_;
  std::function<void(const std::string&)> working_;

  bool loaded_ = false;
  bool signup_ = false;
  std::string returnResult_;
  int step_ = 0;
  std::array<bool, kSteps> stepShown_{true, true, true, true};
  std::vector<std::string> fields_;
  std::string file_ = "Filename";
  int startRow_ = 1;
  int delimiter_ = shared::kTabDelimiter;
  int qualifier_ = shared::kNoQualifier;
  std::string preview_;
  ParsedTable table_;
  bool previewCut_ = false;
  int parses_ = 0;
  bool mappingBuilt_ = false;
  std::vector<int> columnFields_;
  bool transferred_ = false;
  std::string results_;
};

}  // namespace kr::main::import
