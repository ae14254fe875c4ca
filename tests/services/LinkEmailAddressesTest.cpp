#include "services/htmlpage/LinkEmailAddresses.h"

#include <gtest/gtest.h>

namespace kr::services {
namespace {

TEST(LinkEmailAddresses, LinksAddressesAndLeavesTagsAndLinksAlone) {
  const std::pair<std::string, std::string> cases[] = {
      // Addresses in plain text and between tags.
      {"mail joe@club.com now", "mail <a href=\"mailto:joe@club.com\">joe@club.com</a> now"},
      {"see joe@club.com.", "see <a href=\"mailto:joe@club.com.\">joe@club.com.</a>"},
      {"x;joe@a.b", "x;<a href=\"mailto:joe@a.b\">joe@a.b</a>"},
      {"a@b.com;c@d.com next", "<a href=\"mailto:a@b.com;c@d.com\">a@b.com;c@d.com</a> next"},
      {"<td>pro@club.com\r\n", "<td><a href=\"mailto:pro@club.com\">pro@club.com</a>\r\n"},
      {"<p>ann@x.org</p>\r\nbob@y.org",
       "<p><a href=\"mailto:ann@x.org\">ann@x.org</a></p>\r\n<a href=\"mailto:bob@y.org\">bob@y.org</a>"},
      // Not addresses.
      {"a@b", "a@b"},
      {"user@localhost here", "user@localhost here"},
      {"x @y.com", "x @y.com"},
      {"@club.com", "@club.com"},
      {"pro@ .com", "pro@ .com"},
      {"", ""},
      // A quote or apostrophe cannot end the href attribute.
      {"x@y.com\"onmouseover=\"alert(1)",
       "<a href=\"mailto:x@y.com&quot;onmouseover=&quot;alert(1)\">x@y.com\"onmouseover=\"alert(1)</a>"},
      {"o'neil@club.com", "<a href=\"mailto:o&#39;neil@club.com\">o'neil@club.com</a>"},
      // Tags and the links a page already has are not linked again.
      {"<a target=_blank href= \"mailto:joe@club.com\">joe@club.com",
       "<a target=_blank href= \"mailto:joe@club.com\">joe@club.com"},
      {"<a href= \"mailto:joe@club.com\">write to joe@club.com</a>",
       "<a href= \"mailto:joe@club.com\">write to joe@club.com</a>"},
      {"<A HREF=\"mailto:joe@club.com\">joe@club.com</A>", "<A HREF=\"mailto:joe@club.com\">joe@club.com</A>"},
      {"<img alt=\"joe@club.com\" src=x.gif>", "<img alt=\"joe@club.com\" src=x.gif>"},
      // After the link, or at the next cell of a link left open, addresses are linked again.
      {"<a href=x>x</a> ann@x.org", "<a href=x>x</a> <a href=\"mailto:ann@x.org\">ann@x.org</a>"},
      {"<td class=d><a href=\"mailto:a@b.c\">a@b.c<td class=c>d@e.f",
       "<td class=d><a href=\"mailto:a@b.c\">a@b.c<td class=c><a href=\"mailto:d@e.f\">d@e.f</a>"},
  };
  for (const auto& [text, linked] : cases) EXPECT_EQ(LinkEmailAddresses(text), linked) << text;
}

TEST(LinkEmailAddresses, LinkingTwiceChangesNothing) {
  const std::string once = LinkEmailAddresses("<td>pro@club.com</td><td>o'neil@club.com</td>");
  EXPECT_EQ(LinkEmailAddresses(once), once);
}

}  // namespace
}  // namespace kr::services
