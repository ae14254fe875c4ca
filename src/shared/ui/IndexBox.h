/*
 * Gives the shared handicap entry public names for its text and value. Both getters finish the
 * entry first, so reading can rewrite the shown text.
 */
#pragma once
// A handicap index, shown as "#0.0;+0.0".
#include "shared/ui/HandicapEntryBox.h"

namespace kr::shared {

class IndexBox : public HandicapEntryBox {
  Q_OBJECT

 public:
  explicit IndexBox(QWidget* parent = nullptr);

  std::string IndexText() { return handicapText(); }
  void SetIndexText(const std::string& text) { setHandicapText(text); }
  platform::Single IndexValue() { return handicapValue(); }
  void SetIndexValue(platform::Single value) { setHandicapValue(value); }
};

}  // namespace kr::shared
