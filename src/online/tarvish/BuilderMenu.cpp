/*
 * Builds nodes for the site builder's menu as XML text and takes such nodes out of an existing
 * tree again. The build functions join strings, escaping data through VQTextToXML before attribute
 * puts it between quotes, while the removal works on a parsed document. The two sides meet in the
 * VN attribute: header and page nodes carry it and are found by it, whereas a link node has none
 * and goes only together with a marked ancestor.
 */
#include "online/tarvish/BuilderMenu.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/grid/GridFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::online {

namespace {

// Inserts the value as it is, so the caller must escape data first. Escaping here would spoil
// values that already hold entities, such as the "&amp;Category=Website" of a link node.
std::string attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

bool marked(const pugi::xml_node& node) { return platform::EqualsText(node.attribute("VN").value(), "True"); }

template <class Visit>
void lastToFirst(pugi::xml_node parent, Visit visit) {
  // The previous sibling is fetched before the visit, because the visit may remove the node and
  // its links with it.
  for (pugi::xml_node node = parent.last_child(); node;) {
    const pugi::xml_node previous = node.previous_sibling();
    if (node.type() == pugi::node_element) visit(node);
    node = previous;
  }
}

}  // namespace

std::string VQTextToXML(std::string_view text) {
  std::string out;
  // One pass over the source means that no replacement is escaped again: "<" becomes "&lt;" and
  // not "&amp;lt;". An apostrophe stays, which is harmless inside the double quotes that attribute
  // writes.
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '>': out += "&gt;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The tag stays open, so nodes appended after it become its children until the caller writes the
// closing tag.
std::string menuHeaderNode(std::string_view siteTitle) {
  return "<Node" + attribute("CssClass", "SNormal") + attribute("Text", VQTextToXML(platform::Trim(siteTitle))) +
         attribute("NavigateUrl", "templates/~MenuHeader.html") + attribute("Target", "s") +
         attribute("Category", "MenuHeader") + attribute("HoveredCssClass", "SOver") +
         attribute("SelectedCssClass", "SSelect") + attribute("Expanded", "True") + attribute("Selected", "True") +
         attribute("VN", "True") + ">";
}

std::string menuPageNode(std::string_view menuText, std::string_view builderName, std::string_view publicHost,
                         std::string_view n) {
  // Escaped once and used in three attributes: "A&B" gives "A&amp;B.html" in each.
  const std::string file = VQTextToXML(builderName) + ".html";
  return "<Node" + attribute("Text", VQTextToXML(menuText)) + attribute("Value", file) +
         attribute("NavigateUrl", "http://" + VQTextToXML(publicHost) + "/" + std::string(n) + "/VN/" + file) +
         attribute("Target", "s") + attribute("Category", "VN") + attribute("Expanded", "True") +
         attribute("VN", "True") + attribute("ValueNoExt", VQTextToXML(builderName)) + attribute("MenuTarget", "page") +
         attribute("MenuUrl", "VN/" + file) + " />";
}

std::string menuLinkNode(std::string_view menuText, std::string_view address, std::string_view target) {
  const std::string link = VQTextToXML(address);
  return "<Node" + attribute("Text", VQTextToXML(menuText)) +
         attribute("Value", link + "|" + VQTextToXML(menuLinkTarget(target))) +
         attribute("NavigateUrl", "pp.aspx?File=" + link + "&amp;Category=Website") + attribute("Target", "s") +
         attribute("Category", "Website") + " />";
}

// " NEW_BLANK " gives "_blank"; "_self" gives "page".
std::string menuLinkTarget(std::string_view target) {
  const std::string text = platform::LCase(platform::Trim(target));
  return text.ends_with("_top") || text.ends_with("_blank") ? "_blank" : "page";
}

LinkPage ReadLinkPage(const std::filesystem::path& dataPath, std::string_view recordName) {
  platform::GridModel grid;
  platform::loadGridFile(grid, platform::resolveInFolder(dataPath, std::string(recordName) + ".ssp"));
  // The grid takes the column before the row: note(1, 2) is column 1 of row 2.
  LinkPage link{platform::Trim(grid.note(1, 2).tag), platform::Trim(grid.Text(2, 6))};
  if (link.target.empty()) link.target = "main";
  return link;
}

std::optional<std::string> removeDesignerNodes(const std::string& menuXml) {
  pugi::xml_document document;
  // By default pugixml drops the XML declaration while parsing; the extra flag keeps it, so that
  // its attributes survive the save.
  if (!document.load_string(menuXml.c_str(), pugi::parse_default | pugi::parse_declaration)) return std::nullopt;
  // Works from the deepest level up, so a node is judged only after its children. A marked node
  // under an unmarked parent is removed alone; an unmarked one under a marked parent disappears
  // with it.
  lastToFirst(document.document_element().child("Tree"), [](pugi::xml_node top) {
    lastToFirst(top, [](pugi::xml_node child) {
      lastToFirst(child, [&child](pugi::xml_node grandchild) {
        if (marked(grandchild)) child.remove_child(grandchild);
      });
      if (marked(child)) child.parent().remove_child(child);
    });
    if (marked(top)) top.parent().remove_child(top);
  });
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

bool isBuilderTree(const std::string& xml) {
  pugi::xml_document document;
  return document.load_string(xml.c_str()) && document.document_element().child("Tree");
}

}  // namespace kr::online
