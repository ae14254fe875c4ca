#include "designer/document/HtmlExport.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "designer/document/ParagraphFrames.h"
#include "platform/runtime/AtomicFile.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

std::string escapedHtml(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += "&nbsp;&nbsp;&nbsp;&nbsp;"; break;
      case '\n': out += "<br>"; break;
      case ' ': out += i + 1 < text.size() && text[i + 1] == ' ' ? "&nbsp;" : " "; break;
      default: out += c;
    }
  }
  return out;
}

std::string colourCss(std::uint32_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", colour & 0xffffffu);
  return text;
}

std::string points(long twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%gpt", twips / 20.0);
  return text;
}

// A style name as a CSS class: letters, digits, "-" and "_" kept, others "_".
std::string className(const std::string& name) {
  std::string out = "s-";
  for (const char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return out;
}

std::string characterCss(const CharFormat& format) {
  std::string css;
  if (!format.font.empty()) css += "font-family:'" + format.font + "';";
  if (format.pointSize > 0) {
    char size[32];
    std::snprintf(size, sizeof size, "font-size:%gpt;", format.pointSize);
    css += size;
  }
  if (format.bold) css += "font-weight:bold;";
  if (format.italic) css += "font-style:italic;";
  if (format.underline || format.strikeout)
    css += std::string("text-decoration:") + (format.underline ? "underline" : "") +
           (format.underline && format.strikeout ? " " : "") + (format.strikeout ? "line-through" : "") + ";";
  if (format.baseline != Baseline::Normal)
    css += format.baseline == Baseline::Superscript ? "vertical-align:super;font-size:smaller;"
                                                    : "vertical-align:sub;font-size:smaller;";
  if (format.colour) css += "color:" + colourCss(*format.colour) + ";";
  if (format.background) css += "background-color:" + colourCss(*format.background) + ";";
  return css;
}

std::string paragraphCss(const ParagraphFormat& format) {
  static const char* const kAlign[] = {"", "text-align:center;", "text-align:right;", "text-align:justify;"};
  std::string css = kAlign[static_cast<int>(format.alignment)];
  const std::pair<long, const char*> lengths[] = {{format.leftIndent, "margin-left"},
                                                  {format.rightIndent, "margin-right"},
                                                  {format.firstIndent, "text-indent"},
                                                  {format.spaceBefore, "margin-top"},
                                                  {format.spaceAfter, "margin-bottom"}};
  for (const auto& [value, name] : lengths)
    if (value) css += std::string(name) + ":" + points(value) + ";";
  if (hasFrameLines(format.frame.style)) {
    const FrameChoice choice = frameChoice(format.frame.style);
    const std::string line =
        points(std::max(20L, format.frame.lineWidth)) + (choice.doubleLines ? " double" : " solid") + " #000000";
    const std::pair<bool, const char*> sides[] = {
        {choice.left, "left"}, {choice.right, "right"}, {choice.top, "top"}, {choice.bottom, "bottom"}};
    for (const auto& [chosen, side] : sides)
      if (chosen) css += std::string("border-") + side + ":" + line + ";";
    if (format.frame.distance) css += "padding:" + points(format.frame.distance) + ";";
  }
  if (format.lineSpacing && format.lineMultiple) {
    char height[32];
    std::snprintf(height, sizeof height, "line-height:%g;", std::abs(format.lineSpacing) / 240.0);
    css += height;
  } else if (format.lineSpacing) {
    css += "line-height:" + points(std::abs(format.lineSpacing)) + ";";
  }
  if (format.pageBreakBefore) css += "page-break-before:always;";
  return css;
}

class Exporter {
 public:
  Exporter(const RichDocument& document, const std::string& fileName, const PictureEncoder& encoder)
      : document_(document), fileName_(fileName), encoder_(encoder) {}

  HtmlPage run() {
    std::string& out = page_.html;
    out =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
        "<title>" +
        escapedHtml(fileName_) + "</title>\n";
    if (!document_.styles.empty()) {
      out += "<style type=\"text/css\">\n";
      for (const NamedStyle& style : document_.styles)
        out +=
            "." + className(style.name) + " {" + paragraphCss(style.paragraph) + characterCss(style.character) + "}\n";
      out += "</style>\n";
    }
    out += "</head>\n<body>\n";
    for (std::size_t i = 0; i < document_.blocks.size(); ++i) {
      const Block& block = document_.blocks[i];
      if (const auto* table = std::get_if<Table>(&block)) {
        closeList();
        writeTable(*table);
        continue;
      }
      const Paragraph& paragraph = std::get<Paragraph>(block);
      if (paragraph.format.list == ListStyle::None) {
        closeList();
        writeParagraph(paragraph, "p");
        continue;
      }
      if (!listOpen_ || listId_ != paragraph.format.listId || listStyle_ != paragraph.format.list) {
        closeList();
        openList(paragraph.format);
      }
      writeParagraph(paragraph, "li");
    }
    closeList();
    out += "</body>\n</html>\n";
    return std::move(page_);
  }

 private:
  void openList(const ParagraphFormat& format) {
    static const char* const kTypes[] = {"", "1", "A", "a", "I", "i"};
    listOpen_ = true;
    listId_ = format.listId;
    listStyle_ = format.list;
    page_.html += format.list == ListStyle::Bullet
                      ? "<ul>\n"
                      : std::string("<ol type=\"") + kTypes[static_cast<int>(format.list)] + "\">\n";
  }

  void closeList() {
    if (!listOpen_) return;
    page_.html += listStyle_ == ListStyle::Bullet ? "</ul>\n" : "</ol>\n";
    listOpen_ = false;
  }

  void writeParagraph(const Paragraph& paragraph, const char* tag) {
    std::string& out = page_.html;
    out += std::string("<") + tag;
    if (!paragraph.format.style.empty()) out += " class=\"" + className(paragraph.format.style) + "\"";
    const std::string css = paragraphCss(paragraph.format);
    if (!css.empty()) out += " style=\"" + css + "\"";
    out += ">";
    if (paragraph.runs.empty()) out += "&nbsp;";
    int openField = 0;
    for (const Run& run : paragraph.runs) {
      if (run.field != openField) {
        if (openField) out += "</a>";
        if (run.field) out += "<a href=\"" + escapedHtml(run.target) + "\">";
        openField = run.field;
      }
      writeRun(run);
    }
    if (openField) out += "</a>";
    out += std::string("</") + tag + ">\n";
  }

  void writeRun(const Run& run) {
    std::string& out = page_.html;
    if (run.picture > 0 && static_cast<std::size_t>(run.picture) <= document_.pictures.size()) {
      const Picture& picture = document_.pictures[static_cast<std::size_t>(run.picture) - 1];
      EncodedPicture encoded = encoder_(picture);
      if (encoded.bytes.empty()) return;
      const std::string name = fileName_ + std::to_string(page_.pictures.size() + 1) + "." + encoded.extension;
      out += "<IMG SRC=\"" + fileName_ + "_Images/" + name + "\"";
      if (picture.width) out += " WIDTH=\"" + std::to_string(picture.width / 15) + "\"";
      if (picture.height) out += " HEIGHT=\"" + std::to_string(picture.height / 15) + "\"";
      out += " ALT=\"\">";
      page_.pictures.emplace_back(name, std::move(encoded.bytes));
      return;
    }
    const std::string css = characterCss(run.format);
    if (css.empty()) {
      out += escapedHtml(run.text);
    } else {
      out += "<span style=\"" + css + "\">" + escapedHtml(run.text) + "</span>";
    }
  }

  void writeTable(const Table& table) {
    page_.html += "<table border=\"" + std::to_string(table.border) + "\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const auto& row : table.rows) {
      page_.html += "<tr>\n";
      for (const TableCell& cell : row) {
        page_.html += "<td valign=\"top\">";
        for (const Paragraph& paragraph : cell.paragraphs) writeParagraph(paragraph, "p");
        if (cell.paragraphs.empty()) page_.html += "&nbsp;";
        page_.html += "</td>\n";
      }
      page_.html += "</tr>\n";
    }
    page_.html += "</table>\n";
  }

  const RichDocument& document_;
  const std::string& fileName_;
  const PictureEncoder& encoder_;
  HtmlPage page_;
  bool listOpen_ = false;
  int listId_ = 0;
  ListStyle listStyle_ = ListStyle::None;
};

}  // namespace

HtmlPage documentHtmlPage(const RichDocument& document, const std::string& fileName, const PictureEncoder& encoder) {
  return Exporter(document, fileName, encoder).run();
}

bool saveDocumentHtml(const RichDocument& document, const fs::path& folder, const std::string& fileName,
                      const PictureEncoder& encoder, std::string& error) {
  const HtmlPage page = documentHtmlPage(document, fileName, encoder);
  if (!page.pictures.empty()) {
    const fs::path images = folder / (fileName + "_Images");
    std::error_code made;
    fs::create_directories(images, made);
    for (const auto& [name, bytes] : page.pictures) {
      if (!platform::writeFileAtomically(images / name, bytes)) {
        error = "Cannot write " + (images / name).string() + ".";
        return false;
      }
    }
  }
  const fs::path file = folder / (fileName + ".htm");
  if (!platform::writeFileAtomically(file, page.html)) {
    error = "Cannot write " + file.string() + ".";
    return false;
  }
  return true;
}

}  // namespace kr::designer
