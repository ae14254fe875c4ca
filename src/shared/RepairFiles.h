#pragma once
// The unclean-exit check. A running program keeps the marker file folder/<code>repair.dat
// open and locked for as long as it runs, and deletes it when it ends normally. A marker
// found at start whose lock is free was left by a run that did not end normally: the files
// of the folder are then made writable again and the marker is taken over by this run. A
// marker still locked belongs to a copy of the program that is running now and is left alone.
#include <filesystem>
#include <functional>
#include <string>

namespace kr::shared {

class RepairFiles {
 public:
  // Called with the path of each file while it is repaired (for a window showing it).
  using FileObserver = std::function<void(const std::filesystem::path& file)>;

  // True when the previous run left its marker behind; the folder's files were repaired and
  // this run holds the marker from now on. False otherwise; a fresh marker is then laid and
  // held by this run, unless another running copy holds it.
  static bool RepairCheckToSeeIfNeeded(const std::string& CallingProgram, const std::filesystem::path& pPath,
                                       const FileObserver& observer = {});
  // Called when the program ends normally: removes the marker this run holds. A marker held
  // by another running copy stays.
  static void RepairNOTNeeded(const std::string& CallingProgram, const std::filesystem::path& pPath);

  static std::filesystem::path markerPath(const std::string& CallingProgram, const std::filesystem::path& pPath);
};

}  // namespace kr::shared
