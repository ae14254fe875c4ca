#pragma once
// The rules of the HTML page control: which file a page shows, where an address goes, and
// the size limit and form of an imported web page.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::designer {

// <data folder>/<page id>.html for a PROGRAM page, ".htm" for an HTML page; the blank page
// templates/blankhtml.html when the page's own file is missing.
std::filesystem::path htmlPageFile(const std::filesystem::path& dataFolder, std::string_view pageId, bool programPage);

// Where a link leads: an address with "#" goes nowhere; a file in the data folder shows in
// the control; anything else goes to the desktop's browser.
enum class HtmlAddress { Cancelled, InControl, Outside };
HtmlAddress htmlAddressKind(std::string_view address, bool localFile, const std::filesystem::path& localPath,
                            const std::filesystem::path& dataFolder);

inline constexpr std::uintmax_t kLargestImportBytes = 500000;
inline constexpr std::string_view kImportTooLarge = "The file is too large to open in the editor. ";
// The page text as it is written: followed by a line break.
std::string importedPageText(std::string_view text);

}  // namespace kr::designer
