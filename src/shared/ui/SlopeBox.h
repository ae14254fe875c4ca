#pragma once
// Slope of a tee, 0 to 199.
#include "shared/ui/WholeNumberBox.h"

namespace kr::shared {

class SlopeBox : public WholeNumberBox {
  Q_OBJECT

 public:
  explicit SlopeBox(QWidget* parent = nullptr);

  std::int16_t SlopeValue() { return wholeValue(); }
  void SetSlopeValue(std::int16_t value) { setWholeValue(value); }
  bool SlopeValid();
};

}  // namespace kr::shared
