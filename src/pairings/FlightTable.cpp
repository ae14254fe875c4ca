/*
 * Divides rows into lettered flights by the value in one chosen column. Work goes in two
 * directions: assignFlightsFromRanges derives letters from upper ends, and refreshRanges derives
 * counts and ends from letters. The equal split and manual moves set letters and then refresh the
 * ranges, while the correction and the automatic search set upper ends, assign letters and then
 * refresh. The range table is empty until setFlights is called, and the operations that touch its
 * first or last flight need at least one.
 */
#include "pairings/FlightTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::pairings {

namespace {

constexpr const char* kNoValue = "----";
// The text and the number below it stand for the same open end and must be changed together.
constexpr const char* kOpenEnd = "9999.99";
constexpr double kOpenEndValue = 9999.99;
// A distance that no cut has yet: the search places no boundary against it.
constexpr double kNoDistance = std::numeric_limits<double>::infinity();

std::string twoDecimals(double value) { return platform::Format(value, "0.00"); }
float single(std::string_view text) { return platform::CSng(platform::Val(text)); }

// An empty text counts as blank too, because the test holds for a text without characters.
bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Flight index of a letter "A".."Z"; -1 for anything else.
int flightOfLetter(std::string_view letter) {
  // Lower-case letters also give -1, so rows carrying them are left out of the counts.
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return -1;
  return letter[0] - 'A';
}

std::string letterOf(int flight) { return std::string(1, static_cast<char>('A' + flight)); }

long targetPerFlight(std::size_t rows, int flights) {
  // Halves go to the even number: 10 rows in 4 flights make 2.5 and give 2, 14 rows make 3.5 and
  // give 4. The lower limit of 1 avoids dividing by zero while no flights are set.
  return static_cast<long>(platform::RoundHalfEven(static_cast<double>(rows) / std::max(flights, 1)));
}

}  // namespace

void FlightTable::setBasisColumn(int column) { basisColumn_ = std::clamp(column, kFirstValueColumn, kLastValueColumn); }

const std::string& FlightTable::basisText(const FlightRow& row) const {
  return row.values[static_cast<std::size_t>(basisColumn_ - kFirstValueColumn)];
}

float FlightTable::basisValue(const FlightRow& row) const { return single(basisText(row)); }

// Resizing keeps the ranges of the flights that remain. The cap of 26 keeps letterOf within
// "A".."Z" and the arrays in refreshRanges large enough.
void FlightTable::setFlights(int count) { ranges_.resize(static_cast<std::size_t>(std::clamp(count, 1, kMaxFlights))); }

void FlightTable::setHigh(int flight, std::string text) {
  if (flight >= 0 && flight < flights()) ranges_[static_cast<std::size_t>(flight)].high = std::move(text);
}

void FlightTable::setLow(int flight, std::string text) {
  if (flight >= 0 && flight < flights()) ranges_[static_cast<std::size_t>(flight)].low = std::move(text);
}

void FlightTable::sortByBasis() {
  std::stable_sort(rows_.begin(), rows_.end(), [this](const FlightRow& a, const FlightRow& b) {
    const bool blankA = isBlank(basisText(a)), blankB = isBlank(basisText(b));
    // Blankness is compared first because a blank text would read as 0 and sort among the real
    // values. Two blanks compare as equal, which the stable sort turns into their former order.
    if (blankA != blankB) return blankB;
    return !blankA && platform::Val(basisText(a)) < platform::Val(basisText(b));
  });
}

void FlightTable::refreshRanges(bool withRanges) {
  // Sized for all 26 letters, so a row whose letter lies beyond the shown flights can be counted
  // without harm; its count is just not copied to the table.
  std::array<long, kMaxFlights> count{};
  std::array<float, kMaxFlights> smallest, largest;
  smallest.fill(9999.0f);
  largest.fill(-9999.0f);
  for (const FlightRow& row : rows_) {
    const int f = flightOfLetter(row.letter);
    if (f < 0) continue;
    const float v = basisValue(row);
    ++count[static_cast<std::size_t>(f)];
    smallest[static_cast<std::size_t>(f)] = std::min(smallest[static_cast<std::size_t>(f)], v);
    largest[static_cast<std::size_t>(f)] = std::max(largest[static_cast<std::size_t>(f)], v);
  }
  for (int i = 0; i < flights(); ++i) {
    FlightRange& range = ranges_[static_cast<std::size_t>(i)];
    range.letter = letterOf(i);
    range.count = count[static_cast<std::size_t>(i)];
  }
  if (!withRanges) return;

  bool rising = true;
  float previousLargest = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < flights(); ++i) {
    FlightRange& range = ranges_[static_cast<std::size_t>(i)];
    const float low = smallest[static_cast<std::size_t>(i)];
    float high = largest[static_cast<std::size_t>(i)];
    // A flight without rows still holds the starting value -9999 here. Turned into 9999 it shows
    // as "----" and ranks above real values, so an empty flight before a filled one stops the
    // table from rising, while empty flights at the end do not.
    if (high < -9998.0f) high = 9999.0f;
    range.low = low > 9998.0f ? kNoValue : twoDecimals(low);
    range.high = high > 9998.0f ? kNoValue : twoDecimals(high);
    if (high < previousLargest) rising = false;
    previousLargest = high;
  }
  // When the upper ends fall somewhere, as after a manual move, the real lowest and highest values
  // stay on show.
  if (!rising) return;
  ranges_.front().low = kNoValue;
  // Closes the gaps between flights: with A holding 2 to 9.5 and B holding 12 to 18, B's lower end
  // becomes 9.51 and, as the last flight, its upper end 9999.99.
  for (std::size_t i = 1; i < ranges_.size(); ++i)
    ranges_[i].low = twoDecimals(platform::Val(ranges_[i - 1].high) + 0.01);
  ranges_.back().high = kOpenEnd;
}

void FlightTable::assignFlightsFromRanges() {
  std::vector<float> upperEnds;
  for (const FlightRange& range : ranges_) upperEnds.push_back(single(range.high));
  for (FlightRow& row : rows_) {
    const float v = basisValue(row);
    // The first upper end that reaches the value wins, so with ends 9.5 and 18 a value of 9.5 goes
    // to A and 12 to B. A blank value is read as 0.
    const auto reached = std::find_if(upperEnds.begin(), upperEnds.end(), [v](float high) { return high >= v; });
    if (reached != upperEnds.end()) row.letter = letterOf(static_cast<int>(reached - upperEnds.begin()));
  }
}

void FlightTable::correctRanges() {
  for (int i = 0; i < flights(); ++i) {
    FlightRange& range = ranges_[static_cast<std::size_t>(i)];
    double high = platform::Val(range.high);
    if (i == 0) {
      range.low = kNoValue;
    } else {
      // The flight above was corrected in the previous pass, so one high entry pushes up all lower
      // ones after it. Typed ends 10 and 8 followed by a last flight become 10.00, 10.01 and
      // 9999.99.
      const float above = single(ranges_[static_cast<std::size_t>(i - 1)].high);
      const double low = std::min(static_cast<double>(above) + 0.01, kOpenEndValue);
      if (above > high) high = low;
      range.low = twoDecimals(low);
    }
    if (i == flights() - 1) high = kOpenEndValue;
    range.high = twoDecimals(high);
  }
  assignFlightsFromRanges();
  // Only counts are refreshed; with ranges the corrected ends would be replaced by the values
  // found in the rows.
  refreshRanges(false);
}

// Cuts by position alone, so rows with equal values can land on both sides of a cut. Ten rows in
// four flights give 2, 2, 2 and 4.
void FlightTable::equalSplit() {
  sortByBasis();
  const long per = targetPerFlight(rows_.size(), flights());
  int flight = 0;
  long inFlight = 0;
  for (FlightRow& row : rows_) {
    row.letter = letterOf(flight);
    if (++inFlight == per) {
      inFlight = 0;
      flight = std::min(flight + 1, flights() - 1);
    }
  }
  refreshRanges(true);
}

void FlightTable::placeBoundary(int flight, double upperEnd) {
  // The search may find more cuts than there are flights; those beyond the table are dropped here.
  if (flight < flights()) ranges_[static_cast<std::size_t>(flight)].high = twoDecimals(upperEnd);
}

// Raises a threshold t step by step and counts the rows between the last cut and t. As long as the
// count gets no further from the target the flight grows; the first step that makes it worse puts
// the cut just below t. With teams valued 1, 2, 3, 4 and two flights the target is 2: t = 3 counts
// three rows, so A ends at 2.00 and the open last flight takes 3 and 4.
void FlightTable::autoRanges() {
  sortByBasis();
  const std::size_t count = rows_.size();
  std::vector<float> values(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = basisValue(rows_[i]);
  const double target = static_cast<double>(targetPerFlight(count, flights()));
  const bool teams = kind_ == FlightKind::Teams;
  const float step = teams ? 1.0f : 0.005f;

  float lowerBound = -1000.0f;
  double previous = kNoDistance;
  int boundaries = 0;
  std::size_t first = 0;     // first row of the flight being cut
  std::size_t lastStop = 0;  // where the previous step's scan stopped
  for (float t = 0.0f; t <= 9999.0f; t += step) {
    long inFlight = 0;
    std::size_t stop = first;
    for (; stop < count && values[stop] <= t; ++stop)
      if (values[stop] > lowerBound) ++inFlight;
    const bool end = stop >= count;
    double distance = std::fabs(target - static_cast<double>(inFlight));
    // Strictly greater, so when two thresholds are equally near the target the search goes on and
    // the higher one is kept.
    if (distance > previous) {
      if (++boundaries <= kMaxFlights) {
        const double upperEnd = teams ? static_cast<double>(t) - 1.0 : static_cast<double>(t) - 0.01;
        placeBoundary(boundaries - 1, upperEnd);
        lowerBound = platform::CSng(upperEnd);
        // Rewinds the loop to the cut, and the loop's own step then moves just past it. The next
        // flight's count starts at the row where the previous scan stopped.
        t = lowerBound;
        first = lastStop;
        // Makes the step after a cut unable to place another one, since the new flight has no
        // distance to compare with yet.
        distance = kNoDistance;
      }
    }
    previous = distance;
    lastStop = stop;
    if (end) break;
  }
  ranges_.back().high = kOpenEnd;
  assignFlightsFromRanges();
  refreshRanges(true);
}

std::string FlightTable::lastLetter() const { return letterOf(flights() - 1); }

ManualFlightAnswer FlightTable::readManualAnswer(std::string_view answer) const {
  // Only the first character counts, in either case, so "b2" means B. An empty answer is treated
  // as a space, which asks for nothing.
  const std::string letter = answer.empty() ? std::string(" ") : platform::UCase(answer.substr(0, 1));
  if (letter >= "A" && letter <= lastLetter()) return {ManualFlightAnswer::Kind::Move, letter};
  if (letter == " ") return {ManualFlightAnswer::Kind::Nothing, ""};
  return {ManualFlightAnswer::Kind::Invalid, ""};
}

void FlightTable::moveRows(const std::vector<std::size_t>& rows, const std::string& letter) {
  for (std::size_t row : rows)
    if (row < rows_.size()) rows_[row].letter = letter;
  refreshRanges(true);
}

std::string invalidFlightLetterMessage(const std::string& last) {
  return "Valid flight is a letter between 'A' and '" + last + "'";
}

}  // namespace kr::pairings
