#pragma once
// The HTML page of a document (the site's copy of a document page): UTF-8 declared, named
// styles as CSS classes, frames as CSS borders, lists, tables, hyperlinks, and each picture
// as a file beside the page. The pictures are numbered 1, 2, ... in document order and
// written as "<file>_Images/<file><n>.<png|jpg>", whichever of the two encodings the
// encoder finds smaller; the page refers to them as SRC="<file>_Images/<file><n>.<ext>".
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "designer/document/RichDocument.h"

namespace kr::designer {

struct EncodedPicture {
  std::string extension;  // "png" or "jpg"
  std::string bytes;
};
// Encodes a picture as PNG and as JPEG and answers the smaller.
using PictureEncoder = std::function<EncodedPicture(const Picture&)>;

struct HtmlPage {
  std::string html;
  std::vector<std::pair<std::string, std::string>> pictures;  // "<file><n>.<ext>" -> bytes
};

HtmlPage documentHtmlPage(const RichDocument& document, const std::string& fileName, const PictureEncoder& encoder);

// Writes <folder>/<fileName>.htm and, when there are pictures, the folder
// <folder>/<fileName>_Images with them. False with a description when a file could not be
// written.
bool saveDocumentHtml(const RichDocument& document, const std::filesystem::path& folder, const std::string& fileName,
                      const PictureEncoder& encoder, std::string& error);

}  // namespace kr::designer
