#pragma once
// The roster of the main program a transfer brings golfers into: the main program's roster
// list window, placed at the transfer window, without its Delete button.
#include <QString>
#include <QWidget>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

// Shows the roster list modally and gives the roster field's text for the roster loaded then
// (the active roster when the window was cancelled).
QString chooseMainRoster(TransferProgram& program, QWidget* window);

}  // namespace kr::transfer
