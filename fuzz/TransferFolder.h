#pragma once
// A program folder for the transfer program's fuzz targets: a league division "00121" with
// players, substitutes, a team and events, and a handicap roster "CLUB" of three golfers,
// built once. Each run lays the folder down again with one file replaced by the fuzzer's
// bytes, then runs the transfers that read it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kr::fuzz {

class TransferFolder {
 public:
  // The files the bytes may replace, relative to the program folder.
  static const std::vector<std::string> kLeagueFiles;
  static const std::vector<std::string> kHandicapFiles;

  TransferFolder();
  ~TransferFolder();
  TransferFolder(const TransferFolder&) = delete;
  TransferFolder& operator=(const TransferFolder&) = delete;

  // The first byte picks one of `files`; the league transfers run on the folder.
  void runLeague(const std::uint8_t* data, std::size_t size);
  // The same for the handicap roster's files and the transfers that read them.
  void runHandicap(const std::uint8_t* data, std::size_t size);

 private:
  void layDown(const std::vector<std::string>& files, const std::uint8_t* data, std::size_t size);

  std::filesystem::path root_;
  std::map<std::string, std::string> files_;  // relative path -> bytes
};

}  // namespace kr::fuzz
