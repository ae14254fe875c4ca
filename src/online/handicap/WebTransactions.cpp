/*
 * Applies the downloaded transaction archives to the golfers' records, one archive at a time in
 * name order. An archive's text becomes an XML document, which is then run against the rosters one
 * after another; each golfer in use whose GUID appears in it takes its transactions out one by
 * one. An add or edit is filled into the current score of files_ and then stored in the score
 * list, while a posted nine waits until the golfer's last transaction has been read. The methods
 * share the golfer, score list, current score and header held by files_, so the golfer and score
 * list must be loaded before transactions are applied and saved before the next golfer is read.
 * Using the course library also moves its current course and tee.
 */
#include "online/handicap/WebTransactions.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "services/HTTPServices.h"
#include "services/ZIPServices.h"
#include "platform/runtime/BoundedRead.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/FileRoutines.h"
#include "shared/XMLClass.h"

namespace kr::online {

namespace fs = std::filesystem;
using platform::RecordBuffer;
using shared::XMLClass;

namespace {

constexpr std::string_view kArchiveEnding = "AVTransactions.ZIP";
constexpr std::string_view kTransactionText = "AVTransactions.txt";
constexpr std::string_view kTransactionDocument = "AVTransactions.xml";
constexpr std::string_view kRoot = "*";
// 4 for "C" plus 16 for "I", the same bits fillScore gives those letters.
constexpr int kJoinedFlags = 20;  // "C" and "I"
constexpr int kHoles = 18;

// A transaction's values, read as numbers (0 when missing) or as texts.
class TransactionValues {
 public:
  // Holds a reference, so the transaction must outlive this object.
  explicit TransactionValues(XMLClass& t) : t_(t) {}
  std::string text(std::string_view element) const { return t_.data(kRoot, element); }
  double number(std::string_view element) const { return platform::Val(text(element)); }
  // A whole number for a byte field; -1 when it does not fit one.
  int byteValue(std::string_view element) const {
    // Rounding comes before the range test: 255.4 becomes 255 and fits, 255.6 becomes 256 and
    // gives -1. A missing element reads as 0 and so passes as a valid value.
    const double value = platform::RoundHalfEven(number(element));
    return value >= 0 && value <= 255 ? static_cast<int>(value) : -1;
  }

 private:
  XMLClass& t_;
};

// The archives of the folder whose names end in "AVTransactions.ZIP" (any case), by name.
std::vector<fs::path> transactionArchives(const fs::path& folder) {
  // A folder that can't be read sets the error code and ends the loop, so the caller sees it as
  // having no archives.
  std::vector<fs::path> archives;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The length test must come first: for a shorter name the subtraction would wrap around and
    // substr would throw.
    if (name.size() >= kArchiveEnding.size() &&
        platform::EqualsText(std::string_view(name).substr(name.size() - kArchiveEnding.size()), kArchiveEnding) &&
        it->is_regular_file(error))
      archives.push_back(it->path());
  }
  // Directory order is unspecified; sorting gives the archives a repeatable order of application.
  std::ranges::sort(archives);
  return archives;
}

// "<trans>", each line of the text and "</trans>", one line each.
std::string wrappedDocument(const std::string& text) {
  // The text is a run of elements with no common parent, and an XML document needs a single root.
  // Lines ending in LF or CRLF both come out as CRLF, so "a\nb" gives four lines: the opening tag,
  // a, b and the closing tag. Empty text gives just the two tags.
  std::string document = "<trans>\r\n";
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    document += line + "\r\n";
    from = end + 1;
  }
  return document + "</trans>\r\n";
}

// A GUID that can stand in the document's search expression.
bool searchableGuid(const std::string& guid) { return !guid.empty() && guid.find_first_of("'\"") == std::string::npos; }

// The GUID is placed between single quotes, so it must have passed searchableGuid; a quote inside
// it would end the literal early and break the expression.
std::string transactionPath(const std::string& guid) { return "t[@id='" + guid + "']"; }

}  // namespace

// The file object is kept by reference and must outlive this one. The clock is the system's until
// setClock replaces it.
WebTransactions::WebTransactions(services::AV5DataFileFormat& files, fs::path dataFolder, fs::path xmlFolder)
    : files_(files), dataFolder_(std::move(dataFolder)), xmlFolder_(std::move(xmlFolder)), now_(platform::Now) {}

bool WebTransactions::ApplyTransactions() {
  const std::vector<fs::path> archives = transactionArchives(xmlFolder_);
  if (archives.empty()) return true;
  const std::vector<std::string> rosters = services::handicapRosterNames(dataFolder_);
  // Opened before any roster because fillScore, apply and finishNine look up courses by GUID and
  // read ratings and slopes from the library.
  files_.courseLibrary().OpenCourseFile();
  const fs::path documentPath = xmlFolder_ / kTransactionDocument;
  for (const fs::path& archive : archives) {
    std::error_code error;
    // The text of an earlier archive must not be applied again when this one lacks it.
    fs::remove(platform::resolveInFolder(xmlFolder_, kTransactionText), error);
    bool opened = false;
    // The archive is no larger than a downloaded service file; neither is what it holds.
    if (services::ZIPServices().UnZip(archive, xmlFolder_, services::HTTPServices::kMaxServiceFileBytes)) {
      // Removes the previous archive's document, so a failure further down can't leave it to be
      // opened in place of this one.
      fs::remove(documentPath, error);
      const std::optional<std::string> lines =
          platform::readFileUpTo(platform::resolveInFolder(xmlFolder_, kTransactionText),
                                 services::HTTPServices::kMaxServiceFileBytes)
              .bytes;
      XMLClass document;
      // The tests run in order and stop at the first failure: the text must have been read before
      // it is wrapped and written, and written before it is opened.
      opened = lines && platform::writeFileAtomically(documentPath, wrappedDocument(*lines)) &&
               document.OpenFile(documentPath);
      if (opened) {
        // All rosters work on the same document. Transactions applied to a golfer are deleted from
        // it, so a GUID present in two rosters gets them in the first one only.
        for (const std::string& roster : rosters) {
          if (!files_.OpenRosterFiles(roster)) continue;
          files_.GetHeader();
          applyDocument(document);
          files_.SaveHeader();
          files_.CloseRosterFiles();
        }
      }
    }
    // An archive that could not be applied is kept aside under another name, not lost.
    if (opened || shared::keepDamagedAside(archive).empty()) fs::remove(archive, error);
  }
  return true;
}

// Needs an open roster with its header loaded; the caller saves the header afterwards. Golfer
// records are numbered from 1.
void WebTransactions::applyDocument(XMLClass& document) {
  const long golfers = files_.GolferFileLength();
  if (progress_) progress_(-1, static_cast<double>(golfers), "Web Transactions...");
  for (long n = 1; n <= golfers; ++n) {
    if (progress_) progress_(static_cast<double>(n), static_cast<double>(golfers), "Web Transactions...");
    files_.GetGolfer(n);
    if (files_.golfer().integer(services::AVGolferRecord::InUse) <= 0) continue;
    const std::string guid = platform::Trim(files_.golfer().text(services::AVGolferRecord::GolferGUID));
    // The node count is checked before the score list is read, so golfers without transactions
    // cost one read and no writes.
    if (!searchableGuid(guid) || document.NumberOfNodes("/trans", transactionPath(guid)) == 0) continue;
    files_.GetScoreList(n);
    if (applyGolfer(document, guid)) {
      files_.SaveGolfer(n);
      files_.SaveScoreList(n);
      // Saved once the golfer's records hold its transactions, so none is lost in between.
      document.SaveFile();
    }
  }
  if (progress_) progress_(0, 0, "");
}

// Takes the golfer's nodes until none is left. The nine is local, so one golfer's pending nine
// can't reach another.
bool WebTransactions::applyGolfer(XMLClass& document, const std::string& guid) {
  PendingNine nine;
  bool applied = false;
  for (std::string xml; !(xml = document.dataXML("/trans", transactionPath(guid))).empty();) {
    XMLClass transaction;
    if (transaction.SetXMLDocumentAsText(xml)) apply(transaction, nine);
    // Runs even when the transaction could not be parsed or changed nothing; otherwise the loop
    // would find the same node again and never end.
    document.dataDeleteNode("/trans", transactionPath(guid));
    ++transactionCount_;
    applied = true;
  }
  // Only now is it known whether a later transaction cancelled or replaced the nine.
  if (applied && nine.set) finishNine(nine);
  return applied;
}

// Chooses the work by the action text, ignoring case and outer spaces. "E" has two meanings:
// without a stamp it changes contact details, with one it edits the score carrying that stamp. An
// unknown action does nothing here, though applyGolfer still removes and counts it.
void WebTransactions::apply(XMLClass& transaction, PendingNine& nine) {
  const TransactionValues values(transaction);
  const std::string action = platform::UCase(platform::Trim(values.text("a")));
  const std::string stamp = platform::Trim(values.text("a/@id"));
  RecordBuffer& golfer = files_.golfer();
  if (action == "A") {
    // Clearing first matters because fillScore writes only the holes that were sent; without it,
    // strokes from the previously handled score would remain.
    files_.ClearScoreRecord();
    files_.currentScore().setDate(services::AVScoreEntry::Stamp, shared::StampToDate(stamp, now_()));
    if (fillScore(transaction, nine, true)) {
      files_.header().setByte(services::AVRosterHeaderRecord::Changed, 1);
      files_.AddScore();
    }
  } else if (action == "AC9" || action == "EC9") {
    const int tee = values.byteValue("tee"), slope = values.byteValue("slp"), adjusted = values.byteValue("as");
    // Returning here leaves a nine announced earlier still pending; a valid announcement replaces
    // it.
    if (tee < 0 || slope < 0 || adjusted < 0) return;
    nine = PendingNine{true,
                       files_.courseLibrary().CourseRecordByGuid(values.text("crs")),
                       tee,
                       slope,
                       adjusted,
                       static_cast<float>(values.number("rtg")),
                       values.text("date"),
                       now_()};
  } else if (action == "E" && stamp.empty()) {
    // The number is the index within the field, so the three address elements fill entries 0, 1
    // and 2 of HomeAddress.
    const std::pair<std::string_view, std::pair<const platform::FieldDef*, int>> contacts[] = {
        {"email", {&services::AVGolferRecord::Email, 0}},
        {"homephone", {&services::AVGolferRecord::HomePhone, 0}},
        {"workphone", {&services::AVGolferRecord::WorkPhone, 0}},
        {"homead1", {&services::AVGolferRecord::HomeAddress, 0}},
        {"homead2", {&services::AVGolferRecord::HomeAddress, 1}},
        {"homead3", {&services::AVGolferRecord::HomeAddress, 2}},
        {"password", {&services::AVGolferRecord::WebPassword, 0}}};
    // An empty or missing element leaves the stored value as it is.
    for (const auto& [element, target] : contacts)
      if (const std::string value = values.text(element); !value.empty())
        golfer.setText(*target.first, value, target.second);
  } else if (action == "E") {
    if (const int k = scoreByStamp(stamp); k > 0) {
      // Starts from the stored entry so that what fillScore doesn't write, such as the stamp,
      // survives the edit.
      files_.currentScore() = files_.scoreEntry(k);
      if (fillScore(transaction, nine, false)) {
        files_.header().setByte(services::AVRosterHeaderRecord::Changed, 1);
        files_.ReplaceScore(k);
      }
    }
  } else if (action == "D" && !stamp.empty()) {
    // "c9" stands for the pending nine rather than for a stored score.
    if (platform::EqualsText(stamp, "c9")) {
      nine.set = false;
    } else if (const int k = scoreByStamp(stamp); k > 0) {
      files_.RemoveScore(k);
    }
    files_.header().setByte(services::AVRosterHeaderRecord::Changed, 1);
  }
}

// Reads and checks the numbers before writing, so a refusal leaves the current score untouched.
// The caller must have prepared that score, either cleared or copied from an entry, and stores it
// afterwards.
bool WebTransactions::fillScore(XMLClass& transaction, PendingNine& nine, bool adding) {
  const TransactionValues values(transaction);
  const int tee = values.byteValue("tee"), adjusted = values.byteValue("as"), gross = values.byteValue("gs");
  const long course = files_.courseLibrary().CourseRecordByGuid(values.text("crs"));
  float rating = static_cast<float>(values.number("rtg"));
  int slope = values.byteValue("slp");
  // For a library course the sent rating and slope are replaced. A sent slope of 300 reads as -1,
  // yet the score is still accepted if the library's slope fits.
  if (course >= 1) courseValues(course, tee, rating, slope);
  if (tee < 0 || adjusted < 0 || gross < 0 || slope < 0 || slope > 255 || course < INT16_MIN || course > INT16_MAX)
    return false;

  RecordBuffer& score = files_.currentScore();
  score.setInteger(services::AVScoreEntry::Handicap, platform::CInt(values.number("hcp")));
  score.setInteger(services::AVScoreEntry::Course, static_cast<std::int16_t>(course));
  score.setByte(services::AVScoreEntry::Tee, static_cast<std::uint8_t>(tee));
  score.setSingle(services::AVScoreEntry::Rating, rating);
  score.setByte(services::AVScoreEntry::Slope, static_cast<std::uint8_t>(slope));
  // Int drops the time of day, leaving a whole date.
  score.setDate(services::AVScoreEntry::Played, platform::Int(shared::StampToDate(values.text("date"), now_())));
  score.setByte(services::AVScoreEntry::Adjusted, static_cast<std::uint8_t>(adjusted));
  for (int h = 1; h <= kHoles; ++h) {
    std::string element = "h";
    element += std::to_string(h);
    const double strokes = values.number(element);
    // Strokes outside 1 to 19 are not written, so on an edit the hole keeps its old value.
    // Fractions are cut off: 4.7 is stored as 4.
    if (strokes >= 1 && strokes <= 19)
      score.setByte(services::AVScoreEntry::HoleScores, static_cast<std::uint8_t>(strokes), h - 1);
  }
  score.setByte(services::AVScoreEntry::Gross, static_cast<std::uint8_t>(gross));

  const std::string letters = platform::UCase(values.text("flg"));
  // Built from zero, so an edit replaces the old flags entirely. "TC" gives 2 + 4 = 6; all five
  // letters give 62, which fits the byte.
  int flags = 0;
  for (const auto& [letter, bit] : {std::pair{'T', 2}, {'C', 4}, {'A', 8}, {'I', 16}, {'P', 32}})
    if (letters.find(letter) != std::string::npos) flags += bit;
  score.setByte(services::AVScoreEntry::Flags, static_cast<std::uint8_t>(flags));
  // An added score flagged "C" cancels the pending nine, so finishNine won't store or join it. A
  // stored nine marked NineOnWeb is emptied too, since an adjusted score of 0 means there is no
  // nine to join.
  if (adding && (flags & 4) != 0) {
    RecordBuffer& golfer = files_.golfer();
    if (golfer.byte(services::AVGolferRecord::NineOnWeb) != 0)
      golfer.setByte(services::AVGolferRecord::NineAdjusted, 0);
    nine.set = false;
  }
  return true;
}

void WebTransactions::courseValues(long course, int tee, float& rating, int& slope) {
  if (course < 1) return;
  const int sex = files_.golfer().byte(services::AVGolferRecord::Sex) == 1 ? 1 : 0;
  services::OX5DataFileFormat& library = files_.courseLibrary();
  // The course and tee must be set before the record is read. The clamp is needed because
  // fillScore checks the course range only after this call.
  library.SetCurrentCourse(static_cast<int>(std::clamp<long>(course, INT16_MIN, INT16_MAX)));
  library.SetCurrentTee(tee);
  library.ReadCourseRecord();
  // Uses the library's current tee rather than the argument, as the library may have replaced a
  // tee out of range.
  rating = library.Rating(library.CurrentTee(), sex);
  slope = library.Slope(library.CurrentTee(), sex);
}

int WebTransactions::scoreByStamp(const std::string& stamp) {
  // The stored count is limited to the list's capacity, so a bad count can't lead past its end.
  const int count = std::clamp<int>(files_.golfer().integer(services::AVGolferRecord::ScoreCount), 0,
                                    services::AVScoreListRecord::kEntries);
  for (int k = 1; k <= count; ++k) {
    const double held = services::ScoreStamp(files_.scoreList(), k);
    // A zero stamp is skipped, and the range is tested before the date is converted to text. The
    // first match wins.
    if (held != 0 && platform::IsDateInRange(held) && shared::DateToStamp(held) == stamp) return k;
  }
  return 0;
}

// Joins the announced nine to the one stored with the golfer, or stores it to wait for a partner.
// The golfer record is only changed in memory; applyDocument saves it.
void WebTransactions::finishNine(const PendingNine& nine) {
  RecordBuffer& golfer = files_.golfer();
  float rating = nine.rating;
  int slope = nine.slope;
  courseValues(nine.course, nine.tee, rating, slope);
  const int storedAdjusted = golfer.byte(services::AVGolferRecord::NineAdjusted);
  // Joining needs a stored nine with an adjusted score above 0 that is not marked NineOnWeb;
  // otherwise the new nine takes its place below.
  if (golfer.byte(services::AVGolferRecord::NineOnWeb) != 1 && storedAdjusted > 0) {
    const int adjusted = storedAdjusted + nine.adjusted;
    // The slope is the mean of both nines. CInt rounds halves to even, so the added 0.1 makes them
    // go up: 110 and 115 give 112.5, then 112.6, stored as 113 instead of 112.
    const int joinedSlope = platform::CInt((slope + golfer.byte(services::AVGolferRecord::NineSlope)) / 2.0 + 0.1);
    // Two byte values can add up to 510, too much for the adjusted field. Leaving here keeps the
    // stored nine unchanged.
    if (adjusted > 255 || slope < 0 || slope > 255) return;
    int handicap = 0;
    files_.CourseHandicapText(handicap, slope);
    files_.ClearScoreRecord();
    RecordBuffer& score = files_.currentScore();
    score.setDate(services::AVScoreEntry::Stamp, nine.readAt);
    score.setInteger(services::AVScoreEntry::Handicap, static_cast<std::int16_t>(handicap));
    // Ratings and adjusted scores are added, not averaged: nines rated 35.5 and 36.0 give 71.5,
    // and 45 plus 47 strokes give 92.
    score.setSingle(services::AVScoreEntry::Rating, rating + golfer.single(services::AVGolferRecord::NineRating));
    score.setByte(services::AVScoreEntry::Slope, static_cast<std::uint8_t>(std::clamp(joinedSlope, 0, 255)));
    score.setInteger(services::AVScoreEntry::Course, 0);
    score.setByte(services::AVScoreEntry::Tee, 1);
    score.setDate(services::AVScoreEntry::Played, platform::Int(shared::StampToDate(nine.date, now_())));
    score.setByte(services::AVScoreEntry::Adjusted, static_cast<std::uint8_t>(adjusted));
    score.setByte(services::AVScoreEntry::Flags, kJoinedFlags);
    files_.header().setByte(services::AVRosterHeaderRecord::Changed, 1);
    files_.AddScore();
    // Marks the stored nine as used; otherwise the next nine would be joined to it again.
    golfer.setByte(services::AVGolferRecord::NineAdjusted, 0);
    return;
  }
  if (slope < 0 || slope > 255) return;
  // The course is clamped to the 16-bit field, while the tee and adjusted score already passed
  // byteValue in apply.
  golfer.setInteger(services::AVGolferRecord::NineCourse,
                    static_cast<std::int16_t>(std::clamp<long>(nine.course, INT16_MIN, INT16_MAX)));
  golfer.setByte(services::AVGolferRecord::NineTee, static_cast<std::uint8_t>(nine.tee));
  golfer.setSingle(services::AVGolferRecord::NineRating, rating);
  golfer.setByte(services::AVGolferRecord::NineSlope, static_cast<std::uint8_t>(slope));
  golfer.setByte(services::AVGolferRecord::NineAdjusted, static_cast<std::uint8_t>(nine.adjusted));
}

}  // namespace kr::online
