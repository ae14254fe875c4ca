#pragma once
// The version-8 files leave the data folder after every run of the converter, whether it
// converted, refused or found nothing. They are moved aside, never deleted, into
// krdata/version8-<YYYYMMDDHHMMSS>/, so that data nothing was converted from are not lost.
// Only files move (a folder such as "krdata.old" stays), and the converter's own executable
// stays whatever its name.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/DataContext.h"

namespace kr::converter {

struct OldFilePattern {
  bool inProgramFolder;  // else in the data folder
  std::string_view name;
};

inline constexpr std::array<OldFilePattern, 15> kOldFilePatterns{{
    {false, "krgolfer.inx"},
    {false, "*.kr*"},
    {false, "krgolfer.dat"},
    {false, "krroster.dat"},
    {false, "kr7toav4.dat"},
    {false, "kr8toav4.dat"},
    {false, "copykr.dat"},
    {false, "av4tokr8.dat"},
    {false, "krreport.dat"},
    {false, "krsetup.dat"},
    {false, "kractive.dat"},
    {false, "kr7to8.dat"},
    {true, "kr8*.*"},
    {true, "krdata.*"},
    {true, "kr67to8.exe"},
}};

struct OldFilesAside {
  std::filesystem::path folder;                           // does not exist when nothing matched
  std::vector<model::DataContext::FileProblem> notMoved;  // each file that stayed, and why
};

// The folder the old files of a run stamped `stamp` move into: krdata/version8-<stamp>.
std::filesystem::path oldFilesFolder(const std::filesystem::path& dataFolder, std::string_view stamp);

// Moves every file the patterns match, in their order; names compare without regard to
// case. The folder is made when the first file moves; a name already there gets a number.
OldFilesAside DeleteOldFiles(const std::filesystem::path& programFolder, const std::filesystem::path& dataFolder,
                             const std::filesystem::path& ownExecutable, std::string_view stamp);

}  // namespace kr::converter
