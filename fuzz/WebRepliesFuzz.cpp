// The fuzzer's bytes as one of the web services' replies (the first byte picks which): the
// backup service's list of archives, a reply's header block and query string, the list of
// transaction archives, and the signup service's sheet list and sheet. A transaction archive
// accepted with a name that is not bare stops the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "services/HTTPServices.h"
#include "online/backup/BackupWebList.h"
#include "online/handicap/SynchronizationRules.h"
#include "online/signups/SignupSheet.h"
#include "platform/runtime/BasicDate.h"
#include "support/TempFolder.h"

namespace {

using namespace kr::online;
using namespace kr::services;

bool isBareName(const std::string& name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

void readSignupFile(std::string_view content, bool sheetList) {
  static const kr::testing::TempFolder folder;
  const std::filesystem::path file = folder / "signups.xml";
  kr::fuzz::writeBytes(file, content);
  const kr::platform::Date today = kr::platform::DateSerial(2026, 6, 30);
  if (sheetList) {
    (void)ReadSheetList(file, today);
  } else if (const auto table = ReadSignupSheet(file, today)) {
    (void)SignupsText(*table);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kr::fuzz::ChosenInput input = kr::fuzz::chooseInput(data, size, 5);
  const std::string reply(input.content);
  switch (input.choice) {
    case 0: (void)webBackupEntries(reply, "KR", "secret"); break;
    case 1:
      (void)ServiceReply(reply);
      (void)HTTPServices::RequestQueryString("ReturnValue", reply);
      break;
    case 2:
      for (const std::string& name : archivedFiles(reply).names)
        if (!isBareName(name)) std::abort();
      break;
    case 3: readSignupFile(reply, true); break;
    default: readSignupFile(reply, false); break;
  }
  return 0;
}
