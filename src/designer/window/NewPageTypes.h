#pragma once
// The page types offered when a page is made: the shipped file "WebNewPage.xml" (root
// `pages`, one `page` per type with its attribute `id` and the children `type`, `description`,
// `backcolor` (an OLE colour, &HBBGGRR) and `insertonlyonmenu`).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::designer {

inline constexpr std::string_view kNewPageTypesFile = "WebNewPage.xml";

struct NewPageType {
  std::string id;
  std::string type;
  std::string description;
  std::uint32_t backColor = 0xFFFFFF;  // 0x00BBGGRR
  bool onlyOnMenu = false;
};

// Nothing when the file is missing or does not read.
std::optional<std::vector<NewPageType>> readNewPageTypes(const std::filesystem::path& file);

// The rows the chooser shows: never the forum (100) and handicap login (110) pages, and for a
// new page outside the menu (formType 1) none of the types that go only on the menu.
std::vector<NewPageType> offeredPageTypes(const std::vector<NewPageType>& types, int formType);

// "&HC0FFFF", "&H00D7FF&", "12648447" -> the colour; white when the text is no colour.
std::uint32_t oleColorFromText(std::string_view text);

}  // namespace kr::designer
