/*
 * Runs the helper program on a workbook, lets it write to a temporary file and parses that file
 * into a sheet. The checks run from cheap to costly: helper and workbook present, output file
 * created, child run, output read. On return either sheet is filled and failure is None, or sheet
 * is empty and failure names the reason.
 */
#include "sheeteditor/XlsImport.h"

#include <unistd.h>

#include <system_error>

#include "platform/process/ChildProgram.h"
#include "platform/runtime/BoundedRead.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

namespace {

// Called for a run that did not end well; a code without its own case, 0 included, becomes
// Stopped.
XlsFailure failureOfExit(int exitCode) {
  switch (exitCode) {
    case kXlsNotAWorkbook: return XlsFailure::NotAWorkbook;
    case kXlsNoSheetNames: return XlsFailure::NoSheetNames;
    case kXlsSheetUnreadable: return XlsFailure::SheetUnreadable;
    default: return XlsFailure::Stopped;
  }
}

// A file of its own in the temporary folder for the helper's output, removed with the object.
class OutputFile {
 public:
  OutputFile() {
    std::string pattern = (fs::temp_directory_path() / "kr-xls-XXXXXX").string();
    // mkstemp creates the file and replaces the X's in pattern, so pattern then holds the real
    // name. Only the name is needed, hence the close; on failure path_ stays empty.
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return;
    ::close(descriptor);
    path_ = pattern;
  }
  ~OutputFile() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove(path_, ignored);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

XlsImport readXlsWorkbook(const fs::path& file, const fs::path& readerFolder, const XlsReaderLimits& limits,
                          const std::function<bool()>& whileWaiting) {
  XlsImport result;
  std::error_code error;
  const fs::path reader = readerFolder / kXlsReaderProgram;
  if (!fs::is_regular_file(reader, error)) {
    result.failure = XlsFailure::ReaderMissing;
    return result;
  }
  if (!fs::is_regular_file(file, error)) {
    result.failure = XlsFailure::NotAWorkbook;
    return result;
  }
  OutputFile output;
  if (output.path().empty()) {
    result.failure = XlsFailure::Stopped;
    return result;
  }
  // The absolute path keeps the file reachable whatever folder the child works in.
  const platform::ProgramRun run =
      platform::runProgram(reader, {fs::absolute(file, error).string()}, fs::temp_directory_path(), output.path(),
                           {limits.timeout, limits.memoryBytes, limits.cpuSeconds}, whileWaiting);
  if (run.result == platform::ProgramResult::NotFound) {
    result.failure = XlsFailure::ReaderMissing;
    return result;
  }
  if (run.result != platform::ProgramResult::Ran) {
    result.failure =
        run.result == platform::ProgramResult::Cancelled ? XlsFailure::Cancelled : failureOfExit(run.exitCode);
    return result;
  }
  // Output that cannot be read within the limit or is not well formed ends as Stopped, even though
  // the helper ran.
  const std::optional<std::string> text = platform::readFileUpTo(output.path(), limits.outputBytes).bytes;
  result.sheet = text ? readXlsSheet(*text) : std::nullopt;
  if (!result.sheet) result.failure = XlsFailure::Stopped;
  return result;
}

}  // namespace kr::sheeteditor
