#pragma once
// A restore that touches the data folder only when it has succeeded: a staging folder beside
// the data folder starts as the data folder (its files linked, not copied, where the disk
// allows), the archive is unpacked into it, and it takes the data folder's place in two
// renames. Until then the data folder stays as it was, file for file; files the archive
// adds exist only in the staging folder, which a failure removes.
//
//   StagedRestore staged(dataFolder);
//   if (staged.prepare() && unpack(archive, staged.folder()) == ok) staged.swapIn();
//   // otherwise the destructor removes the staging folder
#include <filesystem>

namespace kr::online {

class StagedRestore {
 public:
  explicit StagedRestore(std::filesystem::path dataFolder);
  ~StagedRestore();
  StagedRestore(const StagedRestore&) = delete;
  StagedRestore& operator=(const StagedRestore&) = delete;

  // Makes the staging folder as the data folder is now (empty when there is none); one left
  // by an earlier, interrupted restore goes first.
  bool prepare();
  std::filesystem::path folder() const { return staging_; }
  // Puts the staging folder in the data folder's place; false, with the data folder as it
  // was, when that cannot be done.
  bool swapIn();

 private:
  std::filesystem::path data_;
  std::filesystem::path staging_;
  std::filesystem::path replaced_;
};

}  // namespace kr::online
