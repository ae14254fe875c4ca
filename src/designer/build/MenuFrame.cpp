/*
 * Produces the HTML pieces of the menu frame as strings, without touching files or shared state.
 * Both kinds of menu line pass their text through menuLinkText and end in the same rule, whose
 * closing menu marker gives the next line a place to go.
 */
#include "designer/build/MenuFrame.h"

#include "designer/build/HtmlText.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "shared/TextRoutines.h"

namespace kr::designer {

namespace {

constexpr long kMaxLogoHeight = 250;
constexpr long kMenuTextWidth = 20;
constexpr std::string_view kRule =
    "\"background-color: #008000\"color=\"#008000\"align=\"left\"width=\"140px\"size=\"1\"><!--<menu>-->";

}  // namespace

LogoSize fittedLogoSize(LogoSize picture) {
  // This also returns a height of 0 unchanged, so the division below cannot be by zero. A 400 x
  // 500 picture becomes 200 x 250.
  if (picture.height <= kMaxLogoHeight) return picture;
  const double width = static_cast<double>(picture.width) * kMaxLogoHeight / static_cast<double>(picture.height);
  return LogoSize{platform::CLng(width), kMaxLogoHeight};
}

std::string logoCell(std::string_view logoFile, LogoSize shown) {
  return "<td height=\"49\" width=\"141\"><p align=\"center\"><img border=\"0\" src=\"" + std::string(logoFile) +
         "\" width=\"" + std::to_string(shown.width) + "\" height=\"" + std::to_string(shown.height) + "\"></td>";
}

std::string siteNameCell(std::string_view siteName) {
  return "<td height=\"49\" width=\"141\" style=\"background-image: url('../images/header-gold-fad.jpg'); "
         "background-repeat: repeat-y; background-attachment: scroll\"><p align=\"center\"><FONT "
         "COLOR=\"#006400\"><B>" +
         plainTextHtml(siteName) + "<Weblogo></B></td>";
}

std::string menuLinkText(std::string_view menuText) {
  // Padding comes before escaping, so an entity such as "&amp;" counts as one character. "Home"
  // gets 16 blanks, which become eight "&nbsp; " pairs; browsers would collapse plain blanks.
  // Longer texts are not cut.
  std::string padded(menuText);
  const long length = platform::Len(menuText);
  if (length < kMenuTextWidth) padded.append(static_cast<std::size_t>(kMenuTextWidth - length), ' ');
  return shared::ReplaceText(plainTextHtml(padded), "  ", "&nbsp; ");
}

std::string menuLine(std::string_view menuText, std::string_view pageId) {
  return "<a ID=\"menulink\"href=\"" + std::string(pageId) + ".htm\">" + menuLinkText(menuText) +
         "</a><BR><hr style=" + std::string(kRule);
}

std::string menuLinkLine(std::string_view menuText, std::string_view address, std::string_view target) {
  return "<a ID=\"menulink\" target=" + std::string(target) + " href= \"" + std::string(address) + "\">" +
         menuLinkText(menuText) + "</a><BR><hr style=" + std::string(kRule);
}

}  // namespace kr::designer
