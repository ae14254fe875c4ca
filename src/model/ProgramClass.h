#pragma once
// The master record "KRMASTER.K9D" and the roster list "KRROSTER.K9D" of the data folder,
// one record buffer each.
#include "platform/runtime/RecordFile.h"
#include "platform/runtime/RecordLayout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kr::model {

class DataContext;

class ProgramClass {
 public:
  explicit ProgramClass(DataContext& context);

  // Master record
  bool OpenMasterFile();
  void CloseMasterFile();
  void GetMasterRecord();
  void SaveMasterRecord();
  int ActiveRoster() const;
  void SetActiveRoster(int value);
  std::string LastRosterViewLoaded() const;
  void SetLastRosterViewLoaded(std::string_view value);
  int RosterColumnSorted(int i) const;
  void SetRosterColumnSorted(int i, int value);
  bool RosterColumnSortedHow(int i) const;
  void SetRosterColumnSortedHow(int i, bool value);
  std::int32_t ActiveTournament() const;
  void SetActiveTournament(std::int32_t value);
  std::string LastTournamentViewLoaded() const;
  void SetLastTournamentViewLoaded(std::string_view value);
  std::string MiscTourTextFieldName(int i) const;
  void SetMiscTourTextFieldName(int i, std::string_view value);
  std::string MiscTextFieldName(int i) const;
  void SetMiscTextFieldName(int i, std::string_view value);
  std::string MiscDateFieldName(int i) const;
  void SetMiscDateFieldName(int i, std::string_view value);
  std::string MiscCurrFieldName(int i) const;
  void SetMiscCurrFieldName(int i, std::string_view value);

  // Roster list
  void OpenRosterListFile();
  void CloseRosterListFile();
  long RosterListFileLength() const;
  void GetRosterRecord(long n);
  void SaveRosterRecord(long n);
  void DeleteRosterRecord(long n);
  // Makes the roster buffer an empty, unused record, so that a new roster carries no
  // texts or identifier of the roster read before it.
  void blankRosterRecord();
  bool IsRosterActive() const;
  void SetIsRosterActive(bool value);
  std::string ClubName() const;
  void SetClubName(std::string_view value);
  std::string ClubAddress(int i) const;
  void SetClubAddress(int i, std::string_view value);
  std::string ClubPhone() const;
  void SetClubPhone(std::string_view value);
  bool GUIDAssigned() const;
  void SetGUIDAssigned(bool value);
  std::string GUID() const;
  void SetGUID(std::string_view value);

 private:
  DataContext& context_;
  platform::RecordFile masterFile_;
  platform::RecordBuffer master_;
  platform::RecordFile rosterFile_;
  platform::RecordBuffer roster_;
};

}  // namespace kr::model
