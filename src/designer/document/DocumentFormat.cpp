/*
 * Chooses a document format by comparing the end of a file name, ignoring case, with a small
 * table, and falls back to plain text.
 */
#include "designer/document/DocumentFormat.h"

#include "platform/runtime/BasicText.h"

namespace kr::designer {

DocumentFormat documentFormatOf(std::string_view fileName) {
  using platform::EqualsText;
  // Needs its own test before the table: the last three characters of "a.html" are "tml", which no
  // entry has.
  if (EqualsText(platform::Right(fileName, 4), "HTML")) return DocumentFormat::Html;
  const std::string extension = platform::Right(fileName, 3);
  struct Entry {
    const char* extension;
    DocumentFormat format;
  };
  static constexpr Entry kFormats[] = {{"TXM", DocumentFormat::Own},  {"RTF", DocumentFormat::Rtf},
                                       {"HTM", DocumentFormat::Html}, {"DOC", DocumentFormat::Word},
                                       {"XML", DocumentFormat::Xml},  {"CSS", DocumentFormat::Css},
                                       {"PDF", DocumentFormat::Pdf}};
  for (const Entry& entry : kFormats)
    if (EqualsText(extension, entry.extension)) return entry.format;
  return DocumentFormat::PlainText;
}

}  // namespace kr::designer
