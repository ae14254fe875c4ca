/*
 * Works out the values the transfer program starts with and the small decisions around its start
 * and close. The date format is found by having the system write two dates and examining the text,
 * with the parsing kept apart from the system calls. The folder check and the choice of the
 * program to restart return an optional, leaving the caller to show the notice or start the
 * program.
 */
#include "transfer/TransferDef.h"

#include <cctype>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <system_error>

#include "platform/runtime/ProgramFolder.h"

namespace kr::transfer {

namespace fs = std::filesystem;

namespace {

std::string systemShortDate(int year, int month, int day) {
  std::tm date{};
  date.tm_year = year - 1900;
  date.tm_mon = month - 1;
  date.tm_mday = day;
  // Noon keeps the day from changing if mktime shifts the time by an hour for daylight saving.
  date.tm_hour = 12;
  std::mktime(&date);
  std::ostringstream out;
  try {
    // Throws when the environment names a locale the system lacks; the stream then keeps the
    // locale it had.
    out.imbue(std::locale(""));
  } catch (const std::exception&) {
    // An unknown system locale: the classic one.
  }
  out << std::put_time(&date, "%x");
  return out.str();
}

// The cast matters because isdigit is undefined for negative char values, which accented letters
// can have.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number of the first two characters, read as the dialect's Val reads a text.
int leadingNumber(std::string_view text) {
  // "13.05.99" gives 13, "5/13/99" gives 5, "1999-05-13" gives 19, and a text that starts with no
  // digit gives 0.
  int value = 0;
  for (std::size_t i = 0; i < text.size() && i < 2 && isDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

TransferValues startUpValues(const fs::path& programFolder, std::string commandLine, std::string dateFormat) {
  TransferValues values;
  values.commandLine = std::move(commandLine);
  values.programFolder = programFolder;
  values.mainDataFolder = platform::resolveInFolder(programFolder, "krdata");
  values.handicapDataFolder = platform::resolveInFolder(programFolder, "avdata");
  values.leagueDataFolder = platform::resolveInFolder(programFolder, "pndata");
  values.courseFolder = values.handicapDataFolder;
  values.dateFormat = std::move(dateFormat);
  return values;
}

std::string transferDateFormat(std::string_view shortDateOfToday, std::string_view shortDateOf13May1999) {
  std::string separator = "/";
  for (const char c : shortDateOfToday) {
    if (!isDigit(c)) {
      separator = std::string(1, c);
      break;
    }
  }
  // On this date neither the day 13 nor the year 99 can be mistaken for a month, so the leading
  // number settles the order: "1999-05-13" gives 19 and year first, "05/13/99" gives 5 and month
  // first.
  const int first = leadingNumber(shortDateOf13May1999);
  if (shortDateOf13May1999.substr(0, 2) == "13") return "dd" + separator + "mm" + separator + "yy";
  if (first >= 98 || first == 19) return "yy" + separator + "mm" + separator + "dd";
  return "mm" + separator + "dd" + separator + "yy";
}

std::string systemTransferDateFormat() {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  return transferDateFormat(systemShortDate(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday),
                            systemShortDate(1999, 5, 13));
}

std::string folderForNotice(const fs::path& folder) {
  std::string text = folder.string();
  // Testing for empty first matters, as back() on an empty string is undefined.
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::optional<std::string> missingFolderNotice(const fs::path& folder, std::string_view productName,
                                               const fs::path& programFolder) {
  std::error_code error;
  // With an error code the constructor reports failure instead of throwing. An empty folder still
  // opens and counts as present.
  fs::directory_iterator listing(folder, error);
  if (!error) return std::nullopt;
  return "Cannot transfer data because the " + std::string(productName) + " program is not installed in the '" +
         folderForNotice(programFolder) + "' folder";
}

std::optional<std::string> callerToRestart(std::string_view commandLine) {
  if (commandLine == "KR") return "KR.EXE";
  if (commandLine == "AV") return "ARV.EXE";
  if (commandLine == "PN") return "PN.EXE";
  return std::nullopt;
}

platform::ProgramStart olderTransferProgram(const std::string& commandLine) { return {"BRENLOW.EXE", commandLine}; }

}  // namespace kr::transfer
