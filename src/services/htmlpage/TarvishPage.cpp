/*
 * Assembles one HTML page from the parts of the hand-over item and writes it to disk. BuildThePage
 * calls buildTarvishPage, which appends header, title, body and footer in that order through
 * appendPart and then rewrites the joined text as a whole. The class and picture counters run
 * through all parts, so names made for one part do not collide with those of another. An absent
 * part is skipped, while one that fails to convert stops the build before anything is written.
 */
#include "services/htmlpage/TarvishPage.h"

#include <fstream>
#include <iterator>

#include "services/htmlpage/SqueezeSpaces.h"
#include "services/htmlpage/HtmlTokens.h"
#include "services/htmlpage/LinkEmailAddresses.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::services {

namespace fs = std::filesystem;

namespace {

constexpr const char* kHandOver = "working";
constexpr const char* kHead =
    "<html><body id=\"content_body\"><head><meta charset=\"utf-8\">"
    "<link title=CSS media=all href=\"../css/content.css\" type=text/css "
    "rel=stylesheet><link title=CSS media=all href=\"../css/font.css\" type=text/css rel=stylesheet>"
    "<link title=CSS media=all href=\"../css/color.css\" type=text/css rel=stylesheet>";

// Reads in binary mode so that CR LF pairs arrive unchanged; an empty file gives an empty text,
// not nullopt.
std::optional<std::string> readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Part {
  const char* extension;
  const char* caption;
  bool fullWidth;  // header, title and footer: standard options, the table 100 % wide
};

// Appends one part when it is there; false when it is there and could not be converted.
bool appendPart(const fs::path& folder, const Part& part, long& classes, long& pictures, std::string& page,
                const PartShow& show) {
  HTMLCompress compress;
  const fs::path html = compress.FileConvertSStoHTM(folder, kHandOver, part.extension, pictures);
  // An empty path can mean absent or failed; whether the part file exists tells which, and absence
  // counts as success.
  if (html.empty()) return !fs::exists(platform::resolveInFolder(folder, std::string(kHandOver) + part.extension));
  // These options must follow the conversion, which sets the grid-line and wrap boxes itself and
  // would overwrite them.
  if (part.fullWidth) {
    compress.ShowVerticalLinesCheck = compress.ShowHorizontalLinesCheck = false;
    compress.ShowBorderCheck = false;
    compress.AllowWrapCheck = true;
  }
  compress.StandardCompressionCheck = true;
  if (show) show(part.caption, compress);
  if (!compress.CompressHTMLFile(classes)) return false;
  // Every part is converted to the same .htm file, so its text must be fetched before the next
  // part replaces it.
  std::optional<std::string> text = readWhole(html);
  if (!text) return false;
  if (part.fullWidth) services::replaceFirstNoCase(*text, "<TABLE ", "<TABLE WIDTH=\"100%\"");
  page += *text;
  return true;
}

}  // namespace

// Each source character is escaped once in a single pass, so the "&" of an entity just written is
// not escaped again.
std::string textBodyHtml(std::string_view text) {
  std::string out = "<PRE><font style=\"font-size: 10pt\">";
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out + "</FONT></PRE>";
}

std::optional<std::string> buildTarvishPage(const fs::path& xmlFolder, const std::string& reportType,
                                            const PartShow& show) {
  const bool textPage = platform::EqualsText(reportType, "Text");
  long classes = 0, pictures = 0;
  std::string page;
  if (!appendPart(xmlFolder, {".ssh", "Building Header", true}, classes, pictures, page, show)) return std::nullopt;
  if (!appendPart(xmlFolder, {".sst", "Building Title", true}, classes, pictures, page, show)) return std::nullopt;
  if (textPage) {
    // A text page without its .txt file is still built, just without a body.
    if (const auto text = readWhole(platform::resolveInFolder(xmlFolder, std::string(kHandOver) + ".txt")))
      page += textBodyHtml(*text);
  } else if (!appendPart(xmlFolder, {".ssb", "Building Body", false}, classes, pictures, page, show)) {
    return std::nullopt;
  }
  if (!appendPart(xmlFolder, {".ssf", "Building Footer", true}, classes, pictures, page, show)) return std::nullopt;

  page = services::LinkEmailAddresses(page);
  services::replaceFirstNoCase(page, "<head>", kHead);
  page += "</body></html>";
  // Drops the white background that StyleSheetBuild writes into the rule of each white cell, which
  // shortens the page.
  page = services::replaceAllNoCase(page, "background:#FFFFFF;", "");
  // Text pages are left out because their PRE block shows runs of blanks and line breaks as they
  // stand.
  if (!textPage) page = SqueezeSpaces(page);
  return page;
}

bool BuildThePage(const fs::path& xmlFolder, const std::string& reportType, const PartShow& show) {
  const std::optional<std::string> page = buildTarvishPage(xmlFolder, reportType, show);
  if (!page) return false;
  const fs::path target = xmlFolder / kHandOver;
  std::error_code ignored;
  // The old page goes first, so a failed write does not leave it behind to pass for the new one.
  // The error code overload keeps a failed removal from throwing.
  fs::remove(target, ignored);
  return platform::writeFileAtomically(target, *page + "\r\n");
}

}  // namespace kr::services
