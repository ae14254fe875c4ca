/*
 * Translates the old HTML attributes of one cell into a single CSS rule. Small helpers cut each
 * value out of the attribute text, which is then mapped to CSS wording and joined in a fixed
 * order. StyleClassName gives the rule its name, so a cell refers to the rule made for number n by
 * calling it with the same n.
 */
#include "services/htmlpage/StyleSheetBuild.h"

#include "services/htmlpage/HtmlTokens.h"
#include "platform/grid/GridColumnLetters.h"
#include "platform/runtime/BasicText.h"

namespace kr::services {

namespace {

// The value after token, up to the next blank or ">"; none when the token is absent.
bool valueAfter(std::string_view text, std::string_view token, std::string& value) {
  const std::size_t at = services::findNoCase(text, token);
  if (at == std::string_view::npos) return false;
  const std::size_t start = at + token.size();
  const std::size_t end = text.find_first_of(" >", start);
  value = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  return true;
}

// The text after token and its opening double quote, up to the next double quote or ">".
bool quotedAfter(std::string_view text, std::string_view token, std::string& value) {
  const std::size_t at = services::findNoCase(text, token);
  if (at == std::string_view::npos) return false;
  std::size_t start = at + token.size();
  if (start < text.size() && text[start] == '"') ++start;
  // The "#" is dropped here because the rule writes its own: BGCOLOR="#FFFFFF" gives FFFFFF and
  // later background:#FFFFFF.
  if (start < text.size() && text[start] == '#') ++start;
  const std::size_t end = text.find_first_of("\">", start);
  value = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
  return true;
}

char firstLetter(const std::string& value) {
  const std::string bare = value.starts_with('"') ? value.substr(1) : value;
  // An empty value gives a blank, which matches none of the tested letters and so ends in the
  // default LEFT or TOP.
  return bare.empty() ? ' ' : static_cast<char>(platform::UCase(bare.substr(0, 1))[0]);
}

std::string pointSize(const std::string& size) {
  constexpr const char* kPoints[] = {"8", "10", "12", "14", "18", "24", "36"};
  // Only a single digit from 1 to 7 is an HTML size step: "2" picks index 1, which is 10. Anything
  // else, "10" or an empty text included, is returned as it came.
  if (size.size() == 1 && size[0] >= '1' && size[0] <= '7') return kPoints[size[0] - '1'];
  return size;
}

}  // namespace

std::string StyleClassName(long n) { return platform::LCase(platform::gridColumnLetters(n)); }

std::string StyleSheetBuild(std::string_view attributeText, long n, bool allowWrap) {
  std::string family, size, height, align, valign, colour, background;
  quotedAfter(attributeText, "FACE=", family);
  valueAfter(attributeText, "FONT SIZE=", size);
  valueAfter(attributeText, "HEIGHT=", height);
  std::string alignment, vertical;
  // The leading blank keeps this search from hitting the end of VALIGN=; the one in " COLOR=" does
  // the same for BGCOLOR=.
  if (valueAfter(attributeText, " ALIGN=", align)) {
    const char c = firstLetter(align);
    alignment = c == 'C' ? "CENTER" : c == 'R' ? "RIGHT" : "LEFT";
  }
  if (valueAfter(attributeText, "VALIGN=", valign)) {
    const char c = firstLetter(valign);
    vertical = c == 'C' || c == 'M' ? "MIDDLE" : c == 'B' ? "BOTTOM" : "TOP";
  }
  const bool hasColour = quotedAfter(attributeText, " COLOR=", colour);
  const bool hasBackground = quotedAfter(attributeText, "BGCOLOR=", background);

  // These five declarations are written even when their attribute is absent, with an empty value;
  // background and colour are left out altogether in that case.
  std::string rule = "." + StyleClassName(n) + " {height:" + height + ";font-family:" + family +
                     ";font-size:" + pointSize(size) + "pt;text-align:" + alignment + ";vertical-align:" + vertical +
                     ";";
  if (hasBackground) rule += "background:#" + background + ";";
  if (hasColour) rule += "color:#" + colour + ";";
  if (!allowWrap) rule += "white-space:nowrap;";
  return rule + "}\r\n";
}

}  // namespace kr::services
