#pragma once
// The printable score cards of the active round, one card per team, two cards a page: the
// 18-hole and the 9-hole card (S6, chosen by the round type) and the landscape 18-hole card
// (S13). Each builder shows the options' score-card panel, writes the print setup of the
// ")ScoreCards" layout (shared by the three) and lays the cards out cell by cell in the body
// grid (ScoreCardPlan says where). Stroke marks are pictures on screen and paper, text when
// the cards are rebuilt for export or the hand-over.
#include <filesystem>
#include <string_view>

namespace kr::reports {

struct ReportRun;

// True when the cards were built; false after a cancelled panel or without the layout.
bool BuildScoreCards18Hole(ReportRun& run, bool noPictures);
bool BuildScoreCards9Hole(ReportRun& run, bool noPictures);
void BuildScoreCardsLandscape(ReportRun& run, bool noPictures);
// S6: the 9-hole card when the tournament's round type is 9, else the 18-hole card.
bool BuildScoreCardsByRoundType(ReportRun& run, bool noPictures);

// Print and export know score cards by the first 11 characters of the report title.
bool isScoreCardReport(std::string_view reportTitle);
inline constexpr const char* kRebuildCardsQuestion =
    "Score Cards must be rebuilt before they can be exported.  Rebuild cards?";
inline constexpr const char* kRebuildCardsTitle = "Rebuild Cards";
// Before the cards on screen are exported or handed over: asks whether to rebuild them and
// does so with text marks. False when the answer is No or the rebuild did not build cards.
bool RebuildScoreCardsForExport(ReportRun& run);

// The file of stroke picture n (1 .. 4) in the data folder, written there from the pictures
// the program carries when it is missing.
std::filesystem::path strokePictureFile(const std::filesystem::path& dataFolder, int n);

}  // namespace kr::reports
