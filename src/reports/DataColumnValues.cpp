/*
 * Answers what a catalogue column shows by mapping its key to a small reader function over the
 * loaded player, team and tournament objects. Value asks lookupOf for the key's Lookup, which is
 * worked out on first use and kept in resolved_, then calls its reader with a Reading that carries
 * the context, row number and current best-ball and best-total choices. The static tables are
 * shared by all DataColumnValues objects, so their readers take the data objects from the Reading
 * and hold none themselves. The row's records must be loaded before Value is called, because
 * readers use whatever the context holds then.
 */
#include "reports/DataColumnValues.h"

#include <optional>
#include <vector>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/ScrambleNet.h"

namespace kr::reports {
namespace {

using model::DataContext;
using model::OptionalRound;
using Lookup = DataColumnValues::Lookup;
using Reading = DataColumnValues::Reading;
using Reader = std::function<ColumnValue(const Reading&)>;
using Table = std::unordered_map<std::string, Reader>;  // upper-case key -> reader

// The round argument of a data-class member: none for the active round.
OptionalRound roundOf(const Lookup& l) { return l.round == 0 ? OptionalRound{} : OptionalRound{l.round}; }

// Readers of the player object and the first team object.
template <typename Fn>
Reader player(Fn fn) {
  // The table outlives any one context, so the player object is fetched anew at each read. The
  // type fn returns picks the ColumnValue constructor: a short becomes a double, a std::string
  // stays text.
  return [fn](const Reading& r) { return ColumnValue(fn(r.context.player(), r.lookup)); };
}
template <typename Fn>
Reader team(Fn fn) {
  // The lookup goes along so that fn can pass the key's round on to the team object.
  return [fn](const Reading& r) { return ColumnValue(fn(r.context.team(), r.lookup)); };
}
// Team values that depend on the report options' best-ball and best-total choices.
template <typename Fn>
Reader teamChoice(Fn fn) {
  // Passes the whole Reading, because bestBall and bestTotal can change between reads while the
  // Lookup stays cached; a choice stored in the Lookup would go stale.
  return [fn](const Reading& r) { return ColumnValue(fn(r.context.team(), r)); };
}

using model::PlayerClass;
using model::TeamClass;

// The readers here take nothing from the Lookup, so no round reaches the player object. Keys are
// stored in upper case because lookupOf searches with the upper-cased key.
void addPlayerFields(Table& t) {
  t["PRINTFLAG"] = player([](PlayerClass& p, const Lookup&) { return p.PrintPlayer(); });
  t["INROSTERS"] = player([](PlayerClass& p, const Lookup&) { return p.RosterNames(0); });
  // A golfer taken off the roster while still in a tournament keeps the ID -1: none shows.
  t["IDNUM"] = player([](PlayerClass& p, const Lookup&) {
    // The number serves for the sign test only; the string itself is returned, so an ID such as
    // "0042" keeps its zeros.
    std::string id = p.IDNum();
    return platform::Val(id) < 0 ? std::string() : id;
  });
  t["LFNAME"] = player([](PlayerClass& p, const Lookup&) { return p.NameLF(); });
  t["FIRSTNAME"] = player([](PlayerClass& p, const Lookup&) { return p.NameFirst(); });
  t["LASTNAME"] = player([](PlayerClass& p, const Lookup&) { return p.NameLast(); });
  t["FLNAME"] = player([](PlayerClass& p, const Lookup&) { return p.NameFL(); });
  t["SEX"] = player([](PlayerClass& p, const Lookup&) { return p.Sex(); });
  t["EMAIL"] = player([](PlayerClass& p, const Lookup&) { return p.Email(); });
  t["HOMEPHONE"] = player([](PlayerClass& p, const Lookup&) { return p.PhoneHome(); });
  t["WORKPHONE"] = player([](PlayerClass& p, const Lookup&) { return p.PhoneWork(); });
  t["FAX"] = player([](PlayerClass& p, const Lookup&) { return p.PhoneFax(); });
  t["HOMEADDRESS"] = player([](PlayerClass& p, const Lookup&) { return p.AddressHomeFull(); });
  t["WORKADDRESS"] = player([](PlayerClass& p, const Lookup&) { return p.AddressWorkFull(); });
  // The numbered keys give single address lines beside the full address above: HOMEADDRESS2 reads
  // AddressHomeLine(2). Each lambda copies i, since it runs long after the loop has ended.
  for (int i = 1; i <= 3; ++i) {
    t["HOMEADDRESS" + std::to_string(i)] = player([i](PlayerClass& p, const Lookup&) { return p.AddressHomeLine(i); });
    t["WORKADDRESS" + std::to_string(i)] = player([i](PlayerClass& p, const Lookup&) { return p.AddressWorkLine(i); });
  }
  t["DUEAMOUNT"] = player([](PlayerClass& p, const Lookup&) { return p.DueAmount(); });
  t["DUEDATE"] = player([](PlayerClass& p, const Lookup&) { return p.DueDateString(); });
  t["DUENOTES"] = player([](PlayerClass& p, const Lookup&) { return p.DueComment(); });
  t["RGROUPTEXT"] = player([](PlayerClass& p, const Lookup&) { return p.GroupText(); });
  t["RINDEX"] = player([](PlayerClass& p, const Lookup&) { return p.Index(); });
  t["RHANDICAP"] = player([](PlayerClass& p, const Lookup&) { return p.Handicap(2); });
  t["RGROUPTEE"] = player([](PlayerClass& p, const Lookup&) { return p.GroupTee(); });
  t["RFLIGHT"] = player([](PlayerClass& p, const Lookup&) { return p.Flight(); });
  t["RCART"] = player([](PlayerClass& p, const Lookup&) { return p.CartString(); });
  t["RREPORTFLAGS"] = player([](PlayerClass& p, const Lookup&) { return p.ReportFlags(); });
  t["RPREFERREDTIME"] = player([](PlayerClass& p, const Lookup&) { return p.PreferredTime(); });
  // The closing X belongs to the key, as in MISCD1X. Fields are compared as whole keys, so MISCD1
  // without it finds nothing.
  for (int i = 1; i <= 2; ++i) {
    t["MISCD" + std::to_string(i) + "X"] = player([i](PlayerClass& p, const Lookup&) { return p.MiscDateString(i); });
  }
  t["BIRTHDAY"] = player([](PlayerClass& p, const Lookup&) { return p.BirthdayString(); });
  t["AGE"] = player([](PlayerClass& p, const Lookup&) { return p.Age(); });
  // For i = 1 this adds MISCT1X, MISCC1X, RMISCT1X and TMISCT1. The last one starts with T, so it
  // is reached from a key such as TMISCT10 once the round digit 0 is cut off; that digit has no
  // effect on the value.
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    t["MISCT" + n + "X"] = player([i](PlayerClass& p, const Lookup&) { return p.MiscText(i); });
    t["MISCC" + n + "X"] = player([i](PlayerClass& p, const Lookup&) { return p.MiscCurrency(i); });
    t["RMISCT" + n + "X"] = player([i](PlayerClass& p, const Lookup&) { return p.MiscInTourText(i); });
    t["TMISCT" + n] = player([i](PlayerClass& p, const Lookup&) { return p.TourMiscInTourText(i); });
  }
  t["COMMENTS"] = player([](PlayerClass& p, const Lookup&) { return p.Comments(); });
}

// Keys that start with T are stored without their round digit: TINDEX2 reaches the TINDEX reader
// with round 2, and TINDEX0 asks for the active round. Readers that leave their Lookup unnamed
// take no round from the key.
void addTournamentPlayerFields(Table& t) {
  t["TLOCKFLAG"] = player([](PlayerClass& p, const Lookup& l) { return p.TourLockFlag(roundOf(l)); });
  t["TTEAMNUMBER"] = player([](PlayerClass& p, const Lookup& l) { return p.TourTeamOn(roundOf(l)); });
  t["TINDEX"] = player([](PlayerClass& p, const Lookup& l) { return p.TourIndex(roundOf(l)); });
  t["TGROSSHANDICAP"] = player([](PlayerClass& p, const Lookup& l) { return p.TourGrossHandicap(2, roundOf(l)); });
  t["TTOURHANDICAP"] = player([](PlayerClass& p, const Lookup& l) { return p.TourHandicap(roundOf(l)); });
  // Written out instead of going through player, because the quota needs the tournament's decimal
  // places as well as the player object.
  t["TQUOTA"] = [](const Reading& r) {
    return ColumnValue(r.context.player().TourQuota(r.context.tournament().HandicapDecimalPlaces(), roundOf(r.lookup)));
  };
  t["TFLIGHT"] = player([](PlayerClass& p, const Lookup& l) { return p.TourFlight(roundOf(l)); });
  t["TGROUPNUMBER"] = player([](PlayerClass& p, const Lookup& l) { return p.TourGroupTee(roundOf(l)); });
  t["TGROUPTEXT"] = player([](PlayerClass& p, const Lookup& l) { return p.TourGroupText(roundOf(l)); });
  t["TREPORTFLAGS"] = player([](PlayerClass& p, const Lookup& l) { return p.TourReportFlags(roundOf(l)); });
  t["TCART"] = player([](PlayerClass& p, const Lookup& l) { return p.TourCartString(roundOf(l)); });
  t["TPREFERREDTIME"] = player([](PlayerClass& p, const Lookup& l) { return p.TourPreferredTime(roundOf(l)); });
  t["TTEETIME"] = player([](PlayerClass& p, const Lookup& l) { return p.TourTeeTime(roundOf(l)); });
  t["TSTARTHOLE"] = player([](PlayerClass& p, const Lookup& l) { return p.TourTeeStartHole(roundOf(l)); });
  t["TCOURSE"] = player([](PlayerClass& p, const Lookup& l) { return p.TourCoursePlayedName(roundOf(l)); });
  t["TTEE"] = player([](PlayerClass& p, const Lookup& l) { return p.TourCourseTeePlayedName(roundOf(l)); });
  t["TRATING"] = player([](PlayerClass& p, const Lookup& l) { return p.TourCourseTeePlayedRating(roundOf(l)); });
  t["TSLOPE"] = player([](PlayerClass& p, const Lookup& l) { return p.TourCourseTeePlayedSlope(roundOf(l)); });

  // The score calls take 19, 20 and 21 in place of a hole for the front nine, the back nine and
  // the whole round. The empty part makes the whole round's keys, so TGROSSFRONTTOTAL reads 19 and
  // TGROSSTOTAL reads 21.
  const std::pair<const char*, int> nines[] = {{"FRONT", 19}, {"BACK", 20}, {"", 21}};
  for (const auto& [part, hole] : nines) {
    const std::string p(part);
    const int h = hole;  // a plain variable the lambdas can capture
    t["TGROSS" + p + "TOTAL"] =
        player([h](PlayerClass& pl, const Lookup& l) { return pl.TourScoreGross(h, roundOf(l)); });
    t["TNET" + p + "TOTAL"] = player([h](PlayerClass& pl, const Lookup& l) { return pl.TourScoreNet(h, roundOf(l)); });
    // The points keys follow another pattern: they end in the part itself, and TOTAL stands in for
    // the empty part. This gives TPOINTSFRONT and TPOINTSTOTAL, and with NET added TPOINTSFRONTNET
    // and TPOINTSTOTALNET.
    t["TPOINTS" + (p.empty() ? std::string("TOTAL") : p)] =
        player([h](PlayerClass& pl, const Lookup& l) { return pl.TourPointsGross(h, roundOf(l)); });
    t["TPOINTS" + (p.empty() ? std::string("TOTAL") : p) + "NET"] =
        player([h](PlayerClass& pl, const Lookup& l) { return pl.TourPointsNet(h, roundOf(l)); });
    // The quota results count the parts from 1, so 19, 20 and 21 become 1, 2 and 3.
    const int i = h - 18;
    t["TQUOTARESULTS" + p] =
        player([i](PlayerClass& pl, const Lookup& l) { return pl.TourPointsQuotaResults(i, roundOf(l)); });
  }
  t["TADJGROSSTOTAL"] = player([](PlayerClass& p, const Lookup& l) { return p.TourScoreAdjusted(roundOf(l)); });
  t["TPUTTS"] = player([](PlayerClass& p, const Lookup& l) { return p.TourPutts(roundOf(l)); });
  t["TFAIRWAYS"] = player([](PlayerClass& p, const Lookup& l) { return p.TourFairways(roundOf(l)); });
  t["TGREENS"] = player([](PlayerClass& p, const Lookup& l) { return p.TourGreens(roundOf(l)); });
  t["TEARNINGS"] = player([](PlayerClass& p, const Lookup& l) { return p.TourEarnings(roundOf(l)); });

  // Tie-break keys of the active round.
  t["TIEBREAKUSGAGROSS"] = player([](PlayerClass& p, const Lookup&) { return p.TourGrossTotalTiebreakUSGA(); });
  t["TIEBREAKHANDICAPHOLEGROSS"] =
      player([](PlayerClass& p, const Lookup&) { return p.TourGrossTotalTiebreakHandicapHole(); });
  // Digits inside the key stay part of it; only the last character is taken as the round, so
  // TIEBREAK1TO18GROSS0 finds this reader.
  t["TIEBREAK1TO18GROSS"] = player([](PlayerClass& p, const Lookup&) { return p.TourGrossTotalTiebreak1to18(); });
  t["TIEBREAK18TO1GROSS"] = player([](PlayerClass& p, const Lookup&) { return p.TourGrossTotalTiebreak18to1(); });
  t["TIEBREAKUSGANET"] = player([](PlayerClass& p, const Lookup&) { return p.TourNetTotalTiebreakUSGA(); });
  t["TIEBREAKHANDICAPHOLENET"] =
      player([](PlayerClass& p, const Lookup&) { return p.TourNetTotalTiebreakHandicapHole(); });
  t["TIEBREAK1TO18NET"] = player([](PlayerClass& p, const Lookup&) { return p.TourNetTotalTiebreak1to18(); });
  t["TIEBREAK18TO1NET"] = player([](PlayerClass& p, const Lookup&) { return p.TourNetTotalTiebreak18to1(); });

  // Totals over rounds 1 to the active round.
  t["XTOTALGROSS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalGross(); });
  // Keys that start with X are looked up whole: no round digit is cut off, so XTOTALNET is asked
  // for as it stands.
  t["XTOTALNET"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalNet(); });
  t["XTOTALGROSSPOINTS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalGrossPoints(); });
  t["XTOTALNETPOINTS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalNetPoints(); });
  t["XTOTALQUOTARESULTS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalQuotaResults(); });
  t["XTOTALPUTTS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalPutts(); });
  t["XTOTALFAIRWAYS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalFairways(); });
  t["XTOTALGREENS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalGreens(); });
  t["XTOTALEARNINGS"] = player([](PlayerClass& p, const Lookup&) { return p.TourTotalEarnings(); });
}

// A scramble net, empty while the team has no player with a gross round.
ColumnValue scrambleNet(TeamClass& tm, int h, OptionalRound r) {
  // The optional keeps a missing net apart from a net of 0: no value gives empty text, while 0 is
  // shown as a number.
  const std::optional<long> net = tm.ScrambleNet(h, r);
  return net ? ColumnValue(*net) : ColumnValue();
}

// Team keys that start with T carry a round digit too. TEAMPLAYER3 is therefore TEAMPLAYER with
// round 3 and reads NameofPlayersOnTeam(0), while TEAMPLAYER30 is TEAMPLAYER3 with round 0 and
// reads NameofPlayersOnTeam(3).
void addTeamFields(Table& t) {
  t["TEAM"] = team([](TeamClass& tm, const Lookup&) { return tm.TeamNumber(); });
  t["TEAMNAM"] = team([](TeamClass& tm, const Lookup&) { return tm.TeamName(); });
  t["TEAMSPONSO"] = team([](TeamClass& tm, const Lookup&) { return tm.Sponsor(); });
  t["TEAMFLIGHT"] = team([](TeamClass& tm, const Lookup& l) { return tm.Flight(roundOf(l)); });
  t["TEAMTEETIME"] = team([](TeamClass& tm, const Lookup& l) { return tm.TeeTimeHHMMAMPM(roundOf(l)); });
  t["TEAMSTARTHOLE"] = team([](TeamClass& tm, const Lookup& l) { return tm.TeeStartHole(roundOf(l)); });
  t["TEAMPLAYER"] = team([](TeamClass& tm, const Lookup&) { return tm.NameofPlayersOnTeam(0); });
  for (int i = 1; i <= 8; ++i) {
    t["TEAMPLAYER" + std::to_string(i)] = team([i](TeamClass& tm, const Lookup&) { return tm.NameofPlayersOnTeam(i); });
  }
  t["TEAMHANDICAP"] = team([](TeamClass& tm, const Lookup& l) { return tm.Handicap(roundOf(l)); });

  // Each pass adds the team keys for one part of the round, numbered as in the player table. The
  // gross and net scores follow the key's round; the rest of the loop calls methods without a
  // round, so the digit makes no difference there.
  const std::pair<const char*, int> nines[] = {{"FRONT", 19}, {"BACK", 20}, {"", 21}};
  for (const auto& [part, hole] : nines) {
    const std::string p(part);
    const int h = hole;  // a plain variable the lambdas can capture
    t["TGROSSTEAM" + p + "TOTAL"] = team([h](TeamClass& tm, const Lookup& l) { return tm.ScoreGross(h, roundOf(l)); });
    t["TNETTEAM" + p + "TOTAL"] = team([h](TeamClass& tm, const Lookup& l) { return tm.ScoreNet(h, roundOf(l)); });
    // The hidden team columns of the active round.
    t["TGROSSPOINTSTEAM" + p + "TOTAL"] = team([h](TeamClass& tm, const Lookup&) { return tm.PointsGross(h); });
    t["TNETPOINTSTEAM" + p + "TOTAL"] = team([h](TeamClass& tm, const Lookup&) { return tm.PointsNet(h); });
    const int i = h - 18;
    t["TQUOTA" + p + "RESULTSTEAM"] = team([i](TeamClass& tm, const Lookup&) { return tm.QuotaResults(i); });
    // BestBallGrossNet takes no best-ball choice, so it goes through team; the best-ball keys
    // below need the choice and go through teamChoice.
    t["TGROSSNETBESTBALLTEAM" + p + "TOTAL"] =
        team([h](TeamClass& tm, const Lookup&) { return tm.BestBallGrossNet(h); });
    // A choice of 0, while nothing is chosen, is handed to the team object as it is; no check is
    // made here.
    t["TGROSSBESTBALLTEAM" + p + "TOTAL"] =
        teamChoice([h](TeamClass& tm, const Reading& r) { return tm.BestBallGross(r.bestBall, h); });
    t["TNETBESTBALLTEAM" + p + "TOTAL"] =
        teamChoice([h](TeamClass& tm, const Reading& r) { return tm.BestBallNet(r.bestBall, h); });
    t["TGROSSBESTBALLPOINTSTEAM" + p + "TOTAL"] =
        teamChoice([h](TeamClass& tm, const Reading& r) { return tm.BestBallPointsGross(r.bestBall, h); });
    t["TNETBESTBALLPOINTSTEAM" + p + "TOTAL"] =
        teamChoice([h](TeamClass& tm, const Reading& r) { return tm.BestBallPointsNet(r.bestBall, h); });
    // These take the best-total choice, not the best-ball choice used above. The Reading keeps the
    // two apart, so changing one leaves the other's columns as they are.
    t["TGROSSBESTXOFYTEAM" + p + "TOTAL"] =
        teamChoice([h](TeamClass& tm, const Reading& r) { return tm.BestTotalXofYGross(r.bestTotal, h); });
    t["TNETBESTXOFYTEAM" + p + "TOTAL"] =
        teamChoice([h](TeamClass& tm, const Reading& r) { return tm.BestTotalXofYNet(r.bestTotal, h); });
  }

  // The second T separates the team keys from the player's TIEBREAK keys. lookupOf cuts one
  // character at the end and none at the front, so both Ts stay in the stored key.
  t["TTIEBREAKUSGAGROSS"] = team([](TeamClass& tm, const Lookup& l) { return tm.GrossTotalTiebreakUSGA(roundOf(l)); });
  // The handicap-hole methods are called without a round, here and in the net and scramble keys
  // below; the USGA, 1 to 18 and 18 to 1 keys pass the key's round on.
  t["TTIEBREAKHANDICAPHOLEGROSS"] =
      team([](TeamClass& tm, const Lookup&) { return tm.GrossTotalTiebreakHandicapHole(); });
  t["TTIEBREAK1TO18GROSS"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.GrossTotalTiebreak1to18(roundOf(l)); });
  t["TTIEBREAK18TO1GROSS"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.GrossTotalTiebreak18to1(roundOf(l)); });
  t["TTIEBREAKUSGANET"] = team([](TeamClass& tm, const Lookup& l) { return tm.NetTotalTiebreakUSGA(roundOf(l)); });
  t["TTIEBREAKHANDICAPHOLENET"] = team([](TeamClass& tm, const Lookup&) { return tm.NetTotalTiebreakHandicapHole(); });
  t["TTIEBREAK1TO18NET"] = team([](TeamClass& tm, const Lookup& l) { return tm.NetTotalTiebreak1to18(roundOf(l)); });
  t["TTIEBREAK18TO1NET"] = team([](TeamClass& tm, const Lookup& l) { return tm.NetTotalTiebreak18to1(roundOf(l)); });
  t["TTIEBREAKUSGAGROSSSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.GrossScrambleTiebreakUSGA(roundOf(l)); });
  // The gross scramble has no handicap-hole key of its own.
  t["TTIEBREAKHANDICAPHOLEGROSSSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup&) { return tm.GrossTotalTiebreakHandicapHole(); });
  t["TTIEBREAK1TO18GROSSSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.GrossScrambleTiebreak1to18(roundOf(l)); });
  t["TTIEBREAK18TO1GROSSSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.GrossScrambleTiebreak18to1(roundOf(l)); });
  t["TTIEBREAKUSGANETSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.NetScrambleTiebreakUSGA(roundOf(l)); });
  t["TTIEBREAKHANDICAPHOLENETSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup&) { return tm.NetScrambleTiebreakHandicapHole(); });
  t["TTIEBREAK1TO18NETSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.NetScrambleTiebreak1to18(roundOf(l)); });
  t["TTIEBREAK18TO1NETSCRAMBLE"] =
      team([](TeamClass& tm, const Lookup& l) { return tm.NetScrambleTiebreak18to1(roundOf(l)); });

  // Goes through scrambleNet because ScrambleNet returns an optional, for which ColumnValue has no
  // constructor.
  t["TNETTEAMFRONTSCRAMBLE"] = team([](TeamClass& tm, const Lookup& l) { return scrambleNet(tm, 19, roundOf(l)); });
  t["TNETTEAMBACKSCRAMBLE"] = team([](TeamClass& tm, const Lookup& l) { return scrambleNet(tm, 20, roundOf(l)); });
  // With handicaps shown to two decimals the round's scramble net is the gross total less
  // the team handicap as a plain number ("+" handicaps count as the positive number).
  t["TNETTEAMTOTALSCRAMBLE"] = [](const Reading& r) {
    TeamClass& tm = r.context.team();
    const OptionalRound round = roundOf(r.lookup);
    // Only the whole-round key looks at the decimal places; the front and back keys above use
    // scrambleNet in both cases. The setting is asked for at each read, so a change takes effect
    // although the lookup is cached.
    if (r.context.tournament().HandicapDecimalPlaces() == 2) {
      return ColumnValue(scrambleNetNumber(tm.ScrambleGross(21, round), tm.Handicap(round)));
    }
    return scrambleNet(tm, 21, round);
  };

  // The leading X keeps lookupOf from cutting off the last letter of these keys, and they take no
  // round.
  t["XTEAMTOTALGROSS"] = team([](TeamClass& tm, const Lookup&) { return tm.TotalGross(); });
  t["XTEAMTOTALNETSCRAMBLE"] = team([](TeamClass& tm, const Lookup&) { return tm.TotalNetScramble(); });
  t["XTEAMTOTALNET"] = team([](TeamClass& tm, const Lookup&) { return tm.TotalNet(); });
}

// Builds the table on the first call and keeps it until the program ends. The fields are assigned
// by key, so of two equal keys the later one would replace the earlier without notice. Nothing
// changes the table afterwards, so pointers from find stay valid.
const Table& fieldTable() {
  static const Table table = [] {
    Table t;
    addPlayerFields(t);
    addTournamentPlayerFields(t);
    addTeamFields(t);
    return t;
  }();
  return table;
}

// The hole and score-type families, by the first 11 characters of the key.
const Table& familyTable() {
  // Each entry has exactly 11 characters, because find compares it with the whole of Left(key,
  // 11); a longer entry could never match. The number is a hole for the THOLE entries and a score
  // type for the TPBESTATS entries, where 21 is the same whole-round index as in the totals.
  static const Table table = {
      {"THOLEGROSSS", player([](PlayerClass& p, const Lookup& l) { return p.TourScoreGross(l.number, roundOf(l)); })},
      {"THOLENETSCO", player([](PlayerClass& p, const Lookup& l) { return p.TourScoreNet(l.number, roundOf(l)); })},
      {"THOLEGROSSP", player([](PlayerClass& p, const Lookup& l) { return p.TourPointsGross(l.number, roundOf(l)); })},
      {"THOLENETPOI", player([](PlayerClass& p, const Lookup& l) { return p.TourPointsNet(l.number, roundOf(l)); })},
      {"TPBESTATSGR",
       player([](PlayerClass& p, const Lookup& l) { return p.TourPBEStatsGross(l.number, 21, roundOf(l)); })},
      {"TPBESTATSNE",
       player([](PlayerClass& p, const Lookup& l) { return p.TourPBEStatsNet(l.number, 21, roundOf(l)); })},
  };
  return table;
}

// The tournament's own facts, by the first 8 characters of the key.
const Table& tournamentTable() {
  // RTOURID and ROUNDID have only 7 characters, so they match just the exact key: anything longer
  // is cut to 8 characters and differs. TCOURSEI is compared after the round digit is gone, as in
  // TCOURSEID1, which becomes TCOURSEID and then TCOURSEI.
  static const Table table = {
      {"RTOURID", [](const Reading& r) { return ColumnValue(r.context.tournament().IDNum()); }},
      {"RTOURNAM", [](const Reading& r) { return ColumnValue(r.context.tournament().Name()); }},
      {"RTOURDAT",
       [](const Reading& r) {
         // A key that starts with R brings no round, so the date is the active round's.
         auto& tournament = r.context.tournament();
         return ColumnValue(tournament.DateofRound(tournament.ActiveRound()));
       }},
      {"TCOURSEI",
       [](const Reading& r) {
         // The active round is used here as well, so the digit at the end of the key has no
         // effect, unlike with TCOURSE.
         auto& tournament = r.context.tournament();
         return ColumnValue(tournament.CourseNumberPlayed(tournament.ActiveRound()));
       }},
      {"ROUNDID", [](const Reading& r) { return ColumnValue(r.context.tournament().ActiveRound()); }},
  };
  return table;
}

// Gives a pointer into the table, so nothing is copied until lookupOf stores the reader, and null
// when the key is absent.
const Reader* find(const Table& table, const std::string& upperKey) {
  auto it = table.find(upperKey);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

// Keeps a reference and a pointer, so both objects must outlive this one. positions may be null;
// the Position column then stays empty until SetPositions supplies a grid sort.
DataColumnValues::DataColumnValues(model::DataContext& context, const model::GridSort* positions)
    : context_(context), positions_(positions) {}

// Read from the program object at each call and not cached, so a changed caption shows at the next
// call.
CustomFieldCaptions DataColumnValues::Captions() const { return CustomFieldCaptions::fromProgram(context_.program()); }

// The place depends on the grid sort's last positions and on the tournament's position option.
// Both are asked for at each call, so a new sort or option needs no reset here.
ColumnValue DataColumnValues::position(int rownumber) const {
  if (positions_ == nullptr) return {};
  const long shown = positions_->position(rownumber, context_.tournament().PositionOption());
  return shown > 0 ? ColumnValue(static_cast<short>(shown)) : ColumnValue();  // none for a player without a score
}

// Works out once per key what it reads: a "T" key's last character is its round digit and
// is dropped; the rest is a field, else a hole or score-type family by its first 11
// characters (the number being the last two characters), else a tournament fact by its
// first 8 characters.
const DataColumnValues::Lookup& DataColumnValues::lookupOf(std::string_view key) const {
  // The cache is keyed by the text as given, so two spellings that differ only in case get
  // separate entries with the same content. The copy is needed because the map's keys are
  // std::string and key is only a view.
  const std::string given(key);
  if (auto it = resolved_.find(given); it != resolved_.end()) return it->second;

  Lookup lookup;
  std::string upper = platform::UCase(key);
  if (!upper.empty() && upper.front() == 'T') {
    // The last character is cut off even when it isn't a digit, and the round is then 0. A T key
    // must therefore end in a round character: TTEE without one becomes TTE and finds nothing.
    const char digit = upper.back();
    lookup.round = (digit >= '0' && digit <= '9') ? digit - '0' : 0;
    upper.pop_back();
  }
  if (upper == "POSITION") {
    // Handled apart from the tables because it needs this object's positions_. The lambda holds
    // this, which stays valid for as long as resolved_ does, since the class can't be copied or
    // moved.
    lookup.read = [this](const Reading& r) { return position(r.rownumber); };
  } else if (const Reader* field = find(fieldTable(), upper)) {
    // Whole keys are tried before prefixes, so a field can't be taken for a family or a tournament
    // fact that begins the same way.
    lookup.read = *field;
  } else if (const Reader* family = find(familyTable(), platform::Left(upper, 11))) {
    lookup.read = *family;
    // The round digit is already gone here, so the last two characters are the number alone: a key
    // ending in 181 gives number 18 and round 1, and one ending in 072 gives number 7 and round 2.
    lookup.number = static_cast<int>(platform::Val(platform::Right(upper, 2)));
  } else if (const Reader* fact = find(tournamentTable(), platform::Left(upper, 8))) {
    lookup.read = *fact;
  }
  // Unknown keys are stored too, with an empty reader, so they are worked out once as well.
  // References to unordered_map elements survive later insertions, so a caller may hold one while
  // other keys are added. This const method writes to the mutable map, so calls from several
  // threads at once need a lock.
  return resolved_.emplace(given, std::move(lookup)).first->second;
}

ColumnValue DataColumnValues::Value(std::string_view key, int rownumber) const {
  const Lookup& lookup = lookupOf(key);
  // An empty reader marks an unknown key; calling an empty std::function would throw
  // std::bad_function_call.
  if (!lookup.read) return {};
  // The choices are taken at this moment, so a new one applies from the next read. The Reading
  // lives only for this call, and a reader must not keep a reference to it.
  return lookup.read(Reading{context_, lookup, rownumber, bestBall_, bestTotal_});
}

}  // namespace kr::reports
