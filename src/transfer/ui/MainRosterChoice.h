#pragma once
// The roster of the main program a transfer brings golfers into: the main program's roster
// list window, placed at the transfer window, without its Delete button.
#include <QWidget>
#include <string>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

// Shows the roster list modally and gives the roster entry for the roster loaded then (the
// active roster when the window was cancelled): its name, blanks and its number in 3 digits.
std::string chooseMainRoster(TransferProgram& program, QWidget* window);

}  // namespace kr::transfer
