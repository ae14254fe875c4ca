/*
 * Adds to MatchDialog a choice of handicap rule for team sign-ups and the reading and writing of
 * the team match file. The grid is built first, handed to the base and filled from the file. After
 * that the radio buttons pass the rule to it, and closing takes the complete matches from it for
 * writing.
 */
#include "pairings/ui/IMatchTeams.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/MatchFiles.h"
#include "pairings/TeamMatchGrid.h"
#include "platform/ui/GridView.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::pairings::ui {

IMatchTeams::IMatchTeams(model::DataContext& data, long tournamentNumber, QWidget* parent)
    : IMatchTeams(std::make_unique<TeamMatchGrid>(loadMatchPlayers(data)),
                  model::teamMatchFile(data.dataFolder(), tournamentNumber), parent) {}

IMatchTeams::IMatchTeams(std::unique_ptr<TeamMatchGrid> grid, std::filesystem::path file, QWidget* parent)
    : MatchDialog(std::move(grid), file, "Team Matches", "IMatchTeams", "Team Matches", parent),
      grid_(static_cast<TeamMatchGrid&>(matchGrid())) {
  changeMatches([this, &file] { grid_.load(model::readTeamMatches(file)); });

  // The base's column holds a spacing, the Sign Up label and the button at 0, 1 and 2, so this
  // label goes in at 3, right under the button.
  const int signUp = buttonColumn().indexOf(findChild<QWidget*>("SignUpButton"));
  buttonColumn().insertWidget(signUp + 1, new platform::TextLabel("Spacebar", this), 0, Qt::AlignHCenter);
  auto* options = new QWidget(this);
  options->setObjectName("HandicapStyleFrame");
  options->setAutoFillBackground(true);
  QPalette colours = options->palette();
  colours.setColor(QPalette::Window, Qt::gray);
  colours.setColor(QPalette::WindowText, Qt::white);
  options->setPalette(colours);
  auto* label = new platform::TextLabel("When you signup match, set player's handicap to:", options);
  QFont bold = label->font();
  bold.setBold(true);
  auto* optionRows = new QVBoxLayout(options);
  optionRows->addWidget(label);
  const char* captions[] = {"Low handicap plays from scratch", "No handicap adjustment"};
  for (int i = 0; i < 2; ++i) {
    HandicapStyleOption[i] = new QRadioButton(captions[i], options);
    HandicapStyleOption[i]->setObjectName(QString("HandicapStyleOption(%1)").arg(i));
    optionRows->addWidget(HandicapStyleOption[i]);
  }
  // Checked before the connect, so this first check does not call setLowPlaysFromScratch; the
  // grid's own starting rule has to agree with it.
  HandicapStyleOption[0]->setChecked(true);
  // The two buttons share a parent and exclude each other, so one signal serves both: choosing the
  // second turns the first off and sends false.
  connect(HandicapStyleOption[0], &QRadioButton::toggled, this, [this](bool on) { grid_.setLowPlaysFromScratch(on); });
  bottomRow().insertWidget(0, options);
  shared::ApplyFonts(this);
  // Done after ApplyFonts so that bold is the last font set on the label and both options.
  for (QWidget* w : options->findChildren<QWidget*>()) w->setFont(bold);
}

IMatchTeams::~IMatchTeams() = default;

bool IMatchTeams::writeMatches(const std::filesystem::path& file) {
  return model::writeTeamMatches(file, grid_.completeMatches());
}

}  // namespace kr::pairings::ui
