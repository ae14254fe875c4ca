#pragma once
// The dialect's Format() for numbers and dates.
//
// Number patterns have up to three sections separated by ";": positive;negative;zero.
// A negative value formatted by the negative section shows no minus sign unless the
// section writes one; an empty section falls back to the first (with a minus sign for
// negatives). Supported: "0" and "#" digit places, ".", "," grouping, "%", literal
// characters and quoted or backslash-escaped literals. Rounding is halves away from zero
// on the decimal value (as the dialect's Format does), e.g. Format(2.5, "0") = "3".
// Examples: Format(-3, "0;+0") = "+3", Format(0, "#0; ; ") = " ", Format(7, "0000") = "0007".
#include <string>
#include <string_view>

namespace kr::platform {

std::string Format(double value, std::string_view pattern);

// Dates (day numbers, see BasicDate.h) with patterns of "d", "dd", "ddd", "dddd", "m", "mm",
// "mmm", "mmmm", "yy", "yyyy", "h", "hh", "n"/"nn" minutes, "s"/"ss", "AM/PM", "am/pm" and
// literal separators. "m" after "h" means minutes. Also the named forms "Short Date"
// ("mm/dd/yyyy"), "Long Time" and "hh:mm AMPM" style via the literal patterns.
std::string FormatDate(double date, std::string_view pattern);

// General number form: the value as CStr gives it.
std::string FormatGeneral(double value);

}  // namespace kr::platform
