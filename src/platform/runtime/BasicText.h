#pragma once
// Text routines with the dialect's 1-based positions and its case-insensitive compares.
// Texts are UTF-8; case folding covers ASCII and Latin-1 letters and the other letters of
// Windows-1252 (Š, Œ, Ž, Ÿ). Positions and lengths count characters, not bytes.
#include <string>
#include <string_view>

namespace kr::platform {

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
// The first letter of each word upper case, the others lower; words are separated by white
// space only, as in the dialect ("REPORT/VIEW" -> "Report/view", "TEXT page" -> "Text Page").
std::string ProperCase(std::string_view text);
std::string Trim(std::string_view text);  // spaces only, as the dialect trims
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Left(std::string_view text, long count);
std::string Right(std::string_view text, long count);
// Characters from 1-based position start; count < 0 means to the end.
std::string Mid(std::string_view text, long start, long count = -1);
// Length in characters (UTF-8 aware).
long Len(std::string_view text);
// 1-based position of find in text from start, 0 when absent; ignoreCase compares like vbTextCompare.
long InStr(long start, std::string_view text, std::string_view find, bool ignoreCase = false);
long InStrRev(std::string_view text, std::string_view find, bool ignoreCase = false);
// -1, 0, 1; text compare ignores case.
int StrCompText(std::string_view a, std::string_view b);
inline bool EqualsText(std::string_view a, std::string_view b) { return StrCompText(a, b) == 0; }
// -1, 0, 1 by character code (binary compare).
int StrCompBinary(std::string_view a, std::string_view b);
std::string Space(long count);
std::string String(long count, char ch);
// Character of a code 0..255 (Windows-1252) as UTF-8, and the code of the first character.
std::string Chr(int code);
int Asc(std::string_view text);

}  // namespace kr::platform
