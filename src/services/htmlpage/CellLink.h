#pragma once
// Links in sheet cells on the web page. The sheet's hyperlink command keeps a cell's link in
// its formula as URL("<address>","<text>") (a double quote inside written twice); the page
// conversion writes that cell's text as a link to the address.
#include <string>
#include <string_view>

namespace kr::services {

// The address of a URL formula; "" for any other formula.
std::string cellLinkAddress(std::string_view formula);

// The cell's HTML inside <A HREF="...">...</A>. A page of the site ("{id}.htm") and an
// address with http, https, ftp or mailto stay as they are, an address without a scheme gets
// "http://" in front; any other scheme (javascript:, file:, ...) gets no link. In the HREF
// "&", double quote, "<", ">" and "=" are entities and blanks "%20", so that no attribute the
// compression looks for can appear in it.
std::string linkedCellHtml(std::string_view address, const std::string& html);

}  // namespace kr::services
