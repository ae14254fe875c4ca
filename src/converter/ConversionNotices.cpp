/*
 * Builds the texts that tell the user what a conversion cannot do or could not finish. The first
 * function looks at the old golfer file as it lies in the data folder; the second works from two
 * lists of file problems handed to it. Both return an empty string when there is nothing to tell,
 * so a caller can test the result before showing it.
 */
#include "converter/ConversionNotices.h"

#include "converter/version8/GolferRecord8.h"
#include "converter/version8/Version8File.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::converter {

using version8::GolferRecord8;

std::string oldDataNotice(const std::filesystem::path& dataFolder, const std::filesystem::path& oldFilesFolder) {
  const version8::Version8File golfers(dataFolder, "krgolfer.dat", GolferRecord8::layout());
  const std::string file = platform::resolveInFolder(dataFolder, "krgolfer.dat").string();
  if (!golfers.exists())
    return "The old golfer file " + file +
           " is missing, so no golfer and no roster can be converted.  The other old data are converted and "
           "moved aside into " +
           oldFilesFolder.string() +
           "; the conversion is not marked as done, so it can run again once the old files are back in the data "
           "folder together with krgolfer.dat.";
  // The bytes after the last whole record decide this case. With 12 whole records and 40 bytes
  // after them, the text names golfer record 13 and says 40 bytes are there.
  if (const std::uintmax_t held = golfers.partialRecordBytes(); held > 0)
    return "The old golfer file " + file + " ends inside golfer record " + std::to_string(golfers.wholeRecords() + 1) +
           " (" + std::to_string(held) + " of its " + std::to_string(GolferRecord8::kSize) +
           " bytes are there), so that golfer is not converted.  The file is kept as it is with the other old "
           "files in " +
           oldFilesFolder.string() + ".";
  return {};
}

std::string conversionFailureNotice(const std::filesystem::path& dataFolder,
                                    const std::vector<model::DataContext::FileProblem>& unwritable,
                                    const std::vector<model::DataContext::FileProblem>& notMoved) {
  if (unwritable.empty() && notMoved.empty()) return {};
  std::string notice = "The old data in the folder " + dataFolder.string() + " could not be converted completely.";
  // Appends one section to the notice: a blank line, the heading, then a line for each file with
  // its reason. An empty list adds nothing, so no heading stands alone when just one kind of
  // problem occurred.
  const auto list = [&notice](const char* heading, const std::vector<model::DataContext::FileProblem>& problems) {
    if (problems.empty()) return;
    notice += std::string("\n\n") + heading;
    for (const model::DataContext::FileProblem& p : problems) notice += "\n" + p.file.string() + " (" + p.reason + ")";
  };
  list("These new files could not be written:", unwritable);
  list("These old files could not be moved aside:", notMoved);
  notice +=
      "\n\nKestrun is not started, so that it does not start the conversion again.  Make the folder and its files "
      "writable for your account, then start Kestrun again.";
  return notice;
}

}  // namespace kr::converter
