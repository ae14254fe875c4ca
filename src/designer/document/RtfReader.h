#pragma once
// Reads Rich Text Format into a document: fonts, colours, character formats (struck out,
// super- and subscript too), paragraph formats (line spacing, tab stops and page breaks
// too), named styles, paragraph borders (as frames), lists, tables, hyperlink fields, PNG and
// JPEG pictures, page size and margins. Other control words and "\*" groups are skipped, so
// the text of a richer file still comes through; what held content the document cannot
// keep (headers and footers, footnotes, comments, other pictures, objects) is named in
// `leftOut`. Text in "\'hh" is Windows-1252; "\u" with
// its fallback characters is read as Unicode.
//
// Bounded: a file larger than kRtfMaxBytes, groups nested deeper than kRtfMaxDepth, or more
// paragraphs, runs or table rows than a document may hold (RichDocument.h) are refused
// rather than read in part; a table row keeps at most kRtfMaxTableColumns cells (the text of
// further cells goes into its last one).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/document/RichDocument.h"

namespace kr::designer {

inline constexpr std::size_t kRtfMaxBytes = 64u << 20;
inline constexpr int kRtfMaxDepth = 200;
inline constexpr int kRtfMaxTableColumns = 63;

struct RtfRead {
  std::optional<RichDocument> document;
  std::string error;      // why the file was refused
  bool tooLarge = false;  // refused for its size or for what it would make
  // True when the page size and margins were given (the import takes them only then).
  bool hasPage = false;
  // What the file held that the document leaves out, e.g. "footnotes", in order of name.
  std::vector<std::string> leftOut;
};

// The notice that names what an import left out; empty when nothing was.
std::string leftOutNotice(const std::vector<std::string>& leftOut);

RtfRead readRtf(std::string_view rtf);

}  // namespace kr::designer
