#pragma once
// The pictures of a web page imported into an HTML page: each picture the page refers to is
// copied into the data folder under the page's own name and a number, and the page is
// rewritten to refer to the copy.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::designer {

inline constexpr long kLargestPictureKB = 200;

// For ".jpg", ".jpeg", ".gif" and ".png" in turn (found without case), each reference runs
// from the double quote before it to the extension; the picture is looked for in the imported
// file's folder and, for an absolute reference, as the reference alone ("\" read as "/" and
// "%20" as a blank). A picture of at most 200 KB is copied as <page file name><nnnn><ext>
// (numbered per extension from 0001) and every occurrence of the quoted reference becomes that
// name; a larger one gets a notice and keeps its reference. A reference with no double quote
// before it ends the transfer. The text is worked on as bytes, so it keeps its encoding.
std::string ImagesTransferinHTML(std::string text, const std::filesystem::path& importFolder,
                                 std::string_view pageFileName, const std::filesystem::path& dataFolder);

}  // namespace kr::designer
