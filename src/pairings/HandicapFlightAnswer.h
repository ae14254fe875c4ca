#pragma once
// The flight question and the typed YES that the Peoria, System 36 and Scheid tools ask before
// they change handicaps: one routine for the three, each with its own words.
#include <optional>
#include <string>
#include <string_view>

namespace kr::pairings {

struct FlightAnswer {
  enum class Kind { Stop, Invalid, All, Flight };
  Kind kind = Kind::Stop;
  std::string letter;  // upper case, for Kind::Flight
};

// An empty answer stops; "ALL" in any case is every flight, and so is "0" where zeroMeansAll;
// otherwise the first character is the flight, a letter A..Z in either case.
FlightAnswer readFlightAnswer(std::string_view answer, bool zeroMeansAll);
// Whether a player's or team's flight letter belongs to the chosen flights.
bool flightChosen(const FlightAnswer& answer, std::string_view flight);

struct HandicapQuestions {
  std::string flightTitle;
  std::string flightPrompt;
  std::string confirmTitle;
  std::string confirmPrompt;  // the answer and " flight(s)" follow
  bool zeroMeansAll = false;
};

struct ChosenFlights {
  FlightAnswer flights;
  std::string answer;  // as typed, for the closing notice
};

// Asks for the flight (default "ALL") and then for YES; empty when the user stops, answers
// something else, or names no valid flight (then after the notice "Invalid flight").
std::optional<ChosenFlights> askFlightsToHandicap(const HandicapQuestions& questions);

// The questions of each tool.
HandicapQuestions peoriaQuestions();
HandicapQuestions system36Questions();
HandicapQuestions scheidQuestions();

}  // namespace kr::pairings
