#pragma once
// Which tournaments play a course of the library, or one of its tees, and the question asked
// before such a course is deleted or such a tee switched off.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::main {

struct TourParameterValues;

// The rounds of one tournament that play the course (and tee).
struct TournamentRounds {
  long tournament = 0;
  std::string name;
  std::vector<int> rounds;
};

// The rounds played (1..NumRounds) on the course; with a tee (1..6), only those in which one of
// the tee groups played (men's 1..NumTeesMenPlay, ladies' 1..NumTeesLadiesPlay) uses it.
std::vector<int> roundsPlaying(const TourParameterValues& tournament, long course, int tee = 0);

// Every tournament of the data folder with such rounds, by tournament number.
std::vector<TournamentRounds> tournamentsPlaying(const std::filesystem::path& dataFolder, long course, int tee = 0);

// The questions name each tournament with its rounds; No is their default answer.
std::string courseInUseQuestion(std::string_view courseName, const std::vector<TournamentRounds>& uses);
std::string teeInUseQuestion(std::string_view teeName, std::string_view courseName,
                             const std::vector<TournamentRounds>& uses);
inline constexpr const char* kCourseInUseTitle = "Course in use";
inline constexpr const char* kTeeInUseTitle = "Tee in use";

// True when no tournament plays the course (or tee), or when the user answers Yes.
bool mayDeleteCourse(const std::filesystem::path& dataFolder, long course, std::string_view courseName);
bool maySwitchOffTee(const std::filesystem::path& dataFolder, long course, int tee, std::string_view teeName,
                     std::string_view courseName);

}  // namespace kr::main
