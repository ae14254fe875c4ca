#pragma once
// The names a folder tree holds, listed once, for matching the steps of many paths without
// case: each folder is read when a path first passes through it, and every name given out is
// remembered, so a path costs one look-up a step however many the folder holds.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kr::platform {

class FolderNames {
 public:
  // As resolveInFolder: the entry of `folder` named `name` as given, else the first by name
  // that equals it without case, else folder / name, which is remembered as taken.
  std::filesystem::path resolve(const std::filesystem::path& folder, std::string_view name);

 private:
  struct Listing {
    std::set<std::string> exact;
    std::map<std::string, std::string> folded;  // folded name -> the first such name
  };
  Listing& listing(const std::filesystem::path& folder);
  static void add(Listing& listing, const std::string& name);

  std::map<std::filesystem::path, Listing> folders_;
};

}  // namespace kr::platform
