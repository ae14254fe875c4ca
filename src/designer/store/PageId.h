#pragma once
// Page ids: every file of a page begins with its id, so an id that names anything else would
// let a page's files reach beyond the page. Every id and page name that comes from a file,
// a menu, a link or a caller passes isPageId before it names a file.
#include <filesystem>
#include <string_view>

namespace kr::designer {

inline constexpr std::size_t kPageIdLength = 38;
// The two pages the designer provides itself (type PROGRAM).
inline constexpr std::string_view kForumPageId = "{Forum012-3456-7890-1234-567890123456}";
inline constexpr std::string_view kHandicapLoginPageId = "{AVWeb012-3456-7890-1234-567890123456}";

// True for 38 characters with "{" first and "}" last and none of "/", "\", ":", "*", "?",
// "..", or a control character: a new GUID, a padded version-1 id ("{abc" + 33 "X" + "}")
// and the two fixed ids pass.
bool isPageId(std::string_view id);

// True when the first 38 characters of a link name a page of the site: they pass isPageId
// and a file of that name with any extension is in the data folder.
bool isSitePageLink(const std::filesystem::path& dataFolder, std::string_view link);

}  // namespace kr::designer
