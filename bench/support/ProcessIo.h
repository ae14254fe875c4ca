#pragma once
// Bytes the process has read or written through read and write calls so far ("rchar" and
// "wchar" of /proc/self/io), to tell how often a benchmark reads or writes its data files.
#include <fstream>
#include <string>
#include <string_view>

inline double processIoSoFar(std::string_view key) {
  std::ifstream io("/proc/self/io");
  std::string name;
  double value = 0;
  while (io >> name >> value)
    if (name.size() == key.size() + 1 && name.starts_with(key) && name.back() == ':') return value;
  return 0;
}

inline double bytesReadSoFar() { return processIoSoFar("rchar"); }
inline double bytesWrittenSoFar() { return processIoSoFar("wchar"); }
