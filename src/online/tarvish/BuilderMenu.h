#pragma once
// The nodes the publishing of a designer site writes into the site builder's page index
// (~index.xml) and menu tree (~menu.xml). Nodes this program wrote into the menu carry
// VN="True"; every value taken from data is escaped with VQTextToXML.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kr::online {

// The folder node of the designer's pages in the page index, and the text that tells it is there.
inline constexpr std::string_view kDesignerIndexFolder =
    "<Node Text=\"(Vantor Pages)\" ToolTip=\"Pages built with Vantor\" Value=\"~nopage\" Expanded=\"False\" "
    "Category=\"VNFolder\" Checkable=\"False\"></Node>";
inline constexpr std::string_view kDesignerIndexMark = "ToolTip=\"Pages built with Vantor\"";

// "&" -> "&amp;", ">" -> "&gt;", "<" -> "&lt;", '"' -> "&quot;", in this order.
std::string VQTextToXML(std::string_view text);

// The opening tag of the menu's header node, with the site title.
std::string menuHeaderNode(std::string_view siteTitle);
// A menu page's node; n is the customer number without leading zeros.
std::string menuPageNode(std::string_view menuText, std::string_view builderName, std::string_view publicHost,
                         std::string_view n);
// A link page's node.
std::string menuLinkNode(std::string_view menuText, std::string_view address, std::string_view target);

// How a link page opens from the menu: a target ending in "_top" or "_blank" (any case) as
// "_blank", any other ("main", none) as "page".
std::string menuLinkTarget(std::string_view target);

struct LinkPage {
  std::string address;
  std::string target;  // the text of the link's target cell, "main" when empty
};
// A link page's sheet "<record>.ssp" in the data folder: the address is the tag of row 2,
// column 1, the target the text of row 6, column 2 (both trimmed).
LinkPage ReadLinkPage(const std::filesystem::path& dataPath, std::string_view recordName);

// Removes from a menu tree the nodes marked VN="True" (any case) down to the third level
// below Tree; deeper ones stay. The XML text after, or none when it does not read.
std::optional<std::string> removeDesignerNodes(const std::string& menuXml);

// True when the text reads as XML whose root holds a Tree (a server's error page does not).
bool isBuilderTree(const std::string& xml);

}  // namespace kr::online
