#pragma once
// The updater's font set-up: gives a window the fonts of the font record (see UpdaterFonts),
// or leaves it as designed when the record says "Internal Font".
class QWidget;

namespace kr::shared {
class AllProgramsClass;
}

namespace kr::updater {

void ApplyFonts(QWidget* form, const shared::AllProgramsClass& record);

}  // namespace kr::updater
