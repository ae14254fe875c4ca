#pragma once
// Pictures through Qt's image readers and writers: the smaller of the PNG and JPEG forms of
// a picture (what the HTML export keeps), and a picture file made fit for a page (GIF,
// BMP and other readable formats become PNG).
#include <optional>
#include <string>

#include "designer/document/HtmlExport.h"
#include "designer/document/RichDocument.h"

namespace kr::designer::ui {

EncodedPicture smallerEncoding(const Picture& picture);

// The picture of a file's bytes as a page keeps it (PNG or JPEG); nothing when no image
// reader can read them.
std::optional<Picture> pagePicture(const std::string& bytes);

}  // namespace kr::designer::ui
