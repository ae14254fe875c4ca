/*
 * Builds the handicap data on disk that the transfer benchmarks run against, inside a scratch
 * folder that lives as long as its owner object. The constructor makes the product folders and
 * writes the club's header, golfer and score files through a common record writer; the destructor
 * deletes the whole tree. A benchmark may add files of its own, then keeps a copy of those a run
 * changes and restores them before the next run. The golfer count and the first day are shared, so
 * that data written elsewhere can be matched to this roster.
 */
#pragma once
// The files the transfer benchmarks share: records of a layout written one after the other,
// and a handicap roster "CLUB" of 2,000 golfers (IDs 1 to 2,000, each with a full history of
// 300 scores).
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "services/handicap/HandicapRecords.h"
#include "platform/runtime/RecordLayout.h"

namespace transfer_bench {

inline constexpr long kGolfers = 2000;
// The day number of each golfer's newest score; entry k is dated k days earlier, so entry 10 falls
// on 44990.
inline constexpr double kFirstDay = 45000;

// Record numbers passed to `fill` start at 1, and record n lands at byte (n - 1) * recordSize. One
// buffer serves every record and is blanked before each fill, so a field that `fill` leaves alone
// stays blank instead of carrying over the previous record's value.
inline void writeRecords(const std::filesystem::path& file, const kr::platform::RecordLayout& layout, long count,
                         const std::function<void(kr::platform::RecordBuffer&, long)>& fill) {
  std::ofstream out(file, std::ios::binary);
  kr::platform::RecordBuffer record(layout);
  for (long n = 1; n <= count; ++n) {
    record.blank();
    fill(record, n);
    out.write(reinterpret_cast<const char*>(record.bytes().data()), layout.recordSize());
  }
}

inline void writeHandicapClub(const std::filesystem::path& avdata) {
  using G = kr::services::AVGolferRecord;
  using kr::platform::RecordBuffer;
  RecordBuffer header(kr::services::AVRosterHeaderRecord::layout());
  header.blank();
  header.setInteger(kr::services::AVRosterHeaderRecord::Version, 5000);
  header.setByte(kr::services::AVRosterHeaderRecord::Holes, 18);
  // The stream is a temporary, so the header file is flushed and closed at the end of this
  // statement.
  std::ofstream(avdata / "CLUB.av5", std::ios::binary).write(reinterpret_cast<const char*>(header.bytes().data()), 781);
  writeRecords(avdata / "CLUB.avg", G::layout(), kGolfers, [](RecordBuffer& g, long n) {
    g.setInteger(G::InUse, 1);
    g.setLong(G::IDNumber, static_cast<std::int32_t>(n));
    g.setText(G::FirstName, "First" + std::to_string(n));
    g.setText(G::LastName, "Golfer" + std::to_string(n));
    // Handicaps run from 0 to 29 and repeat: golfer 31 gets 1, golfer 2000 gets 20. The text field
    // below is made from the same remainder, so the two agree.
    g.setSingle(G::Handicap, static_cast<float>(n % 30));
    g.setText(G::HandicapText, std::to_string(n % 30));
    g.setInteger(G::ScoreCount, 300);
  });
  writeRecords(avdata / "CLUB.avs", kr::services::AVScoreListRecord::layout(), kGolfers, [](RecordBuffer& list, long) {
    for (int k = 0; k < kr::services::AVScoreListRecord::kEntries; ++k) {
      // Entries are filled by byte offset within the record, entry k starting at k * kSize. The
      // date is copied with memcpy because the position need not be aligned for a double. All
      // golfers get the same history, as the record number is not used.
      std::uint8_t* entry = list.bytes().data() + k * kr::services::AVScoreEntry::kSize;
      const double played = kFirstDay - k;
      std::memcpy(entry + 8, &played, sizeof played);
      entry[35] = 85;
    }
  });
}

// A scratch program folder with the three products' data folders and the handicap club in
// avdata/, removed afterwards; keep and restore put a file back between runs.
class ClubFolder {
 public:
  // The random number in the folder's name keeps runs going on at the same time out of each
  // other's files.
  ClubFolder()
      : folder_(std::filesystem::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    for (const char* f : {"krdata", "avdata", "pndata"}) std::filesystem::create_directories(folder_ / f);
    writeHandicapClub(folder_ / "avdata");
  }
  ~ClubFolder() {
    // With an error code remove_all reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Not copyable, since a copy's destructor would delete the folder the other object still uses.
  ClubFolder(const ClubFolder&) = delete;
  ClubFolder& operator=(const ClubFolder&) = delete;
  const std::filesystem::path& folder() const { return folder_; }
  // Must be called once the file is completely written and before the first restore, which reads
  // the ".kept" copy made here.
  void keep(const std::filesystem::path& file) {
    std::filesystem::copy_file(file, file.string() + ".kept", std::filesystem::copy_options::overwrite_existing);
  }
  void restore(const std::filesystem::path& file) {
    std::filesystem::copy_file(file.string() + ".kept", file, std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace transfer_bench
