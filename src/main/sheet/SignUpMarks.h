#pragma once
// Which golfer records are signed up for the active tournament: set by the sheet's fill and by
// sign-up, cleared by removal; the roster on the sign-up tab leaves marked golfers out.
#include <cstdint>
#include <vector>

namespace kr::main {

class SignUpMarks {
 public:
  // No golfer marked, room for golfer records 1 to `golfers`.
  void reset(long golfers) { marks_.assign(static_cast<std::size_t>(golfers) + 1, 0); }
  // Room for golfer records 1 to `golfers`, the marks kept.
  void makeRoom(long golfers);
  void clearAll();
  // Records outside the room are never marked.
  bool isSignedUp(long golfer) const { return golfer >= 1 && golfer < size() && marks_[golfer] != 0; }
  void mark(long golfer) { set(golfer, 1); }
  void unmark(long golfer) { set(golfer, 0); }

 private:
  long size() const { return static_cast<long>(marks_.size()); }
  void set(long golfer, std::uint8_t value);

  std::vector<std::uint8_t> marks_;  // [golfer record]
};

}  // namespace kr::main
