/*
 * Adds files to an archive and unpacks them, and turns the numeric result of the work into a
 * notice for the user. Both Zip overloads first build a list of matching files, then run the
 * archive work under the event pump and hand its code to failed, which stores it in lastCode_ and
 * shows the notice through HandleError. UnZip goes by way of unpack, which stores the code but
 * shows nothing. Notice texts come from noticeFor; a caller of unpack can word the outcome with
 * refusalReason instead.
 */
#include "services/ZIPServices.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/EventPump.h"
#include "services/FilesCopyMoveList.h"

namespace kr::services {

namespace {

struct CodeMessage {
  int code;
  const char* text;  // "%" stands for what was being done
  bool warning;
};

// Searched from the top by noticeFor, so the order is free, but a second entry for a code would
// never be reached. A text with "%" must read well with the word put in: code 120 with "adding"
// gives "Ran out of memory while adding."
constexpr CodeMessage kMessages[] = {
    {40, "Some files were skipped while %.", true},
    {50, "The Zip file is empty.", true},
    {100, "Could not find the archive file.", false},
    {110, "The archive file is corrupted. Try using the Fix option on it.", false},
    {160, "The archive file is corrupted. Try using the Fix option on it.", false},
    {115, "An entry of the archive unpacked to more than its listed size; the % was stopped there.", false},
    {120, "Ran out of memory while %.", false},
    {130, "The archive unpacks to more than this program accepts; nothing was written.", false},
    {135, "The archive holds more entries than this program accepts; nothing was written.", false},
    {150, "Disk is full.", false},
    {180,
     "Another application is currently performing a similar task. Wait until the other application has "
     "completed its operation.",
     false},
    {190, "The % operation was aborted.", true},
    {200, "Test failed - Errors in the archive.", false},
    {210, "No files ended up being tested in the archive.", false},
    {240, "The zip component of this program could not be found.", false},
    {280, "Problem with the temporary file. Make sure you are backing up to a valid location.", false},
    {350, "Attempt to remove parent directory.", false},
    {370, "Names repeated in archive after discarding pathnames.", false},
    {380, "Could not update the Zip archive date. Archive only contains directories or is empty.", false},
    {400, "Could not access the Zip file or one of the files to process.", false},
    {410, "Cannot work on multiple-disk archives when not in Multidisk mode.", false},
    {420, "Wrong disk was inserted too many times.", false},
};
constexpr const char* kOtherMessage = "An error occured while % the specified files.";

// Only the first "%" is replaced, so a text can hold one placeholder at most; a text without one
// comes back unchanged.
std::string filled(const char* text, const std::string& doingWhat) {
  std::string message = text;
  if (const std::size_t at = message.find('%'); at != std::string::npos) message.replace(at, 1, doingWhat);
  return message;
}

// Stores the code before testing it, so lastCode() is also right after a success and while the
// notice is up. True means failure, hence the negation in the callers.
bool failed(platform::ZipCode code, platform::ZipCode& last) {
  last = code;
  if (code == platform::ZipCode::Ok) return false;
  ZIPServices::HandleError(static_cast<int>(code), "adding");
  return true;
}

}  // namespace

ZIPServices::Notice ZIPServices::noticeFor(int errorCode, const std::string& doingWhat) {
  // These codes give an empty text, which HandleError takes as the sign to show nothing.
  if (errorCode <= 0 || errorCode == 10 || errorCode == 30 || errorCode == 140) return {};
  for (const CodeMessage& entry : kMessages) {
    if (entry.code == errorCode) return {filled(entry.text, doingWhat), entry.warning};
  }
  // A code missing from the table is still reported, as critical: 999 with "adding" gives "An
  // error occured while adding the specified files."
  return {filled(kOtherMessage, doingWhat), false};
}

std::string ZIPServices::refusalReason(platform::ZipCode code) {
  using platform::ZipCode;
  switch (code) {
    case ZipCode::Skipped:
      return "it holds entries that would be written outside its folder (\"..\", absolute, drive or link entries).";
    case ZipCode::TooLarge: return "it unpacks to more than this program accepts.";
    case ZipCode::TooManyEntries:
      return "it holds more than " + platform::Format(static_cast<double>(platform::kMaxArchiveEntries), "#,##0") +
             " entries.";
    case ZipCode::EntryOverrun: return "an entry unpacked to more than its listed size.";
    case ZipCode::Corrupted: return "it is damaged.";
    default: return noticeFor(static_cast<int>(code), "unpacking").text;
  }
}

void ZIPServices::HandleError(int errorCode, const std::string& doingWhat) {
  const Notice notice = noticeFor(errorCode, doingWhat);
  if (notice.text.empty()) return;
  platform::showMessage(notice.text, "Notice", platform::MessageButtons::Ok,
                        notice.warning ? platform::MessageIcon::Warning : platform::MessageIcon::Critical);
}

bool ZIPServices::Zip(const std::filesystem::path& filesToZip, const std::filesystem::path& zippedFile) {
  const auto files = FilesCopyMoveList::matching(filesToZip);
  // The lambda borrows files and zippedFile by reference, so both must live until the work is
  // done; the call hands back its code only then.
  return !failed(platform::runWhilePumping([&] { return platform::zipFiles(files, zippedFile); }), lastCode_);
}

// Joins the matches in pattern order and keeps repeats, so a file that fits two patterns is listed
// twice.
bool ZIPServices::Zip(const std::vector<std::filesystem::path>& patterns, const std::filesystem::path& zippedFile) {
  std::vector<std::filesystem::path> files;
  for (const std::filesystem::path& pattern : patterns) {
    const auto matching = FilesCopyMoveList::matching(pattern);
    files.insert(files.end(), matching.begin(), matching.end());
  }
  return !failed(platform::runWhilePumping([&] { return platform::zipFiles(files, zippedFile); }), lastCode_);
}

bool ZIPServices::UnZip(const std::filesystem::path& zippedFile, const std::filesystem::path& unZipToFolder,
                        std::uint64_t maxUnpackedBytes) {
  // The same word as for zipping, as the messages have always read.
  return !failed(unpack(zippedFile, unZipToFolder, maxUnpackedBytes), lastCode_);
}

// Stores the code itself because callers may come here directly; when UnZip calls, failed stores
// the same value again.
platform::ZipCode ZIPServices::unpack(const std::filesystem::path& zippedFile,
                                      const std::filesystem::path& unZipToFolder, std::uint64_t maxUnpackedBytes) {
  lastCode_ =
      platform::runWhilePumping([&] { return platform::unzipAll(zippedFile, unZipToFolder, maxUnpackedBytes); });
  return lastCode_;
}

}  // namespace kr::services
