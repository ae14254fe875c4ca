#pragma once
// A spin box that takes any number of as many digits as its limits have, and when it is left
// with one outside its range holds the nearest limit and says so, as the number boxes do
// (a plain spin box drops the digit that would leave the range: 250 typed for at most 200
// stays 25 without a word).
#include <QSpinBox>

namespace kr::shared {

class LimitedSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit LimitedSpinBox(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 private:
  void tellLimited();

  mutable QString limitedFrom_;  // the number typed, once fixup took it into the range
};

}  // namespace kr::shared
