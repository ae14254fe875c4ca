/*
 * Reads the page types from XML and filters them for the chooser. Colours pass through
 * oleColorFromText(), which falls back to white, so a bad colour does not stop the reading.
 */
#include "designer/window/NewPageTypes.h"

#include <charconv>
#include <pugixml.hpp>

namespace kr::designer {

std::optional<std::vector<NewPageType>> readNewPageTypes(const std::filesystem::path& file) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return std::nullopt;
  std::vector<NewPageType> types;
  for (const pugi::xml_node page : document.child("pages").children("page")) {
    // A missing attribute or child reads as empty text, so an incomplete entry is still added,
    // with a white colour and onlyOnMenu false.
    types.push_back({page.attribute("id").as_string(), page.child_value("type"), page.child_value("description"),
                     oleColorFromText(page.child_value("backcolor")),
                     std::string_view(page.child_value("insertonlyonmenu")) == "Y"});
  }
  return types;
}

std::vector<NewPageType> offeredPageTypes(const std::vector<NewPageType>& types, int formType) {
  std::vector<NewPageType> offered;
  for (const NewPageType& type : types) {
    if (type.id == "100" || type.id == "110") continue;
    if (formType == 1 && type.onlyOnMenu) continue;
    offered.push_back(type);
  }
  return offered;
}

std::uint32_t oleColorFromText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '&')) text.remove_suffix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
    text.remove_prefix(2);
    base = 16;
  }
  std::uint32_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be used up, so "12x" gives white, as do empty text and values above 24
  // bits.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value > 0xFFFFFF) return 0xFFFFFF;
  return value;
}

}  // namespace kr::designer
