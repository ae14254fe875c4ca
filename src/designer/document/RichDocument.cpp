/*
 * Builds runs, turns a document into plain text and text into a document, and tells a picture's
 * format from its first bytes. linkRun goes through textRun and adds the field, while pictureRun
 * leaves the text empty. The two conversions are not inverse: a table row becomes a tab-separated
 * line, which documentOfText would read as an ordinary paragraph.
 */
#include "designer/document/RichDocument.h"

namespace kr::designer {

namespace {

void appendParagraph(std::string& text, const Paragraph& paragraph) {
  for (const Run& run : paragraph.runs) text += run.text;
}

}  // namespace

Run textRun(std::string text, CharFormat format) {
  Run run;
  run.text = std::move(text);
  run.format = std::move(format);
  return run;
}

Run linkRun(std::string text, CharFormat format, int field, std::string target) {
  Run run = textRun(std::move(text), std::move(format));
  run.field = field;
  run.target = std::move(target);
  return run;
}

Run pictureRun(int picture, CharFormat format) {
  Run run;
  run.format = std::move(format);
  run.picture = picture;
  return run;
}

std::string plainText(const RichDocument& document) {
  std::string text;
  for (const Block& block : document.blocks) {
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) {
      appendParagraph(text, *paragraph);
      text += '\n';
      continue;
    }
    for (const auto& row : std::get<Table>(block).rows) {
      for (std::size_t cell = 0; cell < row.size(); ++cell) {
        if (cell) text += '\t';
        // Paragraphs inside a cell are joined with a space, since a newline here would look like
        // the end of the row.
        for (std::size_t p = 0; p < row[cell].paragraphs.size(); ++p) {
          if (p) text += ' ';
          appendParagraph(text, row[cell].paragraphs[p]);
        }
      }
      text += '\n';
    }
  }
  return text;
}

std::optional<RichDocument> documentOfText(const std::string& text) {
  RichDocument document;
  std::string line;
  const auto endLine = [&] {
    Paragraph paragraph;
    if (!line.empty()) paragraph.runs.push_back(textRun(line));
    document.blocks.emplace_back(std::move(paragraph));
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (document.blocks.size() == kMaxDocumentParagraphs) return std::nullopt;
      endLine();
    } else {
      line += c;
    }
  }
  // A last line without a line end still counts, and an empty text still gives one empty
  // paragraph: "a\nb" makes two paragraphs, "a\n" one and "" one.
  if (!line.empty() || document.blocks.empty()) {
    if (document.blocks.size() == kMaxDocumentParagraphs) return std::nullopt;
    endLine();
  }
  return document;
}

std::string pictureTypeOf(const std::string& bytes) {
  // compare clips to the length of `bytes`, so input shorter than the signature simply fails to
  // match.
  const auto startsWith = [&](std::string_view head) { return bytes.compare(0, head.size(), head) == 0; };
  if (startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (startsWith("\xff\xd8\xff")) return "jpg";
  if (startsWith("GIF87a") || startsWith("GIF89a")) return "gif";
  if (startsWith("BM")) return "bmp";
  return {};
}

}  // namespace kr::designer
