/*
 * Turns a saved sheet into a web page and makes the page smaller by moving repeated cell
 * attributes into style classes. FileConvertSStoHTM loads the sheet, prepares its cells, exports
 * it and holds the page in workingText_ and its path in workingPath_; setWorking fills the same
 * two directly. CompressHTMLFile rewrites that text and saves it, so one of the two has to run
 * first. The line and wrap flags set by a conversion steer the compression. The picture and class
 * counts belong to the caller, so numbering can run on from page to page.
 */
#include "services/htmlpage/HTMLCompress.h"

#include <fstream>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "services/htmlpage/SqueezeSpaces.h"
#include "services/htmlpage/CellLink.h"
#include "services/htmlpage/HtmlTokens.h"
#include "services/htmlpage/StyleSheetBuild.h"
#include "platform/grid/GridExport.h"
#include "platform/grid/GridFile.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/TextRoutines.h"

namespace kr::services {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kMarker = "<stylesheet>\r\n";

// A cell's text as HTML: "&" and "=" as entities (so that no text reads as an attribute
// the rewrite looks for), then "<", ">" and line breaks as a value put into a template.
std::string webCellText(const std::string& text) {
  std::string value;
  value.reserve(text.size());
  for (char c : text) value += c == '&' ? std::string("&amp;") : c == '=' ? std::string("&#61;") : std::string(1, c);
  std::string noTemplate;
  shared::ReplaceTemplateTag(value, "", noTemplate, true);
  return value;
}

void prepareCells(platform::GridModel& grid) {
  // Columns without a width are hidden first, so that the loop at the end can cut them off when
  // they come last.
  for (long c = 1; c <= grid.MaxCols(); ++c)
    if (grid.ColWidth(c) < 1) grid.SetColHidden(c, true);
  for (long r = 0; r <= grid.MaxRows(); ++r) {
    for (long c = 0; c <= grid.MaxCols(); ++c) {
      // Check boxes become centred text cells, with a cross between brackets when ticked and four
      // hard blanks when not. Row 0 and column 0 are left out of this, but their text is still
      // escaped below.
      if (r > 0 && c > 0 && grid.cellType(c, r) == platform::CellType::CheckBox) {
        const bool ticked = platform::Val(grid.Text(c, r)) != 0;
        grid.applyStyle(platform::GridRange::cell(c, r), [](platform::CellStyle& s) {
          s.type = platform::CellType::Edit;
          s.hAlign = platform::HAlign::Centre;
        });
        const std::string space = platform::Chr(160);
        grid.SetText(c, r, ticked ? "[ " + platform::Chr(215) + " ]" : "[" + space + space + space + space + "]");
      }
      if (grid.Text(c, r).empty()) continue;
      // The text is escaped before it is wrapped, because escaping the finished link would turn
      // its own tags into entities.
      grid.SetText(c, r, linkedCellHtml(cellLinkAddress(grid.note(c, r).formula), webCellText(grid.Text(c, r))));
    }
  }
  // Cuts the sheet after its last visible column. Hidden columns between visible ones stay, and a
  // sheet with every column hidden keeps its size.
  for (long c = grid.MaxCols(); c >= 1; --c) {
    if (grid.ColHidden(c)) continue;
    grid.SetMaxCols(c);
    break;
  }
}

std::string readWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Removes every occurrence of token that is followed by ">" or a blank; how many went.
std::size_t eraseWhereFollowed(std::string& text, const std::string& token) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0, erased = 0;
  for (std::size_t at = services::findNoCase(text, token); at != std::string::npos;
       at = services::findNoCase(text, token, at + 1)) {
    const std::size_t after = at + token.size();
    // Keeps " WIDTH=5" from matching the start of " WIDTH=50", which would leave a stray 0 behind.
    if (after >= text.size() || (text[after] != '>' && text[after] != ' ')) continue;
    out.append(text, from, at - from);
    from = after;
    ++erased;
  }
  if (erased == 0) return 0;
  out.append(text, from);
  text = std::move(out);
  return erased;
}

// Replaces the first token (with its value, as GetTextToMove reads it) by replacement.
void replaceFirstToken(std::string& text, const char* token, const std::string& replacement) {
  // An absent token leaves the text alone, so a page without RULES or BORDER gets none added.
  std::size_t at = 0;
  const std::string found = services::GetTextToMove(text, token, at);
  if (at != std::string::npos) text.replace(at, found.size(), replacement);
}

}  // namespace

// Does not read the RULES attribute as a conversion does, so the line flags hold whatever was set
// before.
void HTMLCompress::setWorking(fs::path path, std::string text) {
  workingPath_ = std::move(path);
  workingText_ = std::move(text);
}

// An empty path tells of a failed load or export; the working path and text then stay as they
// were.
fs::path HTMLCompress::FileConvertSStoHTM(const fs::path& folder, const std::string& fileName,
                                          const std::string& extension, long& pictureCount) {
  const fs::path part = platform::resolveInFolder(folder, fileName + extension);
  platform::GridModel grid;
  if (!platform::loadGridFile(grid, part).ok) return {};
  prepareCells(grid);
  AllowWrapCheck = grid.textWrap();
  const std::string partPath = part.string();
  // Swaps the last four characters for the page's extension, which fits a dot and three letters:
  // "news.abc" becomes "news.htm". The min keeps the subtraction from wrapping round on a shorter
  // path.
  const fs::path html = partPath.substr(0, partPath.size() - std::min<std::size_t>(4, partPath.size())) + ".htm";
  if (!platform::exportHtmlCells(grid, html, folder).ok) return {};
  workingPath_ = html;
  workingText_ = readWhole(html);
  readExportedHTML();
  convertImagesToNumberedFiles(fileName, pictureCount);
  return workingPath_;
}

void HTMLCompress::readExportedHTML() {
  std::size_t at = 0;
  // Any other value switches both kinds of line off.
  const std::string rules = platform::UCase(services::GetTextToMove(workingText_, "RULES=", at));
  ShowVerticalLinesCheck = rules == "RULES=ALL" || rules == "RULES=COLS";
  ShowHorizontalLinesCheck = rules == "RULES=ALL" || rules == "RULES=ROWS";
}

void HTMLCompress::convertImagesToNumberedFiles(const std::string& fileName, long& pictureCount) {
  std::string& text = workingText_;
  for (std::size_t at = services::findNoCase(text, "<IMG "); at != std::string::npos;
       at = services::findNoCase(text, "<IMG ", at + 1)) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    // The search is cut at the end of the tag, so a picture without SRC does not pick up the one
    // of a later tag.
    const std::size_t src = services::findNoCase(std::string_view(text).substr(0, end), "SRC=\"", at);
    if (src == std::string::npos) continue;
    const std::size_t open = src + 5;
    const std::size_t close = text.find('"', open);
    if (close == std::string::npos || close > end) continue;
    const std::string value = text.substr(open, close - open);
    // A scheme, then a folder path and the file name ("file:///club/pictures/logo.gif").
    const std::size_t scheme = value.find("://");
    // In that example "://" stands at 4, so the path starts at 7 and is "/club/pictures/logo.gif".
    // A value without a scheme or without a file name is left as it is and uses up no number.
    const std::size_t separator = value.find_last_of("/\\");
    if (scheme == std::string::npos || scheme == 0 || separator == std::string::npos || separator < scheme + 3 ||
        separator + 1 == value.size()) {
      continue;
    }
    // The ampersand is undone last; the other way round, "&amp;quot;" would end as a double quote
    // instead of "&quot;".
    const std::string path =
        services::replaceAllNoCase(services::replaceAllNoCase(value.substr(scheme + 3), "&quot;", "\""), "&amp;", "&");
    // With a count of 0 before, the first picture of "news" becomes "news01.jpg". A failed copy is
    // passed over: the number is used and the tag names the numbered file all the same.
    ++pictureCount;
    const std::string numbered = fileName + platform::Format(pictureCount, "00") + ".jpg";
    std::error_code ignored;
    fs::copy_file(path, workingPath_.parent_path() / numbered, fs::copy_options::overwrite_existing, ignored);
    text.replace(open, value.size(), numbered);
  }
}

void HTMLCompress::showProgress(const std::string& text, bool first) {
  if (first) startLength_ = text.size();
  if (!progress) return;
  if (startLength_ == 0) {
    progress("Compressing ...");
    return;
  }
  // A text that started with 1000 characters and is down to 250 shows as 75%. The empty start,
  // which would divide by 0, has returned above.
  const double done = 100 - static_cast<double>(text.size()) / static_cast<double>(startLength_) * 100;
  progress("Compression - " + platform::Format(done, "00") + "%");
}

bool HTMLCompress::CompressHTMLFile(long& classCount) {
  workingText_ = compressText(std::move(workingText_), classCount);
  // The closing line break goes to the file only; workingText_ stays without it.
  return platform::writeFileAtomically(workingPath_, workingText_ + kCrLf);
}

std::string HTMLCompress::compressText(std::string text, long& classCount) {
  showProgress(text, true);
  // Either kind of grid line brings the border with it, and ShowBorderCheck then stays set for
  // later calls on this object.
  std::string lines = "NONE";
  if (ShowVerticalLinesCheck) {
    lines = "COLS";
    ShowBorderCheck = true;
  }
  if (ShowHorizontalLinesCheck) {
    lines = ShowVerticalLinesCheck ? "ALL" : "ROWS";
    ShowBorderCheck = true;
  }
  const bool all = lines == "ALL";
  replaceFirstToken(text, " RULES=", " RULES=" + lines);
  replaceFirstToken(text, " BORDER=", std::string(" BORDER=") + (ShowBorderCheck ? "1" : "0"));

  if (StandardCompressionCheck) {
    text = "<CENTER>" + text + "</CENTER>";
    // HTML lets the end tags of cells be left out, and the font end tags lose their partners when
    // FONT tags turn into classes below.
    for (const char* gone : {"\t", "</TD>", "</TH>", "</FONT>"}) text = services::replaceAllNoCase(text, gone, "");
    text = services::replaceAllNoCase(text, "<TH ", "<TD ");
    // With all lines shown the hard blanks stay, since older browsers draw no border round a cell
    // with nothing in it.
    if (!all) text = services::replaceAllNoCase(text, "&nbsp;", "");
    showProgress(text, false);

    // The column widths of the first row, put back on its cells once the classes are made.
    std::vector<long> widths;
    // Has to run before the "</TR>" tags are removed further down. The step of 7 is the length of
    // " WIDTH=", and substr(7) with the quotes erased leaves just the number.
    const std::size_t firstRowEnd = services::findNoCase(text, "</TR>");
    for (std::size_t at = 0; firstRowEnd != std::string::npos; at += 7) {
      at = services::findNoCase(text, " WIDTH=", at);
      if (at == std::string::npos || at >= firstRowEnd) break;
      std::size_t token = at;
      std::string value = services::GetTextToMove(text, " WIDTH=", token).substr(7);
      std::erase(value, '"');
      widths.push_back(platform::CLng(platform::Val(value)));
    }
    // Cells that differ only in width would get separate classes, so the widths go first. A round
    // removes one width value wherever it stands before ">" or a blank. The loop ends when no
    // width is left, or when the first one left cannot be removed, as it would otherwise be found
    // again for ever.
    while (true) {
      std::size_t at = 0;
      const std::string token = services::GetTextToMove(text, " WIDTH=", at);
      if (at == std::string::npos || eraseWhereFollowed(text, token) == 0) break;
      showProgress(text, false);
    }
    text = services::replaceAllNoCase(text, "</TR>\r\n", "");
    // The rules are known only after the cells have been gone through, so the marker holds their
    // place in the style block.
    text = "<head>\r\n<style>\r\n<!--\r\n" + std::string(kMarker) + "-->\r\n</style>\r\n</head>\r\n" + text;

    // Cells with the same attribute text (the TD's attributes and its FONT tag) share a class.
    std::string out, rules;
    out.reserve(text.size());
    std::unordered_map<std::string, std::string> replacements;
    std::unordered_set<std::string> plainClasses;  // made here, without a background
    std::size_t copied = 0;
    for (std::size_t font = services::findNoCase(text, "<FONT"); font != std::string::npos;
         font = services::findNoCase(text, "<FONT", font + 1)) {
      const std::size_t close = text.find('>', font);
      const std::size_t lineBreak = text.find_first_of("\r\n", font);
      if (close == std::string::npos || (lineBreak != std::string::npos && lineBreak < close)) continue;
      std::size_t cell = std::string::npos;
      // Finds the last cell tag between the text already copied and the end of this FONT tag;
      // "<TH" is tried only when there is no "<TD".
      for (const char* tag : {"<TD", "<TH"}) {
        for (std::size_t at = services::findNoCase(text, tag, copied); at != std::string::npos && at < close;
             at = services::findNoCase(text, tag, at + 1)) {
          cell = at;
        }
        if (cell != std::string::npos) break;
      }
      if (cell == std::string::npos) continue;
      // For "<TD ALIGN=RIGHT><FONT SIZE=2>72" this is " ALIGN=RIGHT><FONT SIZE=2>", and the cell
      // is written as "<TD", the class and "72". The key is in lower case, so attributes that
      // differ only in case share a class.
      const std::string attributes = text.substr(cell + 3, close + 1 - (cell + 3));
      auto [found, made] = replacements.try_emplace(platform::LCase(attributes));
      if (made) {
        ++classCount;
        const std::string name = StyleClassName(classCount);
        const std::string rule = StyleSheetBuild(attributes, classCount, AllowWrapCheck);
        rules += rule;
        if (rule.find("background") == std::string::npos) plainClasses.insert(name);
        found->second = " class=" + name;
        // A style rule cannot express the spans here, so they stay on the cell behind its class.
        for (const char* span : {" COLSPAN=", " ROWSPAN="}) {
          std::size_t at = 0;
          const std::string token = services::GetTextToMove(attributes, span, at);
          if (at != std::string::npos) found->second += token;
        }
        found->second += ">";
        showProgress(text, false);
      }
      out.append(text, copied, cell + 3 - copied).append(found->second);
      copied = close + 1;
      font = close;
    }
    out.append(text, copied);
    text = std::move(out);
    text.insert(text.find(kMarker), rules);

    // Gives the widths out in order to the first cells of the page. Such a cell no longer closes
    // right after its class name, so the pass over empty cells below leaves it alone, as it does a
    // cell with a span.
    std::size_t cell = 0;
    for (long width : widths) {
      cell = services::findNoCase(text, "<TD", cell);
      if (cell == std::string::npos) break;
      cell = text.find('>', cell);
      if (cell == std::string::npos) break;
      const std::string attribute = " width=" + std::to_string(width);
      text.insert(cell, attribute);
      cell += attribute.size();
    }
    // Comes before the search for empty cells, which takes a cell as empty only when the line
    // break follows its ">" at once. With all lines shown the blank becomes "&nbsp;" instead, and
    // the cell counts as filled.
    text = services::replaceAllNoCase(text, " \r\n", all ? "&nbsp;\r\n" : "\r\n");

    // An empty cell of a class without background needs no class.
    out.clear();
    copied = 0;
    for (std::size_t at = services::findNoCase(text, "<TD class="); at != std::string::npos;
         at = services::findNoCase(text, "<TD class=", at + 1)) {
      const std::size_t nameStart = at + 10;
      const std::size_t close = text.find('>', nameStart);
      if (close == std::string::npos) break;
      if (!plainClasses.contains(text.substr(nameStart, close - nameStart)) ||
          !services::matchesAt(text, close + 1, kCrLf))
        continue;
      out.append(text, copied, at - copied).append("<TD>");
      copied = close + 1;
    }
    out.append(text, copied);
    text = std::move(out);

    // A row of nothing but empty cells gets a hard blank in its first one, so that it keeps the
    // height of a line. With three columns, three bare "<TD>" lines become one "<TD>&nbsp;" and
    // two bare ones. The match needs cells without a class, so it follows the pass above.
    if (!widths.empty()) {
      std::string emptyRow = "<TR>\r\n", marked = "<TR>\r\n<TD>&nbsp;\r\n";
      for (std::size_t k = 0; k < widths.size(); ++k) emptyRow += "<TD>\r\n";
      for (std::size_t k = 1; k < widths.size(); ++k) marked += "<TD>\r\n";
      text = services::replaceAllNoCase(text, emptyRow, marked);
    }
    services::replaceFirstNoCase(text, kMarker, "");
  }
  // A site page such as "{id}.htm" is no host name, so a scheme in front of the brace is taken off
  // again.
  text = services::replaceAllNoCase(text, "http://{", "{");
  // Runs last, since the steps above look for exact blanks and line breaks.
  if (FullCompressionCheck) text = SqueezeSpaces(text);
  showProgress(text, false);
  return text;
}

}  // namespace kr::services
