#pragma once
// What a document page's exported HTML needs before it goes on the site: no base address, and
// pictures named without a folder, as the build moves them next to the page.
#include <string>

namespace kr::designer {

// Removes the first "<base href=" (any case) with everything up to and including its ">".
void removeBaseAddress(std::string& html);
// In each "<IMG " tag (any case) with a quoted SRC inside the tag, drops the folder part of
// the source: src="{P}_Images/{P}1.png" -> src="{P}1.png". Other tags stay as they are.
void stripPictureFolders(std::string& html);
// Both, in that order.
void tidyDocumentHtml(std::string& html);

}  // namespace kr::designer
