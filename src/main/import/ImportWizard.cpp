/*
 * Holds the state of the import steps and moves it from saved settings through preview, parsing
 * and field choice to the transfer. Field choices are kept as indexes into fields_, with 0 as the
 * fallback; they become names only for the settings file and the destination. Each parse replaces
 * the table and clears the mapping flag, which arriving forward at the last step sets again. A
 * table cut short for the preview is parsed again in full before it is handed over.
 */
#include "main/import/ImportWizard.h"

#include <algorithm>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main::import {

namespace {

constexpr const char* kStepCaptions[kSteps] = {"1. Import to...", "2. File to import", "3. Type of file",
                                               "4. Fields to import to"};
constexpr const char* kSignupFirstStepCaption = "3. Import to...";
constexpr const char* kFileFilter =
    "All files (*.*)|*.*|Delimited (*.txt)|*.txt|Excel Comma Separated Value (*.csv)|*.csv";

bool isFile(const std::string& path) {
  // With an error code the check answers false for a path it cannot examine instead of throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

ImportWizard::ImportWizard(ImportDestination& form, std::string importType, std::filesystem::path settingsFile,
                           std::string dataPath)
    : form_(form),
      importType_(std::move(importType)),
      settingsFile_(std::move(settingsFile)),
      dataPath_(std::move(dataPath)) {}

void ImportWizard::Form_Load() {
  loaded_ = false;
  step_ = 1;
  fields_ = fieldList(form_);
  // The list must not be empty, because chosenFields looks up index 0 for a column without a
  // choice.
  if (fields_.empty()) fields_.push_back(kNoImport);
  const shared::ImportSettings settings = shared::readImportSettings(settingsFile_);
  file_ = settings.file;
  startRow_ = settings.startRow;
  delimiter_ = settings.delimiter;
  qualifier_ = settings.qualifier;
  columnFields_.clear();
  for (const std::string& name : settings.fields) {
    const auto item = std::find_if(fields_.begin(), fields_.end(),
                                   [&name](const std::string& field) { return platform::EqualsText(field, name); });
    // A saved name the destination no longer offers falls back to index 0, which keeps the later
    // columns in their places.
    columnFields_.push_back(item == fields_.end() ? 0 : static_cast<int>(item - fields_.begin()));
  }
  preview_ = filePreview(file_, startRow_);
  loaded_ = true;
}

void ImportWizard::SetImportSignup(bool signup) {
  if (!loaded_) Form_Load();
  // Set before the steps are run below, because tabClicked reads it: in signup mode a failed parse
  // does not send the wizard back to step 1.
  signup_ = signup;
  if (!signup) return;
  // Passing through the hidden steps parses the file and shows it under the field choices.
  step_ = 0;
  for (int step = 1; step <= kLastStep; ++step) tabClicked(step);
  stepShown_ = {true, false, false, true};
}

std::string ImportWizard::stepCaption(int step) const {
  if (step == 0 && signup_) return kSignupFirstStepCaption;
  return kStepCaptions[step];
}

int ImportWizard::columnField(int column) const {
  // The choices can be fewer than the table's columns, since they come from the settings file or
  // from single choices.
  return column >= 0 && column < static_cast<int>(columnFields_.size())
             ? columnFields_[static_cast<std::size_t>(column)]
             : 0;
}

std::optional<int> ImportWizard::helpTopic() const {
  if (importType_ == "KRR" || importType_ == "KRT") return kImportHelpTopic;
  return std::nullopt;
}

void ImportWizard::chooseFile() {
  platform::FileDialogRequest request;
  request.title = "Get file to import";
  request.folder = dataPath_;
  request.filter = kFileFilter;
  const std::optional<std::string> chosen = platform::prompter().chooseFile(request);
  if (!chosen || platform::Trim(*chosen).empty()) return;
  setFileToImport(*chosen);
}

// Only the preview follows at once, as with the start row. The table keeps its old rows until the
// next parse, for instance on arriving forward at step 2.
void ImportWizard::setFileToImport(const std::string& file) {
  file_ = file;
  preview_ = filePreview(file_, startRow_);
}

void ImportWizard::setStartRow(int row) {
  startRow_ = std::clamp(row, 1, shared::kHighestStartRow);
  preview_ = filePreview(file_, startRow_);
}

void ImportWizard::setDelimiter(int delimiter) {
  delimiter_ = std::clamp(delimiter, 0, 3);
  // Before loading, the value is only stored; afterwards the rows must be split anew, whatever
  // step is shown.
  if (loaded_) parse(true);
}

void ImportWizard::setQualifier(int qualifier) {
  qualifier_ = std::clamp(qualifier, 0, 2);
  if (loaded_) parse(true);
}

void ImportWizard::setColumnField(int column, int field) {
  if (column < 0 || column >= kMostColumns || field < 0 || field >= static_cast<int>(fields_.size())) return;
  // Columns in between get 0: choosing a field for column 4 when two entries exist leaves columns
  // 2 and 3 without import.
  if (column >= static_cast<int>(columnFields_.size())) columnFields_.resize(static_cast<std::size_t>(column) + 1, 0);
  columnFields_[static_cast<std::size_t>(column)] = field;
}

void ImportWizard::setAllColumnsToNoImport() {
  if (platform::showMessage("Set all columns to NO IMPORT?", "", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) != platform::MessageResult::Yes)
    return;
  std::fill(columnFields_.begin(), columnFields_.end(), 0);
}

void ImportWizard::tabClicked(int step) {
  // The step being left decides the direction: going back or staying changes the step at most and
  // parses nothing.
  const int left = step_;
  step = std::clamp(step, 0, kLastStep);
  // From step 1 a click on step 3 is ignored, so the parse at step 2 cannot be jumped over.
  if (!signup_ && step > left + 1) return;
  step_ = step;
  if (step <= left) return;
  // The parse runs in both modes because it stands before the signup test; only the return to step
  // 1 depends on the mode. step_ is already 2 here and is overwritten.
  if (step == 2 && !parse(true) && !signup_) step_ = 1;
  if (step == kLastStep) buildMapping();
}

void ImportWizard::NextButton_Click() {
  // Only this button checks the file beforehand; a click on the tab finds out through the failed
  // parse.
  if (step_ == 1 && !isFile(file_)) {
    platform::showMessage("You must select a file to import", "Notice");
    return;
  }
  tabClicked(std::min(step_ + 1, kLastStep));
}

void ImportWizard::BackButton_Click() {
  if (step_ <= 1 || signup_) {
    // The step stays as it is; whoever shows the wizard reads the result and clears it before
    // showing it again.
    returnResult_ = "BACK";
    return;
  }
  tabClicked(step_ - 1);
}

void ImportWizard::CancelButton_Click() {
  if (platform::showMessage("Are you sure you want to cancel?", "Cancel?", platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) == platform::MessageResult::Yes)
    returnResult_ = "CANCEL";
}

shared::ImportSettings ImportWizard::currentSettings() {
  shared::ImportSettings settings;
  settings.destination = form_.Destination();
  settings.file = file_;
  settings.startRow = startRow_;
  settings.delimiter = delimiter_;
  settings.qualifier = qualifier_;
  settings.fields = chosenFields();
  return settings;
}

bool ImportWizard::FinishButton_Click() {
  // Saved before the parse and the transfer, so the choices are kept even when one of them fails.
  shared::writeImportSettings(settingsFile_, currentSettings());
  // A cut table lacks rows and ends with the notice row, so it must not reach the destination. The
  // parse without a preview has no time limit.
  if (previewCut_) {
    if (!parse(false)) return false;
    buildMapping();
  }
  // The names are collected after the second parse, because the full file can have more columns
  // than the preview had. The table is passed by reference and must stay unchanged during the
  // transfer.
  const ImportTable table{table_, chosenFields()};
  ImportReport report(working_);
  // A refusal leaves transferred_ false and drops the report, so the steps stay on show.
  if (!form_.TransferRecords(table, report)) return false;
  results_ = report.text();
  transferred_ = true;
  platform::showMessage(
      "Transfer Complete.  You must restart the program for the transfer to take effect.  Click OK then Close "
      "button to exit.",
      "Notice");
  return true;
}

void ImportWizard::CloseButton_Click() { returnResult_ = "FINISH"; }

std::vector<std::string> ImportWizard::chosenFields() const {
  std::vector<std::string> chosen;
  // Gives exactly one name per column of the current table. Choices for columns beyond it are left
  // out here but stay in columnFields_ for a later, wider table.
  for (int c = 0; c < table_.columnCount(); ++c) chosen.push_back(fields_[static_cast<std::size_t>(columnField(c))]);
  return chosen;
}

bool ImportWizard::parse(bool forPreview) {
  previewCut_ = false;
  const DelimitedFormat format{shared::kDelimiterCharacters[delimiter_], shared::qualifierCharacter(qualifier_),
                               startRow_};
  constexpr long kRowsPerProgressLine = 100;
  auto progress = [this](long row) {
    // Reports at rows 100, 200 and so on, not at each row.
    if (working_ && row % kRowsPerProgressLine == 0) working_("Get record" + platform::Str(static_cast<double>(row)));
  };
  ParseResult result = parseDelimitedFile(file_, format, forPreview ? &previewLimit_ : nullptr, progress);
  // Clears the progress line, after a failed parse too.
  if (working_) working_("");
  // Taken over even on failure, when it is empty, so that rows from an earlier file or format do
  // not remain.
  table_ = std::move(result.table);
  previewCut_ = result.cut;
  ++parses_;
  mappingBuilt_ = false;
  if (!result.ok) {
    platform::showMessage("Select a valid file to import", "Notice");
    return false;
  }
  return true;
}

// Only sets the flag; the rows are already in table_, and a window learns from mappingBuilt() that
// it can show them.
void ImportWizard::buildMapping() { mappingBuilt_ = true; }

}  // namespace kr::main::import
