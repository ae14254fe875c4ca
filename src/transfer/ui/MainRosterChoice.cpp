/*
 * Runs the main program's own roster list window and takes the result from the shared master
 * object afterwards, not from the window.
 */
#include "transfer/ui/MainRosterChoice.h"

#include <QPushButton>

#include "main/ui/LoadRosters.h"
#include "model/ProgramClass.h"
#include "transfer/PNtoKRTransfer.h"

namespace kr::transfer {

std::string chooseMainRoster(TransferProgram& program, QWidget* window) {
  model::ProgramClass& master = program.objects.data().program();
  master.OpenMasterFile();
  master.OpenRosterListFile();
  master.GetMasterRecord();
  main::ui::LoadRosters rosters(program.objects.data(), window);
  rosters.move(window->pos());
  // button() may find no such button, so the pointer is tested first.
  if (QPushButton* deleteButton = rosters.button("DeleteButton")) deleteButton->setEnabled(false);
  rosters.exec();
  return tournamentRosterText(master);
}

}  // namespace kr::transfer
