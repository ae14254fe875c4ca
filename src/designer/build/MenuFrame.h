#pragma once
// Pieces of the menu frame menu.htm: the logo cell at its top and one line per menu item.
#include <string>
#include <string_view>

namespace kr::designer {

struct LogoSize {
  long width = 0;
  long height = 0;
  bool operator==(const LogoSize&) const = default;
};

// A logo higher than 250 pixels is shown 250 high, its width in proportion (rounded).
LogoSize fittedLogoSize(LogoSize picture);
// The cell with the logo picture at the size given.
std::string logoCell(std::string_view logoFile, LogoSize shown);
// Menu texts and the site name are plain text: "&", "<", ">" and quotes go in as entities.
// The cell without a logo: the site name, with the "<Weblogo>" marker kept behind it.
std::string siteNameCell(std::string_view siteName);
// The menu text padded with blanks to 20 characters, escaped, each pair of blanks then "&nbsp; ".
std::string menuLinkText(std::string_view menuText);
// The line of an item whose page is on the site, followed by the menu marker again.
std::string menuLine(std::string_view menuText, std::string_view pageId);
// The line of a LINK page's item, to the link's address in its target window.
std::string menuLinkLine(std::string_view menuText, std::string_view address, std::string_view target);

}  // namespace kr::designer
