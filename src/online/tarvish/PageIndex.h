#pragma once
// The site builder's page index "~index.xml": under the root, Tree/Node folder nodes, one per
// product (Category "KRFolder" for the main program), each holding a Node per page with the
// attributes Value (the page's file, name + ".html") and date ("YYYYMMDDHHMMSS").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::online {

struct IndexPage {
  std::string name;  // Value without ".html"
  std::string date;  // "MM/DD/YYYY"
  bool operator==(const IndexPage&) const = default;
};

// The pages of the product's folder node, sorted by name (without case); none when the file
// does not read as XML with a Tree (a server's error page is no index).
std::optional<std::vector<IndexPage>> readIndexPages(const std::filesystem::path& indexFile,
                                                     std::string_view productCode);
// Removes the page node whose Value is name + ".html" from the product's folder and saves
// the file; false when the file does not read or cannot be written.
bool removeIndexPage(const std::filesystem::path& indexFile, std::string_view productCode, std::string_view name);

}  // namespace kr::online
