#pragma once
// The rules of the flight dialog for players and for teams, without a window: the rows it
// lists (a record or team number, the flight letter, a name and the five value columns),
// the table of flight ranges, and what its buttons do: the table refreshed from the letters,
// letters given from the table, typed upper ends corrected, the equal split, the automatic
// search for equal flights and the manual move of selected rows.
//
// Values are read as the dialect reads a grid cell: the number at the start of the text
// (0 when none), compared in single precision. Only upper ends are kept; lower ends are
// derived. Row and flight indexes here are 0-based; flight i is the letter 'A' + i.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::pairings {

// Players flight by thresholds 0.00, 0.005, 0.01, ...; teams by whole numbers.
enum class FlightKind { Players, Teams };

inline constexpr int kMaxFlights = 26;
inline constexpr int kFirstValueColumn = 3;
inline constexpr int kLastValueColumn = 7;

struct FlightRow {
  long key = 0;  // tournament-player record or team number
  std::string letter;
  std::string name;
  std::array<std::string, 5> values;  // value columns 3..7
};

struct FlightRange {
  std::string letter;
  long count = 0;  // rows with that letter
  std::string low;
  std::string high;
};

// What a typed answer to the manual change asks for.
struct ManualFlightAnswer {
  enum class Kind { Move, Invalid, Nothing };
  Kind kind = Kind::Nothing;
  std::string letter;
};

class FlightTable {
 public:
  explicit FlightTable(FlightKind kind) : kind_(kind) {}

  FlightKind kind() const { return kind_; }
  std::vector<FlightRow>& rows() { return rows_; }
  const std::vector<FlightRow>& rows() const { return rows_; }
  const std::vector<FlightRange>& ranges() const { return ranges_; }

  // The value column the flights follow (3..7).
  int basisColumn() const { return basisColumn_; }
  void setBasisColumn(int column);
  const std::string& basisText(const FlightRow& row) const;
  float basisValue(const FlightRow& row) const;

  // Number of flights the table shows (1..26); the table keeps the rows it already had.
  int flights() const { return static_cast<int>(ranges_.size()); }
  void setFlights(int count);
  void setHigh(int flight, std::string text);
  void setLow(int flight, std::string text);

  // Rows ascending by their basis value; blank values last, equal values in their order.
  void sortByBasis();
  // Counts the letters into the table; with ranges also the lowest and highest value of each
  // flight, and, when the table rises, contiguous lower ends and an open last flight.
  void refreshRanges(bool withRanges);
  // Each row gets the letter of the first flight whose upper end reaches its value; a row above
  // every upper end keeps its letter.
  void assignFlightsFromRanges();
  // The typed upper ends made to rise (each at least the one above plus 0.01, the last open),
  // the lower ends derived, then the letters given and counted.
  void correctRanges();
  // Sorted rows cut into parts of rows / flights (halves to even); the last flight takes the rest.
  void equalSplit();
  // Searches thresholds upwards for cuts that bring each flight nearest to rows / flights.
  void autoRanges();
  // Letter of the last flight.
  std::string lastLetter() const;
  ManualFlightAnswer readManualAnswer(std::string_view answer) const;
  // Gives the rows (indexes into rows()) the letter and refreshes the table with ranges.
  void moveRows(const std::vector<std::size_t>& rows, const std::string& letter);

 private:
  void placeBoundary(int flight, double upperEnd);

  FlightKind kind_;
  std::vector<FlightRow> rows_;
  std::vector<FlightRange> ranges_;
  int basisColumn_ = kFirstValueColumn;
};

// "Valid flight is a letter between 'A' and '<last>'".
std::string invalidFlightLetterMessage(const std::string& last);

}  // namespace kr::pairings
