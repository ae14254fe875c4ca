/*
 * Exports golfers and rosters to files and takes edited e-mail addresses back. The export walks
 * the golfer records once: it stamps each record with its identifier, writes the player files and
 * notes the members of each chosen roster in memory, and only then writes the roster files from
 * those notes. The import goes the other way, from the active roster's file to its player files
 * and on to the golfer records. Both work through the one player object of the data context, so
 * every value read belongs to the record loaded last.
 */
#include "exporters/krtoxml/KRtoXMLMod.h"

#include <string>
#include <vector>

#include "exporters/ExportStamp.h"
#include "exporters/MarkedValues.h"
#include "exporters/krtoxml/ExporterIdentifiers.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "services/exchange/PlayerXML.h"
#include "services/exchange/RosterXML.h"
#include "shared/FileRoutines.h"

namespace kr::exporters {

namespace fs = std::filesystem;
using model::PlayerClass;

namespace {

constexpr std::string_view kRoot = "*";

// One element of a player file and the golfer value it holds; numbered elements
// ("homead1".."homead3") take the number as `i`.
struct PlayerElement {
  std::string name;
  int i;
  // A plain function pointer, so the lambdas of the table capture nothing; they read whichever
  // golfer is loaded in `player` when they are called.
  std::string (*value)(PlayerClass& player, int i);
};

std::vector<PlayerElement> makePlayerElements() {
  std::vector<PlayerElement> elements;
  auto add = [&elements](std::string_view name, std::string (*value)(PlayerClass&, int)) {
    elements.push_back({std::string(name), 0, value});
  };
  auto addNumbered = [&elements](std::string_view name, int count, std::string (*value)(PlayerClass&, int)) {
    for (int i = 1; i <= count; ++i) elements.push_back({std::string(name) + std::to_string(i), i, value});
  };
  add("print", [](PlayerClass& p, int) { return std::string(p.PrintPlayer() ? "Y" : ""); });
  add("idnum", [](PlayerClass& p, int) { return p.IDNum(); });
  // An empty slot empties its element, so a player file never names a roster the golfer left.
  addNumbered("roster", 3,
              [](PlayerClass& p, int i) { return p.Rosters(i) > 0 ? rosterIdentifier(p.Rosters(i)) : std::string(); });
  add("firstname", [](PlayerClass& p, int) { return p.NameFirst(); });
  add("lastname", [](PlayerClass& p, int) { return p.NameLast(); });
  add("sex", [](PlayerClass& p, int) { return p.Sex(); });
  addNumbered("homead", 3, [](PlayerClass& p, int i) { return p.AddressHomeLine(i); });
  addNumbered("workad", 3, [](PlayerClass& p, int i) { return p.AddressWorkLine(i); });
  add("homephone", [](PlayerClass& p, int) { return p.PhoneHome(); });
  add("workphone", [](PlayerClass& p, int) { return p.PhoneWork(); });
  add("faxphone", [](PlayerClass& p, int) { return p.PhoneFax(); });
  add("email", [](PlayerClass& p, int) { return p.Email(); });
  add("group", [](PlayerClass& p, int) { return p.GroupText(); });
  add("flight", [](PlayerClass& p, int) { return p.Flight(); });
  add("grouptee", [](PlayerClass& p, int) { return std::to_string(p.GroupTee()); });
  add("preferredtime", [](PlayerClass& p, int) { return p.PreferredTime(); });
  add("cart", [](PlayerClass& p, int) { return std::to_string(p.Cart()); });
  add("reportflag", [](PlayerClass& p, int) { return p.ReportFlags(); });
  addNumbered("miscintour", 5, [](PlayerClass& p, int i) { return p.MiscInTourText(i); });
  add("index", [](PlayerClass& p, int) { return p.Index(); });
  add("handicap", [](PlayerClass& p, int) { return p.Handicap(0); });
  add("duedate", [](PlayerClass& p, int) { return exportStamp(p.DueDate()); });
  add("dueamount", [](PlayerClass& p, int) { return p.DueAmount(); });
  add("duenotes", [](PlayerClass& p, int) { return p.DueComment(); });
  addNumbered("miscdate", 2, [](PlayerClass& p, int i) { return exportStamp(p.MiscDate(i)); });
  addNumbered("misctext", 5, [](PlayerClass& p, int i) { return p.MiscText(i); });
  addNumbered("miscnumber", 5, [](PlayerClass& p, int i) { return p.MiscCurrency(i); });
  add("comments", [](PlayerClass& p, int) { return p.Comments(); });
  return elements;
}

const std::vector<PlayerElement>& playerElements() {
  // Built on the first call and then shared by all golfers of the run.
  static const std::vector<PlayerElement> elements = makePlayerElements();
  return elements;
}

// Opens the golfer's player file, keeping what it holds, or starts it, and writes the values.
void writePlayerFile(services::PlayerXML& file, PlayerClass& player, const std::string& identifier) {
  // The same file object serves one golfer after another, so opening or starting the file must
  // come before the values are set. In a file already there, only the elements of the table are
  // overwritten.
  if (!file.OpenFile(identifier)) file.NewFile(identifier);
  for (const PlayerElement& element : playerElements())
    file.Setdata(kRoot, element.name, 0, element.value(player, element.i));
  file.SaveOpenedFile();
}

// A roster's player element as noted while the golfers are read.
struct RosterMember {
  std::string identifier;
  std::string idNumber;
  std::string nameLF;
};

// A roster to be written, with its members in golfer record order until the file is sorted.
struct ChosenRoster {
  long number;
  std::vector<RosterMember> members;
};

void writeRosterSettings(services::RosterXML& file, model::ProgramClass& program) {
  file.Setdata(kRoot, "version", 0, "200700");
  file.Setdata(kRoot, "orgname", 0, program.ClubName());
  for (int i = 1; i <= 3; ++i) file.Setdata(kRoot, "orgaddress" + std::to_string(i), 0, program.ClubAddress(i));
  file.Setdata(kRoot, "orgphone", 0, program.ClubPhone());
}

void writeRosterFile(const fs::path& outputFolder, model::ProgramClass& program, const ChosenRoster& roster) {
  services::RosterXML file;
  file.SetDataPath(outputFolder);
  std::string identifier = rosterIdentifier(roster.number);
  file.NewFile(identifier);
  // An active roster number of 0 or below has no record in the roster list, so its file gets the
  // members but no settings.
  if (roster.number > 0) {
    program.GetRosterRecord(roster.number);
    writeRosterSettings(file, program);
  }
  for (const RosterMember& member : roster.members)
    file.PlayerAddToRoster(member.identifier, member.idNumber, member.nameLF);
  // Members were added in record order; the sort has to come after the last of them and before the
  // save.
  file.SortNodes("*/player", "@lfname");
  file.SaveOpenedFile();
}

// Must run before the active roster, the roster list length or a golfer is asked for, since those
// are read from the files and the master record loaded here.
void openFiles(model::DataContext& data) {
  model::ProgramClass& program = data.program();
  program.OpenMasterFile();
  program.GetMasterRecord();
  program.OpenRosterListFile();
  data.player().OpenRosterFile();
}

}  // namespace

bool PlayerNotInRoster(const PlayerClass& player, long rosterNumber) {
  // Tested before the number, so that a roster number below 0 takes in every golfer in use but no
  // unused record.
  if (!player.PlayerExists()) return true;
  if (rosterNumber < 0) return false;
  for (int i = 1; i <= 3; ++i)
    if (player.Rosters(i) == rosterNumber) return false;
  return true;
}

long ExportPlayers(model::DataContext& data, ExportMode mode, const fs::path& outputFolder,
                   const std::function<void()>& step) {
  openFiles(data);
  model::ProgramClass& program = data.program();
  PlayerClass& player = data.player();
  const long activeRoster = program.ActiveRoster();

  std::vector<ChosenRoster> rosters;
  if (mode == ExportMode::ExportAll) {
    for (long i = 1; i <= program.RosterListFileLength(); ++i) rosters.push_back({i, {}});
  } else {
    rosters.push_back({activeRoster, {}});
  }
  // A reader waits for a roster file to appear; last run's must not stand in for this one's.
  for (const ChosenRoster& roster : rosters)
    shared::RemoveFile(outputFolder / (rosterIdentifier(roster.number) + ".rst"));

  services::PlayerXML playerFile;
  playerFile.SetDataPath(outputFolder);
  long converted = 0;
  const long golfers = player.RosterFileLength();
  for (long j = 1; j <= golfers; ++j) {
    step();
    player.GetRecord(j, false);
    const std::string identifier = playerIdentifier(j);
    // Done for every record in either mode, whether it is exported or not. Once the identifiers
    // are in place, a further run finds them equal and writes no golfer record.
    if (player.GUID() != identifier) {
      player.SetGUID(identifier);
      player.SaveRecord(j, false);
    }
    // In mode ExportAll unused records get a player file as well; in the other mode
    // PlayerNotInRoster leaves them out.
    if (mode == ExportMode::ExportAll || !PlayerNotInRoster(player, activeRoster))
      writePlayerFile(playerFile, player, identifier);
    // Counts memberships, not golfers: in mode ExportAll a golfer on rosters 1 and 3 is noted
    // twice and adds 2 to the result.
    for (ChosenRoster& roster : rosters) {
      if (PlayerNotInRoster(player, roster.number)) continue;
      roster.members.push_back({identifier, player.IDNum(), player.NameLF()});
      ++converted;
    }
  }
  // The roster files come last, so a reader that sees one finds the player files it names already
  // written. With 100 golfers and 3 rosters, `step` is called 103 times in all.
  for (const ChosenRoster& roster : rosters) {
    step();
    writeRosterFile(outputFolder, program, roster);
  }
  return converted;
}

void ImportEmailChanges(model::DataContext& data, const fs::path& emailFolder, const std::function<void()>& step) {
  openFiles(data);
  PlayerClass& player = data.player();
  services::RosterXML roster;
  roster.SetDataPath(emailFolder);
  // Without the active roster's file there is nothing to take back, and no golfer is touched.
  if (!roster.OpenFile(rosterIdentifier(data.program().ActiveRoster()))) return;
  services::PlayerXML file;
  file.SetDataPath(emailFolder);
  const long players = roster.PlayersNumberInRosterIncludingInActive();
  for (long k = 1; k <= players; ++k) {
    step();
    const std::string identifier = roster.PlayerGUID(k);
    // The identifier names a file and a golfer record: only one of ours, for a record in use.
    const std::optional<long> record = playerRecordNumber(identifier);
    if (!record || *record < 1 || *record > player.RosterFileLength()) continue;
    // A player file without a marked element is passed over before its golfer record is read, and
    // is not saved again.
    if (!file.OpenFile(identifier) || file.NumberOfNodes(kRoot, "*[@x]") == 0) continue;
    player.GetRecord(*record, false);
    if (!player.PlayerExists()) continue;
    // A copy taken before the change, to tell afterwards whether the record really differs.
    const std::string email = player.Email();
    if (const std::optional<std::string> marked = takeMarkedValues(file)) player.SetEmail(*marked);
    if (player.Email() != email) player.SaveRecord(*record, false);
    // Saved even when the address stayed the same, so that the marks taken out are gone from the
    // file as well. It follows the golfer's save: a run broken off between the two leaves the
    // marks for the next import.
    file.SaveOpenedFile();
  }
}

// Picks the folder and the work from the mode on the command line. Only an export gives a count;
// after an import the result is 0, whatever was changed.
long runKRtoXML(ExporterRun& run) {
  const bool web = run.command.isMode("ExportWeb");
  const fs::path outputFolder = handOverFolder(run.programFolder, web ? "XML" : "KRDATAXML");
  if (!web) shared::RemoveFile(handOverFolder(run.programFolder, "XML") / "*.rst");
  const bool exportAll = run.command.isMode("ExportAll");
  if (exportAll || run.command.isMode("ExportEmail")) {
    // Made inside the branch, so the golfer data is opened only for a mode that works on it and
    // let go when that work ends.
    model::DataContext data(run.dataFolder);
    return ExportPlayers(data, exportAll ? ExportMode::ExportAll : ExportMode::ExportEmail, outputFolder, run.step);
  }
  if (run.command.isMode("I")) {
    model::DataContext data(run.dataFolder);
    ImportEmailChanges(data, outputFolder, run.step);
  }
  return 0;
}

}  // namespace kr::exporters
