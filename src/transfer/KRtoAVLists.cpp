/*
 * Builds the text entries a user picks tournaments, courses and tees from, and takes the picked
 * numbers back out of the ends of those texts. The two halves depend on each other: an entry must
 * keep its file name or number last, or the functions that read it return something else. The
 * listing methods work on the data objects and roster files of the shared TransferProgram and hand
 * back plain strings. The constructor and handicapCourses make the data objects anew, so each
 * method fetches them from the program again instead of keeping references between calls.
 */
#include "transfer/KRtoAVLists.h"

#include <algorithm>
#include <filesystem>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "model/TournamentFiles.h"
#include "services/handicap/HandicapRecords.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::transfer {

using platform::Right;
using platform::UCase;
using platform::Val;

namespace {

// The course object opened on a product's library: the first for the handicap product's,
// the second (the one the tournament reads its course through) for the main program's.
model::CourseClass& openLibrary(model::CourseClass& course, const std::filesystem::path& folder,
                                std::string_view code) {
  // Folder and program code go in first, because the opening takes no arguments and depends on
  // what was set.
  course.SetCourseFolder(folder);
  course.SetActiveProgram(code);
  course.OpenCourseFile();
  return course;
}

// Opens the tournament's control file; why it could not be opened for writing, none when it could.
std::optional<std::string> openControlFile(model::DataContext& data, long tournament) {
  // The opening gives no result here, so a failure is looked up afterwards, by the control file's
  // path, among the files the data object lists as unwritable.
  data.tournament().OpenTournamentControlFile(tournament);
  const std::filesystem::path file = model::tournamentFilePath(data.dataFolder(), tournament, "K9C");
  for (const model::DataContext::FileProblem& problem : data.unwritableFiles())
    if (problem.file == file) return problem.reason;
  return std::nullopt;
}

}  // namespace

std::string tournamentEntry(std::string_view name, std::string_view round1Date, std::string_view controlFile) {
  return std::string(name) + "   " + std::string(round1Date) + std::string(20, ' ') + std::string(controlFile);
}

long tournamentOfEntry(std::string_view entry) { return platform::CLng(Val(Right(entry, 8))); }

long courseOfEntry(std::string_view entry) { return platform::CLng(Val(Right(entry, 5))); }

// One character is read, so only tee numbers 0 to 9 can come back; a letter gives 0.
int teeOfEntry(std::string_view entry) { return platform::CInt(Val(Right(entry, 1))); }

int bestNameMatch(std::string_view name, const std::vector<std::string>& entries) {
  const std::string upperName = UCase(name);
  int best = 0;
  // Beginnings are tried from short to long and a later match replaces an earlier one, so the
  // longest wins. For "Oak Hill" against "Oakmont", "Oak Hills" and "Pine", lengths 1 to 3 match
  // the first two, lengths 4 to 8 only the second, and the result is 1. An entry shorter than k
  // cannot match, and an empty name skips the loop and gives 0.
  for (std::size_t k = 1; k <= upperName.size(); ++k) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (UCase(platform::Left(entries[i], static_cast<long>(k))) == upperName.substr(0, k)) best = static_cast<int>(i);
    }
  }
  return best;
}

bool confirmsPoints(const std::optional<std::string>& answer) { return answer && UCase(*answer) == "YES"; }

std::string pointsCaption(bool points) { return points ? "Transfer Points" : "Transfer Scores"; }

std::string roundCaption(int round) { return "Transfer round #" + std::to_string(round) + " scores"; }

KRtoAVLists::KRtoAVLists(TransferProgram& program) : program_(program) {
  // Set before the reset, so that the objects made anew belong to the main data folder.
  program_.values.dataObjectsFolder = program_.values.mainDataFolder;
  program_.ResetDataObjects();
}

std::vector<std::string> KRtoAVLists::tournamentEntries() {
  std::vector<std::string> files;
  std::error_code error;
  // With an error code passed, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& item : std::filesystem::directory_iterator(program_.values.mainDataFolder, error)) {
    const std::string file = item.path().filename().string();
    if (item.is_regular_file(error) && UCase(file).starts_with("X") && UCase(file).ends_with(".K9C"))
      files.push_back(file);
  }
  // A directory is walked in no particular order, so the list needs its own sort.
  std::ranges::sort(files, [](const std::string& a, const std::string& b) { return platform::StrCompText(a, b) < 0; });
  model::DataContext& data = program_.objects.data();
  model::TournamentClass& tournament = data.tournament();
  std::vector<std::string> entries;
  for (const std::string& file : files) {
    // The leading "X" is skipped and Val stops at the extension: "X0012.K9C" gives 12.
    const long number = platform::CLng(Val(platform::Mid(file, 2)));
    if (const std::optional<std::string> problem = openControlFile(data, number)) {
      // The file name still ends this entry, so tournamentOfEntry finds the number in it as in any
      // other.
      entries.push_back(tournamentEntry(file + " (" + *problem + ")", "", file));
      continue;
    }
    tournament.GetRecord();
    entries.push_back(tournamentEntry(tournament.Name(), tournament.DateofRound(1), file));
  }
  return entries;
}

std::vector<std::string> KRtoAVLists::handicapCourses(const std::string& handicapRoster) {
  program_.ResetDataObjects();
  AV5DataFileFormat& files = program_.rosterFiles;
  const bool opened = files.OpenRosterFiles(handicapRoster);
  model::CourseClass& library = openLibrary(program_.objects.course1(), program_.values.handicapDataFolder, "AV");
  std::vector<std::string> entries;
  if (!opened) {
    // The bound is inclusive because entry 0 comes on top of the counted courses: 3 courses give 4
    // entries.
    for (long i = 0; i <= library.CourseALLNumberofCourses(); ++i) entries.push_back(library.CourseALLName(i));
    return entries;
  }
  // The header has to be in memory before its hole count decides between the two lists.
  files.GetHeader();
  if (files.header().byte(services::AVRosterHeaderRecord::Holes) == 18) {
    for (long i = 0; i <= library.Course18NumberofCourses(); ++i) entries.push_back(library.Course18Name(i));
  } else {
    for (long i = 0; i <= library.Course9NumberofCourses(); ++i) entries.push_back(library.Course9Name(i));
  }
  return entries;
}

PlayedRound KRtoAVLists::playedRound(long tournamentNumber, int round) {
  model::DataContext& data = program_.objects.data();
  if (openControlFile(data, tournamentNumber)) return {};
  model::TournamentClass& tournament = data.tournament();
  tournament.GetRecord();
  // Opened before the course and tee names are asked for, since the tournament takes them from
  // this library.
  openLibrary(program_.objects.course2(), program_.values.mainDataFolder, "KR");
  PlayedRound played;
  played.rounds = tournament.NumRounds();
  played.course = tournament.CourseNamePlayed(round);
  for (int t = 1; t <= tournament.NumTeesMenPlay(); ++t)
    played.menTees.push_back(tournament.TeeNamePlayed(0, t, round));
  for (int t = 1; t <= tournament.NumTeesLadiesPlay(); ++t)
    played.ladiesTees.push_back(tournament.TeeNamePlayed(1, t, round));
  return played;
}

TeeLists KRtoAVLists::tees(long courseRecord) {
  model::CourseClass& library = openLibrary(program_.objects.course1(), program_.values.handicapDataFolder, "AV");
  // The tee count and tee names below are those of the record read here.
  library.GetRecord(courseRecord);
  TeeLists lists;
  for (long t = 1; t <= library.TeeNumberofTees(); ++t) {
    lists.men.push_back(library.TeeMensTees(t));
    lists.ladies.push_back(library.TeeLadiesTees(t));
  }
  return lists;
}

}  // namespace kr::transfer
