#include "designer/document/DocumentXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace kr::designer {

namespace {

constexpr const char* kAlignments[] = {"left", "center", "right", "justify"};
constexpr const char* kLists[] = {"", "decimal", "upper-alpha", "lower-alpha", "upper-roman", "lower-roman", "bullet"};

std::string colourText(std::uint32_t colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", colour & 0xffffffu);
  return text;
}

std::optional<std::uint32_t> colourOf(const pugi::xml_attribute& attribute) {
  const std::string text = attribute.value();
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  try {
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  } catch (...) {
    return std::nullopt;
  }
}

// Characters XML 1.0 cannot carry (controls other than tab and line feed) are dropped.
std::string xmlSafe(const std::string& text) {
  std::string safe;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n') safe += c;
  return safe;
}

void setLong(pugi::xml_node node, const char* name, long value, long defaultValue = 0) {
  if (value != defaultValue) node.append_attribute(name) = value;
}

void writeCharFormat(pugi::xml_node node, const CharFormat& format) {
  if (!format.font.empty()) node.append_attribute("font") = format.font.c_str();
  if (format.pointSize > 0) node.append_attribute("size") = format.pointSize;
  if (format.bold) node.append_attribute("b") = 1;
  if (format.italic) node.append_attribute("i") = 1;
  if (format.underline) node.append_attribute("u") = 1;
  if (format.strikeout) node.append_attribute("s") = 1;
  if (format.baseline != Baseline::Normal)
    node.append_attribute("baseline") = format.baseline == Baseline::Superscript ? "super" : "sub";
  if (format.colour) node.append_attribute("color") = colourText(*format.colour).c_str();
  if (format.background) node.append_attribute("bg") = colourText(*format.background).c_str();
}

CharFormat readCharFormat(const pugi::xml_node& node) {
  CharFormat format;
  format.font = node.attribute("font").value();
  format.pointSize = std::max(0.0, node.attribute("size").as_double());
  format.bold = node.attribute("b").as_bool();
  format.italic = node.attribute("i").as_bool();
  format.underline = node.attribute("u").as_bool();
  format.strikeout = node.attribute("s").as_bool();
  const std::string baseline = node.attribute("baseline").value();
  format.baseline = baseline == "super" ? Baseline::Superscript
                    : baseline == "sub" ? Baseline::Subscript
                                        : Baseline::Normal;
  format.colour = colourOf(node.attribute("color"));
  format.background = colourOf(node.attribute("bg"));
  return format;
}

void writeParagraphFormat(pugi::xml_node node, const ParagraphFormat& format) {
  if (format.alignment != Alignment::Left)
    node.append_attribute("align") = kAlignments[static_cast<int>(format.alignment)];
  setLong(node, "left", format.leftIndent);
  setLong(node, "right", format.rightIndent);
  setLong(node, "first", format.firstIndent);
  setLong(node, "before", format.spaceBefore);
  setLong(node, "after", format.spaceAfter);
  if (format.list != ListStyle::None) {
    node.append_attribute("list") = kLists[static_cast<int>(format.list)];
    setLong(node, "listid", format.listId);
    setLong(node, "level", format.listLevel, 1);
  }
  if (!format.style.empty()) node.append_attribute("style") = format.style.c_str();
  setLong(node, "frame", format.frame.style);
  setLong(node, "framewidth", format.frame.lineWidth);
  setLong(node, "framedistance", format.frame.distance);
  setLong(node, "line", format.lineSpacing);
  if (format.lineMultiple) node.append_attribute("linemultiple") = 1;
  if (!format.tabStops.empty()) {
    std::string stops;
    for (const long stop : format.tabStops) stops += (stops.empty() ? "" : " ") + std::to_string(stop);
    node.append_attribute("tabs") = stops.c_str();
  }
  if (format.pageBreakBefore) node.append_attribute("pagebreak") = 1;
}

template <typename T, std::size_t N>
T indexOf(const char* const (&names)[N], const std::string& value, T fallback) {
  for (std::size_t i = 0; i < N; ++i)
    if (value == names[i]) return static_cast<T>(i);
  return fallback;
}

ParagraphFormat readParagraphFormat(const pugi::xml_node& node) {
  ParagraphFormat format;
  format.alignment = indexOf(kAlignments, node.attribute("align").value(), Alignment::Left);
  format.leftIndent = node.attribute("left").as_int();
  format.rightIndent = node.attribute("right").as_int();
  format.firstIndent = node.attribute("first").as_int();
  format.spaceBefore = node.attribute("before").as_int();
  format.spaceAfter = node.attribute("after").as_int();
  format.list = indexOf(kLists, node.attribute("list").value(), ListStyle::None);
  if (format.list != ListStyle::None) {
    format.listId = node.attribute("listid").as_int();
    format.listLevel = node.attribute("level").as_int(1);
  }
  format.style = node.attribute("style").value();
  format.frame.style = node.attribute("frame").as_int() & 0xffff;
  format.frame.lineWidth = node.attribute("framewidth").as_int();
  format.frame.distance = node.attribute("framedistance").as_int();
  format.lineSpacing = std::clamp<long>(node.attribute("line").as_int(), -kMaxTwips, kMaxTwips);
  format.lineMultiple = node.attribute("linemultiple").as_bool();
  std::istringstream stops(node.attribute("tabs").value());
  for (long stop = 0; format.tabStops.size() < kMaxTabStops && stops >> stop;)
    if (stop >= 0 && stop <= kMaxTwips && (format.tabStops.empty() || stop > format.tabStops.back()))
      format.tabStops.push_back(stop);
  format.pageBreakBefore = node.attribute("pagebreak").as_bool();
  return format;
}

void writeParagraph(pugi::xml_node parent, const Paragraph& paragraph) {
  pugi::xml_node node = parent.append_child("p");
  writeParagraphFormat(node, paragraph.format);
  for (const Run& run : paragraph.runs) {
    pugi::xml_node r = node.append_child("r");
    writeCharFormat(r, run.format);
    if (run.picture) r.append_attribute("picture") = run.picture;
    if (run.field) {
      r.append_attribute("field") = run.field;
      r.append_attribute("href") = run.target.c_str();
    }
    if (!run.text.empty()) r.text().set(xmlSafe(run.text).c_str());
  }
}

Paragraph readParagraph(const pugi::xml_node& node, int pictureCount) {
  Paragraph paragraph;
  paragraph.format = readParagraphFormat(node);
  for (const pugi::xml_node& r : node.children("r")) {
    Run run;
    run.format = readCharFormat(r);
    run.field = std::max(0, r.attribute("field").as_int());
    if (run.field) run.target = r.attribute("href").value();
    run.picture = r.attribute("picture").as_int();
    if (run.picture < 0 || run.picture > pictureCount) run.picture = 0;
    if (!run.picture) run.text = r.text().get();
    paragraph.runs.push_back(std::move(run));
  }
  return paragraph;
}

}  // namespace

std::string documentXml(const RichDocument& document) {
  pugi::xml_document xml;
  pugi::xml_node root = xml.append_child("document");
  pugi::xml_node styles = root.append_child("styles");
  for (const NamedStyle& style : document.styles) {
    pugi::xml_node node = styles.append_child("style");
    node.append_attribute("name") = style.name.c_str();
    writeCharFormat(node, style.character);
    writeParagraphFormat(node, style.paragraph);
  }
  pugi::xml_node body = root.append_child("body");
  for (const Block& block : document.blocks) {
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
      writeParagraph(body, *paragraph);
      continue;
    }
    pugi::xml_node table = body.append_child("table");
    setLong(table, "border", std::get<Table>(block).border);
    for (const auto& row : std::get<Table>(block).rows) {
      pugi::xml_node rowNode = table.append_child("row");
      for (const TableCell& cell : row) {
        pugi::xml_node cellNode = rowNode.append_child("cell");
        for (const Paragraph& paragraph : cell.paragraphs) writeParagraph(cellNode, paragraph);
      }
    }
  }
  pugi::xml_node pictures = root.append_child("pictures");
  for (const Picture& picture : document.pictures) {
    pugi::xml_node node = pictures.append_child("picture");
    node.append_attribute("type") = picture.type.c_str();
    setLong(node, "width", picture.width);
    setLong(node, "height", picture.height);
  }
  std::ostringstream out;
  xml.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

std::optional<RichDocument> documentFromXml(const std::string& text) {
  pugi::xml_document xml;
  if (!xml.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata)) return std::nullopt;
  const pugi::xml_node root = xml.child("document");
  if (!root) return std::nullopt;
  RichDocument document;
  for (const pugi::xml_node& node : root.child("pictures").children("picture")) {
    Picture picture;
    picture.type = node.attribute("type").value();
    picture.width = std::max(0, node.attribute("width").as_int());
    picture.height = std::max(0, node.attribute("height").as_int());
    document.pictures.push_back(std::move(picture));
  }
  const int pictureCount = static_cast<int>(document.pictures.size());
  for (const pugi::xml_node& node : root.child("styles").children("style")) {
    NamedStyle style{node.attribute("name").value(), readCharFormat(node), readParagraphFormat(node)};
    style.paragraph.style.clear();
    document.styles.push_back(std::move(style));
  }
  for (const pugi::xml_node& node : root.child("body").children()) {
    if (std::string_view(node.name()) == "p") {
      document.blocks.emplace_back(readParagraph(node, pictureCount));
    } else if (std::string_view(node.name()) == "table") {
      Table table;
      table.border = std::clamp(node.attribute("border").as_int(), 0, 12);
      std::size_t columns = 0;
      for (const pugi::xml_node& rowNode : node.children("row")) {
        std::vector<TableCell> row;
        for (const pugi::xml_node& cellNode : rowNode.children("cell")) {
          TableCell cell;
          for (const pugi::xml_node& p : cellNode.children("p"))
            cell.paragraphs.push_back(readParagraph(p, pictureCount));
          row.push_back(std::move(cell));
        }
        columns = std::max(columns, row.size());
        table.rows.push_back(std::move(row));
      }
      if (columns == 0) continue;
      for (auto& row : table.rows) row.resize(columns);
      document.blocks.emplace_back(std::move(table));
    }
  }
  return document;
}

}  // namespace kr::designer
