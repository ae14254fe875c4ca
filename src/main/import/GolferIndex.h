#pragma once
// The roster members an import can match, read once from the golfer file: the first member
// of each ID number, the members of each name key in record order with the ones already
// matched, and the ID numbers in use from which new members get theirs.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kr::model {
class PlayerClass;
}

namespace kr::main::import {

// The first free ID number as the roster hands it out: the first number above the lowest
// positive one in use that is not in use (1 when none is in use), or 1 when that number is
// above `highest`. Numbers are only ever added.
class FreeIdNumbers {
 public:
  void add(std::int32_t id);
  std::int32_t first(std::int32_t highest);

 private:
  std::unordered_set<std::int32_t> taken_;
  std::int32_t lowest_ = 0;
  std::int32_t candidate_ = 0;
};

// A name key: the first 11 characters of the first name and the first 16 of the last name,
// each trimmed, one after the other.
std::string nameKey(std::string_view first, std::string_view last);

class GolferIndex {
 public:
  // Reads golfer records 1..RosterFileLength; only members in use (ID number above 0) count.
  explicit GolferIndex(model::PlayerClass& player);

  // The first member with the ID number; 0 when none.
  long firstWithId(std::int32_t id) const;

  struct NameMatch {
    long record = 0;          // 0: no member of that key is left unmatched
    long alreadyMatched = 0;  // members of that key passed over because an earlier row matched them
  };
  // The first member of the key (compared without regard to case) not matched yet; it is
  // marked matched.
  NameMatch matchName(const std::string& key);

  FreeIdNumbers& freeIds() { return freeIds_; }

 private:
  struct NameMembers {
    std::vector<long> records;
    std::size_t matched = 0;  // the first `matched` records are taken
  };
  std::unordered_map<std::int32_t, long> firstWithId_;
  std::unordered_map<std::string, NameMembers> byName_;
  FreeIdNumbers freeIds_;
};

}  // namespace kr::main::import
