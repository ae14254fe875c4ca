/*
 * Saves and loads a document page as a zip archive. Reading goes from the manifest, which decides
 * whether the version can be read at all, to the document and then to its pictures, and hands over
 * the result only after each of them has passed its check. Writing first looks at the version of
 * the file it would replace. Both directions build picture names from position and type with the
 * same function, so the order of the pictures in the document ties them to their entries.
 */
#include "designer/document/DcwContainer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "designer/document/DocumentXml.h"
#include "designer/document/PageSetupRules.h"
#include "platform/zip/ZipMemory.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "manifest.xml";
constexpr const char* kDocument = "document.xml";

std::string pictureEntry(std::size_t number, const std::string& type) {
  return "pictures/" + std::to_string(number) + "." + type;
}

bool isContainerEntry(const std::string& name) {
  return name == kManifest || name == kDocument || name.rfind("pictures/", 0) == 0;
}

// Shifting by 20 turns megabytes into bytes: 16 MB for one entry and 64 MB for all together, in at
// most 5000 entries.
const platform::ZipReadLimits kLimits{.perEntry = 16u << 20, .total = 64u << 20, .entries = 5000};

std::string manifestXml(const PageSetup& page) {
  pugi::xml_document xml;
  pugi::xml_node root = xml.append_child("dcw");
  root.append_attribute("format") = kDcwFormat;
  root.append_attribute("version") = kDcwVersion;
  pugi::xml_node node = root.append_child("page");
  node.append_attribute("width") = page.width;
  node.append_attribute("height") = page.height;
  node.append_attribute("left") = page.left;
  node.append_attribute("top") = page.top;
  node.append_attribute("right") = page.right;
  node.append_attribute("bottom") = page.bottom;
  std::ostringstream out;
  xml.save(out, "  ");
  return out.str();
}

// The version of a manifest, 0 when it is not one of ours.
int manifestVersion(const pugi::xml_document& xml) {
  // In pugixml a missing attribute reads as 0, so a manifest of the right format without a version
  // also gives 0, which readDcw reports as damaged.
  const pugi::xml_node root = xml.child("dcw");
  if (!root || root.attribute("format").as_int() != kDcwFormat) return 0;
  return root.attribute("version").as_int();
}

// A page of no size is damage; one beyond the page setup's limits (a size no dialog could
// have set) is read as the default page, so the text still opens and the editor never lays
// out an endless page.
bool readPage(const pugi::xml_node& node, PageSetup& page) {
  if (!node) return false;
  // An attribute that is absent keeps the value the page already has, so only values that are
  // present can make the page invalid.
  const auto value = [&](const char* name, long fallback) { return node.attribute(name).as_llong(fallback); };
  // Clamped before the conversion to long, which has 32 bits on Windows, where 5000000000 could
  // wrap to a plausible size. It becomes 1048576 instead, and a negative value becomes -1, so the
  // checks below still see what was wrong.
  const auto held = [](long long twips) { return static_cast<long>(std::clamp(twips, -1LL, 1LL << 20)); };
  const PageSetup read{held(value("width", page.width)), held(value("height", page.height)),
                       held(value("left", page.left)),   held(value("top", page.top)),
                       held(value("right", page.right)), held(value("bottom", page.bottom))};
  if (read.width <= 0 || read.height <= 0 || read.left < 0 || read.top < 0 || read.right < 0 || read.bottom < 0)
    return false;
  page = pageSetupWithinLimits(read, PageSetup{});
  return true;
}

// Reads the manifest alone, as the version is all writeDcw needs. The result 0 also covers an
// archive that cannot be read or has no usable manifest; such a file is not newer and may be
// replaced.
int versionOnDisk(const fs::path& file) {
  const auto contents = platform::readZipEntries(
      file, [](const std::string& name) { return name == kManifest; }, kLimits);
  if (contents.code != platform::ZipCode::Ok || !contents.entries.count(kManifest)) return 0;
  pugi::xml_document xml;
  const std::string& text = contents.entries.at(kManifest);
  if (!xml.load_buffer(text.data(), text.size())) return 0;
  return manifestVersion(xml);
}

}  // namespace

DcwRead readDcw(const fs::path& file) {
  DcwRead result;
  std::error_code error;
  if (!fs::exists(file, error)) return result;
  // From here on an early return means Damaged unless it sets another status; Missing is left for
  // a file that was not found.
  result.status = DcwStatus::Damaged;
  const auto contents = platform::readZipEntries(file, isContainerEntry, kLimits);
  if (contents.code != platform::ZipCode::Ok || !contents.entries.count(kManifest) ||
      !contents.entries.count(kDocument))
    return result;
  pugi::xml_document manifest;
  const std::string& manifestText = contents.entries.at(kManifest);
  if (!manifest.load_buffer(manifestText.data(), manifestText.size())) return result;
  const int version = manifestVersion(manifest);
  // Decided before the document is parsed, since a later version may hold content this reader
  // would take for damage.
  if (version > kDcwVersion) {
    result.status = DcwStatus::Newer;
    return result;
  }
  if (version < 1) return result;
  auto document = documentFromXml(contents.entries.at(kDocument));
  if (!document || !readPage(manifest.child("dcw").child("page"), document->page)) return result;
  for (std::size_t n = 0; n < document->pictures.size(); ++n) {
    Picture& picture = document->pictures[n];
    // Entry numbers start at 1, so the first picture, of type "png", is looked up as
    // "pictures/1.png". The type recognised from its bytes must also match the type the document
    // states; one missing or mismatched picture rejects the whole file.
    const auto entry = contents.entries.find(pictureEntry(n + 1, picture.type));
    if (entry == contents.entries.end() || pictureTypeOf(entry->second) != picture.type) return result;
    picture.bytes = entry->second;
  }
  // Filled only now, so a failed read returns an empty document and never a partly loaded one.
  result.document = std::move(*document);
  result.status = DcwStatus::Ok;
  return result;
}

DcwWrite writeDcw(const fs::path& file, const RichDocument& document) {
  std::error_code error;
  // With kDcwVersion at 1, a file whose manifest says 2 is kept, while one that says 1 or yields 0
  // goes on to be replaced.
  if (fs::exists(file, error) && versionOnDisk(file) > kDcwVersion) return DcwWrite::NewerKept;
  std::map<std::string, std::string> entries{{kManifest, manifestXml(document.page)},
                                             {kDocument, documentXml(document)}};
  for (std::size_t n = 0; n < document.pictures.size(); ++n)
    entries.emplace(pictureEntry(n + 1, document.pictures[n].type), document.pictures[n].bytes);
  return platform::writeZipEntries(file, entries) == platform::ZipCode::Ok ? DcwWrite::Ok : DcwWrite::Failed;
}

bool writeBlankTemplate(const fs::path& templatesFolder) {
  const fs::path file = templatesFolder / "blank.dcw";
  std::error_code error;
  // An existing template is kept whatever it contains. The error of create_directories is not
  // looked at, because the result comes from the write that follows.
  if (fs::exists(file, error)) return true;
  fs::create_directories(templatesFolder, error);
  return writeDcw(file, RichDocument{}) == DcwWrite::Ok;
}

}  // namespace kr::designer
