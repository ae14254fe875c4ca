#pragma once
// "Score Card for <name>": the modal window in which one tournament player's score of the
// active round is typed, hole by hole or as totals, with putts, fairways, greens and earnings.
// Every key goes through the card's key rules (ScoreCardKeys); every way of closing saves.
#include <QDialog>
#include <array>
#include <string>

#include "main/card/ScoreCardKeys.h"
#include "main/card/ScoreCardRecord.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr::model {
class DataContext;
}

namespace kr::main::ui {

class ScoreCard : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 1024;

  explicit ScoreCard(model::DataContext& data, QWidget* parent = nullptr);

  // The tournament-player record whose card is shown; set before the modal show.
  void SetGolferRecordPt(long record) { golferRecordPt_ = record; }
  const std::string& Action() const { return action_; }
  void SetAction(std::string action) { action_ = std::move(action); }

  // Fills the card from the record and shows it modally; it has saved when this returns.
  int exec() override;

  QLineEdit* scoreBox(int i) const { return Score[static_cast<std::size_t>(i)]; }
  QLineEdit* box(CardBox which) const;
  const ScoreCardKeys& keys() const { return keys_; }

  void OKButton_Click();
  void ClearCard_Click();
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QLineEdit* entryBox(QWidget* parent, const QString& name, int maxLength);
  QHBoxLayout* buildHeading();
  QHBoxLayout* buildHoles();
  QHBoxLayout* buildTotalsAndButtons();
  QGridLayout* buildButtons();
  QWidget* widgetFor(CardFocus focus) const;
  std::optional<CardFocus> focusOf(QObject* widget) const;
  void activate();
  void apply(const ScoreCardKeys::Outcome& outcome);
  void showScores();
  void colourScore(int i, ScoreColour colour);
  void CalculateCard();
  void GrossScore_LostFocus();

  model::DataContext& data_;
  ScoreCardRecord record_;
  ScoreCardKeys keys_;
  ScoreCardShown shown_;
  long golferRecordPt_ = 0;
  std::string action_;
  bool closing_ = false;

  QLabel *Course = nullptr, *Tee = nullptr, *CourseHandicap = nullptr, *TourHandicap = nullptr, *TeeNum = nullptr;
  QLabel *MRating = nullptr, *MSlope = nullptr, *LRating = nullptr, *LSlope = nullptr;
  QGroupBox *FrontNineFrame = nullptr, *BackNineFrame = nullptr, *TotalFrame = nullptr, *TotalEntryFrame = nullptr,
            *StatsFrame = nullptr, *RatingSlopeFrame = nullptr;
  QWidget* netFrame_ = nullptr;
  std::array<QLabel*, kCardHoles> Hole{}, Handicap{}, Par{}, AdjScore{};
  std::array<QLineEdit*, kCardHoles> Score{};
  QLabel *ParOut = nullptr, *ScoreOut = nullptr, *AdjScoreOut = nullptr;
  QLabel *ParIn = nullptr, *ScoreIn = nullptr, *AdjScoreIn = nullptr;
  QLabel *ParTotal = nullptr, *ScoreTotal = nullptr, *AdjScoreTotal = nullptr;
  QLineEdit *GrossScore = nullptr, *AdjustedScore = nullptr;
  QLineEdit *Putts = nullptr, *Fairways = nullptr, *Greens = nullptr, *Earnings = nullptr;
  QLabel* NetScore = nullptr;
  QPushButton *OKButton = nullptr, *ClearCard = nullptr, *Help = nullptr;
  QLabel* PlusKeyLabel = nullptr;
};

// Opens the score card of tournament player `record` of the open tournament; the record is
// saved when the card closes.
void openScoreCard(model::DataContext& data, long record, QWidget* parent);

}  // namespace kr::main::ui
