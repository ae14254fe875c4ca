#pragma once
// Where the suite keeps its data, and how the Windows-style file names stored in its
// settings and data map onto it.
#include <filesystem>
#include <functional>
#include <string_view>

namespace kr::platform {

// $KESTRUN_HOME when set, else ~/.local/share/kestrun; created when missing.
std::filesystem::path programFolder();
// Where the program folder is, without creating it.
std::filesystem::path programFolderLocation();
// Overrides the program folder for this process (tests, and programs told where to work);
// an empty path returns to the default.
void setProgramFolder(const std::filesystem::path& folder);

// The entry of `folder` whose name equals `name` without regard to case; when there is
// none, folder / name (so a file about to be created gets the name as given). `name` is a
// single file name; stored paths with folders go through mapWindowsPath.
std::filesystem::path resolveInFolder(const std::filesystem::path& folder, std::string_view name);

// A relative Windows path such as "krdata\KRGOLFER.K9D" or "XML\working" under a base
// folder: each step is resolved case-insensitively. Drive letters, absolute paths and ".."
// steps are refused (empty result), so a stored name never reaches outside the base.
std::filesystem::path mapWindowsPath(const std::filesystem::path& base, std::string_view windowsPath);
// The same with each step found by `resolveStep(folder, name)` in place of resolveInFolder.
using StepResolver = std::function<std::filesystem::path(const std::filesystem::path&, std::string_view)>;
std::filesystem::path mapWindowsPath(const std::filesystem::path& base, std::string_view windowsPath,
                                     const StepResolver& resolveStep);

// True when `name` can be used as a single file name: not empty, no "/" or "\", not "." or
// "..", no control characters and none of  < > : " | ? *.
bool isSafeFileName(std::string_view name);
// `text` trimmed, each character a file name cannot hold as "_"; `fallback` when nothing
// usable is left ("Gross: Day 1" -> "Gross_ Day 1").
std::string safeFileNameFrom(std::string_view text, std::string_view fallback);
// True when a Windows server can store a file of this name: a safe file name that does not
// end in a dot or blank and is not a device name (CON, PRN, AUX, NUL, COM1..9, LPT1..9),
// with or without an extension.
bool windowsCanStore(std::string_view name);

}  // namespace kr::platform
