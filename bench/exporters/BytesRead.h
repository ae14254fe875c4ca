#pragma once
// Bytes the process has read through read calls so far ("rchar" of /proc/self/io), to tell
// how often a benchmark reads its data files.
#include <fstream>
#include <string>

inline double bytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  double value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}
