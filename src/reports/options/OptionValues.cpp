/*
 * Keeps the settings of an options window in maps keyed by control name and moves them to and from
 * a comma file. The constructor fixes which names exist, from the table of controls; the getters
 * answer an unknown name with 0, an empty text or null, and the setters ignore it. Reading and
 * writing walk a caller's list of names, and the file holds bare values without names, so both
 * must use the same table and order.
 */
#include "reports/options/OptionValues.h"

#include "shared/CommaFile.h"

namespace kr::reports {

namespace {
// Lives as long as the program, so text and gridLine can return a reference to it for an unknown
// name or row.
const std::string kEmpty;

// Takes the 64-bit value as read, before readOne narrows it to int. A list of size 3 accepts 0 to
// 2; size 0 means not yet known, so no upper limit applies.
bool inRange(const OptionControl& control, std::int64_t value, int listSize) {
  switch (control.kind) {
    case OptionKind::Check: return value >= 0 && value <= 2;
    case OptionKind::Option: return value == 0 || value == -1;
    case OptionKind::Scroll: return value >= kScrollMinimum && value <= kScrollMaximum;
    case OptionKind::List: return value >= 0 && (listSize == 0 || value < listSize);
    default: return false;
  }
}
}  // namespace

// The copies in controls_ still view the table's names and captions, so the table must outlive
// this object.
OptionValues::OptionValues(std::span<const OptionControl> controls) {
  for (const OptionControl& control : controls) {
    if (control.kind == OptionKind::Label) continue;
    const std::string name(control.name);
    controls_.emplace(name, control);
    if (control.kind == OptionKind::Text) {
      texts_[name];
    } else if (control.kind == OptionKind::Grid) {
      grids_[name];
    } else {
      numbers_[name] = control.designValue;
    }
  }
}

int OptionValues::number(std::string_view name) const {
  const auto it = numbers_.find(name);
  return it == numbers_.end() ? 0 : it->second;
}

void OptionValues::setNumber(std::string_view name, int value) {
  const auto it = numbers_.find(name);
  if (it != numbers_.end()) it->second = value;
}

const std::string& OptionValues::text(std::string_view name) const {
  const auto it = texts_.find(name);
  return it == texts_.end() ? kEmpty : it->second;
}

void OptionValues::setText(std::string_view name, std::string value) {
  const auto it = texts_.find(name);
  if (it != texts_.end()) it->second = std::move(value);
}

const std::string& OptionValues::gridLine(std::string_view grid, int row) const {
  const auto it = grids_.find(grid);
  if (it == grids_.end() || row < 1 || row > kGridLines) return kEmpty;
  return it->second[static_cast<std::size_t>(row - 1)];
}

void OptionValues::setGridLine(std::string_view grid, int row, std::string value) {
  const auto it = grids_.find(grid);
  if (it != grids_.end() && row >= 1 && row <= kGridLines)
    it->second[static_cast<std::size_t>(row - 1)] = std::move(value);
}

const OptionControl* OptionValues::control(std::string_view name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : &it->second;
}

int OptionValues::listSize(std::string_view list) const {
  const OptionControl* found = control(list);
  return found == nullptr ? 0 : found->listSize;
}

// Has to come before read to count, since readOne checks list indexes against this size; a number
// already stored is not checked again.
void OptionValues::setListSize(std::string_view list, int size) {
  const auto it = controls_.find(list);
  if (it != controls_.end()) it->second.listSize = size;
}

void OptionValues::readOne(shared::CommaFileReader& reader, const OptionControl& control) {
  const std::string name(control.name);
  switch (control.kind) {
    case OptionKind::Text:
      if (auto value = reader.Text()) texts_[name] = std::move(*value);
      return;
    case OptionKind::Grid:
      for (std::string& line : grids_[name])
        if (auto value = reader.Text()) line = std::move(*value);
      return;
    default: {
      const auto value = reader.Integer();
      if (!value) return;
      // With listSize 4, a stored 4 or -1 selects entry 0, while a check box value of 3 leaves the
      // number as it was.
      if (inRange(control, *value, control.listSize)) {
        numbers_[name] = static_cast<int>(*value);
      } else if (control.kind == OptionKind::List) {
        numbers_[name] = 0;
      }
    }
  }
}

void OptionValues::read(shared::CommaFileReader& reader, std::span<const std::string_view> order) {
  for (std::string_view name : order)
    if (const OptionControl* found = control(name)) readOne(reader, *found);
}

void OptionValues::write(shared::CommaFileWriter& writer, std::span<const std::string_view> order) const {
  for (std::string_view name : order) {
    const OptionControl* found = control(name);
    if (found == nullptr) continue;
    if (found->kind == OptionKind::Text) {
      writer.Text(text(name));
      writer.EndLine();
    } else if (found->kind == OptionKind::Grid) {
      for (int row = 1; row <= kGridLines; ++row) {
        writer.Text(gridLine(name, row));
        writer.EndLine();
      }
    } else {
      writer.Integer(number(name));
      writer.EndLine();
    }
  }
}

// Needs no values, just the table. Two checks and a grid make 1 + 1 + 3 = 5 lines; an unknown name
// adds none, as write skips it too.
int OptionValues::lineCount(std::span<const OptionControl> controls, std::span<const std::string_view> order) {
  int lines = 0;
  for (std::string_view name : order)
    for (const OptionControl& control : controls)
      if (control.name == name) lines += control.kind == OptionKind::Grid ? kGridLines : 1;
  return lines;
}

}  // namespace kr::reports
