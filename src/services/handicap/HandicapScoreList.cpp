/*
 * Keeps a golfer's scores as one block of fixed-size entries, entry k starting (k - 1) *
 * kEntrySize bytes in, and changes the list by moving whole entries within that block. Adding,
 * replacing and removing a score also adjust the golfer's counters, so one call can alter both
 * buffers and a caller has to keep the two together. Adding and replacing pass a score that is out
 * of place to PlaceScoreByDate, along with the number of entries from the golfer record. Place
 * numbers outside 1 to 300 change nothing.
 */
#include "services/handicap/HandicapScoreList.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "services/handicap/HandicapRecords.h"

namespace kr::services {

namespace {

constexpr int kEntries = AVScoreListRecord::kEntries;
constexpr std::size_t kEntrySize = AVScoreEntry::kSize;

// Gives the address of entry k without a range test, so callers check k first. Place 301 comes up
// only as one end of a move of 0 bytes.
std::uint8_t* entryAt(platform::RecordBuffer& list, int k) {
  return list.bytes().data() + static_cast<std::size_t>(k - 1) * kEntrySize;
}

double entryDate(const platform::RecordBuffer& list, int k, const platform::FieldDef& field) {
  if (k < 1 || k > kEntries) return 0;
  double value = 0;
  // With entries of 49 bytes a date need not lie on a double's alignment, so it is copied out
  // rather than read through a pointer.
  std::memcpy(&value, list.bytes().data() + static_cast<std::size_t>(k - 1) * kEntrySize + field.offset, sizeof value);
  return value;
}

// Stops at 300, so a full list keeps its count of 300 when one more score comes in and the last
// one drops out.
void countIf(platform::RecordBuffer& golfer, const platform::FieldDef& counter, bool holds) {
  const std::int16_t value = golfer.integer(counter);
  if (holds && value < kEntries) golfer.setInteger(counter, static_cast<std::int16_t>(value + 1));
}

void uncountIf(platform::RecordBuffer& golfer, const platform::FieldDef& counter, bool held) {
  const std::int16_t value = golfer.integer(counter);
  if (held && value > 0) golfer.setInteger(counter, static_cast<std::int16_t>(value - 1));
}

// The counters' conditions for a date.
struct Counted {
  bool season, adjustment, previousAdjustment;
};
// AddScore tests the same three conditions on its own, so a boundary changed here has to be
// changed there too, or a later edit or removal would not undo what adding counted.
Counted countedFor(double played, const ScoreListDates& dates) {
  return {played >= dates.season, played > dates.adjustment, played > dates.previousAdjustment};
}

}  // namespace

platform::RecordBuffer BlankScoreEntry(double played) {
  platform::RecordBuffer entry(AVScoreEntry::layout());
  std::ranges::fill(entry.bytes(), 0);
  entry.setDate(AVScoreEntry::Played, played);
  return entry;
}

ScoreListDates ScoreListDates::of(const platform::RecordBuffer& header) {
  return {header.date(AVRosterHeaderRecord::SeasonDate), header.date(AVRosterHeaderRecord::AdjustmentDate),
          header.date(AVRosterHeaderRecord::PreviousAdjustmentDate)};
}

double ScoreDate(const platform::RecordBuffer& scoreList, int k) {
  return entryDate(scoreList, k, AVScoreEntry::Played);
}

double ScoreStamp(const platform::RecordBuffer& scoreList, int k) {
  return entryDate(scoreList, k, AVScoreEntry::Stamp);
}

void AddScore(platform::RecordBuffer& golfer, platform::RecordBuffer& scoreList, const platform::RecordBuffer& entry,
              const ScoreListDates& dates) {
  const double played = entry.date(AVScoreEntry::Played);
  countIf(golfer, AVGolferRecord::SeasonCount, played >= dates.season);
  countIf(golfer, AVGolferRecord::AdjustmentCount, played > dates.adjustment);
  countIf(golfer, AVGolferRecord::PreviousAdjustmentCount, played > dates.previousAdjustment);
  // Raised before the placing below, so that PlaceScoreByDate includes the new entry in the range
  // it searches.
  countIf(golfer, AVGolferRecord::ScoreCount, true);

  std::memmove(entryAt(scoreList, 2), entryAt(scoreList, 1), (kEntries - 1) * kEntrySize);
  std::memcpy(entryAt(scoreList, 1), entry.bytes().data(), kEntrySize);
  // A score with the same date as entry 2 stays in front of it.
  if (ScoreDate(scoreList, 1) < ScoreDate(scoreList, 2))
    PlaceScoreByDate(scoreList, golfer.integer(AVGolferRecord::ScoreCount), 1);
}

void ReplaceScore(platform::RecordBuffer& golfer, platform::RecordBuffer& scoreList, int n,
                  const platform::RecordBuffer& entry, const ScoreListDates& dates) {
  if (n < 1 || n > kEntries) return;
  // Read before the entry is overwritten, as the old date decides which counters the score was in.
  const double before = ScoreDate(scoreList, n);
  const double after = entry.date(AVScoreEntry::Played);
  SetScoreEntryAt(scoreList, n, entry);
  // An edit that leaves the date alone is stored by now and needs neither new counts nor a new
  // place.
  if (before == after) return;
  const Counted was = countedFor(before, dates);
  const Counted is = countedFor(after, dates);
  // A counter moves only when the score crosses its boundary. With a season start of 100, a score
  // moved from 105 to 95 takes 1 off the season count, and one moved from 105 to 110 leaves it
  // alone.
  const auto follow = [&golfer](const platform::FieldDef& counter, bool wasCounted, bool isCounted) {
    uncountIf(golfer, counter, wasCounted && !isCounted);
    countIf(golfer, counter, isCounted && !wasCounted);
  };
  follow(AVGolferRecord::SeasonCount, was.season, is.season);
  follow(AVGolferRecord::AdjustmentCount, was.adjustment, is.adjustment);
  follow(AVGolferRecord::PreviousAdjustmentCount, was.previousAdjustment, is.previousAdjustment);
  PlaceScoreByDate(scoreList, golfer.integer(AVGolferRecord::ScoreCount), n);
}

void RemoveScore(platform::RecordBuffer& golfer, platform::RecordBuffer& scoreList, int n,
                 const platform::RecordBuffer& blankEntry, const ScoreListDates& dates) {
  if (n < 1 || n > kEntries) return;
  // Taken before the later entries move up, because after that place n holds another score.
  const Counted was = countedFor(ScoreDate(scoreList, n), dates);
  uncountIf(golfer, AVGolferRecord::SeasonCount, was.season);
  uncountIf(golfer, AVGolferRecord::AdjustmentCount, was.adjustment);
  uncountIf(golfer, AVGolferRecord::PreviousAdjustmentCount, was.previousAdjustment);
  uncountIf(golfer, AVGolferRecord::ScoreCount, true);
  // For n = 298 this moves entries 299 and 300; for n = 300 it moves nothing and only the blank is
  // written.
  std::memmove(entryAt(scoreList, n), entryAt(scoreList, n + 1), (kEntries - n) * kEntrySize);
  SetScoreEntryAt(scoreList, kEntries, blankEntry);
}

platform::RecordBuffer ScoreEntryAt(const platform::RecordBuffer& scoreList, int k) {
  platform::RecordBuffer entry(AVScoreEntry::layout());
  if (k >= 1 && k <= kEntries)
    std::memcpy(entry.bytes().data(), scoreList.bytes().data() + static_cast<std::size_t>(k - 1) * kEntrySize,
                kEntrySize);
  return entry;
}

void SetScoreEntryAt(platform::RecordBuffer& scoreList, int k, const platform::RecordBuffer& entry) {
  if (k >= 1 && k <= kEntries) std::memcpy(entryAt(scoreList, k), entry.bytes().data(), kEntrySize);
}

// Relies on the other entries standing newest first already, as the search stops at its first
// match.
void PlaceScoreByDate(platform::RecordBuffer& scoreList, int count, int p) {
  if (p < 1 || p > kEntries) return;
  count = std::clamp(count, 0, kEntries);
  const double date = ScoreDate(scoreList, p);
  int target = count;
  // With dates 50, 40, 30, 45 and p = 4 the search stops at entry 2, so target is 1 and the score
  // goes to place 2. With 35, 40, 30, 20 and p = 1 it stops at entry 3, so target is 2 and the
  // score goes to place 2 once entry 2 has moved up.
  for (int i = 1; i <= count; ++i) {
    if (i != p && ScoreDate(scoreList, i) <= date) {
      target = i - 1;
      break;
    }
  }
  if (target == p) return;
  std::array<std::uint8_t, kEntrySize> moving;
  // Saved first because the moves below can overwrite place p.
  std::memcpy(moving.data(), entryAt(scoreList, p), kEntrySize);
  if (p > target) {
    // Entries target+1 .. p-1 move down one place; the entry goes to target+1.
    std::memmove(entryAt(scoreList, target + 2), entryAt(scoreList, target + 1), (p - target - 1) * kEntrySize);
    std::memcpy(entryAt(scoreList, target + 1), moving.data(), kEntrySize);
  } else {
    // Entries p+1 .. target move up one place; the entry goes to target.
    std::memmove(entryAt(scoreList, p), entryAt(scoreList, p + 1), (target - p) * kEntrySize);
    std::memcpy(entryAt(scoreList, target), moving.data(), kEntrySize);
  }
}

}  // namespace kr::services
