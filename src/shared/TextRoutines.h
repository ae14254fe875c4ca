#pragma once
// Text helpers shared by every program. Positions and lengths count characters.
#include <optional>
#include <string>
#include <string_view>

namespace kr::shared {

// Every occurrence of find replaced; mode 2 ignores case, mode 1 turns every digit into "#"
// (find and replacement unused). The search goes on behind each inserted replacement.
std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement, int mode = 0);
// Fills the first occurrence of tag (any case) in an HTML template with value. False, and
// the template unchanged, when the value is blank; Chr(255) as the value removes the tag.
bool ReplaceTemplateTag(std::string& value, std::string_view tag, std::string& htmlTemplate, bool escape);
std::string PadWithZeros(std::string_view text, long width);
std::string CenterText(long width, std::string_view text);
std::string UrlEncode(std::string_view text);
// Trims the text in place; true when empty or holding both "@" and ".".
bool EmailAddressValid(std::string& text);
// Character i (from 1) shifted by +i / -i, on Windows-1252 codes (wrapping within 0..255).
// An obfuscation kept for stored files that hold such texts; it protects nothing.
std::string EncodeText(std::string_view text);
std::string DecodeText(std::string_view text);
// Brings value into [minimum, maximum] (trying valueIfBelow / valueIfAbove first) and
// returns it formatted, cut to as many rightmost characters as the format has.
std::string FormatInRange(double& value, double minimum, double maximum, std::string_view format,
                          std::optional<double> valueIfBelow = std::nullopt,
                          std::optional<double> valueIfAbove = std::nullopt);

}  // namespace kr::shared
