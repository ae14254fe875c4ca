// The build of "emails.xml" for every selected player of a roster.
//   BuildEmails/<players>: time to build the file for a roster of that many players, each
//     with an address and the send flag, from a body holding 20 merge fields (catalogue
//     fields, one of them a date and one at the roster's current event). The catalogue is
//     read once a build; every player file is read and merged.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/exchange/PlayerXML.h"
#include "services/exchange/RosterXML.h"
#include "online/email/DataFields.h"
#include "online/email/EmailBuild.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace {

namespace fs = std::filesystem;
using namespace kr;

// BuildEmails puts each name into the body as a merge field. EVENTSCORE is not taken from the
// shipped catalogue: writeRoster adds it, so the two spellings must stay the same.
constexpr const char* kBodyFields[] = {"FIRSTNAME",    "LASTNAME",     "IDNUM",       "SEX",       "EMAIL",
                                       "HOMEADDRESS1", "HOMEADDRESS2", "HOMEPHONE",   "WORKPHONE", "INDEX",
                                       "HANDICAP",     "FLIGHT",       "GROUP",       "DUEDATE",   "DUEAMOUNT",
                                       "MISCTEXT1",    "MISCTEXT2",    "MISCNUMBER1", "COMMENTS",  "EVENTSCORE"};

// The buffer takes 32 hex digits and the closing NUL. Zero padding gives every id the same length,
// and a given number yields the same id on every run: 255 becomes thirty zeros followed by ff.
std::string guidOf(long n) {
  char text[33];
  std::snprintf(text, sizeof text, "%032lx", n);
  return text;
}

// A roster of that many players in a fresh folder, with the shipped catalogue and one field
// at the roster's current event.
fs::path writeRoster(long players) {
  // The folder name depends on the player count alone, so whatever an interrupted run left there
  // is cleared before the new files are written.
  const fs::path folder = fs::temp_directory_path() / ("kr-bench-email-" + std::to_string(players));
  fs::remove_all(folder);
  fs::create_directories(folder);
  online::installDataFields(folder);
  std::string catalogue = online::shippedDataFieldsText();
  // Searching from the end finds the closing tag of the whole list, so the extra field becomes its
  // last entry and the XML stays well formed.
  catalogue.insert(catalogue.rfind("</fields>"),
                   "<field><name>EVENTSCORE</name><xmlname>events/event[@id=x]/score</xmlname></field>");
  fs::remove(folder / online::kDataFieldsFile);
  std::ofstream(folder / online::kDataFieldsFile) << catalogue;

  services::RosterXML roster;
  roster.SetDataPath(folder);
  std::string rosterGuid = "roster";
  roster.NewFile(rosterGuid);
  // The current event is 7. Each player gets scores for events 6 and 7, so a merge at the current
  // event must pick 71 and not 80.
  roster.Setdata("*", "currentevent", 0, "7");
  services::PlayerXML player;
  player.SetDataPath(folder);
  // One PlayerXML object serves all players in turn: NewFile starts a player, the Setdata calls
  // fill him in, and SaveOpenedFile must come before the next NewFile or his data would not reach
  // the disk.
  for (long n = 1; n <= players; ++n) {
    const std::string guid = guidOf(n);
    roster.PlayerAddToRoster(guid, std::to_string(n), "Player" + std::to_string(n) + ", Pat");
    player.NewFile(guid);
    // These are the element names of the player file, not the merge names of the body. A catalogue
    // entry links the two, as the name and xmlname of the added EVENTSCORE entry show.
    const std::pair<const char*, std::string> values[] = {{"firstname", "Pat"},
                                                          {"lastname", "Player" + std::to_string(n)},
                                                          {"idnum", std::to_string(n)},
                                                          {"sex", "M"},
                                                          {"email", "p" + std::to_string(n) + "@club.example"},
                                                          {"emailflag", "Y"},
                                                          {"homead1", "12 Fairway Road"},
                                                          {"homead2", "Pinewood"},
                                                          {"homephone", "555-0100"},
                                                          {"workphone", "555-0199"},
                                                          {"index", "12.4"},
                                                          {"handicap", "14"},
                                                          {"flight", "B"},
                                                          {"group", "Tue"},
                                                          {"duedate", "20120309000000"},
                                                          {"dueamount", "45.00"},
                                                          {"misctext1", "Member"},
                                                          {"misctext2", "Cart"},
                                                          {"miscnumber1", "3"},
                                                          {"comments", "Plays most weekends"}};
    for (const auto& [element, value] : values) player.Setdata("*", element, 0, value);
    player.SetdataXML(
        "*", 2, "<events><event id=\"6\"><score>80</score></event><event id=\"7\"><score>71</score></event></events>");
    player.SaveOpenedFile();
  }
  // The roster is saved once after the loop, not once per player.
  roster.SaveOpenedFile();
  return folder;
}

void BuildEmails(benchmark::State& state) {
  const long players = state.range(0);
  const fs::path folder = writeRoster(players);
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first.
  platform::ScriptedPrompter::Scope scope(prompter);
  online::EmailRequest request;
  request.xmlFolder = folder;
  request.rosterGuid = "roster";
  request.sendEmailTo = "Selected";
  request.fromName = "Pine Club";
  request.fromEmail = "pro@pine.example";
  request.subject = "Club news";
  // Each field gives one line of label and merge mark, so the body has 20 lines.
  for (const char* field : kBodyFields) request.body += std::string(field) + ": <<" + field + ">>\n";
  long built = 0;
  // Only the count of the last build is kept, and that one is checked against the roster.
  for (auto _ : state) built = online::BuildEmails(request).emails;
  if (built != players) state.SkipWithError("not every player got his e-mail");
  state.counters["emails"] = static_cast<double>(built);
  fs::remove_all(folder);
}

// The fixed count of three builds shares one roster, since writeRoster runs ahead of the loop and
// is not timed.
BENCHMARK(BuildEmails)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
