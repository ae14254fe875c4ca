#pragma once
// A number of a worksheet as the spreadsheet program shows it, by the cell's format code:
//   (1234.5, "#,##0.00") -> "1,234.50", (0.25, "0%") -> "25%", (-3, "0;(0)") -> "(3)",
//   (45000, "d-mmm-yy") -> "15-Mar-23", (45000.75, "m/d/yyyy h:mm") -> "3/15/2023 18:00",
//   (71.5, "General") -> "71.5", (12, "General") -> "12".
// Colours, conditions and locales in brackets are passed over, "_x" leaves a space and "*x"
// nothing; a code this cannot show (fractions, exponents) gives the General form. Day
// numbers count from 1899-12-30, or from 1904-01-01 in a workbook of the 1904 system.
#include <string>
#include <string_view>

namespace kr::sheeteditor {

std::string formatCellNumber(double value, std::string_view code, bool date1904);

}  // namespace kr::sheeteditor
