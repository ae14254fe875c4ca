#pragma once
// The league chooser panel the three league windows share: the list of leagues and divisions
// of the league data folder with OK and Cancel. Opening it hides the window's main panel;
// OK, a double click or Enter in the list hand the chosen entry's text to the window, Cancel
// leaves the window's league field as it was. Either brings the main panel back.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <functional>

namespace kr::transfer {

class LeagueChooser : public QFrame {
  Q_OBJECT

 public:
  // `chosen` receives the text the chosen entry leaves in the window's league field.
  LeagueChooser(QWidget* mainPanel, std::function<void(const QString&)> chosen, QWidget* parent = nullptr);

  // Fills the list from the folder and selects the first entry.
  void LoadLeagueList(const std::filesystem::path& leagueFolder);
  // Shows the panel with its label text in place of the main panel.
  void open(const QString& labelText);
  void OKLEagueClick();
  void CancelLeagueClick();

  QListWidget* LeagueList() const { return list_; }
  QPushButton* OKLEague() const { return ok_; }
  QPushButton* CancelLeague() const { return cancel_; }
  QLabel* LoadLeagueLabel() const { return label_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void close();

  QWidget* mainPanel_;
  std::function<void(const QString&)> chosen_;
  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QLabel* label_;
};

}  // namespace kr::transfer
