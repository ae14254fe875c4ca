/*
 * Keeps XML course files in one folder and a summary index of them. The inherited document holds
 * one course at a time and index_ is a second, separate document, so a course can be read while
 * the index stays open. A rebuild starts an empty index, opens the course files one after another,
 * copies a short entry from each and sorts the result. SetDataPath has to come first, because the
 * index path and the folder scan both start from it.
 */
#include "exporters/avtoxml/CourseXML.h"

#include <system_error>
#include <vector>

#include "platform/runtime/BasicText.h"
#include "shared/Guid.h"

namespace kr::exporters {

namespace fs = std::filesystem;
using services::xmlAttributeText;

namespace {

constexpr std::string_view kIndexFileName = "courseindex.xml";

// attribute="value", escaped, with a leading blank.
std::string attribute(std::string_view name, std::string_view value) {
  std::string text(" ");
  text += name;
  text += "=\"";
  text += xmlAttributeText(platform::Trim(value));
  text += '"';
  return text;
}

}  // namespace

void CourseXML::SetDataPath(const fs::path& folder) {
  dataPath_ = folder;
  ExchangeFileXML::SetDataPath(folder);
}

bool CourseXML::NewFile(std::string& identifier) {
  if (identifier.empty()) identifier = shared::NewGuidHex();
  return newFile(identifier, "<course id=\"" + xmlAttributeText(identifier) + "\" ia=\"\"/>");
}

void CourseXML::SaveOpenedFile() {
  ExchangeFileXML::SaveOpenedFile();
  indexNeedsToBeRebuilt_ = true;
}

bool CourseXML::IndexNewFile() { return index_.NewFile(dataPath_ / kIndexFileName, "<courses/>"); }

bool CourseXML::IndexOpenFile() {
  if (!index_.OpenFile(dataPath_ / kIndexFileName)) IndexCreateEntireFile();
  return false;
}

// OpenFile makes this course the current document, which the data calls below read, so a course
// still being edited has to be saved before.
void CourseXML::IndexUpdateNode(std::string_view identifier) {
  if (!OpenFile(identifier)) return;
  std::string entry = "<crs" + attribute("id", identifier) + attribute("ia", data("*", "@ia")) +
                      attribute("h", data("*", "holes")) + "><name>" + xmlAttributeText(data("*", "name")) + "</name>";
  const long tees = NumberOfNodes("*", "tee");
  for (long i = 1; i <= tees; ++i) {
    const std::string tee = "*/tee[" + std::to_string(i) + "]";
    entry += "<tee" + attribute("id", data(tee, "@id")) + attribute("ia", data(tee, "@ia")) +
             attribute("abv", data(tee, "abv")) + attribute("rm", data(tee, "ratingm")) +
             attribute("rf", data(tee, "ratingf")) + attribute("sm", data(tee, "slopem")) +
             attribute("sf", data(tee, "slopef")) + ">" + xmlAttributeText(data(tee, "name")) + "</tee>";
  }
  entry += "</crs>";
  SetIndexDataXML("/courses", entry);
}

void CourseXML::IndexCreateEntireFile() {
  IndexNewFile();
  std::vector<std::string> identifiers;
  std::error_code error;
  // An error ends the scan without a report; a folder that cannot be read gives an index without
  // courses.
  for (fs::directory_iterator it(dataPath_, error), end; !error && it != end; it.increment(error))
    if (platform::EqualsText(it->path().extension().string(), ".crs"))
      identifiers.push_back(it->path().stem().string());
  for (const std::string& identifier : identifiers) IndexUpdateNode(identifier);
  IndexSortNodes();
  indexNeedsToBeRebuilt_ = false;
}

long CourseXML::IndexNumberOfTeesInCourse(std::string_view identifier) {
  // An XPath 1.0 literal has no escape, so an identifier holding a double quote is enclosed in
  // single quotes.
  const char quote = identifier.find('"') == std::string_view::npos ? '"' : '\'';
  return index_.NumberOfNodes("/courses/crs[@id = " + std::string(1, quote) + std::string(identifier) + quote + "]",
                              "tee");
}

}  // namespace kr::exporters
