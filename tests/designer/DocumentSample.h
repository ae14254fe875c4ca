#pragma once
// A document that uses every kind of content the editor keeps: a named style, a frame, a
// table, a list, two adjacent links to one page, struck-out, raised and lowered text, line
// spacing, tab stops, a page break and two pictures.
#include <string>

#include "designer/document/ParagraphFrames.h"
#include "designer/document/RichDocument.h"

namespace kr::testing {

inline std::string fakePng(char tag) { return std::string("\x89PNG\r\n\x1a\n", 8) + "png-body-" + tag; }
inline std::string fakeJpeg(char tag) { return std::string("\xff\xd8\xff\xe0", 4) + "jpeg-body-" + tag; }

inline designer::RichDocument sampleDocument() {
  using namespace designer;
  RichDocument document;
  document.page = {11906, 16837, 720, 1080, 1440, 1800};
  CharFormat headingChars;
  headingChars.bold = true;
  headingChars.pointSize = 14;
  ParagraphFormat headingParagraph;
  headingParagraph.alignment = Alignment::Center;
  document.styles.push_back({"Heading", headingChars, headingParagraph});

  Paragraph heading;
  heading.format = headingParagraph;
  heading.format.style = "Heading";
  heading.runs.push_back(textRun("Club results", headingChars));
  document.blocks.emplace_back(heading);

  Paragraph framed;
  framed.format.frame = {frameStyle({true, true, true, true, false, true, false}), 40, 60};
  framed.format.leftIndent = 360;
  CharFormat red;
  red.colour = 0xc00000;
  red.font = "Liberation Sans";
  framed.runs.push_back(textRun("Framed "));
  framed.runs.push_back(textRun("red\ttext", red));
  document.blocks.emplace_back(framed);

  for (const char* item : {"first", "second"}) {
    Paragraph listItem;
    listItem.format.list = ListStyle::UpperRoman;
    listItem.format.listId = 1;
    listItem.runs.push_back(textRun(item));
    document.blocks.emplace_back(listItem);
  }

  Paragraph links;
  CharFormat linkFormat;
  linkFormat.colour = 0x215e21;
  linkFormat.underline = true;
  const std::string page = "{0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f0}.htm";
  links.runs.push_back(linkRun("Results", linkFormat, 1, page));
  links.runs.push_back(linkRun("Again", linkFormat, 2, page));
  links.runs.push_back(textRun(" after ü"));
  document.blocks.emplace_back(links);

  Paragraph marks;
  marks.format.lineSpacing = 360;
  marks.format.lineMultiple = true;
  marks.format.tabStops = {720, 2880};
  marks.format.pageBreakBefore = true;
  CharFormat struck;
  struck.strikeout = true;
  CharFormat raised;
  raised.baseline = Baseline::Superscript;
  CharFormat lowered;
  lowered.baseline = Baseline::Subscript;
  marks.runs = {textRun("H"), textRun("2", lowered), textRun("O\tx"), textRun("2", raised), textRun(" old", struck)};
  document.blocks.emplace_back(marks);
  Paragraph exactLines;
  exactLines.format.lineSpacing = -300;
  exactLines.runs.push_back(textRun("exact lines"));
  document.blocks.emplace_back(exactLines);

  Table table;
  table.border = 1;
  for (int row = 0; row < 2; ++row) {
    std::vector<TableCell> cells;
    for (int column = 0; column < 3; ++column) {
      Paragraph cellText;
      cellText.runs.push_back(textRun("r" + std::to_string(row) + "c" + std::to_string(column)));
      cells.push_back({{cellText}});
    }
    table.rows.push_back(cells);
  }
  document.blocks.emplace_back(table);

  Paragraph pictures;
  document.pictures.push_back({"png", fakePng('1'), 1440, 720});
  document.pictures.push_back({"jpg", fakeJpeg('2'), 0, 0});
  pictures.runs.push_back(pictureRun(1));
  pictures.runs.push_back(pictureRun(2));
  document.blocks.emplace_back(pictures);
  return document;
}

}  // namespace kr::testing
