/*
 * Keeps one mark per golfer record, indexed by record number, so slot 0 stays unused and the size
 * is one more than the room.
 */
#include "main/sheet/SignUpMarks.h"

#include <algorithm>

namespace kr::main {

void SignUpMarks::makeRoom(long golfers) {
  if (size() <= golfers) marks_.resize(static_cast<std::size_t>(golfers) + 1, 0);
}

void SignUpMarks::clearAll() { std::fill(marks_.begin(), marks_.end(), 0); }

void SignUpMarks::set(long golfer, std::uint8_t value) {
  if (golfer >= 1 && golfer < size()) marks_[golfer] = value;
}

}  // namespace kr::main
