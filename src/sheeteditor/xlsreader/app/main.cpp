// xlsreader <file.xls>: writes the file's first worksheet to standard output in the form of
// sheeteditor/XlsSheet.h. The sheet editor starts it with limits on time and memory.
#include <cstdio>
#include <iostream>

#include "sheeteditor/xlsreader/XlsFileReader.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: xlsreader <file.xls>\n";
    return 64;
  }
  const kr::sheeteditor::XlsFileRead read = kr::sheeteditor::readXlsFile(argv[1]);
  if (read.exit != kr::sheeteditor::kXlsRead) return read.exit;
  std::cout << kr::sheeteditor::writeXlsSheet(read.sheet);
  std::cout.flush();
  return std::cout ? 0 : 1;
}
