#pragma once
// What the roster-options dialog shows and edits of a roster header: taken from the header
// when the dialog loads, written back into it on OK (Cancel writes nothing, so the header
// stays as it was, byte for byte).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/RecordLayout.h"

namespace kr::online {

struct RosterOptionValues {
  static constexpr int kOptions = 10;
  static constexpr int kAdditionalCourses = 5;
  static constexpr int kMiscCaptions = 12;

  // A course with its men's and ladies' tees.
  struct CourseTees {
    long course = 0;
    int mensTee = 1;
    int ladiesTee = 1;
  };

  double seasonStart = 0;
  std::string orgName;
  std::array<std::string, 3> orgAddress;
  std::string orgPhone;
  CourseTees home;
  std::array<CourseTees, kAdditionalCourses> additional;
  // Rows of the misc-field grid: dates 1-2, texts 1-5, numbers 1-5.
  std::array<std::string, kMiscCaptions> miscCaptions;
  std::array<bool, kOptions> options{};
  bool onWeb = false;
  std::string masterPassword;
  std::string webOrgName, webOrgPhone, webOrgEmail;
  std::string guid;  // shown only

  static RosterOptionValues load(const platform::RecordBuffer& header);
  // Writes the values into the header and sets its change marker to 2; the master password
  // is taken as masterPasswordKept() gives it.
  void save(platform::RecordBuffer& header) const;
};

// The misc-field grid's type texts, by row.
extern const std::array<std::string_view, RosterOptionValues::kMiscCaptions> kMiscFieldTypes;

// The master password with only its letters and digits, as the password box lets them in.
std::string masterPasswordKept(std::string_view typed);
// Empty when the master password (as kept) can be saved: empty or 3 to 12 characters;
// otherwise the notice that says why not.
std::string masterPasswordProblem(std::string_view typed);

// The formula under the course handicaps: "Factor" in place of "Index" in calculation mode 2.
std::string handicapFormulaCaption(int calculationMode);

// The entry of a list (course entries: their number in the last five characters; tee
// entries: their tee in the last character) that holds the number; -1 when none does.
int courseEntryFor(const std::vector<std::string>& entries, long course);
int teeEntryFor(const std::vector<std::string>& entries, int tee);

}  // namespace kr::online
