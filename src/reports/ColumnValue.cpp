/*
 * Turns the value a ColumnValue holds into cell text through one ToText overload per variant type;
 * a default-constructed value holds an empty string, so its text is empty.
 */
#include "reports/ColumnValue.h"

namespace kr::reports {

std::string ColumnValue::text() const {
  struct ToText {
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(double d) const { return platform::CStr(d); }
    std::string operator()(platform::Single f) const { return platform::CStr(f); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(platform::Currency c) const { return c.toText(); }
  };
  return std::visit(ToText{}, value_);
}

}  // namespace kr::reports
