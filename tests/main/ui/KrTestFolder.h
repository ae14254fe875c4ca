#pragma once
// A program folder for one test: the three settings documents in place (so no rebuild
// notices are asked), golfers and master values written through the data classes.
#include <QByteArray>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/ProgramFolder.h"
#include "support/TempFolder.h"

namespace kr::main::testing {

struct Golfer {
  long record;
  long id;
  const char* first;
  const char* last;
  const char* sex;
  int roster;
};

class KrTestFolder {
 public:
  KrTestFolder() {
    std::filesystem::create_directories(data());
    std::ofstream(home() / "GlobalMachineConfig.xml") << "<globalmachineconfig/>";
    std::ofstream(home() / "KRMachineConfig.xml") << "<memachineconfig/>";
    std::ofstream(data() / "KRDataConfig.xml") << "<medataconfig/>";
    platform::setProgramFolder(home());
  }
  ~KrTestFolder() { platform::setProgramFolder({}); }

  const std::filesystem::path& home() const { return home_.path(); }
  std::filesystem::path data() const { return home_ / "krdata"; }
  std::filesystem::path marker(bool dataFolder) const { return (dataFolder ? data() : home()) / "KRrepair.dat"; }
  // The name under which copies of the program started for this test find each other.
  QByteArray instanceUser() const { return QByteArray("kr-test-") + QByteArray::number(::getpid()); }

  void addGolfers(std::initializer_list<Golfer> golfers) const {
    model::DataContext context(data());
    model::PlayerClass& player = context.player();
    player.OpenRosterFile();
    for (const Golfer& g : golfers) {
      player.BlankPlayerRecord();
      player.SetIDNum(g.id);
      player.SetNameFirst(g.first);
      player.SetNameLast(g.last);
      player.SetSex(g.sex);
      player.SetRosters(1, g.roster);
      player.SaveRecord(g.record, false);
    }
    player.CloseRosterFile();
  }

  // The two Blind Draws (golfer records 1 and 2) and four members of roster 1 (records 3 to 6).
  void addClubGolfers() const {
    addGolfers({{1, 1, "Blind", "Draw", "M", 0},
                {2, 2, "Blind", "Draw", "M", 0},
                {3, 30, "Ann", "Archer", "F", 1},
                {4, 40, "Bob", "Baker", "M", 1},
                {5, 50, "Cy", "Cole", "M", 1},
                {6, 60, "Di", "Dunn", "F", 1}});
  }

  // A one-round tournament of teams "Team 1".. shown as teams on the sheet.
  void addTournament(long number, const std::string& name, int teams, int perTeam) const {
    model::DataContext context(data());
    model::TournamentClass& tournament = context.tournament();
    tournament.OpenTournamentControlFile(number);
    tournament.SetName(name);
    tournament.SetNumRounds(1);
    tournament.SetNumTeams(teams);
    tournament.SetNumPlayersPerTeam(perTeam);
    tournament.SetShowTeamsonSheet(1);
    tournament.SaveRecord();
    model::TeamClass& team = context.team();
    team.OpenTeamFile(number);
    for (int t = 1; t <= teams; ++t) {
      team.BlankTeamRecord();
      team.SetTeamName("Team " + std::to_string(t));
      team.SaveRecord(t);
    }
    team.CloseTeamFile();
    tournament.CloseTournamentControlFile();
  }

  // Roster sort keys Golfer, ID#, Print? (of the default roster view), so that the grid sorts
  // without asking for keys.
  static void sortRosterByName(model::ProgramClass& program) {
    for (int i = 1; i <= 3; ++i) {
      program.SetRosterColumnSorted(i, 5 - i);
      program.SetRosterColumnSortedHow(i, true);
    }
  }

  template <class Change>
  void changeMaster(Change change) const {
    model::DataContext context(data());
    model::ProgramClass& program = context.program();
    program.OpenMasterFile();
    program.GetMasterRecord();
    change(program);
    program.SaveMasterRecord();
    program.CloseMasterFile();
  }

  long activeTournament() const {
    long active = 0;
    changeMaster([&active](model::ProgramClass& program) { active = program.ActiveTournament(); });
    return active;
  }

 private:
  kr::testing::TempFolder home_;
};

}  // namespace kr::main::testing
