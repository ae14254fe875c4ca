// S11 and S12: two players a sign in large print, two signs a page, the rows of a sign from a
// table of the sign's look.
#include <array>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {

constexpr int kPanel = 15;
constexpr long kSignRows = 10, kSignsAPage = 2, kPlayersASign = 2;
constexpr long kColumns = 7;
constexpr int kTitleSize = -1;  // a style of the layout's title size, left and bold

// What a row of a sign shows.
enum class SignText {
  None,
  TournamentName,
  FirstPlayer,
  SecondPlayer,
  HoleOrTime,         // "#" and the start hole, or the tee time without its am or pm
  HoleTimeAndCourse,  // "Hole: ..     Time: ..     Course: .."
  HoleThenTime,       // "Hole: .." and the tee time, each by its option
  CartAndBottomText,
};

struct SignRow {
  long height;
  SignText text = SignText::None;
  long col = 0;
  int style = 0;
};

struct SignLook {
  long firstColumnWidth;
  std::array<SignRow, kSignRows> rows;
};

constexpr SignLook kLayout2{600,
                            {{{500},
                              {800, SignText::TournamentName, 2, 424},
                              {600},
                              {1000, SignText::FirstPlayer, 2, 438},
                              {800, SignText::HoleOrTime, 7, 432},
                              {1000, SignText::SecondPlayer, 2, 438},
                              {1500},
                              {300, SignText::HoleTimeAndCourse, 2, 411},
                              {300, SignText::CartAndBottomText, 2, 411},
                              {1000}}}};

// The large hole and time line is given the sign's width, from column 2: a cell's text does not
// spill into its neighbours.
constexpr SignLook kLayout3{300,
                            {{{600},
                              {800, SignText::HoleThenTime, 2, 2426},
                              {1400},
                              {1400, SignText::FirstPlayer, 2, kTitleSize},
                              {100},
                              {1400, SignText::SecondPlayer, 2, kTitleSize},
                              {350},
                              {600, SignText::TournamentName, 2, 424},
                              {500, SignText::CartAndBottomText, 2, 414},
                              {600}}}};

constexpr long kNameColumnWidth = 7000, kRightColumnWidth = 2000, kNarrowColumnWidth = 250;

class LargeSigns {
 public:
  LargeSigns(ReportRun& run, const SignLook& look)
      : run_(run),
        viewer_(run.viewer),
        body_(run.viewer.BodyGrid()),
        options_(run.viewer.dialogs().reportOptionValues()),
        look_(look) {}

  long build() {
    const std::vector<StockTeam> teams = cartSignTeams(run_, "T15");
    long signs = 0;
    for (const StockTeam& team : teams)
      signs += static_cast<long>((team.players.size() + kPlayersASign - 1) / kPlayersASign);
    body_.SetMaxCols(kColumns);
    for (long col = 1; col <= kColumns; ++col) body_.SetColWidth(col, kNarrowColumnWidth);
    body_.SetColWidth(1, look_.firstColumnWidth);
    body_.SetColWidth(2, kNameColumnWidth);
    body_.SetColWidth(kColumns, kRightColumnWidth);
    reserveRows(viewer_, kSignRows * signs);
    long count = 0;
    for (const StockTeam& team : teams) {
      viewer_.progress().showCount(++count);
      for (std::size_t first = 0; first < team.players.size(); first += kPlayersASign) sign(team, first);
    }
    return made_;
  }

 private:
  void sign(const StockTeam& team, std::size_t first) {
    const long top = kSignRows * made_;
    if (made_ % kSignsAPage == 0) body_.SetRowPageBreak(top + 1, true);
    std::array<std::string, kPlayersASign> names;
    for (std::size_t i = 0; i < names.size() && first + i < team.players.size(); ++i) {
      run_.context.player().GetRecord(team.players[first + i], true);
      names[i] = run_.context.player().NameLF();
    }
    const std::string cart = cartBeside(static_cast<int>(first) + 1, team.cart1, team.cart2);
    for (long i = 0; i < kSignRows; ++i) {
      const SignRow& r = look_.rows[static_cast<std::size_t>(i)];
      const long row = top + i + 1;
      body_.SetRowHeight(row, r.height);
      if (r.text == SignText::None) continue;
      const int style = r.style == kTitleSize ? 400 + viewer_.layout()->ReportTitleFontSize() % 100 : r.style;
      writeStockCell(viewer_, r.col, row, text(r.text, team, names, cart) + " ", style);
      if (r.text == SignText::HoleThenTime) body_.addSpan({r.col, row, kColumns - r.col + 1, 1});
    }
    // The blank last row of a page's second sign is left unprinted: two whole signs are taller
    // than a page within a printer's smallest margins, and it would take a page of its own.
    if (made_ % kSignsAPage == 1) body_.SetRowHidden(top + kSignRows, true);
    ++made_;
  }

  std::string text(SignText what, const StockTeam& team, const std::array<std::string, kPlayersASign>& names,
                   const std::string& cart) const {
    const bool time = options_.checked("T15Check(1)"), hole = options_.checked("T15Check(2)");
    switch (what) {
      case SignText::TournamentName: return run_.context.tournament().Name();
      case SignText::FirstPlayer: return names[0];
      case SignText::SecondPlayer: return names[1];
      case SignText::HoleOrTime:
        if (time) return team.teeTime.substr(0, team.teeTime.size() >= 3 ? team.teeTime.size() - 3 : 0);
        return hole ? "#" + team.startHole : std::string();
      case SignText::HoleTimeAndCourse:
        return "Hole: " + team.startHole + "     Time: " + team.teeTime + "     Course: " + team.course;
      case SignText::HoleThenTime:
        return (hole ? "Hole: " + team.startHole + "    " : std::string()) + (time ? team.teeTime : std::string());
      case SignText::CartAndBottomText:
        return (options_.checked("T15Check(0)") ? "Cart #: " + cart + "    " : std::string()) +
               options_.text("T15Text");
      case SignText::None: break;
    }
    return {};
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  const OptionValues& options_;
  const SignLook& look_;
  long made_ = 0;
};

void buildLargeSigns(ReportRun& run, const SignLook& look) {
  if (!startCartSigns(run, kPanel, true)) return;
  const long signs = LargeSigns(run, look).build();
  run.viewer.FinishReportView(false);
  if (signs == 0)
    platform::showMessage(kNoCartSignPlayers, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::None);
}

}  // namespace

void BuildCartSignsLayout2(ReportRun& run) { buildLargeSigns(run, kLayout2); }
void BuildCartSignsLayout3(ReportRun& run) { buildLargeSigns(run, kLayout3); }

}  // namespace kr::reports
