#pragma once
// The one linking of e-mail addresses in a page's HTML, used by the site builder page of the
// online services and by the site designer's pages.
#include <string>
#include <string_view>

namespace kr::services {

// Turns every e-mail address of the page's text into a mail link:
//   "mail joe@club.com now" -> "mail <a href="mailto:joe@club.com">joe@club.com</a> now"
// An address reaches back from its "@" to a blank, ">", "<", ";", CR or LF and forward to a
// blank, ">", "<", CR or LF (so "see joe@club.com." takes the full stop along); it needs a
// character before the "@", one after it and a "." after it ("a@b" and "x @y.com" stay).
// An "@" inside a tag, or inside a link the page already has (up to its "</a>", or the next
// cell, row or link when the link is left open), is left alone. A double quote or apostrophe
// of the address is written as an entity inside href, so the address cannot end the attribute.
std::string LinkEmailAddresses(std::string_view text);

}  // namespace kr::services
