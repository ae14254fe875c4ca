/*
 * Turns free text and customer numbers into names for the builder, working byte by byte on UTF-8
 * text and keeping no state.
 */
#include "online/tarvish/PageNames.h"

#include <cctype>

namespace kr::online {

namespace {

bool allowed(unsigned char c) {
  return c < 0x80 && (std::isalnum(c) || c == ' ' || c == '(' || c == ')' || c == '-' || c == '_');
}

bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string WebPageFile(std::string_view text) {
  std::string name;
  for (char c : text)
    if (allowed(static_cast<unsigned char>(c))) name += c;
  return name;
}

std::string GoodFileName(std::string_view text) {
  std::string name;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (allowed(byte)) {
      // A lead byte gives the "_" and its continuation bytes give nothing, so a two-byte "é"
      // becomes one "_".
      name += c;
    } else if (!continuationByte(byte)) {
      name += '_';
    }
  }
  return name;
}

std::string builderCustomerNumber(std::string_view customerNumber) {
  std::size_t first = customerNumber.find_first_not_of('0');
  // An empty or all-zero number becomes "0", so a path built from it has no empty part.
  if (first == std::string_view::npos) return "0";
  return std::string(customerNumber.substr(first));
}

}  // namespace kr::online
