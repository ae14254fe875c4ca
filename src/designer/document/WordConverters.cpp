/*
 * Converts between Word documents and RTF by running outside programs. Both directions take the
 * same path: find the program, make a temporary folder, put the input there under a fixed name,
 * run the program with a time limit, then check and collect its output. The folder vanishes when
 * the function returns, so the result must be read or copied out before that. Failures come back
 * as messages for the user.
 */
#include "designer/document/WordConverters.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "designer/document/DocumentFormat.h"
#include "platform/process/ChildProgram.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BoundedRead.h"

namespace kr::designer {

namespace fs = std::filesystem;
using platform::ProgramResult;
using platform::ProgramRun;

namespace {

constexpr const char* kImportMissing =
    "Word documents are read with the program wvRTF, which is not installed. Install the Debian package \"wv\" "
    "to import Word documents.";
constexpr const char* kExportMissing =
    "Word documents are written with LibreOffice, which is not installed. Install the Debian package "
    "\"libreoffice-writer-nogui\" to save Word documents.";

// A new private folder under the system's temporary folder, removed with the object.
class WorkFolder {
 public:
  WorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "kr-word-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so the pattern then holds the real name. It
    // opens the folder to its owner alone. If it fails the path stays empty, which both
    // conversions test before going on.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed clean-up from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder while the other object still uses it.
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string failure(const char* what, const ProgramRun& run) {
  if (run.result == ProgramResult::TimedOut) return std::string(what) + " took too long and was stopped.";
  return std::string(what) + " failed (exit code " + std::to_string(run.exitCode) + ").";
}

}  // namespace

fs::path findProgram(const std::string& program) {
  if (program.empty()) return {};
  std::error_code error;
  // A name with a slash is taken as a path and is not looked for on PATH.
  if (program.find('/') != std::string::npos)
    return ::access(program.c_str(), X_OK) == 0 ? fs::path(program) : fs::path();
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    // By custom an empty PATH entry means the current folder; here it is skipped.
    if (folder.empty()) continue;
    const fs::path candidate = fs::path(folder) / program;
    // access() also grants X_OK for folders that may be entered, so the candidate must be a
    // regular file as well.
    if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

WordImport wordToRtf(const fs::path& document, const WordConverters& converters) {
  WordImport result;
  const fs::path program = findProgram(converters.importProgram);
  if (program.empty()) {
    result.error = kImportMissing;
    return result;
  }
  WorkFolder work;
  std::error_code error;
  // The converter sees only this copy. The user's own file name stays off the command line, where
  // one beginning with a dash could be taken for an option.
  if (work.path().empty() || !fs::copy_file(document, work.path() / "document.doc", error)) {
    result.error = "Cannot read " + document.string() + ".";
    return result;
  }
  const fs::path output = work.path() / "document.rtf";
  // The converter prints its RTF, so its standard output is sent to the output file.
  const ProgramRun run = platform::runProgram(program, {"document.doc"}, work.path(), output, {converters.timeout});
  // The program can still vanish between the search and the start, hence the same message once
  // more.
  if (run.result == ProgramResult::NotFound) {
    result.error = kImportMissing;
    return result;
  }
  if (run.result != ProgramResult::Ran) {
    result.error = failure("The conversion of the Word document", run);
    return result;
  }
  // The converted text can be far larger than the Word file, so the read stops at the size limit.
  platform::BoundedRead converted = platform::readFileUpTo(output, kLargestDocumentBytes);
  if (!converted.bytes)
    result.error = converted.tooLarge ? documentTooLarge(document.string())
                                      : "The conversion of the Word document gave no document.";
  // Without bytes this stays empty, so a caller finds either the RTF or an error.
  result.rtf = std::move(converted.bytes);
  return result;
}

bool rtfToWord(const std::string& rtf, const fs::path& target, const WordConverters& converters, std::string& error) {
  const fs::path program = findProgram(converters.exportProgram);
  if (program.empty()) {
    error = kExportMissing;
    return false;
  }
  WorkFolder work;
  if (work.path().empty() || !platform::writeFileAtomically(work.path() / "document.rtf", rtf)) {
    error = "Cannot write the temporary document.";
    return false;
  }
  // A profile of its own keeps this run apart from a LibreOffice the user has open, which could
  // otherwise take over the request.
  const std::string profile = "-env:UserInstallation=file://" + (work.path() / "profile").string();
  const ProgramRun run =
      platform::runProgram(program, {profile, "--headless", "--convert-to", "doc", "--outdir", "out", "document.rtf"},
                           work.path(), {}, {converters.timeout});
  if (run.result == ProgramResult::NotFound) {
    error = kExportMissing;
    return false;
  }
  // LibreOffice names its output after the input, so document.rtf becomes out/document.doc.
  const fs::path converted = work.path() / "out" / "document.doc";
  std::error_code missing;
  // LibreOffice can end normally without having written anything, so the file itself is looked for
  // too.
  if (run.result != ProgramResult::Ran || !fs::is_regular_file(converted, missing)) {
    error = failure("The conversion to a Word document", run);
    return false;
  }
  // The target is touched only here, so a failed conversion leaves an earlier document in place.
  if (!platform::writeFileAtomically(target, readAll(converted))) {
    error = "Cannot write " + target.string() + ".";
    return false;
  }
  return true;
}

}  // namespace kr::designer
