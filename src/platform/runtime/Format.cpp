/*
 * Turns a double into text by a pattern. Format first settles the short cases and named forms,
 * then hands date patterns to FormatDate; other patterns are cut into sections, one is chosen by
 * the value's sign, tokenized, and filled in by formatSection with digits that roundedDigits has
 * already rounded. FormatDate walks its pattern from left to right and writes each run of letters
 * as it meets it, remembering whether the last date letter was an hour. Both routes use
 * literalLength and literalText, so quoted and escaped text is delimited alike. Nothing is kept
 * between calls.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kr::platform {

namespace {

// tolower is undefined for negative values, which bytes from 0x80 up would be where char is
// signed.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool startsWithText(std::string_view text, std::size_t at, std::string_view prefix) {
  // The subtraction needs at <= text.size(), or it wraps to a huge length; callers pass indexes
  // inside the pattern.
  return text.size() - at >= prefix.size() && EqualsText(text.substr(at, prefix.size()), prefix);
}

// Length of a quoted ("...") or escaped (\x) literal starting at `at`, 0 when there is none.
std::size_t literalLength(std::string_view pattern, std::size_t at) {
  if (pattern[at] == '"') {
    const std::size_t close = pattern.find('"', at + 1);
    // A quote that is never closed takes the rest of the pattern as its literal.
    return close == std::string_view::npos ? pattern.size() - at : close - at + 1;
  }
  // A lone backslash at the end still counts as one character, so that callers move on;
  // literalText turns it into empty text.
  if (pattern[at] == '\\') return at + 1 < pattern.size() ? 2 : 1;
  return 0;
}

std::string literalText(std::string_view literal) {
  // Needs a literal of at least one character, as delimited by literalLength.
  if (literal.front() == '\\') return std::string(literal.substr(1));
  literal.remove_prefix(1);
  if (!literal.empty() && literal.back() == '"') literal.remove_suffix(1);
  return std::string(literal);
}

struct NamedForm {
  std::string_view name;
  std::string_view pattern;
};

// ---- numbers -------------------------------------------------------------------------

constexpr NamedForm kNamedNumberForms[] = {
    {"General Number", ""}, {"Fixed", "0.00"}, {"Standard", "#,##0.00"}, {"Percent", "0.00%"}};

// The text is filled for Literal only. Point, Comma and Percent must stay adjacent and in this
// order, because formatSection turns them back into characters by their distance from Point.
struct Token {
  enum Kind { Literal, Zero, Hash, Point, Comma, Percent } kind;
  std::string text;
};

// Semicolons inside literals do not split. Empty sections are kept, so "0;;" gives "0", "" and "",
// and the result has at least one section even for an empty pattern.
std::vector<std::string_view> splitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    if (const std::size_t n = literalLength(pattern, i)) {
      i += n;
    } else if (pattern[i] == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = ++i;
    } else {
      ++i;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

std::vector<Token> tokenize(std::string_view section) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < section.size();) {
    if (const std::size_t n = literalLength(section, i)) {
      tokens.push_back({Token::Literal, literalText(section.substr(i, n))});
      i += n;
      continue;
    }
    const char c = section[i++];
    switch (c) {
      case '0': tokens.push_back({Token::Zero, {}}); break;
      case '#': tokens.push_back({Token::Hash, {}}); break;
      case '.': tokens.push_back({Token::Point, {}}); break;
      case ',': tokens.push_back({Token::Comma, {}}); break;
      case '%': tokens.push_back({Token::Percent, {}}); break;
      default: tokens.push_back({Token::Literal, std::string(1, c)});
    }
  }
  return tokens;
}

bool isDigitPlace(const Token& t) { return t.kind == Token::Zero || t.kind == Token::Hash; }

// Whole and fraction digits of a non-negative value rounded to `decimals` places, halves away
// from zero, working on the value's 15-significant-digit decimal text so that 1.005 rounds
// to 1.01 as written rather than as stored in binary. The whole part has no leading zeros
// ("" for values below 1).
struct Digits {
  std::string whole;
  std::string fraction;
};

// For 1.005 and two decimals the digits are "100500000000000" with the point after 1. Three digits
// are kept, the next is '5', so "100" goes up to "101", which splits into whole "1" and fraction
// "01".
Digits roundedDigits(double magnitude, int decimals) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
  // The text is one digit, the separator, 14 digits, 'e' and the exponent, so the digits sit at 0
  // and 2 to 15 and the exponent starts at 17.
  std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
  long point = std::strtol(buffer + 17, nullptr, 10) + 1;  // digits before the decimal point
  // Values below 0.1 get their zeros after the point written out: 0.005 has point -2, so the
  // digits become "005..." with the point at 0.
  if (point < 0) {
    digits.insert(0, static_cast<std::size_t>(-point), '0');
    point = 0;
  }
  // 1e20 has 21 whole digits but only 15 in the text; zeros fill the rest.
  if (static_cast<std::size_t>(point) > digits.size())
    digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  const std::size_t keep = static_cast<std::size_t>(point + decimals);
  if (keep < digits.size()) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      // The carry runs leftwards through nines. When it leaves the front a new 1 is put there and
      // the point moves: 9.99 at one decimal keeps "99", turns to "00", then "100" with the point
      // after two digits, which is "10" and "0".
      std::size_t i = keep;
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      if (i == 0) {
        digits.insert(0, "1");
        ++point;
      } else {
        ++digits[i - 1];
      }
    }
  } else {
    digits.append(keep - digits.size(), '0');
  }
  Digits out{digits.substr(0, static_cast<std::size_t>(point)), digits.substr(static_cast<std::size_t>(point))};
  // When the whole part is all zeros the search gives npos, and min turns that into erasing
  // everything.
  out.whole.erase(0, std::min(out.whole.find_first_not_of('0'), out.whole.size()));
  return out;
}

// Counts the digit places on both sides of the first point, rounds the value to the number of
// fraction places, then walks the tokens again and puts digits in their places. The magnitude must
// not be negative; the sign is the caller's business.
std::string formatSection(double magnitude, const std::vector<Token>& tokens) {
  const std::size_t point = static_cast<std::size_t>(
      std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Token::Point; }) -
      tokens.begin());
  const auto wholePlaces =
      static_cast<long>(std::count_if(tokens.begin(), tokens.begin() + static_cast<long>(point), isDigitPlace));
  const auto fractionPlaces =
      static_cast<long>(std::count_if(tokens.begin() + static_cast<long>(point), tokens.end(), isDigitPlace));
  // Without a digit place the section is plain text and the value does not show; point, comma and
  // percent tokens turn back into their characters.
  if (wholePlaces + fractionPlaces == 0) {
    std::string out;
    for (const Token& t : tokens)
      out += t.kind == Token::Literal ? t.text : std::string(1, ".,%"[t.kind - Token::Point]);
    return out;
  }
  bool grouping = false;
  bool seenPlace = false;
  for (std::size_t i = 0; i < point; ++i) {
    // A comma groups when a digit place stands before it and it comes before the point. Its exact
    // position does not matter: both "#,##0" and "0," show 1234 as "1,234".
    if (tokens[i].kind == Token::Comma && seenPlace) grouping = true;
    seenPlace = seenPlace || isDigitPlace(tokens[i]);
  }
  // Scaling comes before rounding, so 0.125 with "0%" is rounded as 12.5 and shows "13%". Several
  // percent signs still scale only once.
  if (std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.kind == Token::Percent; }))
    magnitude *= 100;

  const Digits digits = roundedDigits(magnitude, static_cast<int>(fractionPlaces));
  const std::string& whole = digits.whole;
  const auto wholeDigits = static_cast<long>(whole.size());
  // The fraction shows up to its last non-zero digit, and at least up to the last "0" place.
  long fractionShown = static_cast<long>(digits.fraction.find_last_not_of('0') + 1);
  // For an all-zero fraction npos + 1 wraps to 0, so the count above starts from nothing shown.
  long place = 0;
  for (std::size_t i = point; i < tokens.size(); ++i) {
    if (!isDigitPlace(tokens[i])) continue;
    // With 1.5 the fraction is "50" for both "0.0#" and "0.#0"; the first shows "1.5", while the
    // "0" in second place forces "1.50".
    if (tokens[i].kind == Token::Zero) fractionShown = std::max(fractionShown, place + 1);
    ++place;
  }

  std::string out;
  // fromRight counts whole digits from the units (0) leftwards.
  const auto emitWholeDigit = [&](char digit, long fromRight) {
    out += digit;
    // In 1234567 the digits with 6 and 3 others to their right are followed by a comma; the units
    // digit is not.
    if (grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  long wholeSeen = 0;
  long fractionSeen = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    switch (t.kind) {
      case Token::Literal: out += t.text; break;
      case Token::Comma: break;
      case Token::Percent: out += '%'; break;
      case Token::Point:
        // A pattern without whole places has nowhere else to put these digits: ".0" shows 12.5 as
        // "12.5" and 0.5 as ".5".
        if (wholePlaces == 0) out += whole;
        out += '.';
        break;
      case Token::Zero:
      case Token::Hash:
        if (i < point) {
          // For 1234 in "00" the first place has fromRight 1: the loop writes 1 and 2, the place
          // itself 3, and the second place 4.
          const long fromRight = wholePlaces - 1 - wholeSeen++;
          // The leftmost place takes every digit the pattern has no place for.
          if (fromRight == wholePlaces - 1)
            for (long r = wholeDigits - 1; r > fromRight; --r)
              emitWholeDigit(whole[static_cast<std::size_t>(wholeDigits - 1 - r)], r);
          // Places to the left of the number write a zero for "0" and nothing for "#". Padding
          // zeros are grouped too, so 7 in "0,000" shows "0,007".
          if (fromRight < wholeDigits)
            emitWholeDigit(whole[static_cast<std::size_t>(wholeDigits - 1 - fromRight)], fromRight);
          else if (t.kind == Token::Zero)
            emitWholeDigit('0', fromRight);
        } else {
          if (fractionSeen < fractionShown) out += digits.fraction[static_cast<std::size_t>(fractionSeen)];
          ++fractionSeen;
        }
        break;
    }
  }
  return out;
}

// True for a pattern without digit places that holds date letters.
bool hasDateToken(std::string_view pattern) {
  bool dateLetter = false;
  for (std::size_t i = 0; i < pattern.size();) {
    if (const std::size_t n = literalLength(pattern, i)) {
      i += n;
      continue;
    }
    const char c = pattern[i++];
    // One digit place outside a literal settles it as a number pattern, whatever letters stand
    // around it.
    if (c == '0' || c == '#') return false;
    if (std::string_view("dmyhnswq").find(lower(c)) != std::string_view::npos) dateLetter = true;
  }
  return dateLetter;
}

// ---- dates ---------------------------------------------------------------------------

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first because the table is indexed by Weekday(date) - 1.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// FormatDate calls itself with the pattern found here. No pattern is itself a form name, so that
// ends after one step.
constexpr NamedForm kNamedDateForms[] = {{"Short Date", "mm/dd/yyyy"},        {"Medium Date", "dd-mmm-yy"},
                                         {"Long Date", "dddd, mmmm d, yyyy"}, {"Short Time", "hh:nn"},
                                         {"Medium Time", "hh:nn AM/PM"},      {"Long Time", "h:nn:ss AM/PM"}};

std::string twoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// Leaves out the part that is zero: 0.5 shows only a time, a whole day number only a date. Day 0
// without a time still shows as a date. The patterns used here must not contain "c", which leads
// back to this function.
std::string generalDate(double date) {
  const bool hasDay = std::trunc(date) != 0;
  const bool hasTime = Hour(date) != 0 || Minute(date) != 0 || Second(date) != 0;
  if (!hasDay && hasTime) return FormatDate(date, "h:nn:ss AM/PM");
  if (!hasTime) return FormatDate(date, "mm/dd/yyyy");
  return FormatDate(date, "mm/dd/yyyy h:nn:ss AM/PM");
}

// Case is ignored, so "Mm" is one run of two.
std::size_t runLength(std::string_view pattern, std::size_t at) {
  std::size_t n = 1;
  while (at + n < pattern.size() && lower(pattern[at + n]) == lower(pattern[at])) ++n;
  return n;
}

// The next date letter after `at`, skipping literals; 0 when none.
char nextDateLetter(std::string_view pattern, std::size_t at) {
  for (std::size_t i = at; i < pattern.size();) {
    if (const std::size_t n = literalLength(pattern, i)) {
      i += n;
      continue;
    }
    const char c = lower(pattern[i++]);
    if (std::string_view("dmyhnswqc").find(c) != std::string_view::npos) return c;
  }
  return 0;
}

bool usesTwelveHourClock(std::string_view pattern) {
  for (std::size_t i = 0; i < pattern.size(); ++i)
    if (startsWithText(pattern, i, "am/pm") || startsWithText(pattern, i, "a/p") || startsWithText(pattern, i, "ampm"))
      return true;
  return false;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  // Infinities and NaN have no decimal digits for roundedDigits to take apart.
  if (pattern.empty() || !std::isfinite(value)) return FormatGeneral(value);
  // A whole number in the plain "0" pattern, the commonest case, needs no pattern work.
  if (pattern == "0" && std::fabs(value) < 1e15 && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  // This must come before the date test: names such as "Standard" hold date letters and no digit
  // place, and would be taken for date patterns.
  if (std::isalpha(static_cast<unsigned char>(pattern.front())))  // only named forms start with a letter
    for (const NamedForm& form : kNamedNumberForms)
      if (EqualsText(pattern, form.name))
        return form.pattern.empty() ? FormatGeneral(value) : Format(value, form.pattern);
  if (hasDateToken(pattern)) return FormatDate(value, pattern);
  const std::vector<std::string_view> sections = splitSections(pattern);
  if (value < 0 && sections.size() >= 2 && !sections[1].empty()) return formatSection(-value, tokenize(sections[1]));
  if (value == 0 && sections.size() >= 3) return formatSection(0, tokenize(sections[2]));
  const std::string text = formatSection(std::fabs(value), tokenize(sections[0]));
  // The minus goes in front of the literals as well: -5 with "$0" shows "-$5".
  return value < 0 ? "-" + text : text;
}

std::string FormatDate(double date, std::string_view pattern) {
  if (!IsDateInRange(date)) return {};
  if (pattern.empty() || EqualsText(pattern, "General Date")) return generalDate(date);
  for (const NamedForm& form : kNamedDateForms)
    if (EqualsText(pattern, form.name)) return FormatDate(date, form.pattern);
  // Looked up ahead of the walk, because the hour is often written before the marker that decides
  // its form.
  const bool twelveHour = usesTwelveHourClock(pattern);
  const int hour = Hour(date);
  // On the twelve-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
  const int displayHour = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
  std::string out;
  bool afterHour = false;
  for (std::size_t i = 0; i < pattern.size();) {
    if (const std::size_t n = literalLength(pattern, i)) {
      out += literalText(pattern.substr(i, n));
      i += n;
      continue;
    }
    const char raw = pattern[i];
    const bool upperCase = std::isupper(static_cast<unsigned char>(raw)) != 0;
    // The markers are tried before single date letters; otherwise the "m" in them would be written
    // as a month.
    if (startsWithText(pattern, i, "am/pm")) {
      out += hour < 12 ? (upperCase ? "AM" : "am") : (upperCase ? "PM" : "pm");
      i += 5;
      continue;
    }
    if (startsWithText(pattern, i, "a/p")) {
      out += hour < 12 ? (upperCase ? "A" : "a") : (upperCase ? "P" : "p");
      i += 3;
      continue;
    }
    if (startsWithText(pattern, i, "ampm")) {
      out += hour < 12 ? "AM" : "PM";
      i += 4;
      continue;
    }
    const char c = lower(raw);
    if (std::string_view("dmyhnswqc").find(c) == std::string_view::npos) {
      out += raw;
      ++i;
      continue;
    }
    const std::size_t n = runLength(pattern, i);
    // Moving on first lets nextDateLetter look behind this run instead of finding the run itself.
    i += n;
    // In "mm/dd/yyyy h:mm" the first "mm" is followed by a "d" and gives the month, the second
    // comes after the hour and gives minutes. Three or more letters are a month name in any place.
    const bool minutes = c == 'n' || (c == 'm' && n <= 2 && (afterHour || nextDateLetter(pattern, i) == 's'));
    // Set only after the test above has used the old value. Literals, separators and AM/PM markers
    // leave it alone, so the ":" in "h:mm" does not break the link.
    afterHour = c == 'h';
    if (minutes) {
      out += n >= 2 ? twoDigits(Minute(date)) : std::to_string(Minute(date));
      continue;
    }
    switch (c) {
      case 'd':
        if (n == 1)
          out += std::to_string(Day(date));
        else if (n == 2)
          out += twoDigits(Day(date));
        else if (n == 3)
          out += std::string(kDayNames[Weekday(date) - 1], 3);
        else if (n == 4)
          out += kDayNames[Weekday(date) - 1];
        else if (n == 5)
          out += FormatDate(date, "Short Date");
        else
          out += FormatDate(date, "Long Date");
        break;
      case 'm':
        if (n == 1)
          out += std::to_string(Month(date));
        else if (n == 2)
          out += twoDigits(Month(date));
        else if (n == 3)
          out += std::string(kMonthNames[Month(date) - 1], 3);
        else
          out += kMonthNames[Month(date) - 1];
        break;
      case 'y':
        // A single "y" counts days from January 1, which is day 1, so February 1 gives 32.
        if (n == 1)
          out += std::to_string(static_cast<long>(std::trunc(date) - std::trunc(DateSerial(Year(date), 1, 1))) + 1);
        else if (n <= 3)
          out += twoDigits(Year(date) % 100);
        else
          out += std::to_string(Year(date));
        break;
      case 'h': out += n >= 2 ? twoDigits(displayHour) : std::to_string(displayHour); break;
      case 's': out += n >= 2 ? twoDigits(Second(date)) : std::to_string(Second(date)); break;
      case 'w': out += std::to_string(Weekday(date)); break;
      // August gives (8 - 1) / 3 + 1 = 3.
      case 'q': out += std::to_string((Month(date) - 1) / 3 + 1); break;
      default: out += generalDate(date);  // 'c'
    }
  }
  return out;
}

std::string FormatGeneral(double value) { return CStr(value); }

}  // namespace kr::platform
