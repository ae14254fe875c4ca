/*
 * Writes the sheet to a fixed hand-over place and then starts the program that uploads it. The
 * order matters: the program is launched only after the copy is written, and either failure is
 * told to the user and returned as false.
 */
#include "sheeteditor/SheetUploadHandOver.h"

#include "platform/prompt/Prompter.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "sheeteditor/SheetDocument.h"

namespace kr::sheeteditor {

// Product "KR", customer "12345" and a text body named "Scores" give
// "KR:12345:tarvishupload:Text:Scores".
std::string uploadArguments(const UploadCaller& caller, bool textBody, std::string_view reportName) {
  return caller.productCode + ":" + caller.customerNumber + ":tarvishupload:" + (textBody ? "Text" : "Document") + ":" +
         std::string(reportName);
}

bool handOverForUpload(SheetDocument& document, const std::filesystem::path& programFolder, const UploadCaller& caller,
                       const ProgramLaunch& launch) {
  const std::filesystem::path base = programFolder / "XML" / reports::OpenSaveWebReports::kHandOverName;
  std::error_code ignored;
  // An error here needs no message of its own, because storeCopy decides whether the hand-over
  // item could be written.
  std::filesystem::create_directories(base.parent_path(), ignored);
  if (!document.storeCopy(base)) {
    document.notice("The sheet could not be written for the website, so it was not sent. Check that the folder " +
                        base.parent_path().string() + " can be written and try again.",
                    true);
    return false;
  }
  const bool textBody = document.FileTypeIsWhat() == 1;
  if (launch({std::string(kUploadProgram), uploadArguments(caller, textBody, document.store().ReportName())}))
    return true;
  platform::MessageRequest request;
  request.text = "VelmoraToWeb not available, reinstall software.";
  document.prompter().message(request);
  return false;
}

}  // namespace kr::sheeteditor
