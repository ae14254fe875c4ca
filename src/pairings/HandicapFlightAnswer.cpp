/*
 * Asks which flight a handicap calculation is for and has the choice confirmed. Each of the three
 * question functions supplies the texts and the zero rule for one kind of handicap;
 * askFlightsToHandicap shows them, reads the reply through readFlightAnswer and returns nothing
 * unless the user confirms. The caller can then test each golfer's flight with flightChosen.
 */
#include "pairings/HandicapFlightAnswer.h"

#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::pairings {

FlightAnswer readFlightAnswer(std::string_view answer, bool zeroMeansAll) {
  if (answer.empty()) return {FlightAnswer::Kind::Stop, ""};
  // Must come before the first letter is taken, or "ALL" would be read as flight A.
  if (platform::EqualsText(answer, "ALL")) return {FlightAnswer::Kind::All, ""};
  const std::string letter = platform::UCase(answer.substr(0, 1));
  // Tested ahead of the letter range, which would turn "0" down as invalid.
  if (zeroMeansAll && letter == "0") return {FlightAnswer::Kind::All, ""};
  if (letter < "A" || letter > "Z") return {FlightAnswer::Kind::Invalid, ""};
  return {FlightAnswer::Kind::Flight, letter};
}

// Stop and Invalid answers match no flight, so such an answer selects nobody.
bool flightChosen(const FlightAnswer& answer, std::string_view flight) {
  if (answer.kind == FlightAnswer::Kind::All) return true;
  return answer.kind == FlightAnswer::Kind::Flight && platform::EqualsText(answer.letter, flight);
}

std::optional<ChosenFlights> askFlightsToHandicap(const HandicapQuestions& questions) {
  platform::Prompter& prompter = platform::prompter();
  const std::optional<std::string> typed =
      prompter.input({.prompt = questions.flightPrompt, .title = questions.flightTitle, .defaultText = "ALL"});
  // A cancelled box becomes an empty answer, so both end quietly as Stop, without the message an
  // invalid letter gets.
  const std::string answer = typed.value_or("");
  const FlightAnswer flights = readFlightAnswer(answer, questions.zeroMeansAll);
  if (flights.kind == FlightAnswer::Kind::Stop) return std::nullopt;
  if (flights.kind == FlightAnswer::Kind::Invalid) {
    prompter.message({.text = "Invalid flight",
                      .title = "Message",
                      .icon = platform::MessageIcon::Information,
                      .defaultButton = std::nullopt});
    return std::nullopt;
  }
  // The confirmation repeats the answer as typed, not the letter read from it: "bx" selects flight
  // B but is shown as "bx flight(s)".
  const std::optional<std::string> yes = prompter.input(
      {.prompt = questions.confirmPrompt + answer + " flight(s)", .title = questions.confirmTitle, .defaultText = ""});
  // The box starts empty, so confirming it without typing counts as a refusal, as cancelling does.
  if (!yes || !platform::EqualsText(*yes, "YES")) return std::nullopt;
  return ChosenFlights{flights, answer};
}

namespace {

// Builds the wording shared by the three prompts; lineEnd exists because the Peoria prompt ends
// with a line break and the other two do not.
std::string flightPrompt(const std::string& question, const std::string& allLine, const char* lineEnd) {
  return question + "\n\n1. Enter flight letter (A-Z)\nor\n2. Type 'ALL' to " + allLine + lineEnd;
}

}  // namespace

// The one set of questions that takes "0" for all golfers, although its prompt offers only a
// letter or 'ALL'.
HandicapQuestions peoriaQuestions() {
  return {.flightTitle = "PEORIA HANDICAP",
          .flightPrompt =
              flightPrompt("Which flight do you want to calcualte a PEORIA handicap for:", "PEORIA all golfers", "\n"),
          .confirmTitle = "PEORIA HANDICAP",
          .confirmPrompt = "Type 'YES' to calculate a PEORIA handicap for ",
          .zeroMeansAll = true};
}

HandicapQuestions system36Questions() {
  // Named initializers must follow the order in which the struct declares its fields, so a new
  // field has to be added at the matching place in all three functions.
  return {.flightTitle = "HANDICAP",
          .flightPrompt =
              flightPrompt("Which flight do you want to calcualte the handicap for:", "handicap all golfers", ""),
          .confirmTitle = "HANDICAP based on points",
          .confirmPrompt = "Type 'YES' to calculate a handicap for ",
          .zeroMeansAll = false};
}

HandicapQuestions scheidQuestions() {
  return {.flightTitle = "SCHIED HANDICAP",
          .flightPrompt =
              flightPrompt("Which flight do you want to calcualte a SCHIED handicap for:", "SCHIED all golfers", ""),
          .confirmTitle = "SCHIED HANDICAP",
          .confirmPrompt = "Type 'YES' to calculate a SCHIED handicap for ",
          .zeroMeansAll = false};
}

}  // namespace kr::pairings
