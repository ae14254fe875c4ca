#pragma once
// Date stamps "YYYYMMDDHHMMSS" as every XML file of the suite keeps them, and the user's
// short-date pattern.
#include <string>
#include <string_view>

#include "platform/runtime/BasicDate.h"

namespace kr::shared {

inline constexpr std::string_view kNeverStamp = "19000101000000";

// The stamp of a date; 0 is first replaced (in place) by now; an invalid date gives now's stamp.
std::string DateToStamp(platform::Date& date);
std::string DateToStamp(const platform::Date& date);
// The date of a stamp, or defaultDate when the stamp is no valid date and time.
platform::Date StampToDate(std::string_view stamp, platform::Date defaultDate);
// "MM/DD/YYYY" from the first 8 characters; "Bad Date" when shorter.
std::string StampToDateText(std::string_view stamp);
// "mm/dd/yy" and "mm/dd/yyyy" with the separator of the system's short date (read once a run).
std::string LocalDateFormat2();
std::string LocalDateFormat4();
// The pattern for a given short-date text of today (what the two above read from the system).
std::string localDateFormatFor(std::string_view shortDateText, bool fourDigitYear);

}  // namespace kr::shared
