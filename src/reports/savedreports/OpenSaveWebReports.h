#pragma once
// The saved-report store: reports, views, sheets, texts and web pages kept for the editor
// program, the site designer and the online upload, one item at a time, without a window.
// The list window (reports/ui/OpenSaveWebReportsDialog) works on the same files.
//
// Files of one item, all in one folder and sharing the base name <base> (a new braced
// lower-case GUID such as "{0f8c...-...}" for items saved through the list, "working" for
// the hand-over item):
//
//   <base>.webs  the record: UTF-8 XML, root element <webpage> with the child elements
//                onweb       "N" when the record was made here; the site designer sets it
//                file        <base>
//                fromprogram code of the saving program ("KR" for the main program)
//                name        display name
//                type        "REPORT/VIEW", "SPREADSHEET", "TEXT" or a site page type
//                comments    description shown in the list
//                Elements the record holds besides these are kept as they are.
//   <base>.ssh   header sheet     grid files (platform/grid/GridFile.cpp, which carries
//   <base>.sst   title sheet      its own version line); the body is absent for a TEXT
//   <base>.ssb   body sheet       item and for an item saved without a body grid
//   <base>.ssf   footer sheet
//   <base>.txt   body of a TEXT item: the text as given (UTF-8) followed by CR LF
//
// A reader takes the record first and then whichever sheet files exist; a file missing
// means the part is empty. This is version 1 of the layout: a later version adds record
// elements or files, never changes the meaning of these.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::platform {
class GridModel;
}

namespace kr::reports {

class OpenSaveWebReports {
 public:
  static constexpr std::string_view kRecordExtension = ".webs";
  static constexpr std::string_view kHandOverName = "working";
  static constexpr std::string_view kTypeReportView = "REPORT/VIEW";
  static constexpr std::string_view kTypeSpreadsheet = "SPREADSHEET";
  static constexpr std::string_view kTypeText = "TEXT";

  // Forgets which of the four grids were supplied.
  void Initialize();
  const std::string& WorkingText() const { return workingText_; }
  void SetWorkingText(std::string text) { workingText_ = std::move(text); }
  // The grids to store; each must outlive the next FileSave and is never changed.
  void SetWorkingHeaderGrid(const platform::GridModel& grid) { header_ = &grid; }
  void SetWorkingTitleGrid(const platform::GridModel& grid) { title_ = &grid; }
  void SetWorkingBodyGrid(const platform::GridModel& grid) { body_ = &grid; }
  void SetWorkingFooterGrid(const platform::GridModel& grid) { footer_ = &grid; }

  int Action() const { return action_; }
  void SetAction(int mode) { action_ = mode; }
  const std::filesystem::path& DataPath() const { return dataPath_; }
  void SetDataPath(std::filesystem::path folder) { dataPath_ = std::move(folder); }

  const std::string& ReportFromProgram() const { return fromProgram_; }
  void SetReportFromProgram(std::string_view v);
  const std::string& ReportName() const { return name_; }
  void SetReportName(std::string_view v);
  const std::string& ReportType() const { return type_; }
  void SetReportType(std::string_view v);
  const std::string& ReportTypeDetail() const { return typeDetail_; }
  void SetReportTypeDetail(std::string_view v);
  // The base name chosen or saved through the list ("" after Cancel).
  const std::string& ReportDiskFile() const { return reportDiskFile_; }
  void SetReportDiskFile(std::string base) { reportDiskFile_ = std::move(base); }

  // Writes the item at base (a path without extension). The old sheet files of the item
  // are removed first, so a failed write never leaves an earlier item's sheet behind. A
  // record that exists but does not read is kept aside (".damaged-<stamp>") before a new
  // one is made. With recordOnly only the record is written. False when any file could not
  // be written. A body that cannot be copied for storing stops the save before any file is
  // touched; SaveProblem then says so. lookForChange is taken from the callers and changes
  // nothing.
  bool FileSave(const std::filesystem::path& base, bool lookForChange = true, bool recordOnly = false);
  // Reads the record's program, name, type and comments into the four fields; false (the
  // fields unchanged) when the record is missing or does not read. compareText changes
  // nothing.
  bool FileLoad(const std::filesystem::path& base, std::string_view compareText = {});
  // Clears the four fields.
  void FileInitilize();
  // Why the last FileSave wrote nothing, for the user; "" when it went as far as writing.
  const std::string& SaveProblem() const { return saveProblem_; }

 private:
  bool saveRecord(const std::filesystem::path& record) const;
  bool saveSheets(const std::filesystem::path& base, const platform::GridModel* storedBody) const;

  std::string workingText_;
  const platform::GridModel* header_ = nullptr;
  const platform::GridModel* title_ = nullptr;
  const platform::GridModel* body_ = nullptr;
  const platform::GridModel* footer_ = nullptr;
  int action_ = 0;
  std::filesystem::path dataPath_;
  std::string fromProgram_, name_, type_, typeDetail_;
  std::string reportDiskFile_;
  std::string saveProblem_;
};

// "<base><extension>" for a base path without extension (the base may hold dots or braces).
std::filesystem::path itemFile(const std::filesystem::path& base, std::string_view extension);

// The hand-over item's base in the program folder: "VNData/working" for the editor program,
// "XML/working" for the online upload.
std::filesystem::path handOverItemBase(const std::filesystem::path& programFolder, bool forEditor);

// The hand-over save of the main program's windows: the grid on screen (and a title grid
// when given) as the item "working" at base, type "REPORT/VIEW", program "KR". False when
// it could not be written; the caller then tells the user and starts no other program.
bool saveHandOverItem(const std::filesystem::path& base, std::string_view description, const platform::GridModel& body,
                      const platform::GridModel* title = nullptr);

}  // namespace kr::reports
