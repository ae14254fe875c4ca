// The fuzzer's bytes as the text of a web transactions archive ("AVTransactions.txt"), applied
// to a handicap roster of three golfers with scores, as the synchronisation applies them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "online/handicap/HandicapFixture.h"
#include "online/handicap/WebTransactions.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace {

using namespace kr::online::testing;

class Roster : public HandicapFixture {
 public:
  Roster() {
    for (int sex : {0, 1, 0}) addGolfer(sex);
    giveScores(1, {scoreEntry(kDay, 80, kDay), scoreEntry(kDay - 3, 85)});
    giveScores(2, {scoreEntry(kDay - 1, 90, kDay - 1)});
  }
  // Lays the roster down again and applies the text as one archive.
  void apply(const std::string& text) {
    writeFiles();
    writeZip(xml() / "00123AVTransactions.ZIP", {{"AVTransactions.txt", text}});
    kr::online::WebTransactions transactions(files, avdata(), xml());
    transactions.setClock([] { return kNow; });
    (void)transactions.ApplyTransactions();
  }

 private:
  void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  static Roster roster;
  roster.apply(std::string(kr::fuzz::textOf(data, size)));
  return 0;
}
