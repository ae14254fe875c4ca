#pragma once
// What the viewer's window does with the report on screen besides showing it: whether there
// is one, and its save as the hand-over item "working" for the editor program or the upload.
#include <filesystem>
#include <string>

namespace kr::reports {

class ReportViewerCore;
struct ReportViewerFields;

inline constexpr const char* kViewBeforePrinting = "You need to view a report on the screen before you can print it.";
inline constexpr const char* kViewBeforeSending =
    "You need to view a report on the screen before you can send it to your website.";
inline constexpr const char* kPrintingFinished =
    "Report finished printing - Click 'Reports' menu and select next report to print.";
inline constexpr const char* kHandOverNotSaved =
    "The report could not be saved for the other program. Nothing was sent.";

// A report is on screen while the layout name is more than blanks.
bool reportOnScreen(const ReportViewerFields& fields);

// "Standard Report <title>   Tour: <tournament>".
std::string reportHandOverDetail(const std::string& reportTitle, const std::string& tournamentName);

// Saves the report on screen (the header grid as its title, the body cut to its last row with
// data) as the hand-over item in the program folder. The body's row-header column stays
// hidden until the next report. False when the item could not be written.
bool saveReportHandOver(ReportViewerCore& viewer, const std::filesystem::path& programFolder, bool forEditor,
                        const std::string& tournamentName);

}  // namespace kr::reports
