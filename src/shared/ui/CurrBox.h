/*
 * A number entry box that holds its amount as Currency; calling either getter can rewrite the text
 * on show, because leaveStep formats it again.
 */
#pragma once
// An amount of money, -99999.99 to 999999.99, shown as "0.00;-0.00".
#include "platform/runtime/Currency.h"
#include "shared/ui/NumberEntryBox.h"

namespace kr::shared {

class CurrBox : public NumberEntryBox {
  Q_OBJECT

 public:
  explicit CurrBox(QWidget* parent = nullptr);

  std::string CurrText();
  platform::Currency CurrValue();
  void SetCurrValue(platform::Currency value);

 protected:
  KeyOutcome filterKey(QChar key, const QString& text) override;
  void afterChange() override;
  void leaveStep() override;

 private:
  void showValue();

  // Read again from the text by afterChange and leaveStep.
  platform::Currency value_;
};

}  // namespace kr::shared
