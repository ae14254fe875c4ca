#pragma once
// A small club for the record-file fuzz targets: golfers, a course, tournament 1 with
// players, scores and teams, a master record and rosters, built once in a temporary data
// folder. Each run lays the club's files down again with one of them replaced by the
// fuzzer's bytes, then reads everything through the data classes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace kr::fuzz {

class FuzzClub {
 public:
  FuzzClub();
  ~FuzzClub();
  FuzzClub(const FuzzClub&) = delete;
  FuzzClub& operator=(const FuzzClub&) = delete;

  // Lays the club down with fileName holding the bytes, then opens, walks, scores and saves
  // every record file.
  void run(const std::string& fileName, const std::uint8_t* data, std::size_t size);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> files_;  // the club as built: file name -> bytes
};

}  // namespace kr::fuzz
