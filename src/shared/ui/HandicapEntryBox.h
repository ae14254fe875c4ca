#pragma once
// What the handicap and handicap-index boxes share: a plus handicap typed with "+" and held
// as a negative number, the suffixes "N", "L" and "NL" kept after the number, a range of
// -9.99 to 99.99, and an empty box that stays empty.
#include "platform/runtime/Basic.h"
#include "shared/ui/NumberEntryBox.h"

namespace kr::shared {

class HandicapEntryBox : public NumberEntryBox {
  Q_OBJECT

 public:
  // The value of the text as typed so far, without finishing the entry (for what a window
  // shows while the user types).
  platform::Single typedValue() const;

 protected:
  HandicapEntryBox(int maxLength, const char* format, QWidget* parent);

  std::string handicapText();
  void setHandicapText(const std::string& text);
  platform::Single handicapValue();
  void setHandicapValue(platform::Single value);
  void setFormat(const char* format) { format_ = format; }
  // A box that takes no keys (the handicap box's own disabled state).
  void setKeysBlocked(bool blocked) { keysBlocked_ = blocked; }

  KeyOutcome filterKey(QChar key, const QString& text) override;
  void afterChange() override;
  void leaveStep() override;

 private:
  platform::Single value_ = 0;
  const char* format_;
  bool keysBlocked_ = false;
};

}  // namespace kr::shared
