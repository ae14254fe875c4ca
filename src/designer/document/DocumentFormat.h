#pragma once
// The file formats of the document editor, chosen by a file name's extension (its last
// three characters, or four for "HTML", without regard to case):
//   "a.TXM" -> 3 (the page file format), "a.rtf" -> 5, "a.htm"/"a.HTML" -> 4, "a.doc" -> 9,
//   "a.xml" -> 10, "a.css" -> 11, "a.pdf" -> 12, anything else ("a.txt", "a.dcw") -> 1.
#include <cstdint>
#include <string>
#include <string_view>

namespace kr::designer {

enum class DocumentFormat : int {
  PlainText = 1,
  Own = 3,
  Html = 4,
  Rtf = 5,
  Word = 9,
  Xml = 10,
  Css = 11,
  Pdf = 12,
};

DocumentFormat documentFormatOf(std::string_view fileName);

// The dialogs' filters.
inline constexpr const char* kDocumentFilter =
    "Microsoft Word (*.doc)|*.doc|Rich Text Format (*.rtf)|*.rtf|Text Documents (*.txt)|*.txt";
inline constexpr const char* kTextFilter = "Text (*.txt)|*.txt|RTF Format (*.rtf)|*.rtf";
inline constexpr const char* kPictureFilter =
    "All Pictures (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.wmf)|*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.wmf";

// The longest document, text file or converted Word document the editor reads; a longer one is
// refused rather than taken into memory.
inline constexpr std::uintmax_t kLargestDocumentBytes = std::uintmax_t{64} << 20;
inline std::string documentTooLarge(const std::string& file) {
  return "The file " + file + " is too large to open in the editor (more than " +
         std::to_string(kLargestDocumentBytes >> 20) + " MB).";
}

// What "Save As" and the imports tell about a format no document is written in or read
// from: XML and style sheets.
inline constexpr const char* kFormatRefused =
    "Documents are saved and opened as Word (.doc), Rich Text Format (.rtf), HTML (.htm), text (.txt), "
    "page files (.txm) or, for saving only, PDF (.pdf).";

}  // namespace kr::designer
