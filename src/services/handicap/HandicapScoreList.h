#pragma once
// A golfer's score list in the handicap product's roster files: up to 300 entries, newest
// first, with the golfer record's four counters (entries, scores on or after the season
// start, after the adjustment date, after the previous adjustment date). Entries only ever
// move whole, so bytes the suite does not interpret go along with their score.
#include <cstdint>

#include "platform/runtime/RecordLayout.h"

namespace kr::services {

// The header dates the counters are kept against.
struct ScoreListDates {
  double season = 0;
  double adjustment = 0;
  double previousAdjustment = 0;

  // The dates of a roster header record.
  static ScoreListDates of(const platform::RecordBuffer& header);
};

// Puts `entry` (a 49-byte score entry) at the head of the list of `golfer`: each counter that
// is below 300 counts it when its date condition holds (season: on or after; adjustment and
// previous adjustment: after), entries 1 to 299 move one place down (entry 300 is dropped),
// and the new entry is re-placed by date when it is older than entry 2.
void AddScore(platform::RecordBuffer& golfer, platform::RecordBuffer& scoreList, const platform::RecordBuffer& entry,
              const ScoreListDates& dates);

// Puts `entry`, an edited copy of entry n (1 to 300), back into entry n. When its date
// differs from the stored one, each counter follows the date across its boundary (one up or
// one down, kept within 0 to 300) and the entry is re-placed by date.
void ReplaceScore(platform::RecordBuffer& golfer, platform::RecordBuffer& scoreList, int n,
                  const platform::RecordBuffer& entry, const ScoreListDates& dates);

// Removes entry n (1 to the number of entries): each counter above 0 whose condition the
// score met loses 1, the number of entries loses 1, the later entries move one place up and
// entry 300 becomes `blankEntry`.
void RemoveScore(platform::RecordBuffer& golfer, platform::RecordBuffer& scoreList, int n,
                 const platform::RecordBuffer& blankEntry, const ScoreListDates& dates);

// A blank score entry: every byte 0 (putts, fairways and the stamp among them) but the date
// played. Every program that posts or removes a score starts from it.
platform::RecordBuffer BlankScoreEntry(double played);

// Entry k (1 to 300) of a score list, and the entry put into place k.
platform::RecordBuffer ScoreEntryAt(const platform::RecordBuffer& scoreList, int k);
void SetScoreEntryAt(platform::RecordBuffer& scoreList, int k, const platform::RecordBuffer& entry);

// Moves entry p (1 to 300) to stand before the first other entry, from entry 1, dated on or
// before it, or to position `count` when there is none; the entries between shift by one.
void PlaceScoreByDate(platform::RecordBuffer& scoreList, int count, int p);

// The date played of entry k (1 to 300).
double ScoreDate(const platform::RecordBuffer& scoreList, int k);
// The score stamp of entry k as a day number (0 when none was given).
double ScoreStamp(const platform::RecordBuffer& scoreList, int k);

}  // namespace kr::services
