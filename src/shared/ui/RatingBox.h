#pragma once
// Course rating, 0 to 99.9, shown with one or two decimals.
#include "platform/runtime/Basic.h"
#include "shared/ui/NumberEntryBox.h"

namespace kr::shared {

class RatingBox : public NumberEntryBox {
  Q_OBJECT

 public:
  explicit RatingBox(QWidget* parent = nullptr);

  platform::Single RatingValue();
  void SetRatingValue(platform::Single value);
  void SetDecimalPlaces(int places);
  // rangetype 18 or 9 holes; sex 0 men, 1 ladies.
  bool RatingValid(int rangetype, int sex);

 protected:
  KeyOutcome filterKey(QChar key, const QString& text) override;
  void leaveStep() override;

 private:
  void showValue(platform::Single value);

  platform::Single value_ = 0;
  const char* format_ = "0.0";
};

}  // namespace kr::shared
