#pragma once
// Data files of fixed-length records written for a benchmark, and the identifiers they hold.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/runtime/RecordLayout.h"

// The n-th identifier: 32 hexadecimal digits.
inline std::string hexId(long n) {
  char text[33];
  std::snprintf(text, sizeof text, "%032lx", n);
  return text;
}

inline void append(std::ofstream& out, const kr::platform::RecordBuffer& record) {
  out.write(reinterpret_cast<const char*>(record.bytes().data()), static_cast<std::streamsize>(record.bytes().size()));
}
