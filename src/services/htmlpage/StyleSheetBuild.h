#pragma once
// The CSS classes into which the page conversion turns the cells' formats.
#include <string>
#include <string_view>

namespace kr::services {

// Name of class n: 1 "a" .. 26 "z", 27 "aa", 52 "az", 53 "ba" .. 702 "zz", 703 "aaa" and on.
std::string StyleClassName(long n);

// The rule of class n made from a cell's attribute text (the TD attributes and its FONT tag,
// read without case): font family from FACE="..", size from "FONT SIZE=" (1 to 7 become 8,
// 10, 12, 14, 18, 24, 36 pt, other values stay), height from HEIGHT=, text-align from the
// first letter of " ALIGN=" (C CENTER, R RIGHT, else LEFT), vertical-align from VALIGN=
// (C or M MIDDLE, B BOTTOM, else TOP), background from BGCOLOR="#..", colour from " COLOR=".
// Without wrap the rule ends in white-space:nowrap. For a left, top, 17 high Arial size 2
// black on white cell:
//   .a
//   {height:17;font-family:Arial;font-size:10pt;text-align:LEFT;vertical-align:TOP;background:#FFFFFF;color:#000000;white-space:nowrap;}
// followed by CR LF.
std::string StyleSheetBuild(std::string_view attributeText, long n, bool allowWrap);

}  // namespace kr::services
