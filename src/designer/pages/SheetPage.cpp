/*
 * Builds a page's web file from its part files. Header, title, body and footer are converted to
 * HTML, compressed, read back and joined in that order; a text page takes its body from a .txt
 * file instead. The result is written to the website folder, then the page's pictures are moved
 * there from the data folder. The record variant takes the page name from the site's open record
 * and clears its upload mark, so that record must be the page's.
 */
#include "designer/pages/SheetPage.h"

#include "designer/build/HtmlText.h"
#include "services/htmlpage/LinkEmailAddresses.h"
#include "designer/store/PageFiles.h"
#include "designer/store/PageId.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "services/htmlpage/SqueezeSpaces.h"
#include "services/htmlpage/HTMLCompress.h"
#include "services/htmlpage/HtmlTokens.h"
#include "services/htmlpage/TarvishPage.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStyleSheetImport = "<style type=\"text/css\">@import url(../css/stylesheet.css);</style>";

// Missing means the conversion gave no file, which is allowed for each part; only Failed can stop
// a build.
enum class Part { Missing, Added, Failed };

// Serves one build: its parts share one compressor and the same classes_ and pictures_. The
// folders and the show function are held by reference and must outlive it.
class PageParts {
 public:
  PageParts(const SiteFolders& folders, std::string_view pageId, std::string caption, const services::PartShow& show)
      : folders_(folders), pageId_(pageId), caption_(std::move(caption)), show_(show) {}

  // Converts one part file and appends it; header, title and footer get the options for a
  // full-width table, the body only the compression.
  Part append(std::string_view extension, bool fullWidth, std::string& page) {
    const fs::path html = compress_.FileConvertSStoHTM(folders_.data, pageId_, std::string(extension), pictures_);
    if (html.empty()) return Part::Missing;
    if (fullWidth) {
      compress_.ShowVerticalLinesCheck = compress_.ShowHorizontalLinesCheck = compress_.ShowBorderCheck = false;
      compress_.AllowWrapCheck = true;
    }
    compress_.StandardCompressionCheck = true;
    if (show_) show_(caption_, compress_);
    if (!compress_.CompressHTMLFile(classes_)) return Part::Failed;
    std::optional<std::string> text = shared::ReadWholeFile(html);
    if (!text) return Part::Failed;
    if (fullWidth) services::replaceFirstNoCase(*text, "<TABLE ", "<TABLE WIDTH=\"100%\"");
    // Reached only when the steps before it worked, so a failed part leaves the page text as it
    // was.
    page += *text;
    return Part::Added;
  }

 private:
  const SiteFolders& folders_;
  std::string pageId_;
  std::string caption_;
  const services::PartShow& show_;
  services::HTMLCompress compress_;
  long classes_ = 0;
  long pictures_ = 0;
};

bool isJpeg(const fs::path& file) { return platform::EqualsText(file.extension().string(), ".jpg"); }

// The conversion's work file goes; the page's pictures of an earlier build make room for
// the new ones.
void placePictures(const SiteFolders& folders, std::string_view pageId) {
  std::error_code ignored;
  fs::remove(folders.data / (std::string(pageId) + ".htm"), ignored);
  for (const fs::path& old : pageFiles(folders.website, pageId))
    if (isJpeg(old)) fs::remove(old, ignored);
  for (const fs::path& picture : pageFiles(folders.data, pageId)) {
    if (!isJpeg(picture)) continue;
    const fs::path target = folders.website / picture.filename();
    // The original goes only after its copy succeeded; otherwise it stays in the data folder.
    if (shared::CopyFileBinary(picture, target)) fs::remove(picture, ignored);
  }
}

}  // namespace

SheetPageBuild buildSheetPage(const SiteFolders& folders, std::string_view pageId, SheetBody body,
                              std::string_view pageName, const services::PartShow& show) {
  SheetPageBuild result;
  if (!isPageId(pageId)) return result;
  PageParts parts(folders, pageId, "Building page " + std::string(pageName), show);
  const bool textBody = body == SheetBody::Text;
  std::string page;
  // A text page goes on without a part that failed; a grid page stops there, before the web file
  // is written.
  const auto failed = [&](Part part) { return part == Part::Failed && !textBody; };

  if (failed(parts.append(".ssh", true, page)) || failed(parts.append(".sst", true, page))) return result;
  if (textBody) {
    const std::optional<std::string> text =
        shared::ReadWholeFile(platform::resolveInFolder(folders.data, std::string(pageId) + ".txt"));
    // A .txt that cannot be read gives an empty body, and the body still counts as built.
    page += services::textBodyHtml(text.value_or(""));
    result.bodyBuilt = true;
  } else {
    const Part part = parts.append(".ssb", false, page);
    if (failed(part)) return result;
    result.bodyBuilt = part == Part::Added;
  }
  if (failed(parts.append(".ssf", true, page))) return result;

  // GridWithoutStyleSheet skips both steps below, Text only the squeezing. E-mail links are made
  // before the import line is put in front, so that line is not searched for addresses.
  if (body != SheetBody::GridWithoutStyleSheet)
    page = std::string(kStyleSheetImport) + services::LinkEmailAddresses(page);
  if (body == SheetBody::Grid) page = services::SqueezeSpaces(page);
  const fs::path built = folders.website / (std::string(pageId) + ".htm");
  result.written = platform::writeFileAtomically(built, declaringCharset(std::move(page)));
  placePictures(folders, pageId);
  return result;
}

bool buildSheetPageOfRecord(WebSiteXML& site, std::string_view pageId, SheetBody body, const services::PartShow& show) {
  const SheetPageBuild result =
      buildSheetPage(siteFoldersOfDataFolder(site.DataPath()), pageId, body, site.PageName(), show);
  if (result.written) site.SetPageUploadNeeded(false);
  // Tells whether the body was built, not whether the page was written: when the footer of a grid
  // page with a body fails, the answer is true and the upload mark stays.
  return result.bodyBuilt;
}

}  // namespace kr::designer
