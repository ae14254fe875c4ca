#pragma once
// What the list of saved items shows and does, without a window: the items of a folder in
// the order and with the filter of a list mode, the lookup of a name, the delete of an
// item's files, and the captions and buttons of each mode.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::reports {

// Modes of the list (the window's Action).
inline constexpr int kListOpen = 0, kListSave = 1, kListSaveNoCancel = 2, kListInsertPage = 4;

struct SavedReportItem {
  std::string base;  // file name less ".webs"
  std::string name;
  std::string date;  // the record file's date in the two-digit-year pattern
  std::string type;  // as stored
  std::string comments;
  std::string program;
};

// The listed items of folder in mode: every GUID-named record ("*}.webs", 43 characters at
// least, so never "working") that reads; in modes 0 to 2 only reports, views, sheets and
// texts. Sorted by program, then type (ascending when dialogType is "REPORT/VIEW" or in
// mode 4, else descending), then name. datePattern formats the file dates.
std::vector<SavedReportItem> listSavedReports(const std::filesystem::path& folder, int mode,
                                              std::string_view dialogType, std::string_view datePattern);

// The item listed under this name (compared without case), if any.
const SavedReportItem* findSavedReportByName(const std::vector<SavedReportItem>& items, std::string_view name);

// Removes every file "<base>.*" of folder and of its "website" sub-folder, matching the
// base literally and without regard to case. Refuses (false) an empty base or one that is
// not a single file name; files that cannot be removed are left.
bool deleteSavedReport(const std::filesystem::path& folder, std::string_view base);

// The look of the list in a mode.
struct SavedReportListMode {
  std::optional<std::string> caption;  // none: unchanged
  std::string defaultButtonCaption;    // "" when neither Open nor Save is shown
  bool openShown = false;
  bool saveShown = false;
  bool cancelShown = true;
  bool listsItems = false;
  bool selectFirstRow = false;
  std::string nameLabel = "Name:";
  std::optional<std::string> pathLabel;  // none: unchanged
  // Typing into the name box: the notice that turns the user to the list, or none when
  // the key is taken.
  std::optional<std::string> typingNotice;
};
SavedReportListMode savedReportListMode(int mode, std::string_view type);

// The address the Help button opens: the configured one when it is an http or https
// address, else none.
std::optional<std::string> savedReportsHelpAddress(std::string_view configured);

}  // namespace kr::reports
