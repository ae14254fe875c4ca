#pragma once
// The first stage of converting a site of the designer's first format, which the editor
// program runs on its own: every old page header "<id>.web" (five lines: on web, program,
// name, type, comments) becomes the page record "<id>.webs".
//
// An id shorter than 38 characters is first padded with "X" before its "}", and the page's
// files move to the padded name. A move never replaces a file: when the header cannot move,
// that page is left as it was (no record, nothing deleted).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kr::designer {

// "{abc}" -> "{abc" + 33 "X" + "}"; ids of 38 characters or more, and ids that do not end in
// "}", stay as they are.
std::string paddedPageId(std::string_view id);

// Called before each header with its number (from 1) and the number of headers.
using ConversionProgress = std::function<void(long done, long total)>;

// Converts every "*}.web" of the data folder (names compared without case); the number of
// records written.
int convertOldPageHeaders(const std::filesystem::path& dataFolder, const ConversionProgress& progress = {});

}  // namespace kr::designer
