#pragma once
// Hyperlink fields of a document: a link to a page of the site is kept as the page's HTML
// file ("{<page id>}.htm"); an internet address as it was given.
//   "{0b1c...e9} - Results" -> "{0b1c...e9}.htm";  "www.x.org" -> "www.x.org"
#include <cstdint>
#include <string>
#include <string_view>

namespace kr::designer {

inline constexpr std::uint32_t kHyperlinkColour = 0x215e21;  // 0xRRGGBB

std::string storedLinkAddress(std::string_view address);

}  // namespace kr::designer
