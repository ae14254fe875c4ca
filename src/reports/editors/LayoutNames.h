#pragma once
// Names of views and report layouts as the editors take them from their name boxes.
#include <string>
#include <string_view>

namespace kr::reports {

inline constexpr long kLayoutNameLength = 40;

// The name box's text cut to 40 characters and trimmed.
std::string typedLayoutName(std::string_view text);

// Whether every character of a name could have been typed into a name box: letters,
// digits and spaces.
bool passesNameFilter(std::string_view name);

// Whether a name may be saved: the name the editor was opened with (compared without case)
// is kept as long as it is a plain file name; any other name must pass the name boxes'
// filter, so pasted text cannot name a file outside the data folder or a hidden or
// permanent one.
bool isAcceptableLayoutName(std::string_view name, std::string_view extension, std::string_view openingName);

// The notice for a name that is not acceptable.
inline constexpr const char* kNameRefusedNotice = "A name may hold only letters, digits and spaces.";

}  // namespace kr::reports
