#pragma once
// "Save current document for display on website": the sheet is stored as the hand-over
// item <program folder>XML/working and the online services program is started to upload
// it, without waiting. The sheet itself is not saved under its own name, so its changed
// flag and its undo steps stay as they were.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/process/ProgramNames.h"

namespace kr::sheeteditor {

class SheetDocument;

// What the host received on its own command line: the caller's product code ("KR") and
// the customer number (without a leading "A").
struct UploadCaller {
  std::string productCode;
  std::string customerNumber;
};

inline constexpr std::string_view kUploadProgram = "VELMORATOWEB.EXE";

// "<product code>:<customer number>:tarvishupload:<Text|Document>:<name>", one argument.
std::string uploadArguments(const UploadCaller& caller, bool textBody, std::string_view reportName);

// Stores the hand-over item and starts the upload through `launch`. The user is told when
// the item could not be written (nothing is started then) or the program did not start
// (the item stays written). True when the program was started.
using ProgramLaunch = std::function<bool(const platform::ProgramStart&)>;
bool handOverForUpload(SheetDocument& document, const std::filesystem::path& programFolder, const UploadCaller& caller,
                       const ProgramLaunch& launch);

}  // namespace kr::sheeteditor
