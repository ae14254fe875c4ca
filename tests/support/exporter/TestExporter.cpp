// A stand-in for the suite's exporters in tests: started the way the online services start
// an exporter, it does what the test's mode says instead of an export and reports through
// "GlobalMachineConfig.xml" of the program folder ($KESTRUN_HOME).
//
//   test_exporter <mode> [<the command line the real exporter would get>]
//
// Modes (numbers after ":"):
//   web:<players>[:<ticks>]  "alive" written <ticks> times 100 ms apart; then the web files in
//                            "XML\" (roster "R1.rst", player files "P1.ply".., course file
//                            "C1.crs" and "courseindex.xml"), "avplayersconverted" := players
//                            and "avprocess" := "OK"
//   alive:<ticks>            "alive" written <ticks> times 100 ms apart; never finishes
//   email:<players>[:<ticks>] after <ticks> pauses of 100 ms, the e-mail files in "KRDataXML\":
//                            player files "P1.ply".. (first name "Player<n>", last name "L",
//                            address "p<n>@club.example", send flag "Y") and then the roster
//                            "R1.rst" naming them
//   silent                   writes nothing
// Exit code 0, or 2 for a mode it does not know.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

// The mode's name and its numbers: "web:3:2" -> "web", {3, 2}.
struct Mode {
  std::string name;
  std::vector<long> numbers;
  long number(std::size_t i) const { return i < numbers.size() ? numbers[i] : 0; }
};

Mode readMode(std::string_view text) {
  Mode mode;
  std::size_t colon = text.find(':');
  mode.name = std::string(text.substr(0, colon));
  while (colon != std::string_view::npos) {
    text.remove_prefix(colon + 1);
    colon = text.find(':');
    mode.numbers.push_back(std::atol(std::string(text.substr(0, colon)).c_str()));
  }
  return mode;
}

void tick(long times) {
  for (long n = 1; n <= times; ++n) {
    shared::writeSetting(shared::settings::alive, "tick " + std::to_string(n));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

void writeWebFiles(long players) {
  const fs::path xml = platform::resolveInFolder(platform::programFolder(), "XML");
  fs::create_directories(xml);
  writeFile(xml / "R1.rst", "<roster><id>R1</id></roster>");
  for (long n = 1; n <= players; ++n) writeFile(xml / ("P" + std::to_string(n) + ".ply"), "<player/>");
  writeFile(xml / "C1.crs", "<course/>");
  writeFile(xml / "courseindex.xml", "<courses><c>C1</c></courses>");
}

void writeEmailFiles(long players) {
  const fs::path folder = platform::resolveInFolder(platform::programFolder(), "KRDataXML");
  fs::create_directories(folder);
  std::string roster = "<roster id=\"R1\">";
  for (long n = 1; n <= players; ++n) {
    const std::string id = "P" + std::to_string(n);
    writeFile(folder / (id + ".ply"), "<player id=\"" + id + "\"><firstname>Player" + std::to_string(n) +
                                          "</firstname><lastname>L</lastname><email>p" + std::to_string(n) +
                                          "@club.example</email><emailflag>Y</emailflag></player>");
    roster += "<player id=\"" + id + "\"/>";
  }
  // The roster comes last: a reader takes its appearance as the end of the export.
  writeFile(folder / "R1.rst", roster + "</roster>");
}

}  // namespace

int main(int argc, char** argv) {
  const Mode mode = readMode(argc > 1 ? argv[1] : "");
  shared::OpenConfigFiles("", {});
  int code = 0;
  if (mode.name == "web") {
    tick(mode.number(1));
    writeWebFiles(mode.number(0));
    shared::writeSetting(shared::settings::avplayersconverted, static_cast<double>(mode.number(0)));
    shared::writeSetting(shared::settings::avprocess, "OK");
  } else if (mode.name == "email") {
    std::this_thread::sleep_for(std::chrono::milliseconds(100 * mode.number(1)));
    writeEmailFiles(mode.number(0));
  } else if (mode.name == "alive") {
    tick(mode.number(0));
  } else if (mode.name != "silent") {
    code = 2;
  }
  shared::CloseConfigFiles();
  return code;
}
