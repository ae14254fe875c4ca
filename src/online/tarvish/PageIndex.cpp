/*
 * Reads a product's page list from the local index file and takes single pages out of it. Both
 * entry points load the XML from disk again, find the product's folder node by its Category
 * attribute and walk the Node children below it, so nothing is kept between calls. A removal goes
 * back to disk through an atomic write.
 */
#include "online/tarvish/PageIndex.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "shared/DateStamps.h"

namespace kr::online {

namespace {

pugi::xml_node productFolder(const pugi::xml_document& document, std::string_view productCode) {
  const std::string category = std::string(productCode) + "Folder";
  for (pugi::xml_node node : document.document_element().child("Tree").children("Node"))
    if (platform::EqualsText(node.attribute("Category").value(), category)) return node;
  return {};
}

}  // namespace

std::optional<std::vector<IndexPage>> readIndexPages(const std::filesystem::path& indexFile,
                                                     std::string_view productCode) {
  pugi::xml_document document;
  if (!document.load_file(indexFile.c_str()) || !document.document_element().child("Tree")) return std::nullopt;
  std::vector<IndexPage> pages;
  for (pugi::xml_node page : productFolder(document, productCode).children("Node")) {
    const std::string value = page.attribute("Value").value();
    // Cuts the last five characters, so "Results.html" gives "Results"; min keeps a shorter value
    // from wrapping below zero and yields an empty name.
    pages.push_back({value.substr(0, value.size() - std::min<std::size_t>(5, value.size())),
                     shared::StampToDateText(page.attribute("date").value())});
  }
  std::stable_sort(pages.begin(), pages.end(),
                   [](const IndexPage& a, const IndexPage& b) { return platform::StrCompText(a.name, b.name) < 0; });
  return pages;
}

bool removeIndexPage(const std::filesystem::path& indexFile, std::string_view productCode, std::string_view name) {
  pugi::xml_document document;
  if (!document.load_file(indexFile.c_str())) return false;
  // A product without a folder gives a null node with no children: the loop does nothing and the
  // file is saved as it was loaded.
  pugi::xml_node folder = productFolder(document, productCode);
  const std::string value = std::string(name) + ".html";
  for (pugi::xml_node page : folder.children("Node")) {
    if (page.attribute("Value").value() != value) continue;
    folder.remove_child(page);
    break;
  }
  std::ostringstream text;
  document.save(text);
  return platform::writeFileAtomically(indexFile, text.str());
}

}  // namespace kr::online
