/*
 * Loading and saving of a team-results layout share one fixed field order across two files, and
 * the readers and writers here must agree on it position by position. loadLayout fills the
 * caller's layout from the rules file and then the header file, while saveLayout builds the same
 * two sequences in memory and saves them. Both check the name before a path is built from it. A
 * value that cannot be read leaves the layout as it was, so callers can prefill defaults.
 */
#include "model/teamresults/TeamResultsLayoutFile.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/CommaFile.h"

namespace kr::model::teamresults {

using shared::CommaFileReader;
using shared::CommaFileWriter;

namespace {

constexpr int kEmptyHeaderLines = 17;  // lines 7..23 of the header file

template <class T, class Read>
void readInto(T& target, Read&& read) {
  // An empty result leaves the target untouched; a value is converted to the field's own type,
  // which lets integer reads fill narrower or enumerated fields.
  if (auto value = read()) target = static_cast<T>(*value);
}

void readFont(CommaFileReader& in, LayoutFont& font) {
  readInto(font.name, [&] { return in.Text(); });
  readInto(font.size, [&] { return in.Integer(); });
  readInto(font.style, [&] { return in.Integer(); });
}

void writeFont(CommaFileWriter& out, const LayoutFont& font) {
  out.Text(font.name);
  out.Integer(font.size);
  out.Integer(font.style);
  out.EndLine();
}

void readRules(CommaFileReader& in, TeamResultsLayout& layout) {
  // Score index is the outer loop and selection the inner one, three texts per pair, exactly as
  // rulesFile writes them; swapping the loops would assign rules to the wrong holes.
  for (int i = 1; i <= kScoreIndexes; ++i) {
    for (int s = 0; s < kSelections; ++s) {
      if (auto players = in.Text()) layout.SetConsiderPlayers(s, i, *players);
      if (auto gross = in.Text()) layout.SetGrossScoresToUse(s, i, *gross);
      if (auto net = in.Text()) layout.SetNetScoresToUse(s, i, *net);
    }
  }
}

void loadRulesFile(const std::filesystem::path& file, TeamResultsLayout& layout) {
  auto in = CommaFileReader::Open(file);
  if (!in) return;
  readInto(layout.description, [&] { return in->Text(); });
  // These values go through setters rather than readInto, so the layout decides what it accepts
  // from the file.
  if (auto n = in->Integer()) layout.SetHoleNumberUsed(static_cast<int>(*n));
  if (auto players = in->Integer()) layout.SetPlayersPerTeam(static_cast<int>(*players));
  if (auto option = in->Text()) layout.SetBallSelectionOption(*option);
  if (auto style = in->Text()) layout.SetBallSelection(*style);
  readRules(*in, layout);
  readFont(*in, layout.fonts[1]);
  readFont(*in, layout.fonts[2]);
  readInto(layout.horizontalGridLines, [&] { return in->Boolean(); });
  readInto(layout.verticalGridLines, [&] { return in->Boolean(); });
}

void loadHeaderFile(const std::filesystem::path& file, TeamResultsLayout& layout) {
  auto in = CommaFileReader::Open(file);
  if (!in) return;
  readFont(*in, layout.fonts[0]);
  for (std::string& text : layout.headerTexts) readInto(text, [&] { return in->Text(); });
  // Steps over the two empty texts that headerFile writes after the header texts; without both
  // skips the report number would be read from the wrong field.
  in->Skip();
  in->Skip();
  readInto(layout.reportNumber, [&] { return in->Text(); });
  readInto(layout.pageNumber, [&] { return in->Boolean(); });
  readInto(layout.reportDate, [&] { return in->Boolean(); });
  readInto(layout.showReportNumber, [&] { return in->Boolean(); });
}

CommaFileWriter rulesFile(const TeamResultsLayout& layout) {
  CommaFileWriter out;
  out.Text(layout.description);
  out.EndLine();
  out.Integer(layout.HoleNumberUsed());
  out.Integer(layout.PlayersPerTeam());
  out.EndLine();
  out.Text(layout.BallSelectionOption());
  out.Text(layout.BallSelection());
  out.EndLine();
  for (int i = 1; i <= kScoreIndexes; ++i) {
    for (int s = 0; s < kSelections; ++s) {
      const BallRule& rule = layout.ruleAt(s, i);
      out.Text(rule.players);
      out.Text(rule.gross);
      out.Text(rule.net);
      out.EndLine();
    }
  }
  writeFont(out, layout.fonts[1]);
  writeFont(out, layout.fonts[2]);
  // Flags are stored as bare 1 or 0 and come back through Boolean() in loadRulesFile.
  out.Integer(layout.horizontalGridLines ? 1 : 0);
  out.Integer(layout.verticalGridLines ? 1 : 0);
  out.EndLine();
  return out;
}

CommaFileWriter headerFile(const TeamResultsLayout& layout) {
  CommaFileWriter out;
  writeFont(out, layout.fonts[0]);
  for (const std::string& text : layout.headerTexts) out.Text(text);
  out.Text("");
  out.Text("");
  out.EndLine();
  out.Text(layout.reportNumber);
  out.EndLine();
  for (bool flag : {layout.pageNumber, layout.reportDate, layout.showReportNumber}) {
    out.Integer(flag ? 1 : 0);
    out.EndLine();
  }
  for (int line = 0; line < kEmptyHeaderLines; ++line) {
    out.Text("");
    out.EndLine();
  }
  return out;
}

}  // namespace

std::string layoutNameFromText(std::string_view text) {
  // The cut comes before the trim, so leading blanks use up part of the 40 characters: three of
  // them leave at most 37 for the name.
  return platform::Trim(platform::Left(text, kLayoutNameLength));
}

bool isSafeLayoutName(std::string_view name) {
  // The dot tests run after the platform check has accepted the name; ".." is refused anywhere, so
  // "a..b" fails too.
  return platform::isSafeFileName(name) && name.find("..") == std::string_view::npos && name.back() != '.';
}

bool isSystemLayoutName(std::string_view name) { return !name.empty() && name.front() == '('; }

std::filesystem::path layoutFilePath(const std::filesystem::path& folder, std::string_view name,
                                     std::string_view extension, int part) {
  // Name "Best" with extension ".rr" and part 1 gives "Best.rr1".
  return platform::resolveInFolder(folder, std::string(name) + std::string(extension) + std::to_string(part));
}

bool layoutExists(const std::filesystem::path& folder, std::string_view name, std::string_view extension) {
  std::error_code ec;
  // Part 1 alone decides, so a layout without its header file still exists. The error code
  // overload turns a file system error into false instead of an exception.
  return isSafeLayoutName(name) && std::filesystem::is_regular_file(layoutFilePath(folder, name, extension, 1), ec);
}

void loadLayout(const std::filesystem::path& folder, std::string_view name, std::string_view extension,
                TeamResultsLayout& layout) {
  if (!isSafeLayoutName(name)) return;
  loadRulesFile(layoutFilePath(folder, name, extension, 1), layout);
  loadHeaderFile(layoutFilePath(folder, name, extension, 2), layout);
}

bool saveLayout(const std::filesystem::path& folder, std::string_view name, std::string_view extension,
                const TeamResultsLayout& layout) {
  if (!isSafeLayoutName(name)) return false;
  // The header file is written only after the rules file was saved, so a false result can follow a
  // rules file that has already been replaced.
  return rulesFile(layout).Save(layoutFilePath(folder, name, extension, 1)) &&
         headerFile(layout).Save(layoutFilePath(folder, name, extension, 2));
}

}  // namespace kr::model::teamresults
