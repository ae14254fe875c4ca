/*
 * Carries the roster options between a roster header and the dialog's plain values, and holds the
 * small rules the dialog needs around them. load() copies the header's fields into the struct and
 * save() puts them back into a header buffer; neither touches a file. Both go through one table
 * for the misc captions, so a grid row reaches the same field in both directions. save() starts
 * from what the header already holds, so fields and option bits it does not know survive.
 */
#include "online/handicap/RosterOptionValues.h"

#include <algorithm>

#include "services/handicap/HandicapRecords.h"
#include "services/handicap/OX5DataFileFormat.h"
#include "platform/runtime/BasicText.h"
#include "shared/KeyFilters.h"

namespace kr::online {

using Header = services::AVRosterHeaderRecord;
using platform::Trim;

namespace {

// Where each misc-grid row keeps its caption.
struct CaptionField {
  const platform::FieldDef* field;
  int index;
};
// Row order of the grid: dates in rows 0 and 1, texts in 2 to 6, numbers in 7 to 11.
// kMiscFieldTypes describes the same rows, so the two tables have to change together.
const std::array<CaptionField, RosterOptionValues::kMiscCaptions> kCaptionFields = {{
    {&Header::MiscDateCaptions, 0},
    {&Header::MiscDateCaptions, 1},
    {&Header::MiscTextCaptions, 0},
    {&Header::MiscTextCaptions, 1},
    {&Header::MiscTextCaptions, 2},
    {&Header::MiscTextCaptions, 3},
    {&Header::MiscTextCaptions, 4},
    {&Header::MiscNumberCaptions, 0},
    {&Header::MiscNumberCaptions, 1},
    {&Header::MiscNumberCaptions, 2},
    {&Header::MiscNumberCaptions, 3},
    {&Header::MiscNumberCaptions, 4},
}};

constexpr int kOptionsConfirmed = 2;

// load() hands on a tee below 1 as it stands; save() turns it into 1. There is no upper limit
// here.
int teeOrFirst(int tee) { return tee < 1 ? 1 : tee; }

}  // namespace

const std::array<std::string_view, RosterOptionValues::kMiscCaptions> kMiscFieldTypes = {
    "Date",
    "Date",
    "Text up to 30 characters",
    "Text up to 20 characters",
    "Text up to 20 characters",
    "Text up to 10 characters",
    "Text up to 10 characters",
    "Currency, dollar amount",
    "Currency, dollar amount",
    "Currency, dollar amount",
    "Currency, dollar amount",
    "Currency, dollar amount",
};

RosterOptionValues RosterOptionValues::load(const platform::RecordBuffer& header) {
  RosterOptionValues v;
  v.seasonStart = header.date(Header::SeasonDate);
  v.orgName = Trim(header.text(Header::OrgName));
  for (int i = 0; i < 3; ++i) v.orgAddress[i] = Trim(header.text(Header::OrgAddress, i));
  v.orgPhone = Trim(header.text(Header::OrgPhone));
  v.home = {header.integer(Header::HomeCourse), header.integer(Header::HomeTees, 0),
            header.integer(Header::HomeTees, 1)};
  // CourseTees holds the men's tees of the five courses first and the ladies' after them: the
  // course at index 2 has its tees in slots 2 and 7.
  for (int i = 0; i < kAdditionalCourses; ++i)
    v.additional[i] = {header.integer(Header::Courses, i), header.integer(Header::CourseTees, i),
                       header.integer(Header::CourseTees, kAdditionalCourses + i)};
  for (int row = 0; row < kMiscCaptions; ++row)
    v.miscCaptions[row] = Trim(header.text(*kCaptionFields[row].field, kCaptionFields[row].index));
  const std::int32_t bits = header.longValue(Header::Options);
  for (int i = 0; i < kOptions; ++i) v.options[i] = (bits >> i & 1) != 0;
  v.onWeb = header.integer(Header::OnWeb) == 1;
  v.masterPassword = Trim(header.text(Header::MasterPassword));
  v.webOrgName = Trim(header.text(Header::WebOrgName));
  v.webOrgPhone = Trim(header.text(Header::WebOrgPhone));
  v.webOrgEmail = Trim(header.text(Header::WebOrgEmail));
  // Kept exactly as stored, without trimming; save() does not write it back.
  v.guid = header.text(Header::RosterGUID);
  return v;
}

void RosterOptionValues::save(platform::RecordBuffer& header) const {
  header.setDate(Header::SeasonDate, seasonStart);
  header.setInteger(Header::HomeCourse, static_cast<std::int16_t>(home.course));
  header.setInteger(Header::HomeTees, static_cast<std::int16_t>(teeOrFirst(home.mensTee)), 0);
  header.setInteger(Header::HomeTees, static_cast<std::int16_t>(teeOrFirst(home.ladiesTee)), 1);
  for (int i = 0; i < kAdditionalCourses; ++i) {
    header.setInteger(Header::Courses, static_cast<std::int16_t>(additional[i].course), i);
    header.setInteger(Header::CourseTees, static_cast<std::int16_t>(teeOrFirst(additional[i].mensTee)), i);
    header.setInteger(Header::CourseTees, static_cast<std::int16_t>(teeOrFirst(additional[i].ladiesTee)),
                      kAdditionalCourses + i);
  }
  header.setText(Header::OrgName, Trim(orgName));
  for (int i = 0; i < 3; ++i) header.setText(Header::OrgAddress, Trim(orgAddress[i]), i);
  header.setText(Header::OrgPhone, Trim(orgPhone));
  header.setByte(Header::Changed, kOptionsConfirmed);
  for (int row = 0; row < kMiscCaptions; ++row)
    header.setText(*kCaptionFields[row].field, miscCaptions[row], kCaptionFields[row].index);
  // Starts from the stored long, so bits 10 and up keep their values: 1027 with only options[0] on
  // becomes 1025.
  std::int32_t bits = header.longValue(Header::Options);
  for (int i = 0; i < kOptions; ++i) bits = options[i] ? bits | (1 << i) : bits & ~(1 << i);
  header.setLong(Header::Options, bits);
  header.setInteger(Header::OnWeb, onWeb ? 1 : 0);
  // Filtered again here, whatever the caller left in the field; the length rule is not applied, so
  // the caller has to ask masterPasswordProblem() before saving.
  header.setText(Header::MasterPassword, masterPasswordKept(masterPassword));
  header.setText(Header::WebOrgName, webOrgName);
  header.setText(Header::WebOrgPhone, webOrgPhone);
  header.setText(Header::WebOrgEmail, webOrgEmail);
}

std::string masterPasswordKept(std::string_view typed) {
  std::string kept;
  for (char c : typed) {
    // Taken as unsigned, so a character above 127 does not become a negative key code.
    int key = static_cast<unsigned char>(c);
    if (key != shared::kKeyBackspace && shared::KeyFilterLetters(key, 0) != 0) kept += c;
  }
  return kept;
}

std::string masterPasswordProblem(std::string_view typed) {
  // Measured after filtering: "a-b" counts as 2 and is refused, while "a-b-c" counts as 3 and
  // passes.
  const std::size_t length = masterPasswordKept(typed).size();
  if (length == 0 || (length >= 3 && length <= 12)) return {};
  return "The Master Password must be 3 to 12 letters or digits, or left empty.";
}

// The mode changes one word; the rest of the formula text stays the same. An index of 12.4 on
// slope 125 works out as 12.4 x 125 / 113 = 13.7.
std::string handicapFormulaCaption(int calculationMode) {
  return std::string("Handicap = Golfer's ") + (calculationMode == 2 ? "Factor" : "Index") +
         "  X  (Slope of course / 113)";
}

// Gives the zero-based position of the first matching entry, so with duplicates the earlier one is
// taken.
int courseEntryFor(const std::vector<std::string>& entries, long course) {
  const auto found = std::ranges::find_if(entries, [course](const std::string& entry) {
    return services::OX5DataFileFormat::entryCourse(entry) == course;
  });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

int teeEntryFor(const std::vector<std::string>& entries, int tee) {
  const auto found = std::ranges::find_if(
      entries, [tee](const std::string& entry) { return services::OX5DataFileFormat::entryTee(entry) == tee; });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace kr::online
