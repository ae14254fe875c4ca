// The fuzzer's bytes as an .xls file, read as the helper "xlsreader" reads it and handed
// over to the sheet editor. As in the programs, libfreexl runs in a process of its own (a
// child forked for each input): a crash or hang inside the library ends the child only and
// counts as a file that cannot be read; it is contained, not mended. The rest (the hand-over
// both ways and the workbook's records) runs here, where the fuzzer sees it.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/runtime/AtomicFile.h"
#include "sheeteditor/XlsSheet.h"
#include "sheeteditor/xlsreader/XlsFileReader.h"

namespace {

constexpr std::size_t kMaxHandOver = 64u << 20;

// What the library makes of the file, through a child: its hand-over text, or empty when
// the child failed.
std::string readInChild(const std::filesystem::path& file) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeEnds[0]);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 2);                         // the library's crash reports are expected here
    __sanitizer_set_death_callback(nullptr);  // and are no finding of the fuzzer's
    ::alarm(5);
    const kr::sheeteditor::XlsFileRead read = kr::sheeteditor::readWithLibrary(file);
    const std::string text = read.exit == kr::sheeteditor::kXlsRead ? writeXlsSheet(read.sheet) : "";
    for (std::size_t written = 0; written < text.size();) {
      const ssize_t count = ::write(pipeEnds[1], text.data() + written, text.size() - written);
      if (count <= 0) break;
      written += static_cast<std::size_t>(count);
    }
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[65536];
  for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0 && text.size() < kMaxHandOver;)
    text.append(buffer, static_cast<std::size_t>(count));
  ::close(pipeEnds[0]);
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("kr-fuzz-" + std::to_string(::getpid()) + ".xls");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!kr::platform::writeFileAtomically(file, bytes)) return 0;
  const std::string library = readInChild(file);
  if (library.empty()) return 0;
  auto sheet = kr::sheeteditor::readXlsSheet(library);
  if (!sheet) std::abort();  // the helper's own hand-over must read back
  kr::sheeteditor::applyRecords(*sheet, bytes);
  // What the helper writes, the editor reads back whole.
  const auto back = kr::sheeteditor::readXlsSheet(kr::sheeteditor::writeXlsSheet(*sheet));
  if (!back || *back != *sheet) std::abort();
  return 0;
}
