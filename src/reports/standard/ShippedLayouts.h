#pragma once
// The built-in report layouts the program comes with (names beginning with ")"), compiled in
// from reports/standard/layouts/. They are laid into the data folder where it lacks them; a
// copy there, rewritten by the user's last choices, is never replaced.
#include <filesystem>
#include <span>
#include <string_view>

namespace kr::reports {

struct ShippedFile {
  std::string_view name;
  std::string_view bytes;
};

std::span<const ShippedFile> shippedLayoutFiles();
// The pictures the reports show, compiled in from reports/standard/pictures/.
std::span<const ShippedFile> shippedPictureFiles();

// Writes each shipped layout file the data folder has no file of that name for (found
// without regard to case); false when one could not be written.
bool installShippedLayouts(const std::filesystem::path& dataFolder);

}  // namespace kr::reports
