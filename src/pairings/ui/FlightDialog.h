#pragma once
// The flight dialog "Flight" for players (FlightPlayers) and for teams (FlightTeams): the
// rows with their flights and values on the left, the flight ranges and the buttons that set
// them on the right. The rules live in FlightTable; this window shows them and binds the
// controls. OK stores the flights; the tournament record itself is saved by the caller.
#include <QDialog>

#include "pairings/FlightSource.h"
#include "pairings/FlightTable.h"
#include "platform/grid/GridModel.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kr::model {
class DataContext;
}
namespace kr::platform {
class GridView;
}

namespace kr::pairings::ui {

class FlightDialog : public QDialog {
  Q_OBJECT

 public:
  FlightDialog(model::DataContext& data, FlightKind kind, QWidget* parent = nullptr);

  FlightTable& table() { return table_; }
  platform::GridModel& rowGrid() { return fGrid_; }
  platform::GridModel& rangeGrid() { return rGrid_; }

  void ComboSex_Click();
  void FlightTypeCombo_Click();
  void NumFlights_Click();
  void AutoFlight_Click();
  void UpdateFlightsfromRangeTable_Click();
  void AutoFlightEqual_Click();
  void FlightManual_Click();
  void OKButton_Click();
  void CancelButton_Click();
  // A typed upper end in the ranges grid.
  void RGrid_Change();

  void reject() override { CancelButton_Click(); }

 private:
  static constexpr int kHelpTopic = 1020;

  void buildControls();
  void buildFlightGrid();
  void buildRangeGrid();
  QGridLayout* buildSettings();
  void loadRows();
  int chosenBasis() const;
  int chosenFlights() const;
  void showRows();
  void showRanges();
  void showBasisColumn();
  void rebuildTable();

  model::DataContext& data_;
  FlightKind kind_;
  FlightTable table_;
  platform::GridModel fGrid_;
  platform::GridModel rGrid_;
  bool showing_ = false;

  QComboBox* ComboSex = nullptr;
  QComboBox* FlightTypeCombo = nullptr;
  QComboBox* NumFlights = nullptr;
  platform::GridView* FGrid = nullptr;
  platform::GridView* RGrid = nullptr;
  QLabel* RowsLabel = nullptr;
  QPushButton* AutoFlight = nullptr;
};

}  // namespace kr::pairings::ui
