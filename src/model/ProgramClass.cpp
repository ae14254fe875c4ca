/*
 * Keeps two record buffers in memory, one for the master record and one for the roster list entry
 * last read, and moves them between memory and two files of the data folder. Field getters and
 * setters work on the buffers alone, so a caller opens a file, reads a record, uses or changes its
 * fields and then saves it. The roster fields belong to whichever entry was read last, so reading
 * another entry drops changes that were not saved. Numbered fields count from 1 for callers and
 * from 0 in the record.
 */
#include "model/ProgramClass.h"

#include "model/DataContext.h"
#include "model/RecordGuid.h"
#include "model/records/MasterRecord.h"
#include "model/records/RecordIo.h"
#include "model/records/RosterListRecord.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::model {

using platform::Trim;
using records::MasterRecord;
using records::RosterListRecord;

// Gives each buffer the layout of its record; no file is opened yet.
ProgramClass::ProgramClass(DataContext& context)
    : context_(context), master_(MasterRecord::layout()), roster_(RosterListRecord::layout()) {}

// ---- Master record ----

bool ProgramClass::OpenMasterFile() {
  // Reopening writes the buffer back first, so master changes not yet saved survive the close.
  if (masterFile_.isOpen()) records::writeRecord(masterFile_, 1, master_);
  masterFile_.close();
  // The buffer is not loaded here; GetMasterRecord has to follow before the getters show what the
  // file holds.
  return context_.openDataFile(masterFile_, platform::resolveInFolder(context_.dataFolder(), "KRMASTER.K9D"),
                               MasterRecord::layout());
}

// Unlike OpenMasterFile this does not write the buffer, so SaveMasterRecord has to come first if
// changes are to be kept.
void ProgramClass::CloseMasterFile() { masterFile_.close(); }

// A master file without a record yet reads as a blank record: no active roster or
// tournament and empty texts.
void ProgramClass::GetMasterRecord() { records::readRecord(masterFile_, 1, master_); }

// Record 1 is the one record this class uses in the master file.
void ProgramClass::SaveMasterRecord() { records::writeRecord(masterFile_, 1, master_); }

int ProgramClass::ActiveRoster() const { return master_.integer(MasterRecord::ActiveRoster); }
void ProgramClass::SetActiveRoster(int value) { master_.setInteger(MasterRecord::ActiveRoster, value); }

std::string ProgramClass::LastRosterViewLoaded() const {
  // The text getters trim, so blanks around a stored text do not reach the caller.
  return Trim(master_.text(MasterRecord::LastRosterViewLoaded));
}
void ProgramClass::SetLastRosterViewLoaded(std::string_view value) {
  master_.setText(MasterRecord::LastRosterViewLoaded, value);
}

// i counts from 1: i = 1 is element 0 of the field.
int ProgramClass::RosterColumnSorted(int i) const { return master_.integer(MasterRecord::RosterColumnSorted, i - 1); }
void ProgramClass::SetRosterColumnSorted(int i, int value) {
  master_.setInteger(MasterRecord::RosterColumnSorted, value, i - 1);
}

bool ProgramClass::RosterColumnSortedHow(int i) const {
  return master_.boolean(MasterRecord::RosterColumnSortedHow, i - 1);
}
void ProgramClass::SetRosterColumnSortedHow(int i, bool value) {
  master_.setBoolean(MasterRecord::RosterColumnSortedHow, value, i - 1);
}

std::int32_t ProgramClass::ActiveTournament() const { return master_.longValue(MasterRecord::ActiveTournament); }
void ProgramClass::SetActiveTournament(std::int32_t value) { master_.setLong(MasterRecord::ActiveTournament, value); }

std::string ProgramClass::LastTournamentViewLoaded() const {
  return Trim(master_.text(MasterRecord::LastTournamentViewLoaded));
}
void ProgramClass::SetLastTournamentViewLoaded(std::string_view value) {
  master_.setText(MasterRecord::LastTournamentViewLoaded, value);
}

// The groups of field names from here on work alike: i counts from 1, the getter trims and the
// setter stores the text as given.
std::string ProgramClass::MiscTourTextFieldName(int i) const {
  return Trim(master_.text(MasterRecord::MiscTourTextFieldName, i - 1));
}
void ProgramClass::SetMiscTourTextFieldName(int i, std::string_view value) {
  master_.setText(MasterRecord::MiscTourTextFieldName, value, i - 1);
}

std::string ProgramClass::MiscTextFieldName(int i) const {
  return Trim(master_.text(MasterRecord::MiscTextFieldName, i - 1));
}
void ProgramClass::SetMiscTextFieldName(int i, std::string_view value) {
  master_.setText(MasterRecord::MiscTextFieldName, value, i - 1);
}

std::string ProgramClass::MiscDateFieldName(int i) const {
  return Trim(master_.text(MasterRecord::MiscDateFieldName, i - 1));
}
void ProgramClass::SetMiscDateFieldName(int i, std::string_view value) {
  master_.setText(MasterRecord::MiscDateFieldName, value, i - 1);
}

std::string ProgramClass::MiscCurrFieldName(int i) const {
  return Trim(master_.text(MasterRecord::MiscCurrFieldName, i - 1));
}
void ProgramClass::SetMiscCurrFieldName(int i, std::string_view value) {
  master_.setText(MasterRecord::MiscCurrFieldName, value, i - 1);
}

// ---- Roster list ----

void ProgramClass::OpenRosterListFile() {
  // No write-back comes first here, so an entry changed in the buffer needs SaveRosterRecord
  // before the file is reopened.
  context_.openDataFile(rosterFile_, platform::resolveInFolder(context_.dataFolder(), "KRROSTER.K9D"),
                        RosterListRecord::layout());
}

void ProgramClass::CloseRosterListFile() { rosterFile_.close(); }

// Deleted entries count too, because deleting keeps the record in its place.
long ProgramClass::RosterListFileLength() const { return rosterFile_.recordCount(); }

void ProgramClass::GetRosterRecord(long n) {
  // A number outside the file leaves the buffer on the entry read before: with 5 records, 0 and 6
  // both change nothing.
  if (n > 0 && n <= RosterListFileLength()) records::readRecord(rosterFile_, n, roster_);
}

void ProgramClass::SaveRosterRecord(long n) { records::writeRecord(rosterFile_, n, roster_); }

// Deletes by marking: the entry is read, made inactive and written back under its number. Other
// rosters keep their record numbers, and the buffer ends on the deleted entry.
void ProgramClass::DeleteRosterRecord(long n) {
  GetRosterRecord(n);
  SetIsRosterActive(false);
  SaveRosterRecord(n);
}

void ProgramClass::blankRosterRecord() { roster_.blank(); }

bool ProgramClass::IsRosterActive() const { return roster_.boolean(RosterListRecord::IsRosterActive); }
void ProgramClass::SetIsRosterActive(bool value) { roster_.setBoolean(RosterListRecord::IsRosterActive, value); }

std::string ProgramClass::ClubName() const { return Trim(roster_.text(RosterListRecord::ClubName)); }
void ProgramClass::SetClubName(std::string_view value) { roster_.setText(RosterListRecord::ClubName, value); }

std::string ProgramClass::ClubAddress(int i) const { return Trim(roster_.text(RosterListRecord::ClubAddress, i - 1)); }
void ProgramClass::SetClubAddress(int i, std::string_view value) {
  roster_.setText(RosterListRecord::ClubAddress, value, i - 1);
}

std::string ProgramClass::ClubPhone() const { return Trim(roster_.text(RosterListRecord::ClubPhone)); }
void ProgramClass::SetClubPhone(std::string_view value) { roster_.setText(RosterListRecord::ClubPhone, value); }

// The answer rests on the marker alone, not on the GUID text, so storing a new GUID takes both
// setters.
bool ProgramClass::GUIDAssigned() const { return RecordGuid<RosterListRecord>::assigned(roster_); }
void ProgramClass::SetGUIDAssigned(bool value) { RecordGuid<RosterListRecord>::setAssigned(roster_, value); }

// The GUID is given as stored, without the trimming of the other texts.
std::string ProgramClass::GUID() const { return RecordGuid<RosterListRecord>::guid(roster_); }
void ProgramClass::SetGUID(std::string_view value) { RecordGuid<RosterListRecord>::setGuid(roster_, value); }

}  // namespace kr::model
