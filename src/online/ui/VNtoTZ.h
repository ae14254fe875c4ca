#pragma once
// The window "Publish Vantor to Tarvish": the site's title, a status line and the buttons
// that publish the designer's site at the site builder (VNtoTZRules). Every way out ends
// the program.
#include <QWidget>
#include <functional>
#include <memory>

#include "services/HTTPServices.h"
#include "online/StartUp.h"
#include "online/tarvish/VNtoTZRules.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kr::online {

class VNtoTZ : public QWidget {
  Q_OBJECT

 public:
  // `end` ends the program.
  VNtoTZ(const ProgramValues& values, std::function<void()> end, QWidget* parent = nullptr);
  ~VNtoTZ() override;

  // Logs in and checks the site; false (after its notice) when the window is not to open.
  bool Form_Load();

  void PublishNow_Click();
  void ResetButton_Click();

  VNtoTZRules& rules() { return rules_; }
  void setClient(std::unique_ptr<services::HTTPServices> http) { http_ = std::move(http); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void run();

  VNtoTZRules rules_;
  std::function<void()> end_;
  std::unique_ptr<services::HTTPServices> http_;
  QLineEdit* websiteName_;
  QLabel* status_;
  QPushButton* cancel_;
  QPushButton* reset_;
  QPushButton* publish_;
};

}  // namespace kr::online
