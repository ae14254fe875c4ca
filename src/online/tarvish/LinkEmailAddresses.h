#pragma once
#include <string>
#include <string_view>

namespace kr::online {

// Turns every e-mail address of a page into a mail link. A word holding "@" runs back from
// it to a blank, ">", "<", ";", CR or LF and on to a blank, ">", "<", CR or LF; with at least
// one character before the "@", one after it and a "." after it, it becomes
//   <a href="mailto:word">word</a>
// with any double quote or apostrophe of the word written as an entity inside href.
std::string LinkEmailAddresses(std::string_view text);

}  // namespace kr::online
