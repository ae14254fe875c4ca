/*
 * Stores a report as an XML record plus separate sheet files that share one base path and differ
 * in extension. The setters and the working sheets fill the object; FileSave prepares the body,
 * writes the record and then replaces the sheets, while FileLoad brings back only the record's
 * four values. A header, title or footer that was not supplied is written from its default. The
 * hand-over function at the end runs the whole sequence for one report body.
 */
#include "reports/savedreports/OpenSaveWebReports.h"

#include <optional>
#include <system_error>

#include "platform/grid/GridFile.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "reports/savedreports/SavedReportSheets.h"
#include "shared/FileRoutines.h"
#include "shared/XMLClass.h"

namespace kr::reports {

namespace fs = std::filesystem;
using platform::GridModel;

namespace {

// Both forms of the body, ".ssb" and ".txt", are listed, so a report that changes its type does
// not keep the body of its former type.
constexpr std::string_view kSheetExtensions[] = {".ssh", ".sst", ".ssb", ".txt", ".ssf"};

// The default is built only when no sheet was supplied.
bool saveSheet(const GridModel* supplied, GridModel (*makeDefault)(), const fs::path& file) {
  if (supplied != nullptr) return platform::saveGridFile(*supplied, file).ok;
  return platform::saveGridFile(makeDefault(), file).ok;
}

}  // namespace

fs::path itemFile(const fs::path& base, std::string_view extension) {
  fs::path file = base;
  // Appending keeps dots in the base name: "Week 1.2" gives "Week 1.2.ssb", where
  // replace_extension would cut it to "Week 1.ssb".
  file += std::string(extension);
  return file;
}

// Clears the sheet pointers only; the four descriptive values are cleared by FileInitilize.
void OpenSaveWebReports::Initialize() { header_ = title_ = body_ = footer_ = nullptr; }

void OpenSaveWebReports::SetReportFromProgram(std::string_view v) { fromProgram_ = platform::Trim(v); }
void OpenSaveWebReports::SetReportName(std::string_view v) { name_ = platform::Trim(v); }
void OpenSaveWebReports::SetReportType(std::string_view v) { type_ = platform::Trim(v); }
void OpenSaveWebReports::SetReportTypeDetail(std::string_view v) { typeDetail_ = platform::Trim(v); }

void OpenSaveWebReports::FileInitilize() {
  fromProgram_.clear();
  name_.clear();
  type_.clear();
  typeDetail_.clear();
}

bool OpenSaveWebReports::FileSave(const fs::path& base, bool /*lookForChange*/, bool recordOnly) {
  saveProblem_.clear();
  std::optional<GridModel> storedBody;
  // The body is copied before a file is written or removed, so a failed copy leaves the stored
  // report whole. A text report or one without a body skips this and passes a null body on.
  if (!recordOnly && body_ != nullptr && !platform::EqualsText(type_, kTypeText)) {
    storedBody = preparedBodySheet(*body_);
    if (!storedBody) {
      saveProblem_ = "The body of the sheet could not be copied for saving, so the saved files were kept as they were.";
      return false;
    }
  }
  bool ok = saveRecord(itemFile(base, kRecordExtension));
  // saveSheets stands before the && so that it runs even when the record could not be saved.
  if (!recordOnly) ok = saveSheets(base, storedBody ? &*storedBody : nullptr) && ok;
  return ok;
}

bool OpenSaveWebReports::saveRecord(const fs::path& record) const {
  shared::XMLClass document;
  // A record that opens is updated in place and keeps its other values, among them "onweb"; only a
  // new one starts with "N".
  if (!document.OpenFile(record)) {
    shared::keepDamagedAside(record);
    document.NewFile(record, "<webpage></webpage>");
    document.Setdata("*", "onweb", 0, "N");
  }
  // The stem drops the folder and the last extension, so the record holds the bare name.
  const fs::path base = record.stem();
  document.Setdata("*", "file", 0, base.string());
  document.Setdata("*", "fromprogram", 0, fromProgram_);
  document.Setdata("*", "name", 0, name_);
  document.Setdata("*", "type", 0, type_);
  // The type detail is stored under "comments", and FileLoad reads it from there.
  document.Setdata("*", "comments", 0, typeDetail_);
  return document.SaveFile();
}

bool OpenSaveWebReports::saveSheets(const fs::path& base, const GridModel* storedBody) const {
  for (std::string_view extension : kSheetExtensions) {
    std::error_code ignored;
    // This overload reports through the error code instead of throwing, and a file that was not
    // there is no error.
    fs::remove(itemFile(base, extension), ignored);
  }
  bool ok = saveSheet(header_, defaultHeaderSheet, itemFile(base, ".ssh"));
  ok = saveSheet(title_, defaultTitleSheet, itemFile(base, ".sst")) && ok;
  // A report that is not text and has no body ends up with no body file, as the old one was
  // removed above.
  if (platform::EqualsText(type_, kTypeText)) {
    ok = platform::writeFileAtomically(itemFile(base, ".txt"), workingText_ + "\r\n") && ok;
  } else if (storedBody != nullptr) {
    ok = platform::saveGridFile(*storedBody, itemFile(base, ".ssb")).ok && ok;
  }
  return saveSheet(footer_, defaultFooterSheet, itemFile(base, ".ssf")) && ok;
}

bool OpenSaveWebReports::FileLoad(const fs::path& base, std::string_view /*compareText*/) {
  shared::XMLClass document;
  // A record that does not open leaves the current values untouched.
  if (!document.OpenFile(itemFile(base, kRecordExtension))) return false;
  fromProgram_ = platform::Trim(document.data("*", "fromprogram"));
  name_ = platform::Trim(document.data("*", "name"));
  type_ = platform::Trim(document.data("*", "type"));
  typeDetail_ = platform::Trim(document.data("*", "comments"));
  return true;
}

fs::path handOverItemBase(const fs::path& programFolder, bool forEditor) {
  return platform::resolveInFolder(programFolder, forEditor ? "VNData" : "XML") / OpenSaveWebReports::kHandOverName;
}

bool saveHandOverItem(const fs::path& base, std::string_view description, const GridModel& body,
                      const GridModel* title) {
  OpenSaveWebReports store;
  store.Initialize();
  store.SetDataPath(base.parent_path());
  // This has to come before the setters below, because it clears the values they fill.
  store.FileInitilize();
  store.SetReportFromProgram("KR");
  store.SetReportType(OpenSaveWebReports::kTypeReportView);
  store.SetReportName(OpenSaveWebReports::kHandOverName);
  store.SetReportTypeDetail(description);
  store.SetWorkingBodyGrid(body);
  // Without a title the pointer stays null from Initialize, and the default title sheet is saved,
  // as happens for the header and footer.
  if (title != nullptr) store.SetWorkingTitleGrid(*title);
  return store.FileSave(base, true, false);
}

}  // namespace kr::reports
