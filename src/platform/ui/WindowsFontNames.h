#pragma once
// Settings, layouts and stored grids name Windows fonts ("MS Sans Serif", "Tahoma", "Arial").
// Free fonts of similar width stand in for them, so that every window shows such a name in
// the same face whatever the machine's own font defaults are.
#include <QString>

namespace kr::platform {

// Registers the stand-ins with Qt; later calls do nothing.
void useFreeFontsForWindowsNames();

// True for an installed font family, and for a Windows name whose stand-in is installed.
bool fontAvailable(const QString& family);

}  // namespace kr::platform
