#pragma once
// The values of an options window, kept by control name ("T7List(5)", "T1Text",
// "SortHowGrid"), so that the window binds its controls by their names and the report code
// reads the same names. A table of controls says each one's kind and design value, and an
// option file is written and read in the order of a list of names.
//
// Option file: one item a line in the settings-file convention (shared/CommaFile.h): check
// boxes 0, 1 or 2; option buttons -1 (selected) or 0; scroll bars their value; list boxes
// the selected index (-1 none); texts in double quotes; a grid three quoted lines, the
// texts of its rows 1 to 3. An item that is missing or does not read keeps the design
// value; a list index outside the list reads as 0, a check or scroll value outside its range
// keeps the design value.
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace kr::shared {
class CommaFileReader;
class CommaFileWriter;
}  // namespace kr::shared

namespace kr::reports {

// Label is a caption on the panel that holds no value.
enum class OptionKind { Check, Option, Scroll, Text, List, Grid, Label };

inline constexpr int kScrollMinimum = -100, kScrollMaximum = 100;
inline constexpr int kGridLines = 3;

struct OptionControl {
  std::string_view name;
  OptionKind kind;
  std::string_view caption = {};
  int panel = -1;               // the panel (tab) it stands on; -1 outside the panels
  int listSize = 0;             // lists: the number of entries (0: known only when the window fills it)
  int designValue = 0;          // checks, options, scrolls and lists
  std::string_view frame = {};  // the frame it stands in, if any
};

class OptionValues {
 public:
  // Design values of every control of the table.
  explicit OptionValues(std::span<const OptionControl> controls);

  // Checks (0, 1, 2), scrolls and list indexes; options read -1 when selected.
  int number(std::string_view name) const;
  void setNumber(std::string_view name, int value);
  bool selected(std::string_view option) const { return number(option) != 0; }
  void select(std::string_view option, bool on) { setNumber(option, on ? -1 : 0); }
  bool checked(std::string_view check) const { return number(check) == 1; }
  const std::string& text(std::string_view name) const;
  void setText(std::string_view name, std::string value);
  // Row 1..3 of a grid's first column.
  const std::string& gridLine(std::string_view grid, int row) const;
  void setGridLine(std::string_view grid, int row, std::string value);

  const OptionControl* control(std::string_view name) const;
  // The list's size, as the table gives it or as set (for lists filled at run time).
  int listSize(std::string_view list) const;
  void setListSize(std::string_view list, int size);

  // Reads the controls named in order; a control the table does not know is skipped.
  void read(shared::CommaFileReader& reader, std::span<const std::string_view> order);
  void write(shared::CommaFileWriter& writer, std::span<const std::string_view> order) const;
  // Lines the order takes in a file.
  static int lineCount(std::span<const OptionControl> controls, std::span<const std::string_view> order);

 private:
  void readOne(shared::CommaFileReader& reader, const OptionControl& control);

  std::map<std::string, OptionControl, std::less<>> controls_;
  std::map<std::string, int, std::less<>> numbers_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, std::array<std::string, kGridLines>, std::less<>> grids_;
};

}  // namespace kr::reports
