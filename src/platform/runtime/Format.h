#pragma once
// The dialect's Format() for numbers and dates.
//
// Number patterns have up to three sections separated by ";": positive;negative;zero, chosen
// by the sign of the value before rounding. A negative value formatted by the negative
// section shows no minus sign unless the section writes one; an empty or missing negative
// section falls back to the first with a "-" in front (so Format(-0.4, "0") = "-0"). A zero
// section that is present is used even when empty: Format(0, "0;;") = "".
// Supported: "0" and "#" digit places, "." (always shown, so Format(1, "#.##") = "1."),
// "," grouping, "%", literal characters and quoted or backslash-escaped literals, and the
// named forms "General Number", "Fixed", "Standard" and "Percent". A pattern without digit
// places that holds date letters (d m y h n s w q) is a date pattern (see FormatDate).
// Rounding is halves away from zero on the value's decimal text of 15 significant digits,
// so Format(2.5, "0") = "3", Format(0.125, "0.00") = "0.13" and Format(1.005, "0.00") =
// "1.01" (the value as written, not its binary neighbour 1.00499999999999989...).
// Examples: Format(-3, "0;+0") = "+3", Format(0, "#0; ; ") = " ", Format(7, "0000") = "0007".
#include <string>
#include <string_view>

namespace kr::platform {

std::string Format(double value, std::string_view pattern);

// Dates (day numbers, see BasicDate.h) with patterns of "d", "dd", "ddd", "dddd", "m", "mm",
// "mmm", "mmmm", "yy", "yyyy", "h", "hh", "n"/"nn" minutes, "s"/"ss", "AM/PM", "am/pm" and
// literal separators. "m" or "mm" after "h" or before "s" means minutes. Also "A/P", "AMPM",
// "w" (weekday number), "q" (quarter), "y" (day of the year), "ddddd" and "dddddd" (short and
// long date), and the named forms "General Date" (also the empty pattern), "Short Date"
// ("mm/dd/yyyy"), "Medium Date", "Long Date", "Short Time", "Medium Time" and "Long Time".
// The time is rounded to the nearest second. A value outside the calendar (IsDateInRange)
// gives empty text.
std::string FormatDate(double date, std::string_view pattern);

// General number form: the value as CStr gives it.
std::string FormatGeneral(double value);

}  // namespace kr::platform
