/*
 * Writes a window's choices to a file and reads them back by position: nothing in the file names a
 * control, so the order of the bindings is the format. A window builds a list of SettingBinding,
 * each hiding a control behind a get and a set function, and passes lists of the same order to
 * SaveSettings and LoadSettings. The table behind savedControls records that order by name, but
 * neither function consults it.
 */
#include "transfer/TransferSettings.h"

#include <map>

#include "platform/runtime/ProgramFolder.h"
#include "shared/CommaFile.h"

namespace kr::transfer {

namespace {

using enum SettingKind;

// Names repeat where a control array is saved, so an entry is identified by name and element
// together. AVtoKR::settings builds the same order by hand, so a change to one list needs the same
// change in the other.
const std::map<std::string_view, std::vector<SavedControl>, std::less<>>& windows() {
  static const std::map<std::string_view, std::vector<SavedControl>, std::less<>> table{
      {"AVtoKR",
       {{"Convert9Hcpto18Hcp", Value},
        {"Convert18Hcpto9Hcp", Value},
        {"TournamentRoster", Text},
        {"HandicapRoster", Text},
        {"MarkedtoPrint", Value},
        {"Grid1", GridColumn2}}},
      {"KRtoAV",
       {{"FirstTimeLoaded", Text},
        {"TCheck2", Value},
        {"RoundList", Index},
        {"HandicapRoster", Text},
        {"LTeeCombo", Index, 5},
        {"MTeeCombo", Index, 5},
        {"LTeeCombo", Index, 4},
        {"MTeeCombo", Index, 4},
        {"LTeeCombo", Index, 3},
        {"MTeeCombo", Index, 3},
        {"LTeeCombo", Index, 2},
        {"MTeeCombo", Index, 2},
        {"CourseCombo", Index},
        {"MTeeCombo", Index, 1},
        {"LTeeCombo", Index, 1},
        {"TournamentList", Index},
        {"Message", Text},
        {"TCheck", Value}}},
      {"PNtoKR",
       {{"LeagueRoster", Text},
        {"TournamentRoster", Text},
        {"Message", Text},
        {"Handicapto18", Value},
        {"TransferSubs", Value},
        {"LeagueList", Index}}},
      {"PNtoAV",
       {{"Message", Text},
        {"HandicapRoster", Text},
        {"EventList", Index},
        {"LeagueRoster", Text},
        {"LeagueList", Index}}},
  };
  return table;
}

}  // namespace

const std::vector<SavedControl>& savedControls(std::string_view window) {
  // Static because the function returns a reference, which must outlive the call for an unknown
  // window too.
  static const std::vector<SavedControl> none;
  const auto found = windows().find(window);
  return found == windows().end() ? none : found->second;
}

// Fills just the number pair; the text functions stay empty and would throw if called, so callers
// test isText first.
SettingBinding SettingBinding::ofNumber(std::function<std::int64_t()> get, std::function<void(std::int64_t)> set) {
  SettingBinding binding;
  binding.number = std::move(get);
  binding.setNumber = std::move(set);
  return binding;
}

SettingBinding SettingBinding::ofText(std::function<std::string()> get, std::function<void(const std::string&)> set) {
  SettingBinding binding;
  binding.isText = true;
  binding.text = std::move(get);
  binding.setText = std::move(set);
  return binding;
}

std::filesystem::path settingsFile(const std::filesystem::path& folder, std::string_view window) {
  return platform::resolveInFolder(folder, std::string(window) + ".DAT");
}

bool SaveSettings(const std::filesystem::path& file, const std::vector<SettingBinding>& bindings) {
  // Gathers the values in memory order by order of the bindings; the file is named first in the
  // final Save.
  shared::CommaFileWriter writer;
  for (const SettingBinding& binding : bindings) {
    if (binding.isText)
      writer.MultiLineText(binding.text());
    else
      writer.Integer(binding.number());
    writer.EndLine();
  }
  return writer.Save(file);
}

void LoadSettings(const std::filesystem::path& file, const std::vector<SettingBinding>& bindings) {
  std::optional<shared::CommaFileReader> reader = shared::CommaFileReader::Open(file);
  // Numbers and texts carry over separately: if a number reads as 1 and the next number fails,
  // that control gets 1 too, whatever texts lay between.
  std::int64_t lastNumber = 0;
  std::string lastText;
  for (const SettingBinding& binding : bindings) {
    if (binding.isText) {
      // The setter runs even when nothing was read, so without a file a control is set to empty or
      // 0 instead of keeping its initial state.
      if (auto text = reader ? reader->Text() : std::nullopt) lastText = std::move(*text);
      binding.setText(lastText);
    } else {
      if (auto number = reader ? reader->Integer() : std::nullopt) lastNumber = *number;
      binding.setNumber(lastNumber);
    }
  }
}

}  // namespace kr::transfer
