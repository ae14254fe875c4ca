#pragma once
// The window of the suite's notice and question box: caption, an icon beside the bold
// title line, the read-only message, an optional "don't show again" check box and either
// OK or Yes/No. Escape answers No while No is shown.
#include "platform/prompt/Prompter.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kr::platform {

class TipWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TipWindow(QWidget* owner = nullptr);

  // Lays the window out for a request; the caller shows it.
  void setRequest(const TipRequest& request);
  const TipAnswer& answer() const { return answer_; }

 signals:
  void answered(const kr::platform::TipAnswer& answer);

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  void finishWith(const char* result);

  QLabel* icon_;
  QLabel* title_;
  QPlainTextEdit* message_;
  QCheckBox* showMessage_;
  QPushButton* ok_;
  QPushButton* yes_;
  QPushButton* no_;
  QPushButton* focusButton_ = nullptr;
  TipAnswer answer_;
};

}  // namespace kr::platform
