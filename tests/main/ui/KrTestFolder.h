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

  template <class Change> void changeMaster(Change change) const {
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
