#pragma once
// The names under which pages go to the site builder.
#include <string>
#include <string_view>

namespace kr::online {

// The text without every character that is not a digit, an ASCII letter, a blank, "(", ")",
// "-" or "_": "Results. Round 1!" -> "Results Round 1".
std::string WebPageFile(std::string_view text);
// The text with each such character (a whole UTF-8 character) turned into "_".
std::string GoodFileName(std::string_view text);

// The customer number as the site builder's paths use it, without leading zeros ("00123" -> "123").
std::string builderCustomerNumber(std::string_view customerNumber);

}  // namespace kr::online
